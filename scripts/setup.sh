# What ./play and ./test share. Sourced from the project's root.

JOBS=${JOBS:-$(nproc)}

PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config clang-format git
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev libasound2-dev
  libbox2d-dev libbullet-dev libfreetype-dev libharfbuzz-dev libstb-dev librsvg2-bin
  libglm-dev libfmt-dev nlohmann-json3-dev libcli11-dev libcurl4-openssl-dev ca-certificates
  libgtest-dev libgmock-dev libssl-dev nettle-dev desktop-file-utils pngquant
  fonts-quicksand fonts-material-design-icons-iconfont fonts-wqy-microhei
)

fail() {
  echo "$0: $1" >&2
  exit 1
}

# install_missing <package>...
install_missing() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; going on as if the equivalents of these were installed: $*" >&2
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "run this as root first: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>]
build() {
  install_missing "${PACKAGES[@]}"
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" --parallel "$JOBS" --target "${2:-all}"
}
