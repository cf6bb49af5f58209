# Debian packaging of every deliverable: `cpack -G DEB` in a build tree makes
# one package with the libraries and their CMake packages, the programs
# (hourpane, renewkit, greenhost), the bus's service file, greenhost's
# samples and its desktop entry, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME slope-greening)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Slope greening components")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slope greening design components: data model, panels, wait window, updater")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "The components of a Japanese slope greening design application: the design document and the seeding-rate "
  "calculation, the reference panels and the work panels for Qt hosts, the wait window server on the session "
  "bus, the version 1.10 updater, and greenhost, a sample host.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Slope greening components <greening@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link come from dpkg-shlibdeps; what they need
# at run time besides: the session bus that starts the wait window, the
# fonts the panels ask for and Qt's Japanese texts for greenhost's dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "dbus-daemon | dbus, fonts-ipafont-gothic, qt6-translations-l10n")
# A host project that builds against the CMake packages needs Qt's.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-base-dev")
set(CPACK_STRIP_FILES ON)
include(CPack)
