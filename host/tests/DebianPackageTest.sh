#!/usr/bin/env bash
# Builds the Debian package of a build tree, unpacks it with dpkg-deb -x into
# an empty folder and runs from there: greenhost without a display on a
# sample design, then again on a private session bus that starts the
# package's wait window server through the package's service file for the
# CSV report.
#   DebianPackageTest.sh <build dir> <work dir> <program>...
set -euo pipefail
build=$1
work=$2
shift 2
programs=("$@")
rm -rf "$work"
mkdir -p "$work/debs" "$work/root" "$work/services"

(cd "$build" && cpack -G DEB -B "$work/debs" > "$work/cpack.log")
shopt -s nullglob
debs=("$work"/debs/*.deb)
[ ${#debs[@]} -gt 0 ] || { echo "cpack made no package"; cat "$work/cpack.log"; exit 1; }
for deb in "${debs[@]}"; do
  info=$(dpkg-deb -I "$deb")
  grep -q '^ Depends: .*libqt6widgets6' <<< "$info" || { echo "$deb declares no Qt dependency"; exit 1; }
  dpkg-deb -x "$deb" "$work/root"
done
root=$work/root

echo "== what the package holds"
for program in "${programs[@]}"; do
  [ -x "$root/usr/bin/$program" ] || { echo "no program $program"; exit 1; }
done
for package in Automation Terracore Controls Mixview Slopepick Hourpane; do
  [ -f "$root/usr/lib/cmake/$package/${package}Config.cmake" ] || { echo "no CMake package $package"; exit 1; }
done

echo "== greenhost from the package, without a display"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/greenhost" --png "$work/panels" \
  "$root/usr/share/greenhost/samples/tree-cut-slope.json" > "$work/greenhost.out"
grep -q '合計' "$work/greenhost.out"
grep -q '7.83' "$work/greenhost.out"
pictures=("$work"/panels/*.png)
echo "${#pictures[@]} pictures"
[ ${#pictures[@]} -ge 36 ]
"$root/usr/bin/greenhost" --version | grep -q '^greenhost 1\.'
[ -f "$root/usr/share/applications/greenhost.desktop" ]

echo "== hourpane from the package, started by a private session bus"
service=$root/usr/share/dbus-1/services/Hourpane.GreenWaitWindow.service
grep -q '^Exec=/usr/bin/hourpane$' "$service"
sed "s|^Exec=/usr/bin/hourpane|Exec=$root/usr/bin/hourpane|" "$service" > "$work/services/Hourpane.GreenWaitWindow.service"
cat > "$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# greenhost writes its report under the wait window; the bus starts the
# package's hourpane for it.
QT_QPA_PLATFORM=offscreen dbus-run-session --config-file="$work/bus.conf" -- \
  env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/greenhost" --png "$work/panels2" --csv "$work/report.csv" \
  "$root/usr/share/greenhost/samples/grass-fill-slope.json" > "$work/on-bus.out" 2> "$work/bus.log"
cat "$work/bus.log"
grep -q "Successfully activated service 'Hourpane.GreenWaitWindow'" "$work/bus.log"
grep -q 'CSV を待機ウィンドウのもとで' "$work/on-bus.out"
[ "$(head -c 3 "$work/report.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ]
grep -q '^1,トールフェスク,主構成種,1000,' "$work/report.csv"
echo "== the package works from $root"
