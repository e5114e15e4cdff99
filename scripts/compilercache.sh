# Sourced by the scripts that build: the compiler cache's settings, with room for the release,
# sanitizer and fuzz trees together.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
# Paths below the checkout are hashed relative to it, so that a clone in another folder (CI's) finds
# what a build in this one left in the cache.
CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
export CCACHE_BASEDIR
