#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs of the Windows build (build-cross-tree.sh made them) load on Windows XP SP3: their PE header asks
# for Windows 5.1, and Windows loads a program only when every function it imports is there. So each imported
# function must be one that MinGW-w64's own headers declare for XP (_WIN32_WINNT 0x0501), exported by name; the
# C runtime's are checked against the list of XP SP3's msvcrt.dll beside this script.
#   imports-on-windows-xp.sh TREE
# Exits 77 (skipped) when the tree has no programs or the 32-bit MinGW-w64 tools are missing, and says why.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
tree=$(realpath "$1")
programs=("$tree/src/tarvo.exe" "$tree/tools/tarvo-start/tarvo-start.exe")

skip() {
    echo "SKIPPED: $1, so the programs' imports were not checked against Windows XP."
    exit 77
}
for tool in i686-w64-mingw32-objdump i686-w64-mingw32-g++-posix; do
    command -v $tool >/dev/null || skip "$tool (of MinGW-w64) is not installed"
done
for program in "${programs[@]}"; do
    [ -f "$program" ] || skip "the Windows build has no $(basename "$program") (see WindowsBuild)"
done

# The headers that declare the functions of each library a program may import.
declare -A headers=(
    [kernel32.dll]="windows.h"
    [advapi32.dll]="windows.h aclapi.h"
    [user32.dll]="windows.h"
    [gdi32.dll]="windows.h"
    [comctl32.dll]="windows.h commctrl.h"
    [comdlg32.dll]="windows.h commdlg.h"
    [ole32.dll]="windows.h objbase.h"
    [shell32.dll]="windows.h shlobj.h shellapi.h"
    [uxtheme.dll]="windows.h uxtheme.h"
)
# Declared for XP, but exported there by ordinal only, so that a program importing the name does not load.
# (SetWindowSubclass, RemoveWindowSubclass and DefSubclassProc have their names in XP SP3's comctl32.dll:
# both its version 5.82 and version 6, which the programs' manifest asks for.)
declare -A ordinal_only=(
    [comctl32.dll:GetWindowSubclass]=1
)

# "library function" for each function that the program imports, the library's name in lower case; an import
# by ordinal, which has no name, as "library #ordinal".
imports() {
    i686-w64-mingw32-objdump -p "$1" | awk '
        /^\tDLL Name: / { library = tolower($3); next }
        library != "" && /^\t[0-9a-f]+\t +[0-9]+  / { print library, ($3 == "<none>" ? "#" $2 : $3) }' | sort -u
}

# The names of functions among the arguments after the first that the headers of the library given first do
# not declare for XP; fails, with the compiler's words, when the check does not compile for another reason.
undeclared_for_xp() {
    local library=$1
    shift
    local source output
    source=$(mktemp --suffix=.cpp)
    {
        for header in ${headers[$library]}; do echo "#include <$header>"; done
        echo "void TakeAll() {"
        for name in "$@"; do echo "    (void)&$name;"; done
        echo "}"
    } >"$source"
    local status=0
    output=$(LC_ALL=C i686-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -D_WIN32_WINNT=0x0501 -DWINVER=0x0501 \
        "$source" 2>&1) || status=$?
    rm -f "$source"
    [ $status -ne 0 ] || return 0
    grep -oE "'[A-Za-z0-9_]+' was not declared" <<<"$output" | cut -d"'" -f2 | sort -u ||
        { echo "$output" >&2; return 1; }
}

failed=0
fail() {
    echo "$1"
    failed=1
}
for program in "${programs[@]}"; do
    name=$(basename "$program")
    header=$(i686-w64-mingw32-objdump -p "$program")
    for field in OSystemVersion SubsystemVersion; do
        version="$(awk "/^Major$field/ { print \$2 }" <<<"$header").$(awk "/^Minor$field/ { print \$2 }" <<<"$header")"
        [ "$version" = 5.1 ] || fail "$name: its PE header's $field is $version, not 5.1 (Windows XP)"
    done

    mapfile -t all < <(imports "$program")
    [ ${#all[@]} -gt 0 ] || fail "$name: no imports found"
    declare -A by_library=()
    for import in "${all[@]}"; do
        library=${import% *}
        function=${import#* }
        if [[ $function == "#"* ]]; then
            fail "$name: imports $library's function $function by ordinal, which no header names"
        elif [ -n "${ordinal_only[$library:$function]:-}" ]; then
            fail "$name: imports $function from $library, which Windows XP exports by ordinal only"
        else
            by_library[$library]+=" $function"
        fi
    done
    for library in "${!by_library[@]}"; do
        if [ "$library" = msvcrt.dll ]; then
            while read -r function; do
                fail "$name: imports $function from msvcrt.dll, which Windows XP SP3's msvcrt.dll lacks"
            done < <(comm -23 <(tr ' ' '\n' <<<"${by_library[$library]}" | sed '/^$/d' | sort) \
                <(grep -v '^#' "$here/msvcrt-on-windows-xp.txt" | sed '/^$/d' | sort))
        elif [ -z "${headers[$library]:-}" ]; then
            fail "$name: imports from $library, of which this test knows no headers for Windows XP"
        else
            # shellcheck disable=SC2086 # one function a word
            if undeclared=$(undeclared_for_xp "$library" ${by_library[$library]}); then
                for function in $undeclared; do
                    fail "$name: imports $function from $library, which Windows XP lacks (not declared for XP)"
                done
            else
                fail "$name: the check of the functions it imports from $library did not compile"
            fi
        fi
    done
    unset by_library
    echo "$name: ${#all[@]} imports checked"
done
exit $failed
