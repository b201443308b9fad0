#!/usr/bin/env bash
# Installs the build dependencies, builds Velmo (Release, for /usr) and makes its Debian package,
# build/package/velmo_<version>_<architecture>.deb.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-debian.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/package
rm -f build/package/velmo_*.deb
(cd build/package && cpack -G DEB)
