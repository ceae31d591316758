#!/usr/bin/env bash
# Builds the Debian package into dist/ (dist/trelvino_<version>_<arch>.deb):
# a Release build without the tests in build-package/ (or
# $TRELVINO_PACKAGE_BUILD_DIR) with Debian's hardening flags and its -O2,
# installed as the component `package` and packed by CPack, which computes
# the dependencies with dpkg-shlibdeps. Installs what it needs first. A
# second run rebuilds only what changed. TRELVINO_WERROR=ON makes every
# warning of the project's own code an error, as in CI. Prints the
# package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_PACKAGE_BUILD_DIR:-build-package}

bash tools/install-deps.sh >&2

flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja "${launcher[@]}" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)" \
    -DTRELVINO_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"} >&2
# Only what goes into the package and the portable folder.
cmake --build "$build" --target trelvino trelvino_printer trelvino_data >&2

rm -rf "$build/cpack"
(cd "$build" && cpack -B cpack >&2)
mkdir -p dist
package=$(find "$build/cpack" -maxdepth 1 -name 'trelvino_*.deb')
[[ -n "$package" ]] || { echo "package.sh: CPack made no package" >&2; exit 1; }
# Earlier packages of this architecture go; those of another one stay.
rm -f dist/trelvino_*_"${package##*_}"
mv "$package" dist/
echo "dist/$(basename "$package")"
