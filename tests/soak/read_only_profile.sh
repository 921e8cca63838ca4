#!/usr/bin/env bash
# Plays on a profile whose save cannot be written: once in a folder that cannot be written either, once in one that can.
# Each time the game must start from that save, a doll must be fed, and the save must be left as it was.
# read_only_profile.sh PLAY_DRIVER
set -euo pipefail
driver=$(realpath "$1")
scripts=$(cd "$(dirname "$0")/../play" && pwd)
skip() {
  echo "Skipped: $*"
  exit 77
}

# Root may write anything, so the game is played by another user then.
as_player=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || skip "running as root, and there is no setpriv to play as another user"
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as_player[@]}" test -x "$driver" -a -r "$scripts/first-run.play" ||
    skip "the user nobody cannot reach $driver or $scripts"
fi

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
# A fresh start would stop at the consent form and never settle on an island.
cat >"$work/feed.play" <<EOF
include $scripts/parts/settle-on-island.play
tap Pimbra/Enter
tap PanelGame/Food
tap PanelFeed/Bottle
wait 3.5
expect hunger > 0
expect hunger <= 1
EOF

for folder in unwritable writable; do
  profile="$work/$folder"
  "$driver" --profile "$profile" "$scripts/first-run.play" >/dev/null
  chmod -R a+rX "$profile"
  chmod a-w "$profile/prefs.db"
  if [ $folder = unwritable ]; then chmod -R a-w "$profile"; else chmod a+w "$profile"; fi
  before=$(sha1sum <"$profile/prefs.db")

  echo "A save that cannot be written, in a folder that is $folder"
  "${as_player[@]}" "$driver" --profile "$profile" "$work/feed.play" >/dev/null
  [ "$(sha1sum <"$profile/prefs.db")" = "$before" ] || { echo "The save was changed." >&2 && exit 1; }
  if compgen -G "$profile/prefs.db.unreadable*" >/dev/null; then echo "The save was moved aside." >&2 && exit 1; fi
done
