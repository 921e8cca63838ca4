#!/usr/bin/env bash
# Lets the monkey loose on a fresh profile once for each seed, and then brings the game back to an island by touch.
# Each seed prints how long it took and the game's figures at the end; a seed that fails prints its last words.
# toddler.sh PLAY_DRIVER [SEEDS] [GAME_MINUTES] [DRIVER OPTION...]   (JOBS=N: N at a time; FIRST=N: from seed N;
# INSIDE=N: the monkey starts inside the minigame in the selector's place N, from 0, past its start popup)
set -euo pipefail
driver=$1 seeds=${2:-20} minutes=${3:-30}
shift $(($# < 3 ? $# : 3))
scripts=$(cd "$(dirname "$0")/../play" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inside=
if [ -n "${INSIDE:-}" ]; then
  inside="include $scripts/parts/settle-on-island.play
tap PanelMain/Minigames
tap PanelMinigamesSelector/Minigame[$INSIDE]
until touchable StartPopup/Start
tap StartPopup/Start"
fi
cat >"$work/script.play" <<SCRIPT
include $scripts/first-run.play
$inside
monkey $((minutes * 60))
include $scripts/parts/back-to-island.play
stats
SCRIPT
export driver work options="$*"
seq "${FIRST:-1}" $((${FIRST:-1} + seeds - 1)) | xargs -P "${JOBS:-$(nproc)}" -I SEED bash -c '
  start=$SECONDS
  if "$driver" $options --seed SEED "$work/script.play" >"$work/SEED.log" 2>&1; then
    echo "seed SEED survived in $((SECONDS - start)) s: $(tail -n 1 "$work/SEED.log")"
  else
    echo "seed SEED FAILED after $((SECONDS - start)) s:" && tail -n 30 "$work/SEED.log" && exit 1
  fi'
