#!/usr/bin/env bash
# Makes the Debian package of a build tree with `cpack -G DEB`, as a user
# does in a Release build, and unpacks it with `dpkg -x` into CHECK_DIR/root
# for the other packaging tests. Nothing is installed into the machine.
#
#   BuildPackage.sh BUILD_DIR CHECK_DIR
set -euo pipefail
build_dir=$1
check_dir=$2

rm -rf "$check_dir"
mkdir -p "$check_dir"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$check_dir" >"$check_dir/cpack.log" 2>&1; then
  cat "$check_dir/cpack.log"
  echo "cpack -G DEB failed" >&2
  exit 1
fi

shopt -s nullglob
packages=("$check_dir"/*.deb)
if [ ${#packages[@]} -ne 1 ]; then
  echo "expected one package in $check_dir, found: ${packages[*]:-none}" >&2
  exit 1
fi
version=$(dpkg-deb --field "${packages[0]}" Version)
expected="qorvane_${version}_$(dpkg --print-architecture).deb"
if [ "$(basename "${packages[0]}")" != "$expected" ]; then
  echo "the package is called $(basename "${packages[0]}"), expected $expected" >&2
  exit 1
fi
dpkg -x "${packages[0]}" "$check_dir/root"
echo "built and unpacked $expected"
