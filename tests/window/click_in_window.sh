#!/usr/bin/env bash
# Starts the real program in a real window and clicks through the first run with the mouse, until the game has saved.
# Run it under an X server: xvfb-run click_in_window.sh GAME PLAY_DRIVER
set -euo pipefail
game=$1 driver=$2 width=800 height=450
profile=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$profile"' EXIT

buttons=$("$driver" --size ${width}x$height "$(dirname "$0")/clicks.play")
# The desktop's own libraries (D-Bus, the GL driver) keep memory to the end. Every other test looks for our leaks.
export ASAN_OPTIONS=detect_leaks=0
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --profile "$profile" --size ${width}x$height --lang en &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Bawlkins)

# How fast the game gets on depends on the machine, so the round of clicks is simply repeated.
until cat "$profile"/prefs.db* 2>/dev/null | grep -a PLAYERDATA_JSON >/dev/null; do
  kill -0 $pid
  [ $SECONDS -lt 400 ] || { echo "The clicks never got through the first run." >&2 && exit 1; }
  while read -r x y; do
    xdotool mousemove --window "$window" "$x" $((height - y)) click 1 sleep 0.4
  done <<<"$buttons"
done

kill -TERM $pid
wait $pid
