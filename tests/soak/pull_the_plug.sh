#!/usr/bin/env bash
# Kills the game at random moments of play, always on the same profile. Each time it must start again from its save.
# pull_the_plug.sh PLAY_DRIVER [TIMES]
set -euo pipefail
driver=$1 times=${2:-100}
scripts=$(cd "$(dirname "$0")/../play" && pwd)
work=$(mktemp -d)
trap 'kill -9 "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
play=("$driver" --profile "$work/profile")

"${play[@]}" "$scripts/first-run.play"
printf 'until scenes == 2\nprint coins\nmonkey 1000000\n' >"$work/endless.play"
mkfifo "$work/output"
for ((seed = 1; seed <= times; seed++)); do
  "${play[@]}" --seed $seed "$work/endless.play" >"$work/output" &
  pid=$!
  read -r _ <"$work/output"
  sleep "$((RANDOM % 2)).$RANDOM"
  kill -9 $pid
  status=0
  wait $pid 2>/dev/null || status=$?
  [ $status = 137 ] || { echo "Seed $seed ended by itself." >&2 && exit 1; }

  # With its save lost, the game would stop at the terms and never reach an island.
  echo "until visible PanelMain/Map" | "${play[@]}" -
done
