#!/usr/bin/env bash
# Installs the build dependencies, builds Velmo with its tests and runs the whole suite.
# In CI (CI set) compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-debian.sh
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_TESTS=ON -DVELMO_BENCH=OFF \
  -DVELMO_WERROR="$werror" >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure -j"$(nproc)" "$@"
