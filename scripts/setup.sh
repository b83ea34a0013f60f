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

# apt and dpkg hold these locks while they work; a fresh desktop runs its
# automatic updates right after boot, so the install waits for them a while
# instead of failing at once.
package_locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock)
lock_wait_seconds=600

# Whether another program holds one of the package locks: apt and dpkg take
# POSIX locks, which /proc/locks lists by device and inode.
package_lock_held() {
  local lock inode
  for lock in "${package_locks[@]}"; do
    inode=$(stat -c %i "$lock" 2>/dev/null) || continue
    grep -Eq "^[0-9]+: .* [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks && return 0
  done
  return 1
}

# Waits until no other program holds a package lock, up to the deadline.
wait_for_package_locks() {
  package_lock_held || return 0
  echo "Another package manager is at work (on a fresh desktop, the automatic updates):" \
    "waiting up to ten minutes for it to finish..."
  while package_lock_held; do
    if ((SECONDS >= lock_deadline)); then
      echo "The other package manager still holds its lock after ten minutes:" \
        "run this again once it has finished." >&2
      return 1
    fi
    sleep 2
  done
  echo "The other package manager has finished: installing."
}

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  lock_deadline=$((SECONDS + lock_wait_seconds))
  wait_for_package_locks
  # "apt-get update" fails at once on a held lock: when another package
  # manager took it again meanwhile, wait once more.
  until "${sudo_cmd[@]}" apt-get update -q; do
    package_lock_held && wait_for_package_locks || exit 1
  done
  wait_for_package_locks
  # apt-get itself waits for the dpkg locks, for what is left of the time.
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=$((lock_deadline > SECONDS ? lock_deadline - SECONDS : 0)) \
    "${missing[@]}"
fi

build_dir=${build_dir:-build}
build_options=(${build_options[@]+"${build_options[@]}"})
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${build_options[@]+"${build_options[@]}"}
cmake --build "$build_dir" -j "$(nproc)" ${build_target:+--target "$build_target"}
