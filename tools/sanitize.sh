#!/usr/bin/env bash
# Builds Velmo and its tests with AddressSanitizer and UndefinedBehaviorSanitizer (build/sanitize)
# and runs the whole suite there. Every report ends the program that made it (halt_on_error), so
# the test fails; leaks are reported when a test program ends. Arguments go to ctest (-R …).
# In CI (CI set) compiler warnings are errors, as in the ordinary build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
werror=OFF
[ -n "${CI:-}" ] && werror=ON
# -O1 and line tables keep the build short and the reports' stacks exact enough.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DVELMO_SANITIZE=ON -DVELMO_TESTS=ON -DVELMO_BENCH=OFF -DVELMO_WERROR="$werror" >/dev/null
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions="$PWD/tools/sanitize-ubsan.supp"
cmake --build build/sanitize
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" "$@"
