#!/usr/bin/env bash
# Runs the README's test command, warnings as errors, on Debian 13 (trixie):
# in a root of its own that debootstrap makes from the Debian package
# service in this machine's apt configuration, kept for the next run. Needs
# root (debootstrap, mount and chroot). Removing the root, or the tree's copy
# in it, first takes off whatever a killed run left mounted there (the
# machine's /dev among it), and never goes outside the root.
#
#   tools/debian13.sh           the root in /var/cache/tintline/debian13,
#                               or in $TINTLINE_DEBIAN13_ROOT
#   tools/debian13.sh --remove  removes that root, and nothing else
set -euo pipefail

fail() {
  echo "tools/debian13.sh: $*" >&2
  exit 1
}

case ${1-} in
  '' | --remove) ;;
  *) fail "unknown option $1 (--remove removes the root and runs nothing)" ;;
esac

# Its real path, as findmnt names the mounts in it; a relative one is taken
# from where the script is called.
root=$(realpath -m -- "${TINTLINE_DEBIAN13_ROOT:-/var/cache/tintline/debian13}")
ready=$root/.tintline-ready
cd "$(dirname "$0")/.."

[ "$(id -u)" -eq 0 ] || fail "needs root, to make the Debian 13 root and to run the tests in it (chroot)"

# The mount points at or below $1 into the array found, deepest first.
mounts_at_or_below() {
  local list raw target
  list=$(findmnt --noheadings --raw --output TARGET) || fail "could not list the mounts (findmnt)"
  found=()
  while IFS= read -r raw; do
    printf -v target '%b' "$raw" # findmnt --raw writes a space as \x20, and so on
    case $target in "$1" | "$1"/*) found+=("$target") ;; esac
  done <<<"$list"
  # Sorted backwards, a path comes before every path it lies in.
  [ ${#found[@]} -eq 0 ] || mapfile -d '' found < <(printf '%s\0' "${found[@]}" | LC_ALL=C sort -rz)
}

# Removes $1 and what is in it, nothing else. A killed run leaves the
# machine's /dev bound in the root (no EXIT trap runs on SIGKILL), and rm
# goes on into a mount: so every mount at or below $1 comes off first, and
# where one stays nothing is removed. rm keeps to $1's file system as well,
# though that alone misses a bind from that same file system.
remove_tree() {
  local name path target
  name=$(basename -- "$1")
  case $name in . | .. | /) fail "will not remove $1" ;; esac
  # The last name stays as it is: a symbolic link there is removed, not followed.
  path=$(realpath -m -- "$(dirname -- "$1")")
  path=${path%/}/$name
  [ -e "$path" ] || [ -L "$path" ] || return 0
  mounts_at_or_below "$path"
  # Lazy: it takes the mount out of the tree at once, even while a process
  # of the killed run still uses it, and out of the tree is all rm needs.
  for target in "${found[@]}"; do
    umount -l -- "$target" 2>/dev/null || true
  done
  mounts_at_or_below "$path"
  [ ${#found[@]} -eq 0 ] ||
    fail "will not remove $path: $(printf '%q' "${found[0]}") is still mounted in it; unmount it (umount -l) and run again"
  rm -rf --one-file-system -- "$path"
}

if [ "${1-}" = --remove ]; then
  remove_tree "$root"
  exit 0
fi

if [ ! -e "$ready" ]; then
  bash tools/setup.sh debootstrap
  # Debian's own service as this machine's apt reaches it, and no other.
  # shellcheck disable=SC2016 # $(REPO_URI) is apt's field, not the shell's
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Label: Debian' 'Created-By: Packages' \
    2>/dev/null | head -n 1) || true
  [ -n "$mirror" ] || fail "apt's configuration names no Debian package service to make the Debian 13 root from:" \
    "add a Debian source to /etc/apt/sources.list or to a file in /etc/apt/sources.list.d/," \
    "run apt-get update, and run again"
  echo "== Making a Debian 13 root in $root from $mirror"
  remove_tree "$root"
  mkdir -p "$(dirname "$root")"
  if ! debootstrap --variant=minbase trixie "$root" "$mirror" >"$root.log" 2>&1; then
    tail -n 20 "$root.log" >&2
    fail "could not make a Debian 13 root in $root with debootstrap from $mirror (the whole log: $root.log)"
  fi
  touch "$ready"
fi

# The root sees the machine's devices and processes, and names as the
# machine resolves them, while the tests run; nothing stays mounted after.
mounted=()
unmount() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
}
trap unmount EXIT
for dir in proc dev dev/pts; do
  mountpoint -q "$root/$dir" && continue
  case $dir in
    proc) mount -t proc proc "$root/proc" ;;
    dev/pts) mount -t devpts devpts "$root/dev/pts" ;;
    *) mount --bind "/$dir" "$root/$dir" ;;
  esac || fail "could not mount /$dir in $root"
  mounted+=("$root/$dir")
done
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

# A fresh copy of this tree: what git tracks, and new files it does not ignore.
remove_tree "$root/src"
mkdir -p "$root/src"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -c | tar -x -C "$root/src"

echo "== The README's test command on Debian 13, warnings as errors"
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /src && bash tools/test.sh --werror'
