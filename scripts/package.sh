#!/usr/bin/env bash
# Builds the Debian package of the program: an optimised build in build-package/ (its
# own folder, so that it never mixes with the development build), then cpack -G DEB.
# The .deb is left in build-package/; install it with
#   sudo apt install ./build-package/lumivar_*.deb
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# dpkg-shlibdeps (dpkg-dev) and file find the libraries the programs link.
PACKAGES+=(dpkg-dev file)
install_packages

# Only what the package holds is built (not the tests): the install step does not
# depend on everything.
BUILD="${LUMIVAR_PACKAGE_BUILD_DIR:-$ROOT/build-package}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${LUMIVAR_PACKAGE_BUILD_TYPE:-Release}" \
      -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DLUMIVAR_BENCH=OFF "$@" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target lumivar lumivar-cli lumivar_icon_pngs
(cd "$BUILD" && cpack -G DEB)
ls -1 "$BUILD"/*.deb
