#!/usr/bin/env bash
# Checks that tools/debian13.sh --remove, given a root where a killed run left
# mounts, takes them off and removes the root without reaching into what was
# mounted, and refuses where a mount stays. Scratch directories bound into a
# scratch root stand for the machine's /dev. Needs root (mount); CI runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "tools/debian13-removal-check.sh: needs root, to mount" >&2; exit 1; }

tmp=$(mktemp -d)

# The mount points under $1 (made here: plain names, nothing for findmnt to escape
# but a space), deepest first.
mounts_under() {
  findmnt --noheadings --raw --output TARGET | while IFS= read -r raw; do
    printf -v target '%b' "$raw"
    case $target in "$1"/*) printf '%s\n' "$target" ;; esac
  done | LC_ALL=C sort -r
}

# Whatever the check leaves mounted comes off before its directory goes; where
# a mount stays, the directory stays too.
cleanup() {
  local target left
  while IFS= read -r target; do umount -l -- "$target" 2>/dev/null || true; done < <(mounts_under "$tmp")
  left=$(mounts_under "$tmp")
  if [ -n "$left" ]; then
    echo "tools/debian13-removal-check.sh: still mounted, $tmp kept: $left" >&2
  else
    rm -rf --one-file-system -- "$tmp"
  fi
}
trap cleanup EXIT

passed=0
failed=0
# Case name, then the faults found (none: passed).
report() {
  local name=$1
  shift
  if [ $# -eq 0 ]; then
    echo "ok    $name"
    passed=$((passed + 1))
  else
    echo "FAIL  $name: $*"
    failed=$((failed + 1))
  fi
}

# A scratch root in $1 as debootstrap leaves one, with $1/canary bound onto
# its dev as a killed run leaves the machine's /dev; and $1/canary-pts onto
# dev/pts where $2 is "nested".
make_stale_root() {
  mkdir -p "$1/root/etc" "$1/root/dev" "$1/canary/pts" "$1/canary-pts"
  echo kept >"$1/canary/file"
  echo kept >"$1/canary-pts/file"
  mount --bind "$1/canary" "$1/root/dev"
  [ "${2-}" != nested ] || mount --bind "$1/canary-pts" "$1/root/dev/pts"
}

# Runs the removal on root $1 (any further words: the environment), its
# output into $out and its status into $status.
remove_root() {
  local root=$1
  shift
  status=0
  out=$(env "$@" TINTLINE_DEBIAN13_ROOT="$root" bash tools/debian13.sh --remove 2>&1) || status=$?
}

# Faults common to every case: a canary file gone, a mount left in $1.
canaries_and_mounts() {
  local file
  for file in "$1/canary/file" "$1/canary-pts/file"; do
    [ -f "$file" ] || printf '%s is gone; ' "$file"
  done
  [ -z "$(mounts_under "$1")" ] || printf 'still mounted: %s; ' "$(mounts_under "$1" | tr '\n' ' ')"
}

# A stale /dev: it comes off, the root goes, the canary stays.
dir=$tmp/stale
make_stale_root "$dir"
remove_root "$dir/root"
faults=$(canaries_and_mounts "$dir")
[ "$status" -eq 0 ] || faults+="status $status ($out); "
[ ! -e "$dir/root" ] || faults+="the root is still there; "
report "a stale /dev is taken off before the root goes" ${faults:+"$faults"}

# Mounts inside mounts, a space in the path, the root named through a link.
dir="$tmp/nested and linked"
make_stale_root "$dir" nested
ln -s root "$dir/link"
remove_root "$dir/link"
faults=$(canaries_and_mounts "$dir")
[ "$status" -eq 0 ] || faults+="status $status ($out); "
[ ! -e "$dir/root" ] || faults+="the root is still there; "
report "stale /dev and /dev/pts in a root named through a link" ${faults:+"$faults"}

# An umount that fails leaves the mount: nothing is removed, and the message
# names the mount.
dir=$tmp/refused
make_stale_root "$dir"
mkdir "$dir/bin"
printf '#!/bin/sh\nexit 32\n' >"$dir/bin/umount"
chmod +x "$dir/bin/umount"
remove_root "$dir/root" PATH="$dir/bin:$PATH"
faults=""
[ -f "$dir/canary/file" ] || faults+="$dir/canary/file is gone; "
[ "$status" -ne 0 ] || faults+="status 0; "
[[ $out == *"$dir/root/dev is still mounted"* ]] || faults+="the message does not name $dir/root/dev: $out; "
[ -d "$dir/root/etc" ] || faults+="the root was removed; "
report "a mount that stays: refused, nothing removed" ${faults:+"$faults"}

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
