#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The core library, the Win32 process start among it, builds with the MinGW-w64 cross compiler.
set -euo pipefail
source_dir=$1
build_dir=$2
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    -DTARVO_UI=OFF -DTARVO_TESTS=OFF -DTARVO_TOOLS=OFF -DTARVO_WERROR=ON >/dev/null
cmake --build "$build_dir" --target tarvo_core
