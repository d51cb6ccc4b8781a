#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit's interface (src/toolkit/*.h) and the windows (src/windows/) name no Qt type and include no Qt
# header, so that another implementation of the toolkit serves the same windows. A Qt type is a name that
# Qt installs a header of its own for (QWidget, QPixmap...), given the folder of Qt's headers.
#   toolkit-interface-has-no-qt.sh QT_HEADERS_FOLDER
set -u
headers=${1:?the folder of the Qt headers}
[ -f "$headers/QtCore/QObject" ] || { echo "no Qt headers in $headers"; exit 1; }
cd "$(dirname "$0")/.."
files=(src/toolkit/*.h src/windows/*)
broken=0

if grep -nE '#include\s*[<"]Q|\bQt::|\bQ_[A-Z]+|\bqobject_cast\b' "${files[@]}"; then
    broken=1
fi
while IFS=: read -r file line name; do
    if compgen -G "$headers/Qt*/$name" >/dev/null; then
        echo "$file:$line: names the Qt type $name"
        broken=1
    fi
done < <(grep -noE '\bQ[A-Z][A-Za-z0-9]*' "${files[@]}")
exit $broken
