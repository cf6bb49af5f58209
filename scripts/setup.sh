#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds, tests and runs with.
# Safe to run again: it installs only what is missing.
set -euo pipefail

packages=(
  # The build: compilers, CMake with Ninja, pkg-config (hourpane finds xcb
  # with it) and git (scripts/check-format.sh lists the tracked files).
  build-essential cmake ninja-build pkg-config git
  # The fuzzers of scripts/test.sh (clang with libFuzzer) and the format check.
  clang libclang-rt-14-dev clang-format
  # The tests (GoogleTest, CTest) and the benchmarks under bench/.
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # Qt 6 with D-Bus for the panels, the controls and hourpane; hourpane
  # talks to the X server through xcb.
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  # greenhost writes the pictures of its headless job with libpng.
  libpng-dev
  # The updater's plant database and its migration (renewkit) and its tests.
  libsqlite3-dev sqlite3
  # hourpane's tests and benchmark start a private dbus-daemon and Xvfb.
  dbus xvfb
  # The design fonts are drawn with IPAPGothic and IPAGothic.
  fonts-ipafont-gothic
  # greenhost's tests read the text of the PDF report back with pdftotext.
  poppler-utils
  # Qt's own dialogs of greenhost (file dialogs, message boxes) in Japanese.
  qt6-translations-l10n
  # hourpane/tests/OutsideClientsTest.cpp drives the wait window server with
  # scripts written on python-dbus and on GIO (hourpane/tests/clients/).
  python3-dbus python3-gi
  # The Python module terracore (python/): pybind11 and the headers of
  # Debian's Python to build it, pytest for its tests, mypy's stubtest for
  # its type stubs.
  pybind11-dev python3-dev python3-pytest python3-mypy
  # ScreenReaderTest reads the panels through AT-SPI as a screen reader does:
  # the accessibility bus and its registry, and the Python bindings to read it.
  at-spi2-core python3-pyatspi
  # The Debian packages (debian/, scripts/test-packages.sh): debhelper builds
  # them (dh-python the Python package's dependencies), lintian,
  # desktop-file-validate and appstreamcli check them, GNU time measures what
  # their build costs.
  debhelper dh-python dpkg-dev lintian desktop-file-utils appstream time
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi
