#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests: ./test.sh [release|asan|tsan] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ ${1:-} =~ ^(release|asan|tsan)$ ]]; then
  preset=$1
  shift
fi

tools/install-packages build test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
