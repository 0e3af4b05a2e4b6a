# Shared start of the tests on a small tmpfs of their own: the program and
# the source tree, a folder $tmp with the mounted disk $mnt (size $1, e.g.
# 256k), unmounted and removed at the end, and fail/screen for reports.
# Root only (the mount); skips the test otherwise. Sourced with the
# script's own arguments set: tmpfs_lib.sh SIZE, after prog= is known.
src=${ZQ_SOURCE_DIR:?}
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: the test mounts a tmpfs and needs root"
  exit 77
fi
tmp=$(mktemp -d /tmp/zq-tmpfs-XXXXXX)
mnt="$tmp/disk"
mkdir "$mnt"
if ! mount -t tmpfs -o "size=${1:?size}" tmpfs "$mnt" 2>/dev/null; then
  rmdir "$mnt"; rm -rf "$tmp"
  echo "skipped: no tmpfs could be mounted here"
  exit 77
fi
trap 'umount "$mnt" 2>/dev/null; rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
screen() { tr -c '[:print:]\n' ' ' <"$tmp/screen.out" | tail -c 600; }
