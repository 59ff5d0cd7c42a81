#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Configures and builds the project beside this script as an embedder's own,
# taking MaskCtrl in one way (CMakeLists.txt says what each checks), installs
# it into a fresh prefix, and runs the program. The install holds the
# embedder's program alone, but for fetchcontent, which asks for MaskCtrl's
# install too.
# Usage: embed_test.sh subdirectory|fetchcontent SOURCE VERSION HAVE_XRC
#        (fetchcontent: the README's FetchContent lines, SOURCE's README)
#        embed_test.sh package PREFIX        (PREFIX: an install of MaskCtrl)
# JOBS: the build's parallel jobs (4).
set -e
way="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
case "$way" in
    subdirectory) set -- -DMASKCTRL_SOURCE="$2" -DEMBED_EXPECTED_VERSION="$3" -DEMBED_EXPECT_XRC="$4" ;;
    fetchcontent)
        # The README's FetchContent lines as they stand, from a repository of
        # the tree under test (its files as git tracks them or would), where
        # they name /path/to/maskctrl, and for this project's program.
        repository="$work/maskctrl"
        mkdir "$repository"
        (cd "$2" && git ls-files -z --cached --others --exclude-standard) |
            (cd "$2" && tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$repository" -xf -
        git -C "$repository" init -q -b main
        git -C "$repository" add -A
        git -C "$repository" -c user.name=embed -c user.email=embed@localhost commit -qm "the tree under test"
        awk '/^```cmake$/ { block = ""; inside = 1; next }
             /^```$/ && inside { if (block ~ /FetchContent_Declare\(MaskCtrl/) printf "%s", block; inside = 0; next }
             inside { block = block $0 "\n" }' "$2/README.md" |
            sed -e "s|/path/to/maskctrl|$repository|g" -e 's/\bmyapp\b/embed_check/g' >"$work/fetchcontent.cmake"
        grep -q "GIT_REPOSITORY $repository" "$work/fetchcontent.cmake" ||
            { echo "the README has no FetchContent_Declare(MaskCtrl GIT_REPOSITORY /path/to/maskctrl ...) block"; exit 1; }
        set -- -DEMBED_FETCHCONTENT="$work/fetchcontent.cmake" -DEMBED_EXPECTED_VERSION="$3" -DEMBED_EXPECT_XRC="$4" ;;
    package) set -- -DCMAKE_PREFIX_PATH="$2" ;;
    *) echo "usage: $0 subdirectory|fetchcontent SOURCE VERSION HAVE_XRC | package PREFIX"; exit 2 ;;
esac

log="$work/log"
run() { "$@" >"$log" 2>&1 || { cat "$log"; echo "failed ($way): $*"; exit 1; }; }
run cmake -S "$here" -B "$work/build" -DEMBED_WAY="$way" "$@"
run cmake --build "$work/build" --parallel "${JOBS:-4}"
run cmake --install "$work/build" --prefix "$work/prefix"
installed="$(cd "$work/prefix" && find . ! -type d | sort)"
if [ "$way" = fetchcontent ]; then
    for file in ./bin/embed_check ./bin/maskdemo ./include/maskctrl/masktextctrl.h \
                ./include/maskctrl/version.h ./lib/libmaskctrl.a ./lib/cmake/MaskCtrl/MaskCtrlConfig.cmake; do
        printf '%s\n' "$installed" | grep -qxF "$file" ||
            { echo "MASKCTRL_INSTALL installs no $file:"; echo "$installed"; exit 1; }
    done
elif [ "$installed" != "./bin/embed_check" ]; then
    echo "the embedder's install ($way) holds more than its program:"
    echo "$installed"
    exit 1
fi
"$work/build/embed_check"
