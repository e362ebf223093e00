#!/bin/sh
# Builds the demo site with the programs of one build directory and checks
# it in headless Chromium (site_browser.mjs): every link and anchor from the
# front page, the style sheet, console errors, sorting, search and player
# links, phones and colour schemes; then a site from fixtures/names.meta for
# player names in every encoding. Screenshots go to <build>/screenshots/.
# Argument: the build directory. Needs node, npm and Chromium ("make deps"
# installs them); installs playwright-core from package-lock.json when it is
# missing.
set -e
HERE="$(cd "$(dirname "$0")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
BUILD="$(cd "${1:?build directory}" && pwd)"
CHROMIUM="${CHROMIUM:-/usr/bin/chromium}"
export CHROMIUM

for tool in node npm; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "site browser test: $tool is missing; run 'make deps' first"
    exit 1
  fi
done
sh "$HERE/check_node.sh" || exit 1
if [ ! -x "$CHROMIUM" ]; then
  echo "site browser test: no Chromium at $CHROMIUM; run 'make deps' first"
  exit 1
fi
if [ ! -f "$HERE/node_modules/playwright-core/package.json" ]; then
  # One install at a time, also when tests run in parallel.
  (
    flock 9
    if [ ! -f "$HERE/node_modules/playwright-core/package.json" ]; then
      cd "$HERE" && npm ci --no-audit --no-fund --engine-strict
    fi
  ) 9>"${TMPDIR:-/tmp}/vorstats-e2e-npm.lock"
fi

"$ROOT/samples/run_demo.sh" "$BUILD" "$BUILD/e2e-demo"

# The names site: a crafted Counter-Strike meta log whose players are named
# in UTF-8 ("Jürgen Größe", "Игрок", "Blåhaj™"), in Latin-1 ("Zoë Ménard")
# and with markup and quotes, and one named "12"; "Lurker" has one incident
# and stays unranked (RankedPlayers=9).
NAMES="$BUILD/e2e-names"
rm -rf "$NAMES"
mkdir -p "$NAMES"
cp "$ROOT/site/vortally-sample.cfg" "$NAMES/names.cfg"
printf 'RankedPlayers=9\nPath=%s/site/\n' "$NAMES" >> "$NAMES/names.cfg"
(cd "$NAMES" && "$BUILD/bin/Vortally" -c names.cfg --init-site > vortally-init.txt &&
  "$BUILD/bin/Vortally" -c names.cfg "$HERE/fixtures/names.meta" > vortally.txt) || {
  echo "Vortally failed on the names meta log, see $NAMES"; exit 1; }

node "$HERE/site_browser.mjs" "$BUILD/e2e-demo/site" "$BUILD/screenshots" "$NAMES/site"
