#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test and play script under the sanitizers.
# Arguments go to ctest: ./test.sh -R play.care
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
find src art tools tests -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 100 clang-format-19 --dry-run --Werror ||
  fail "the files above are not formatted; clang-format-19 -i mends them"
build_and_bake
build asan bawlkins bawlkins-play bawlkins-tests
ctest --preset asan --parallel "$(nproc)" "$@"
