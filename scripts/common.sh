# Shared by run.sh and test.sh: installs what the build needs (Debian/Ubuntu) and
# configures and builds the project. Safe to run again and again.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${LUMIVAR_BUILD_DIR:-$ROOT/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"

PACKAGES=(g++ cmake ninja-build python3 pkg-config clang-format
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl-dev
          qt6-l10n-tools qt6-tools-dev
          libqt6svg6 desktop-file-utils appstream shared-mime-info
          libgtest-dev libgmock-dev libbenchmark-dev
          libzip-dev libpugixml-dev  # GLDF containers: zip and XML
          xvfb xauth poppler-utils fonts-liberation
          libreoffice-core libreoffice-draw libreoffice-writer
          clang libclang-rt-14-dev)  # the fuzz harnesses: clang and its libFuzzer runtime

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

build_project() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$BUILD" -j "$JOBS"
}
