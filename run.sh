#!/usr/bin/env bash
# Installs what is missing, builds, bakes and opens the game. Arguments go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  source scripts/common.sh
  install_packages
  build_and_bake
)
exec "$root/build/release/bin/bawlkins" "$@"
