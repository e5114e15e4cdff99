# Sourced by the scripts that build: the compiler cache's settings, with room for the release,
# sanitizer and fuzz trees together.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
