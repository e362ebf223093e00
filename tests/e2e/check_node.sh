#!/bin/sh
# Checks that the node on PATH can run the browser driver pinned in
# package-lock.json: its major version must reach the driver's
# "engines": { "node": ">=N" }. Prints what to do and ends with status 1
# when node is missing or too old, silent with status 0 otherwise.
#   check_node.sh [LOCKFILE]     LOCKFILE defaults to package-lock.json here
HERE="$(cd "$(dirname "$0")" && pwd)"
LOCK="${1:-$HERE/package-lock.json}"

# The version and the least node major of node_modules/playwright-core.
pinned=$(awk '
  /"node_modules\/playwright-core"/ { on = 1 }
  on && /"version":/ { gsub(/[",]/, "", $2); version = $2 }
  on && /"node":/ { gsub(/[",>= ]/, "", $2); split($2, part, "."); least = part[1] }
  on && /^    }/ { on = 0 }
  END { if (version != "" && least != "") print version, least }
' "$LOCK")
if [ -z "$pinned" ]; then
  echo "browser test: cannot find playwright-core and its Node.js version in $LOCK" >&2
  exit 1
fi
set -- $pinned
version=$1 least=$2

if ! command -v node >/dev/null 2>&1; then
  echo "browser test: Node.js is missing; playwright-core $version needs Node.js $least or newer" \
       "(Debian: apt-get install nodejs npm, or run 'make deps' as root)" >&2
  exit 1
fi
have=$(node --version 2>/dev/null)
major=${have#v}
major=${major%%.*}
case $major in
  '' | *[!0-9]*) echo "browser test: cannot read the version of node (it printed <$have>)" >&2; exit 1 ;;
esac
if [ "$major" -lt "$least" ]; then
  echo "browser test: Node.js $have at $(command -v node) is too old; playwright-core $version" \
       "needs Node.js $least or newer. Install a newer nodejs and run 'make deps' again." >&2
  exit 1
fi
exit 0
