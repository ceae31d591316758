#!/usr/bin/env bash
# Builds Trelvino for another Debian architecture on this amd64 machine and
# tests it there under qemu-user:
#
#   bash tools/cross-build.sh arm64
#
# Installs Debian's cross compiler, qemu-user-static and the target's
# libraries as multiarch packages (tools/install-deps.sh --cross ARCH; apt
# may upgrade the machine's own libc packages to the same version),
# configures the project with tools/toolchain-<arch>.cmake into
# build-<arch>/ in Release with Debian's hardening flags, builds what runs
# under qemu and what the package holds, runs its unit tests and the probe
# script under qemu (the extended type is computed in software there),
# compares its probe's answers with this machine's build (build/, when it
# has one: tools/compare-probes.sh), and makes
# dist/trelvino_<version>_<arch>.deb, with the dependencies computed for
# that architecture, checked by lintian.
# TRELVINO_WERROR=ON makes every warning an error, as in CI. Arguments after
# the architecture go to `cmake --build` in place of the targets it builds
# (e.g. --target trelvino).
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:-}
case "$arch" in
arm64) emulator=qemu-aarch64-static ;;
*)
    echo "usage: tools/cross-build.sh arm64" >&2
    exit 2
    ;;
esac
build=build-$arch

bash tools/install-deps.sh --cross "$arch"
# shellcheck source=tools/build-env.sh
source tools/build-env.sh
mapfile -t flags < <(debian_flags "$arch")
cmake -S . -B "$build" -G Ninja "${flags[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/toolchain-$arch.cmake" \
    -DTRELVINO_TESTS=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"}
# What runs under qemu and what the package holds: the program, its printer
# module and data, and the unit tier (tests and probe), unless the arguments
# choose targets.
targets=(--target trelvino trelvino_printer trelvino_data trelvino_tier_unit)
((${#@} > 1)) && targets=("${@:2}")
cmake --build "$build" -j2 "${targets[@]}"

# The unit tests and the probe script, each program under qemu; but the
# one that limits the address space: qemu-user's own mappings count in it.
status=0
ctest --test-dir "$build" --output-on-failure -j2 -L unit \
    -E '^settings\.ReadFile\.OutOfMemoryCountsAsUnreadable$' || status=1
# Every answer of its probe digit for digit as this machine's own build
# gives it.
native_probe=${TRELVINO_BUILD_DIR:-build}/tools/probe/trelvino-probe
if [[ -x $native_probe ]]; then
    bash tools/compare-probes.sh "$native_probe" "$build/tools/probe/trelvino-probe" "$emulator" ||
        status=1
else
    echo "cross-build: no $native_probe to compare the $arch probe with" >&2
fi

# The package, as tools/package.sh makes it, from the same build (CPack
# installs what is built, without building the tests again).
rm -rf "$build/cpack"
(cd "$build" && DEB_HOST_ARCH=$arch cpack -B cpack >&2)
mkdir -p dist
package=$(find "$build/cpack" -maxdepth 1 -name "trelvino_*_$arch.deb")
[[ -n "$package" ]] || { echo "cross-build: CPack made no $arch package" >&2; exit 1; }
rm -f dist/trelvino_*_"$arch".deb
mv "$package" dist/
package=dist/$(basename "$package")
dpkg-deb --field "$package" Architecture Depends
lintian --fail-on error,warning "$package" || status=1
echo "$package"
exit $status
