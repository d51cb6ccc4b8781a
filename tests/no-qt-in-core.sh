#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The logic and platform layers build without Qt: none of their files may include a Qt header.
set -u
cd "$(dirname "$0")/../src"
if grep -rnE '#include\s*[<"]Q' store output platform; then
    echo "Qt header included above"
    exit 1
fi
exit 0
