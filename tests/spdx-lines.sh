#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in its first lines; the data files, fixtures and
# corpora, whose bytes are formats of their own, are covered by COPYING.
set -u
cd "$(dirname "$0")/.."
[ -d .git ] || [ -f .git ] || { echo "not a git checkout: nothing to check"; exit 0; }
status=0
while IFS= read -r file; do
    head -3 "$file" | grep -q "SPDX-License-Identifier: GPL-3.0-or-later" || { echo "no SPDX line: $file"; status=1; }
done < <(git ls-files -- '*.cpp' '*.h' '*CMakeLists.txt' '*.cmake' '*.sh' 'scripts/*' '.ci/run' \
    'packaging/man/*' 'packaging/*.in' ':!fuzz/corpus' ':!tests/data')
cmp -s COPYING /usr/share/common-licenses/GPL-3 || [ ! -f /usr/share/common-licenses/GPL-3 ] ||
    { echo "COPYING is not the text of the GPL version 3"; status=1; }
exit $status
