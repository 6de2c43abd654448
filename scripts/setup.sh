# Sourced by run.sh and test.sh: installs the Debian packages the build needs
# (only those missing) and configures and builds one build directory.
TM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TM_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  ngspice glpk-utils
  xvfb
)

tm_install_packages() {
  local missing=()
  for p in "${TM_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# tm_build DIR BUILD_TYPE [cmake args...]
tm_build() {
  local dir="$1" type="$2"; shift 2
  # A configure that failed leaves a cache without a build file.
  if [ ! -f "$dir/CMakeCache.txt" ] || [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$TM_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
