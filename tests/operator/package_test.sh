#!/bin/sh
# The Debian package as an operator gets it (make deb): its files, its
# control data, lintian without errors, the systemd units verified, and the
# service's command run once from the unpacked package against the real
# Counter-Strike log of the fixtures. On a disposable machine (CI=true, as
# root) the package is also installed with apt-get, which must create the
# user vorstats and its directories.
#   package_test.sh        (from the source tree; DEB_BUILD names the build)
set -u
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DEB_BUILD=${DEB_BUILD:-build-deb}
case $DEB_BUILD in /*) ;; *) DEB_BUILD=$ROOT/$DEB_BUILD ;; esac
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/package.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
failures=0
fail() {
  echo "package_test: $*" >&2
  failures=$((failures + 1))
}

for tool in dpkg-deb lintian systemd-analyze; do
  command -v "$tool" >/dev/null 2>&1 || { echo "package_test: $tool is missing; run 'make deps'" >&2; exit 1; }
done
set -- "$DEB_BUILD"/vorstats_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "package_test: no single package in $DEB_BUILD (make deb)" >&2; exit 1; }
DEB=$1
version=$(sed -n 's/^#define VORSTATS_VERSION "\(.*\)"$/\1/p' "$ROOT/common/version.h")
[ "$(basename "$DEB")" = "vorstats_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $(basename "$DEB")"

# ---- Contents -------------------------------------------------------------------
dpkg-deb -c "$DEB" | awk '{ print $6 }' | sed 's|^\./|/|' > "$SCRATCH/contents"
for file in /usr/bin/Vorprep /usr/bin/Vortally /usr/bin/vorstats-update \
            /usr/share/man/man1/Vorprep.1.gz /usr/share/man/man1/Vortally.1.gz \
            /usr/share/man/man1/vorstats-update.1.gz \
            /lib/systemd/system/vorstats-update.service /lib/systemd/system/vorstats-update.timer \
            /etc/vorstats/vorstats-update.conf /etc/vorstats/vortally.cfg \
            /usr/share/vorstats/site/VortallyMainHead.html /usr/share/vorstats/site/vortally.css \
            /usr/share/vorstats/site/vortally.js /usr/share/vorstats/site/vortally-sample.cfg \
            /usr/share/doc/vorstats/copyright /usr/share/doc/vorstats/changelog.gz; do
  grep -qx "$file" "$SCRATCH/contents" || fail "the package holds no $file"
done
dpkg-deb -f "$DEB" Package Version | tr '\n' ' ' | grep -qx "Package: vorstats Version: $version " ||
  fail "control fields: $(dpkg-deb -f "$DEB" Package Version)"
mkdir -p "$SCRATCH/control"
dpkg-deb -e "$DEB" "$SCRATCH/control"
[ "$(LC_ALL=C sort "$SCRATCH/control/conffiles")" = "/etc/vorstats/vorstats-update.conf
/etc/vorstats/vortally.cfg" ] || fail "conffiles: $(cat "$SCRATCH/control/conffiles")"
for script in postinst prerm postrm; do
  [ -x "$SCRATCH/control/$script" ] || fail "no executable $script"
  sh -n "$SCRATCH/control/$script" || fail "$script is no valid shell script"
done

# ---- lintian ----------------------------------------------------------------------
lintian --tag-display-limit 0 "$DEB" > "$SCRATCH/lintian.txt" 2>&1
if grep -q '^E: ' "$SCRATCH/lintian.txt"; then fail "lintian errors: $(grep '^E: ' "$SCRATCH/lintian.txt")"; fi

# ---- The unpacked package: units and one run of the service's command ----------------
PKG=$SCRATCH/root
dpkg-deb -x "$DEB" "$PKG"
# systemd-analyze resolves the units' dependencies (timers.target, ...) in
# the same root: the machine's own units go beside the package's.
cp -an /lib/systemd/system/. "$PKG/lib/systemd/system/" 2>/dev/null
systemd-analyze verify --man=no --root="$PKG" /lib/systemd/system/vorstats-update.service \
  /lib/systemd/system/vorstats-update.timer > "$SCRATCH/verify.txt" 2>&1 ||
  fail "systemd-analyze verify: $(cat "$SCRATCH/verify.txt")"
unit=$PKG/lib/systemd/system/vorstats-update.service
grep -qx 'User=vorstats' "$unit" || fail "the service does not run as vorstats"
grep -qx 'WantedBy=timers.target' "$PKG/lib/systemd/system/vorstats-update.timer" || fail "the timer is not wanted by timers.target"
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
[ "$exec_start" = "/usr/bin/vorstats-update /etc/vorstats/vorstats-update.conf" ] || fail "ExecStart=$exec_start"

# The service's command with the package's settings, their paths moved into
# the scratch directory and LOGS at the fixture log.
mkdir -p "$SCRATCH/logs" "$SCRATCH/var/lib/vorstats" "$SCRATCH/var/www/vorstats"
cp -p "$ROOT"/tests/fixtures/reallogs/cstrike/L*.log "$SCRATCH/logs/"
sed -e "s|^LOGS=.*|LOGS=$SCRATCH/logs|" -e "s|/var/|$SCRATCH/var/|g" -e "s|/etc/vorstats/|$PKG/etc/vorstats/|" \
  "$PKG/etc/vorstats/vorstats-update.conf" > "$SCRATCH/vorstats-update.conf"
sed -i "s|^Path=/var/|Path=$SCRATCH/var/|" "$PKG/etc/vorstats/vortally.cfg"
command=$(echo "$exec_start" | sed -e "s|^/usr/|$PKG/usr/|" -e "s|/etc/vorstats/vorstats-update.conf|$SCRATCH/vorstats-update.conf|")
PATH=/usr/bin:/bin $command > "$SCRATCH/run.out" 2> "$SCRATCH/run.err" ||
  fail "the service's command failed: $(cat "$SCRATCH/run.out" "$SCRATCH/run.err")"
grep -q '^vorstats-update: 1 logs (1 new, 0 grown, 0 restarted), 2115 lines, ' "$SCRATCH/run.out" ||
  fail "the service's command printed: $(cat "$SCRATCH/run.out")"
[ -s "$SCRATCH/run.err" ] && fail "the service's command wrote to standard error: $(cat "$SCRATCH/run.err")"
[ -f "$SCRATCH/var/www/vorstats/stats/VortallyMain.html" ] || fail "no site from the service's command"
[ -f "$SCRATCH/var/lib/vorstats/vorstats.mlg" ] || fail "no meta log in the working directory"
for page in Vorprep Vortally vorstats-update; do
  "$PKG/usr/bin/$page" --version 2>/dev/null | grep -q " v$version " || fail "$page --version does not say $version"
done

# ---- A real installation, on a disposable machine ---------------------------------
if [ "${CI:-}" = true ] && [ "$(id -u)" = 0 ]; then
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$DEB" > "$SCRATCH/apt.txt" 2>&1 ||
    fail "apt-get install: $(cat "$SCRATCH/apt.txt")"
  getent passwd vorstats | grep -q ':/var/lib/vorstats:/usr/sbin/nologin$' || fail "no system user vorstats"
  [ "$(stat -c %U /var/lib/vorstats /var/www/vorstats | sort -u)" = vorstats ] || fail "vorstats owns not its directories"
  systemd-analyze verify --man=no /lib/systemd/system/vorstats-update.timer /lib/systemd/system/vorstats-update.service ||
    fail "systemd-analyze verify of the installed units"
  vorstats-update --version | grep -q "^vorstats-update v$version " || fail "the installed vorstats-update"
else
  echo "package_test: not a disposable machine (CI=true as root): the package was unpacked, not installed"
fi

if [ "$failures" -gt 0 ]; then
  echo "package_test: $failures failures"
  exit 1
fi
echo "package_test: $(basename "$DEB") passed (lintian: $(grep -c '^W: ' "$SCRATCH/lintian.txt") warnings, no errors)"
