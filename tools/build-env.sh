# Sourced by the build scripts, from the checkout's root. Compiles through
# ccache when it is installed, keyed on paths relative to the checkout, so
# that a second clone or work tree reuses what the first one compiled.
# debian_flags [ARCH] prints CMake's arguments for a Release tree with
# Debian's build flags (hardening=+all, its -O2), as the package is built:
# the native test tree, the package and the cross build all use them.
# shellcheck shell=bash

if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    # Debug information names the folder a file was compiled in; with paths
    # relative to the checkout a second clone still hits the cache.
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi

# shellcheck disable=SC2120 # ARCH is optional
debian_flags() {
    local arch=${1:-}
    # The build folder's absolute path (fixfilepath, fixdebugpath) would differ from clone
    # to clone and keep ccache from reusing anything.
    flag() {
        DEB_HOST_ARCH=${arch:-$(dpkg --print-architecture)} \
            DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath,-fixdebugpath" \
            dpkg-buildflags --get "$1"
    }
    printf '%s\n' -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG \
        "-DCMAKE_CXX_FLAGS=$(flag CXXFLAGS) $(flag CPPFLAGS)" \
        "-DCMAKE_EXE_LINKER_FLAGS=$(flag LDFLAGS)" \
        "-DCMAKE_SHARED_LINKER_FLAGS=$(flag LDFLAGS)" \
        "-DCMAKE_MODULE_LINKER_FLAGS=$(flag LDFLAGS)"
}
