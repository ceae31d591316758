#!/usr/bin/env bash
# Builds Trelvino for another Debian architecture on this amd64 machine and
# tests it there under qemu-user:
#
#   bash tools/cross-build.sh arm64
#
# Installs Debian's cross compiler, qemu-user-static and the target's
# libraries as multiarch packages (dpkg --add-architecture; apt may upgrade
# the machine's own libc packages to the same version), configures the
# whole project with tools/toolchain-<arch>.cmake into build-<arch>/ in
# Release with Debian's hardening flags, builds it, runs its unit tests and
# the probe script under qemu (the extended type is computed in software
# there), and makes dist/trelvino_<version>_<arch>.deb, with the
# dependencies computed for that architecture, checked by lintian.
# TRELVINO_WERROR=ON makes every warning an error, as in CI. Arguments after
# the architecture go to `cmake --build` (e.g. --target trelvino).
set -euo pipefail
cd "$(dirname "$0")/.."
arch=${1:-}
case "$arch" in
arm64) triplet=aarch64-linux-gnu ;;
*)
    echo "usage: tools/cross-build.sh arm64" >&2
    exit 2
    ;;
esac
build=build-$arch

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

bash tools/install-deps.sh
# What builds and runs the target's programs here, and the target's own
# libraries (headers and CMake files included).
host_packages=("g++-$triplet" qemu-user-static)
target_packages=(libc6-dev qt6-base-dev libgl1-mesa-dev libcups2-dev libgtest-dev libmpfr-dev
    qt6-qpa-plugins)
wanted=("${host_packages[@]}")
for package in "${target_packages[@]}"; do wanted+=("$package:$arch"); done
missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    echo "cross-build: installing ${missing[*]}" >&2
    dpkg --print-foreign-architectures | grep -qx "$arch" || as_root dpkg --add-architecture "$arch"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

flags() { DEB_HOST_ARCH=$arch DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/toolchain-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
    -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)" \
    -DTRELVINO_TESTS=ON -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
    ${TRELVINO_WERROR:+-DTRELVINO_WERROR="$TRELVINO_WERROR"}
cmake --build "$build" -j2 "${@:2}"

# The unit tests and the probe script, each program under qemu; but the
# one that limits the address space: qemu-user's own mappings count in it.
status=0
ctest --test-dir "$build" --output-on-failure -j2 -L unit \
    -E '^settings\.ReadFile\.OutOfMemoryCountsAsUnreadable$' || status=1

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
lintian --fail-on error "$package" || status=1
echo "$package"
exit $status
