#!/bin/sh
# Runs the README's walk-through as written: every ```sh block between the
# "walkthrough start" and "walkthrough end" marks, in order, in one shell,
# with the build's bin/ first in PATH. The first block sets the three paths
# of the walk-through; they are moved into a scratch directory, and the
# server's logs are the real Counter-Strike log of the test fixtures.
#   readme_walkthrough.sh SOURCE_DIR BIN_DIR
set -eu
SOURCE=$(cd "$1" && pwd)
BIN=$(cd "$2" && pwd)
README=$SOURCE/README.md
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/walkthrough.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT

fail() {
  echo "readme_walkthrough: $*" >&2
  exit 1
}

# Step 0 runs as root on the real machine, so it is read, not run: on a
# machine without a web server /var/www/html does not exist, so the step
# installs one before it links the site below it.
awk '/^\*\*0\. / { on = 1 } on && /^```sh$/ { block = 1; next } block && /^```$/ { exit } block' "$README" \
  > "$SCRATCH/step0.sh"
link=$(grep -n '/var/www/html' "$SCRATCH/step0.sh" | grep 'ln -s' | cut -d: -f1 | head -n 1)
server=$(grep -n -E '^apt-get install( -y)? (nginx|apache2)' "$SCRATCH/step0.sh" | cut -d: -f1 | head -n 1)
[ -n "$link" ] || fail "step 0 does not link the site below /var/www/html"
[ -n "$server" ] && [ "$server" -lt "$link" ] || fail "step 0 links into /var/www/html without installing a web server first"

# The sh blocks of the walk-through, each line as written; a "# block N"
# line in front of each.
awk '
  /^<!-- walkthrough start/ { on = 1; next }
  /^<!-- walkthrough end/   { on = 0; next }
  on && /^```sh$/           { block = 1; n++; print "# block " n; next }
  block && /^```$/          { block = 0; next }
  block                     { print }
' "$README" > "$SCRATCH/blocks.sh"
[ -s "$SCRATCH/blocks.sh" ] || fail "no sh blocks between the walkthrough marks of README.md"
awk '/^# block 1$/ { on = 1; next } /^# block 2$/ { exit } on' "$SCRATCH/blocks.sh" > "$SCRATCH/paths.sh"
awk '/^# block 2$/ { on = 1 } on' "$SCRATCH/blocks.sh" > "$SCRATCH/steps.sh"
[ -s "$SCRATCH/steps.sh" ] || fail "the walk-through has no steps after its paths"

# The first block may only set the paths that this script moves; any other
# line would run against the real machine.
names=$(sed -e 's/[[:space:]]*#.*//' -e '/^$/d' "$SCRATCH/paths.sh" | sed -n 's/^\([A-Z_]*\)=[^ ]*$/\1/p' | sort | tr '\n' ' ')
lines=$(sed -e 's/[[:space:]]*#.*//' -e '/^$/d' "$SCRATCH/paths.sh" | wc -l)
if [ "$names" != "SERVER_LOGS SITE WORK " ] || [ "$lines" -ne 3 ]; then
  fail "the first walk-through block must set exactly SERVER_LOGS, WORK and SITE, found: $names"
fi

mkdir -p "$SCRATCH/server" "$SCRATCH/home"
cp -p "$SOURCE"/tests/fixtures/reallogs/cstrike/L*.log "$SCRATCH/server/"
{
  echo "set -eu"
  cat "$SCRATCH/paths.sh"
  echo "SERVER_LOGS='$SCRATCH/server'"
  echo "WORK='$SCRATCH/var/lib/vorstats'"
  echo "SITE='$SCRATCH/var/www/vorstats/stats'"
  cat "$SCRATCH/steps.sh"
} > "$SCRATCH/walkthrough.sh"

cd "$SCRATCH/home"
PATH="$BIN:$PATH" HOME="$SCRATCH/home" sh "$SCRATCH/walkthrough.sh" > "$SCRATCH/out.txt" 2>&1 || {
  cat "$SCRATCH/out.txt"
  fail "the walk-through failed (its script: $SCRATCH/walkthrough.sh)"
}

# What the operator should have now.
SITE=$SCRATCH/var/www/vorstats/stats
WORK=$SCRATCH/var/lib/vorstats
for file in "$SITE/VortallyMain.html" "$SITE/vortally.css" "$SITE/players/VortallyPlayer0.html" \
            "$WORK/Vorscore.cfg" "$WORK/archive/L0000000_steam_hlds_log_parser.log"; do
  [ -f "$file" ] || fail "the walk-through left no ${file#"$SCRATCH"/}"
done
# The front page links the style sheet beside it.
grep -qx 'vortally.css">' "$SITE/VortallyMain.html" || fail "VortallyMain.html does not link vortally.css"
# The -cse site has events.
if grep -q 'Not available for' "$SITE/VortallyEvents.html"; then fail "the Events page has no events"; fi
# The update command's summary, as printed and as the README shows it after
# the walk-through: the one log of 2115 lines (the fixture's line count). The
# README's sample is what the command prints, but for the seconds.
summary=$(grep '^vorstats-update: ' "$SCRATCH/out.txt") || fail "vorstats-update printed no summary"
shown=$(awk '/^<!-- walkthrough end/ { on = 1 } on && /^vorstats-update: / { print; exit }' "$README")
for line in "$summary" "$shown"; do
  case $line in
    "vorstats-update: 1 logs (1 new, 0 grown, 0 restarted), 2115 lines, "*" frag lines, "*" players, "*" s") ;;
    *) fail "unexpected summary: <$line>" ;;
  esac
done
[ "${summary%, * s}" = "${shown%, * s}" ] || fail "the README shows <$shown>, the command printed <$summary>"

# The walk-through once more, the next day: the server wrote a second log.
# Step 3 now writes cse.mlg instead of the single file's meta log, and every
# step must work as on the first day.
cp -p "$SCRATCH/server/L0000000_steam_hlds_log_parser.log" "$SCRATCH/server/L0000001.log"
PATH="$BIN:$PATH" HOME="$SCRATCH/home" sh "$SCRATCH/walkthrough.sh" > "$SCRATCH/out2.txt" 2>&1 || {
  cat "$SCRATCH/out2.txt"
  fail "the walk-through failed when run a second time (its script: $SCRATCH/walkthrough.sh)"
}
set -- "$WORK"/logs/*.mlg
[ $# -eq 1 ] && [ "$1" = "$WORK/logs/cse.mlg" ] || fail "step 3 left other meta logs than logs/cse.mlg: $*"
grep -q '^vorstats-update: 2 logs (1 new, 0 grown, 0 restarted), 4230 lines, ' "$SCRATCH/out2.txt" ||
  fail "the second update printed: $(grep '^vorstats-update' "$SCRATCH/out2.txt")"
echo "README walk-through ran: $summary"
