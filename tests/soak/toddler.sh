#!/usr/bin/env bash
# Lets the monkey loose on a fresh profile once for each seed, and then brings the game back to an island by touch.
# toddler.sh PLAY_DRIVER [SEEDS] [GAME_MINUTES]
set -euo pipefail
driver=$1 seeds=${2:-20} minutes=${3:-30}
scripts=$(cd "$(dirname "$0")/../play" && pwd)
script=$(mktemp)
trap 'rm -f "$script"' EXIT

cat >"$script" <<SCRIPT
include $scripts/first-run.play
monkey $((minutes * 60))
include $scripts/parts/back-to-island.play
SCRIPT
seq "$seeds" | xargs -P "${JOBS:-$(nproc)}" -I SEED sh -c \
  '"$0" --seed SEED "$1" && echo "seed SEED survived" || { echo "seed SEED FAILED"; exit 1; }' "$driver" "$script"
