# What run.sh and test.sh share. Sourced with the repository's root as the working directory.

fail() {
  echo "bawlkins: $*" >&2
  exit 1
}

# Installs whichever packages of scripts/packages.txt are missing.
install_packages() {
  command -v dpkg-query >/dev/null || return 0  # Not Debian: trust that the user has installed their equivalents.
  local wanted missing as_root=()
  wanted=$(grep -v -e '^#' -e '^$' scripts/packages.txt | sort)
  missing=$(comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^.i //p' | sort))
  [ -n "$missing" ] || return 0
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "these packages are needed, and there is no sudo to install them:" $missing
    as_root=(sudo)
  fi
  echo "Installing" $missing
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "build/$preset" "$@" | { grep -v -e '^ninja: ' -e 'Re-checking globbed' || true; }
}

# Builds the game and the baker, and bakes what has changed into build/assets/.
build_and_bake() {
  build release bawlkins bawlkins-bake
  build/release/bin/bawlkins-bake
}
