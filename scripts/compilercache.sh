# Sourced by the scripts that build: one compiler cache serves every tree and every clone of the
# repository (paths below the clone are hashed relative to it), large enough for the release,
# sanitizer and fuzz trees together.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
