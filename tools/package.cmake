# The Debian package, made by CPack from the install component `package`
# (see tools/package.sh, which builds it in Release into dist/).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trelvino)
set(CPACK_PACKAGE_VENDOR "Trelvino-Team")
set(CPACK_PACKAGE_CONTACT "Trelvino-Team <trelvino@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculators for builders of model aircraft")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# Only the system layout goes into the package, as one package: the
# component `package` and the manual pages (data/CMakeLists.txt).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL package manual)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME trelvino)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://trelvino.example")
# The dependencies come from the shared libraries the files link; added to
# them, what no link shows: the face the pixel layout was drawn for (any
# other face is narrowed to fit, a fallback only), Qt's platform plugins,
# which Qt loads at start (without them no window can open), and Qt's
# German texts, which the program loads for the toolkit's own menus.
# xdg-open (xdg-utils) hands the about box's links on; without it a click
# on a link says so.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Trelvino is a small desktop utility in English and German for builders of
model aircraft with glow or gasoline engines. Its main window holds three live
calculators: the offsets of the firewall and the engine axis for a wanted
thrust angle, the quantities and prices of a methanol or gasoline fuel mix
(printable as a shopping table), and the fuel consumption of two engines.")

include(CPack)
