#!/usr/bin/env bash
# Builds the Debian packages of the checkout (debian/, dpkg-buildpackage),
# checks them with lintian, desktop-file-validate and appstreamcli, installs
# them into this machine with apt-get, runs the installed programs as a user
# would and builds an outside project against the development package, then
# removes the packages again and checks that nothing of them is left. The
# Python package is imported by Debian's Python and computes a sample.
# Needs root (it installs packages) and what scripts/setup.sh installs.
#   test-packages.sh <work dir>
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
work=$(realpath -m "${1:?usage: test-packages.sh <work dir>}")
jobs=$(nproc)

source scripts/private-runtime-dir.sh
rm -rf "$work"
mkdir -p "$work/src"

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"
}
packages=$(sed -n 's/^Package: *//p' debian/control)
installed_packages() {
  for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && echo "$p"
  done
  return 0
}
purge_ours() {
  local present
  present=$(installed_packages)
  [ -z "$present" ] || apt_get purge $present > /dev/null
}
cleanup() {
  purge_ours || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

echo "== building the packages"
# dpkg-buildpackage writes the packages beside the source folder, so it
# builds a copy of the checkout (tracked and new files) in the work folder.
git ls-files -co --exclude-standard -z | tar --null -T - -cf - | tar -xf - -C "$work/src"
# The test installs no debug symbol packages; making them would be wasted.
(cd "$work/src" && DEB_BUILD_OPTIONS="parallel=$jobs noddebs" \
  /usr/bin/time -f "%U %S %e" -o "$work/build-time" dpkg-buildpackage -us -uc -b > "$work/build.log" 2>&1) ||
  { tail -50 "$work/build.log"; exit 1; }
read -r user sys wall < "$work/build-time"
echo "package build: ${user}s user + ${sys}s system CPU, ${wall}s wall with $jobs jobs"
changes=("$work"/*.changes)
debs=()
for p in $packages; do debs+=("$work/${p}_"*.deb); done

echo "== lintian"
# As root lintian says so on its standard error; the tags go to its output.
lintian --fail-on error,warning --display-info "${changes[@]}" 2> "$work/lintian.err" | tee "$work/lintian.out"
grep -v 'root privileges' "$work/lintian.err" >&2 || true
echo "lintian: $(grep -c . "$work/lintian.out" || true) tags, no error or warning"

echo "== what the packages hold"
mkdir -p "$work/unpacked"
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$work/unpacked"; done
u=$work/unpacked
desktop-file-validate "$u/usr/share/applications/greenhost.desktop"
# Without a network: the checks of the addresses in the file are left out.
appstreamcli validate --no-net "$u"/usr/share/metainfo/*.metainfo.xml
# No program or library names a search path of its own: they find the
# libraries where the system keeps them, never beside themselves.
while IFS= read -r -d '' file; do
  if readelf -d "$file" 2> /dev/null | grep -E '\((RUNPATH|RPATH)\)'; then
    echo "$file carries a library search path"
    exit 1
  fi
done < <(find "$u/usr/bin" "$u/usr/lib" -type f -print0)
service=usr/share/dbus-1/services/Hourpane.GreenWaitWindow.service
[ "$(dpkg-deb -c "$work"/hourpane_*.deb | awk -v f="./$service" '$6 == f { print $1 }')" = "-rw-r--r--" ]
grep -qx 'Exec=/usr/bin/hourpane' "$u/$service"
version=$(dpkg-parsechangelog -l debian/changelog -S Version)

echo "== installing them"
purge_ours
apt_get install --no-install-recommends "${debs[@]}" > "$work/install.log"
for p in $packages; do dpkg -L "$p"; done | sort -u > "$work/owned-files"
echo "$(grep -c . "$work/owned-files") paths in $(wc -w <<< "$packages") packages"

echo "== greenhost, installed, without a display"
/usr/bin/greenhost --version | grep -qx "greenhost $version"
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/greenhost --headless --png "$work/panels" \
  /usr/share/greenhost/samples/tree-cut-slope.json > "$work/greenhost.out"
grep -q '合計' "$work/greenhost.out"
grep -q '7.83' "$work/greenhost.out"
pictures=("$work"/panels/*.png)
echo "${#pictures[@]} pictures"
[ ${#pictures[@]} -ge 36 ]

echo "== the Python package, installed, with Debian's Python"
# Isolated (-I): neither the environment nor the working folder can put
# another terracore on its path.
/usr/bin/python3 -I - > "$work/python.out" << 'PY'
from decimal import Decimal

import terracore
from terracore import greenhost

assert terracore.__file__ == "/usr/lib/python3/dist-packages/terracore/__init__.py", terracore.__file__
row = terracore.CombinationElement()
row.A, row.B, row.C, row.D, row.E, row.F, row.G = 100, Decimal("0.5"), 1, 1, Decimal("0.8"), 500, Decimal("0.9")
print(row.GetWm2(), row.GetWm3(5))
host = greenhost.ReadDesignFile("/usr/share/greenhost/samples/tree-cut-slope.json")
greenhost.ApplyFactors(host)
table = greenhost.BuildSeedTable(host)
print(len(table.rows), greenhost.QuantityText(table.totalWm2), greenhost.QuantityText(table.totalOrderKg))
PY
[ "$(cat "$work/python.out")" = "$(printf '0.56 11.2\n5 7.83 9.43')" ] || { cat "$work/python.out"; exit 1; }

echo "== hourpane, installed, started by a private session bus for greenhost's report"
# The bus knows the services of the system's service folder only, where
# the package put the wait window's.
cat > "$work/bus.conf" << CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <servicedir>/usr/share/dbus-1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
QT_QPA_PLATFORM=offscreen dbus-run-session --config-file="$work/bus.conf" -- \
  env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/greenhost --headless --png "$work/panels2" \
  --csv "$work/report.csv" /usr/share/greenhost/samples/grass-fill-slope.json > "$work/on-bus.out" 2> "$work/bus.log"
grep -q "Successfully activated service 'Hourpane.GreenWaitWindow'" "$work/bus.log" || { cat "$work/bus.log"; exit 1; }
grep -q 'CSV を待機ウィンドウのもとで' "$work/on-bus.out"
[ "$(head -c 3 "$work/report.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ]
grep -q '^1,トールフェスク,主構成種,1000,' "$work/report.csv"

echo "== renewkit, installed, copied into a sample installation beside planted libraries"
sample=$work/installation
"$work/src/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/renewkit/renewkit_make_sample" "$sample" > /dev/null
cp /usr/bin/renewkit "$sample/"
# A library that ends the process at once when it is loaded, under the names
# of two that renewkit needs: the program must take the system's.
printf '#include <unistd.h>\n__attribute__((constructor)) static void planted(void) { _exit(99); }\n' > "$work/planted.c"
for name in libsqlite3.so.0 libQt6Core.so.6; do
  cc -shared -fPIC -Wl,-soname,$name -o "$sample/$name" "$work/planted.c"
done
QT_QPA_PLATFORM=offscreen "$sample/renewkit" > "$work/renewkit.out" 2>&1 || { cat "$work/renewkit.out"; exit 1; }
iconv -f CP932 -t UTF-8 "$sample/Update.txt" | grep -q 'アップデートが全て完了しました。'
[ -f "$sample/oldGreen.mdb" ]

echo "== an outside project against the development package"
dev=$(grep -- '-dev$' <<< "$packages")
config_dirs=$(dpkg -L "$dev" | grep -E '/cmake/[^/]+/[^/]+Config\.cmake$' | xargs -n1 dirname)
cmake_packages=$(xargs -n1 basename <<< "$config_dirs" | paste -sd,)
targets=$(for d in $config_dirs; do sed -n 's/^add_library(\([^ ]*\) SHARED IMPORTED)$/\1/p' "$d"/*Targets.cmake; done | paste -sd,)
header_dirs=$(dpkg -L "$dev" | sed -n 's|^/usr/include/\([^/]*\)$|\1|p' | paste -sd,)
cmake -S "$root/cmake/all-packages-host" -B "$work/outside" -G Ninja -DCMAKE_PREFIX_PATH=/usr \
  -DPACKAGES="$cmake_packages" -DTARGETS="$targets" -DHEADER_DIRS="$header_dirs" > "$work/outside.log"
cmake --build "$work/outside" >> "$work/outside.log"
"$work/outside/all-packages-host"
echo "built against $cmake_packages"

echo "== removing them"
purge_ours
# What the packages held is gone; a folder that stays is another package's.
left=()
while IFS= read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  if [ -d "$path" ] && dpkg-query -S "$path" > /dev/null 2>&1; then continue; fi
  left+=("$path")
done < <(grep -vx "/." "$work/owned-files")
if ((${#left[@]})); then
  printf 'left behind: %s\n' "${left[@]}"
  exit 1
fi
echo "== the packages built, installed, worked and went"
