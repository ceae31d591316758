#!/usr/bin/env bash
# Installs every Debian 12 package that building Trelvino and running all
# its tests needs, and generates the German locale the window and
# end-to-end tests run under and two whose decimal symbol is a full stop.
# Safe to run again: it asks apt only when something is missing. Runs as
# root, or through sudo otherwise.
#
#   bash tools/install-deps.sh [--cross ARCH]...
#
# --cross arm64 adds what tools/cross-build.sh needs for that architecture
# (Debian's cross compiler, qemu-user-static and the target's libraries
# beside the machine's own, dpkg --add-architecture): CI asks for it here,
# so that every package comes in one apt transaction.
set -euo pipefail

packages=(
    # build (every build script compiles through ccache when it is there)
    build-essential cmake ninja-build qt6-base-dev libgl1-mesa-dev libcups2-dev ccache
    # the catalogues of the program's languages (lrelease; lupdate for the
    # style tier and tools/update-translations.sh)
    qt6-l10n-tools
    libgtest-dev googletest clang clang-14 libclang-rt-14-dev
    # the extended type in software (tools/test-soft.sh, other architectures)
    libmpfr-dev
    # the formatting check (tools/check-format.sh)
    clang-format-14 git
    # the shell scripts' check (style tier) and the instruction counts that
    # hold the speed of the recomputes and the start-up
    shellcheck valgrind
    # the locale the program is tested under
    locales
    # end-to-end tests: X server, keys, screenshots, accessibility tree
    xvfb xauth xdotool x11-utils imagemagick procps
    # window managers for the end-to-end tests of placement, stacking and
    # dragging (xfwm4 reports a window's moves during a drag, openbox not)
    openbox xfwm4
    # the dark look of the screenshots: the GTK theme's dark variant
    qt6-gtk-platformtheme
    dbus at-spi2-core python3 python3-pyatspi
    # printing through CUPS to a PDF printer, and reading the PDF back
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
    # an IPP Everywhere printer without a printer description (ippeveprinter)
    cups-ipp-utils
    fonts-liberation
    # the Debian package (tools/package.sh) and its checks; the manual
    # pages formatted and chosen by locale as man shows them (tests/data)
    dpkg-dev file lintian desktop-file-utils appstream groff-base man-db
    # Qt's own German texts, which the program loads
    qt6-translations-l10n
    # the captions' fit is also tested with DejaVu Sans as the only face
    fonts-dejavu-core
    # start-up benchmark: the map-event timer and peak memory
    libx11-dev libxdamage-dev time
    # the program as a Wayland client (weston's headless compositor, Qt's
    # wayland plugin) and on two monitors side by side (Xorg's dummy driver)
    weston qt6-wayland xserver-xorg-core xserver-xorg-video-dummy
)
# Cross builds: the compiler and emulator of this machine, and the target's
# own libraries (headers and CMake files included) as multiarch packages.
cross_arches=()
while (($#)); do
    case $1 in
    --cross)
        cross_arches+=("${2:?--cross needs an architecture}")
        shift 2
        ;;
    *)
        echo "usage: tools/install-deps.sh [--cross ARCH]..." >&2
        exit 2
        ;;
    esac
done
cross_packages=()
for arch in "${cross_arches[@]}"; do
    case $arch in
    arm64) triplet=aarch64-linux-gnu ;;
    *)
        echo "install-deps: no cross build for $arch" >&2
        exit 2
        ;;
    esac
    cross_packages+=("g++-$triplet" qemu-user-static)
    for package in libc6-dev qt6-base-dev libgl1-mesa-dev libcups2-dev libgtest-dev libmpfr-dev \
        qt6-qpa-plugins; do
        cross_packages+=("$package:$arch")
    done
done

# German settings (decimal comma) and settings with a full stop, which the
# settings file must survive (tests/e2e/locales.sh).
locale_names=(de_DE.UTF-8 en_US.UTF-8 de_CH.UTF-8)

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "install-deps: need root (or sudo) to run: $*" >&2
        exit 1
    fi
}

# Installed for this machine's architecture (or for all): with a foreign
# architecture added (tools/cross-build.sh), a package has a line for each.
# One query for all of them, so that a machine that has everything learns
# it in a fraction of a second.
native_arch=$(dpkg --print-architecture)
declare -A installed=()
while read -r name arch status; do
    [[ $status == installed && ($arch == "$native_arch" || $arch == all) ]] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Architecture} ${db:Status-Status}\n' "${packages[@]}" \
    2>/dev/null || true)

# The cross packages: one query, each named as asked for (dpkg-query names
# a package of the machine's own architecture without a suffix).
if ((${#cross_packages[@]})); then
    while read -r name status; do
        [[ $status == installed ]] && installed[$name]=1
    done < <(dpkg-query -W -f='${binary:Package} ${db:Status-Status}\n' "${cross_packages[@]}" \
        2>/dev/null || true)
fi

missing=()
for package in "${packages[@]}" "${cross_packages[@]}"; do
    [[ -n ${installed[$package]:-} ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "install-deps: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    for arch in "${cross_arches[@]}"; do
        dpkg --print-foreign-architectures | grep -qx "$arch" || as_root dpkg --add-architecture "$arch"
    done
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

# glibc lists locales as "de_DE.utf8".
generate=()
for locale_name in "${locale_names[@]}"; do
    locale -a 2>/dev/null | grep -qix "${locale_name%%.*}\.utf-\?8" || generate+=("$locale_name")
done
if ((${#generate[@]})); then
    echo "install-deps: generating ${generate[*]}" >&2
    for locale_name in "${generate[@]}"; do
        if ! grep -q "^$locale_name UTF-8" /etc/locale.gen; then
            if grep -q "^# *$locale_name UTF-8" /etc/locale.gen; then
                as_root sed -i "s/^# *\($locale_name UTF-8\)/\1/" /etc/locale.gen
            else
                echo "$locale_name UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
            fi
        fi
    done
    as_root locale-gen
fi
