#!/usr/bin/env bash
# Plays the real program in a real window with the mouse, as a new user would: from the splash through the consent
# form, the terms and the slides to the first island, into Pimbra's house, and feeds her. She must have eaten.
# Run it under an X server: xvfb-run new_user.sh PLAY_DRIVER GAME [ARGUMENT...]
# GAME may be the game itself or run.sh. SHOTS=DIR keeps what the window showed before each click and at the end,
# and the looks that the driver drew.
set -euo pipefail
driver=$1 game=$2
shift 2
width=800 height=450
kNear=0.15  # Nearer than this to its look, the window shows what the driver showed.
work=$(mktemp -d)
keep() { [ -z "${SHOTS:-}" ] || cp -r "$work/looks" "$work/now.png" "$SHOTS/" 2>/dev/null; }
trap 'kill "${pid:-}" 2>/dev/null || true; keep; rm -rf "$work"' EXIT
mkdir "$work/looks" "$work/profile"

targets=(Consent/Allow Terms/Read Terms/Accept Privacy/Read Privacy/Accept PanelTutorial/Next PanelTutorial/Next
  PanelTutorial/Next PanelTutorial/Next PanelTutorial/Next PanelTutorial/Finish TaskPopup/Close Pimbra/Enter
  PanelGame/Food PanelFeed/Bottle)
last=${#targets[@]}

# The play driver tells where each target is, and shows how the screen looks just before it is clicked (look k) and
# at the end (look last+1). Look 0 is the splash.
{
  printf 'patience 60\nwait 0.5\nshot %s/looks/0.png\n' "$work"
  for ((k = 1; k <= last; k++)); do
    printf 'until touchable %s\nwait 1.5\nwhere %s\nshot %s/looks/%d.png\ntap %s\n' \
      "${targets[k - 1]}" "${targets[k - 1]}" "$work" $k "${targets[k - 1]}"
  done
  printf 'wait 3\nshot %s/looks/%d.png\n' "$work" $((last + 1))
} >"$work/new-user.play"
"$driver" --size ${width}x$height --lang en "$work/new-user.play" >"$work/places"
mapfile -t places <"$work/places"
looks=()
for ((k = 0; k <= last + 1; k++)); do
  convert "$work/looks/$k.png" -resize 25% "$work/looks/$k.small.png"
  looks+=("$work/looks/$k.small.png")
done

# Which look the window is nearest to, and how near (the root mean square of the difference, 0 to 1). The same
# renderer draws both, so only what moves on its own differs.
look() {
  import -window "$window" "$work/now.png"
  read -r seen nearness < <(convert "${looks[@]}" null: \( "$work/now.png" -resize 25% \) -compose difference \
    -layers composite -evaluate pow 2 -format '%[fx:sqrt(mean)]\n' info: |
    awk 'NR == 1 || $1 < nearest { nearest = $1; seen = NR - 1 } END { print seen, nearest }')
}

# Whether the window has shown look K twice running, and near enough. A screen on its way somewhere, such as a
# loading screen, is nearest to some look but near none.
shows() {
  look
  if ((seen == $1)) && awk "BEGIN { exit !($nearness < $kNear) }"; then steady=$((steady + 1)); else steady=0; fi
  ((steady >= 2))
}

saved_hunger() {
  sqlite3 "$work/profile/prefs.db" \
    "SELECT json_extract(value, '$.babies[0].hungryLevel') FROM prefs WHERE key = 'PLAYERDATA_JSON'" 2>/dev/null || true
}

# Under the sanitizers, D-Bus's own leaks are forgiven. The GL driver is unloaded before the leak check, and what it
# held would look lost; loaded from the start, it stays.
sanitizers=()
if grep -q __asan_init "$game"; then
  sanitizers=("LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/desktop_leaks.supp"
    "LD_PRELOAD=$(find /usr/lib* -name swrast_dri.so -print -quit)")
fi
env "${sanitizers[@]}" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" "$@" --profile "$work/profile" \
  --size ${width}x$height --lang en &
pid=$!
# run.sh may have to build first. Only our own window counts, should another game share the display.
until window=$(xdotool search --onlyvisible --pid $pid --name Bawlkins 2>/dev/null | head -n 1) && [ -n "$window" ]; do
  kill -0 $pid || { echo "The game ended before its window opened." >&2 && exit 1; }
  sleep 1
done

# How fast the game answers depends on the machine. So each click waits until the window shows what the driver saw
# just before it, and is only made again if, some seconds later, the window still shows that.
for ((k = 1; k <= last; k++)); do
  read -r x y <<<"${places[k - 1]}"
  give_up=$((SECONDS + ${STEP_TIME:-180})) steady=0
  until shows $k; do
    kill -0 $pid || { echo "The game ended before ${targets[k - 1]}." >&2 && exit 1; }
    ((SECONDS < give_up)) || { echo "${targets[k - 1]} never showed; look $seen did ($nearness)." >&2 && exit 1; }
    sleep 0.5
  done
  echo "${targets[k - 1]} at $x $y: look $seen ($nearness) after $SECONDS s"
  [ -z "${SHOTS:-}" ] || cp "$work/now.png" "$SHOTS/$k.png"
  [ -n "$(saved_hunger)" ] && before=$(saved_hunger)
  for ((clicks = 0; clicks == 0 || seen == k; clicks++)); do
    ((SECONDS < give_up)) || { echo "Clicking ${targets[k - 1]} did nothing." >&2 && exit 1; }
    ((clicks == 0)) || echo "  and again"
    xdotool mousemove --window "$window" "$x" $((height - y)) click 1
    for ((waited = 0; waited < ${RETRY_TIME:-8}; waited++)); do look && ((seen == k)) || break; sleep 1; done
  done
done

# She has eaten when the save says she is less hungry than when she sat down to eat.
until awk "BEGIN { exit !($(saved_hunger) > $before) }"; do
  ((SECONDS < give_up)) || { echo "Pimbra did not eat: hunger $(saved_hunger), before $before." >&2 && exit 1; }
  sleep 1
done
[ -z "${SHOTS:-}" ] || import -window "$window" "$SHOTS/$((last + 1)).png"

kill -TERM $pid
wait $pid
