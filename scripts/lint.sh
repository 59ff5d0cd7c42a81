#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# clang-tidy (configured in .clang-tidy) and cppcheck over the project's own
# code; any finding fails. clang-tidy reads the compile commands of build/.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
cd "$root"

echo "== clang-tidy"
# The files that build/ compiles; the example, the fuzzers and the embedding
# check are built elsewhere and are left to cppcheck.
git ls-files 'src/*.cpp' 'app/*.cpp' 'resources/*.cpp' 'tests/logic/*.cpp' \
        'tests/gui/*.cpp' 'tests/qtdiff/*.cpp' 'tests/program/*.cpp' 'tests/support/*.cpp' 'tests/designers/*.cpp' \
        'docs/examples/*.cpp' |
    # Another port's files need that toolkit's headers: only what build/ compiles.
    while read -r file; do
        grep -q "\"file\": \"$root/$file\"" build/compile_commands.json && echo "$file"
    done |
    xargs -P "$(nproc)" -n 1 clang-tidy -p build --quiet

echo "== cppcheck"
# cppcheck takes the handler that MaskTextCtrl's destructor disconnects (by
# naming it) for a call of it, and so for a path to the control's overrides.
cppcheck --quiet --error-exitcode=1 --std=c++17 --inline-suppr \
    --enable=warning,performance,portability --library=wxwidgets --library=googletest \
    --suppress=missingIncludeSystem --suppress=virtualCallInConstructor:include/maskctrl/masktextctrl.h \
    -I . -I include -I src -D__WXGTK__ -DwxUSE_UNICODE=1 \
    include src app resources tests examples fuzz docs/examples
echo "lint: clean"
