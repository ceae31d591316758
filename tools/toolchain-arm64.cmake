# Cross-building for 64-bit ARM (Debian arm64) on an amd64 Debian machine,
# with Debian's cross compiler (g++-aarch64-linux-gnu) and the arm64
# libraries installed beside the amd64 ones (multiarch). Qt's code
# generators (moc) are the machine's own; the programs built run under
# qemu-user. tools/cross-build.sh installs all of it and uses this file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Libraries and packages of the target only; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH /)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Tests and the discovery of GoogleTest's cases run the arm64 programs here.
find_program(TRELVINO_QEMU qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TRELVINO_QEMU})

# dpkg-shlibdeps computes the package's dependencies from the arm64 libraries.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
