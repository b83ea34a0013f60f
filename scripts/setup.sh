# Shared set-up of ./run, ./test and scripts/fuzz.sh: installs the Debian
# packages the build needs when they are missing, then configures and builds.
# The caller may set build_dir (default build/), build_options (more cmake
# options) and build_target (default: everything).
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
          googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir=${build_dir:-build}
build_options=(${build_options[@]+"${build_options[@]}"})
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${build_options[@]+"${build_options[@]}"}
cmake --build "$build_dir" -j "$(nproc)" ${build_target:+--target "$build_target"}
