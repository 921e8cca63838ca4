#!/usr/bin/env bash
# Goes in and out of Pimbra's house again and again. Afterwards as many objects must be alive as after the first few
# trips, and the memory in use must not have grown by more than a little.
# round_trips.sh PLAY_DRIVER [TRIPS] [DRIVER OPTION...], such as --render
set -euo pipefail
driver=$1 trips=${2:-50}
shift $(($# < 2 ? $# : 2))
scripts=$(cd "$(dirname "$0")/../play" && pwd)
kGrowth=10  # Megabytes that may come and go: the allocator's and the GL driver's caches.
trip=$(mktemp)
trap 'rm -f "$trip"' EXIT
# The driver keeps every frame's times until the next stats, which would grow too.
printf 'include %s/parts/house-and-back.play\nstats\n' "$scripts" >"$trip"

figures=$("$driver" "$@" - <<SCRIPT | grep -o '"objects":[0-9]*,"rss_mb":[0-9]*' | tr -dc '0-9,\n' | tr ',' ' '
include $scripts/first-run.play
include $scripts/parts/settle-on-island.play
times 5 include $trip
times $trips include $trip
SCRIPT
)
read -r objects megabytes <<<"$(sed -n 5p <<<"$figures")"
read -r objectsAfter megabytesAfter <<<"$(tail -n 1 <<<"$figures")"
echo "After 5 trips: $objects objects, $megabytes MB. After $trips more: $objectsAfter objects, $megabytesAfter MB."
[ "$objectsAfter" = "$objects" ] || { echo "Objects were left behind." >&2 && exit 1; }
((megabytesAfter <= megabytes + kGrowth)) || { echo "The memory in use grew." >&2 && exit 1; }
