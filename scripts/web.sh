# What ./play --web and ./test --web share. Sourced from the project's root, after setup.sh.

WEB_PACKAGES=(emscripten dpkg-dev pngquant python3)
# The browser's build compiles these itself; see cmake/web/Libraries.cmake.
WEB_SOURCES=(box2d bullet fmtlib freetype harfbuzz nettle)
WEB_SOURCES_DIR=build/web-sources

# source_apt <argument>...
# apt-get over the source packages of the machine's own archives, with its state in the build folder: it needs no
# root and changes nothing in /etc.
source_apt() {
  local home=$PWD/$WEB_SOURCES_DIR/apt file
  mkdir -p "$home"/{sources,lists/partial,cache,downloads}
  rm -f "$home"/sources/*
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -r $file ]] || continue
    sed -E '/^\s*deb-src\s/d; s/^\s*deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"$home/sources/${file##*/}"
  done
  (cd "$home/downloads" && apt-get -qq -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$home/sources" \
    -o Dir::State::Lists="$home/lists" -o Dir::Cache="$home/cache" -o APT::Sandbox::User="$(id -un)" "$@")
}

fetch_web_sources() {
  local name missing=()
  for name in "${WEB_SOURCES[@]}"; do
    [[ -d $WEB_SOURCES_DIR/$name ]] || missing+=("$name")
  done
  ((${#missing[@]})) || return 0
  command -v apt-get >/dev/null || fail "unpack the sources of ${missing[*]} in $WEB_SOURCES_DIR, each under that name"

  echo "Fetching the sources of ${missing[*]}"
  rm -rf "$WEB_SOURCES_DIR/apt"
  source_apt update || true # An archive that has no sources fails here, and is not needed.
  source_apt source --download-only --only-source "${missing[@]}"
  for name in "${missing[@]}"; do
    # Moved into place only when whole, so that an interrupted run starts over.
    dpkg-source -q --no-check --no-copy -x "$WEB_SOURCES_DIR/apt/downloads/$name"_*.dsc "$WEB_SOURCES_DIR/apt/$name"
    mv "$WEB_SOURCES_DIR/apt/$name" "$WEB_SOURCES_DIR/$name"
  done
  rm -rf "$WEB_SOURCES_DIR/apt"
}

# Fills build/web.
build_web() {
  install_missing "${PACKAGES[@]}" "${WEB_PACKAGES[@]}"
  fetch_web_sources
  build web
}
