#!/usr/bin/env bash
# Builds the Debian package into dist/ (dist/trelvino_<version>_<arch>.deb)
# from build/ (or $TRELVINO_BUILD_DIR), the tree the tests run on: a
# Release build with Debian's hardening flags and its -O2 (tools/build.sh),
# whose component `package` CPack installs and packs, computing the
# dependencies with dpkg-shlibdeps. Installs what it needs first and builds
# only what the package holds and what changed. TRELVINO_WERROR=ON makes
# every warning of the project's own code an error, as in CI. Prints the
# package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TRELVINO_BUILD_DIR:-build}

# Only what goes into the package and the portable folder.
bash tools/build.sh --target trelvino trelvino_printer trelvino_data >&2

rm -rf "$build/cpack"
(cd "$build" && cpack -B cpack >&2)
mkdir -p dist
package=$(find "$build/cpack" -maxdepth 1 -name 'trelvino_*.deb')
[[ -n "$package" ]] || { echo "package.sh: CPack made no package" >&2; exit 1; }
# Earlier packages of this architecture go; those of another one stay.
rm -f dist/trelvino_*_"${package##*_}"
mv "$package" dist/
echo "dist/$(basename "$package")"
