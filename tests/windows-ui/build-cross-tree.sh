#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows build: the 32-bit program, its packages' files and its window tests, cross-built once with
# MinGW-w64 into one tree, with the pictures that the build for this machine drew.
#   build-cross-tree.sh SOURCE_DIR HOST_BUILD_DIR TREE
# Exits 77 (skipped) only when the 32-bit MinGW-w64 compilers are missing, and says so.
set -euo pipefail
source_dir=$1
host_build=$2
tree=$3

if ! command -v i686-w64-mingw32-g++-posix >/dev/null; then
    echo "SKIPPED: the 32-bit MinGW-w64 compilers (g++-mingw-w64-i686-posix) are not installed, so the Windows" \
        "build and its window tests were not made."
    exit 77
fi

cmake -S "$source_dir" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-i686.cmake" -DTARVO_HOST_BUILD="$host_build" \
    -DTARVO_TESTS=ON -DTARVO_WERROR=ON >/dev/null
# The machine may be shared: no more jobs than six.
jobs=$(nproc)
cmake --build "$tree" -j $((jobs < 6 ? jobs : 6))
