# Shared by the scripts beside it: finds the checkout, installs what is missing, and builds.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Each Debian package that the project needs, with a command or a file that shows that it, or its
# like on another system, is there.
declare -A evidence=(
  [g++]=g++
  [cmake]=cmake
  [ninja-build]=ninja
  [qt6-base-dev]='/usr/lib*/{,*/}cmake/Qt6Widgets'
  [qt6-qpa-plugins]='/usr/lib*/{,*/}qt6/plugins/platforms/libqxcb.so'
  [libgl-dev]=/usr/include/GL/gl.h
  [libpugixml-dev]=/usr/include/pugixml.hpp
  [fonts-liberation]='/usr/share/fonts/{,*/}*/LiberationSans-Regular.ttf'
  [libgtest-dev]=/usr/include/gtest/gtest.h
  [libgmock-dev]=/usr/include/gmock/gmock.h
  [libbenchmark-dev]=/usr/include/benchmark/benchmark.h
  [acl]=setfacl
  [poppler-utils]=pdftotext
  [cups-daemon]=/usr/sbin/cupsd
  [cups-client]=/usr/sbin/lpadmin
  [gnumeric]=ssconvert
  [clang-format-14]=clang-format-14
  [xvfb]=Xvfb
  [xdotool]=xdotool
  [openbox]=openbox
)
build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libgl-dev libpugixml-dev
  fonts-liberation)

is_present() {
  local sign=${evidence[$1]} path
  if [[ $sign != /* ]]; then
    command -v "$sign" >/dev/null
    return
  fi
  for path in $(eval "echo $sign"); do
    [[ -e $path ]] && return
  done
  return 1
}

# Installs those of the named packages that are missing. Never removes one.
need() {
  local package missing=() as_root=()
  for package in "$@"; do
    is_present "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || as_root=(sudo)
  if ! command -v apt-get >/dev/null || ! command -v "${as_root[0]:-env}" >/dev/null; then
    echo "Please install these Debian packages, or their like: ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-remove --no-install-recommends "${missing[@]}" >&2
}

# Configures and builds a CMake preset. Standard output is left to the program that is run next.
build() {
  (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1") >&2
}

# Starts a private X server for the rest of the script, and points DISPLAY at it.
start_display() {
  local number
  exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1366x768x24 -nolisten tcp -noreset 2>/dev/null)
  display_server=$!
  read -r -u "$display_pipe" number
  export DISPLAY=:$number QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
}
