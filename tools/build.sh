# What ./play and ./test share. Source it with $root set to the top of the repository.

say() { printf '==> %s\n' "$*" >&2; }

# install_packages play|test: installs what is missing of packages.txt, with sudo only when that is needed.
install_packages() {
  local last='$' package missing=() as_root=()
  [[ $1 == play ]] && last='/^# Only for/'
  if ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: install the equivalents of packages.txt yourself"
    return
  fi
  for package in $(sed -n "1,${last}{/^#/!p}" "$root/packages.txt"); do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source need not stop the installation.
  "${as_root[@]}" apt-get update >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMAKE OPTION...]: the options count when the folder is first set up.
build() {
  local folder=$1 target=$2 launcher=()
  shift 2
  say "Building $folder/"
  if [[ ! -f $root/$folder/build.ninja ]]; then
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$root" -B "$root/$folder" -G Ninja --log-level=WARNING "${launcher[@]}" "$@" >&2
  fi
  cmake --build "$root/$folder" --target "$target" >&2
}

build_release() { build build "$1" -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_TESTS=OFF; }
