#!/bin/sh
# Builds the demo site with the programs of one build directory and checks
# it in headless Chromium (site_browser.mjs): every link and anchor from the
# front page, the style sheet, console errors, sorting, search and player
# links, phones and colour schemes; then a site from fixtures/names.meta for
# player names in every encoding, and a generated site of 460 players for
# the long tables. Screenshots go to <build>/screenshots/.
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

# The big site: a generated Counter-Strike meta log of 460 players, 450 of
# them with 12,000 frags among them (a ranking of three pages of 200 places)
# and 10 with one death each, not ranked yet.
BIG="$BUILD/e2e-big"
rm -rf "$BIG"
mkdir -p "$BIG"
awk 'BEGIN {
  split("Rook Viper Ghost Nova Blaze Echo", word, " ");
  for (p = 0; p < 460; ++p) name[p] = sprintf("%s_%03d", word[p % 6 + 1], p);
  print "Half-Life Counter-Strike";
  print "1\t1\t1\t1\t1\t0\t1\t0\t0\t0\t0\t0\t0\t";
  for (i = 0; i < 12010; ++i) {
    if (i < 12000) {
      killer = (i * 7 + 3) % 450; victim = (i * 13 + 5 + int(i / 450)) % 450;
      if (victim == killer) victim = (victim + 1) % 450;
    } else {
      killer = 0; victim = 450 + i - 12000;
    }
    s = 72000 + i * 20; day = 5 + int(s / 86400); s %= 86400;
    printf "201308%02d%02d%02d%02d\t%d@de_dust2\t%s\t%s\t\t\t4\t\t\t\t\t\t\t\n", day, int(s / 3600),
           int(s % 3600 / 60), s % 60, int(i / 400) + 1, name[victim], name[killer];
  }
}' > "$BIG/big.meta"
cp "$ROOT/site/vortally-sample.cfg" "$BIG/big.cfg"
printf 'RankedPlayers=450\nIncidentBarrier=30\nPath=%s/site/\n' "$BIG" >> "$BIG/big.cfg"
(cd "$BIG" && "$BUILD/bin/Vortally" -c big.cfg --init-site > vortally-init.txt &&
  "$BUILD/bin/Vortally" -c big.cfg big.meta > vortally.txt) || {
  echo "Vortally failed on the big meta log, see $BIG"; exit 1; }

node "$HERE/site_browser.mjs" "$BUILD/e2e-demo/site" "$BUILD/screenshots" "$NAMES/site" "$BIG/site"
