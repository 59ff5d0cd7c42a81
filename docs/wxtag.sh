#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# Writes OUT, a Doxygen tag file of the toolkit's reference, so that the API
# reference links wxTextCtrl, wxValidator, ... to the toolkit's own pages. It
# is made from the interface headers of Debian's source package of the
# toolkit with the toolkit's own Doxyfile (the same page names and anchors as
# its online reference), once: the headers and the tag file are kept in a
# cache outside the source tree, as tests/wxsuite/fetch.sh keeps the tests
# (the stamp is written last). Exits with 1, OUT untouched, when the source
# cannot be had. Usage: wxtag.sh VERSION OUT
set -e
version="$1"
out="$2"
if [ -z "$version" ] || [ -z "$out" ]; then
    echo "usage: $0 VERSION OUT" >&2
    exit 2
fi

cache="${XDG_CACHE_HOME:-$HOME/.cache}/maskctrl/wxinterface-$version"
if [ ! -f "$cache/.complete" ]; then
    echo "Unpacking the interface headers of wxWidgets $version into $cache (once)"
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT INT TERM
    tarball="$("$(dirname "$0")/../scripts/wx-source.sh" "$version" "$work")"
    rm -rf "$cache"
    mkdir -p "$cache"
    tar -xf "$tarball" -C "$cache" --strip-components=1 --exclude="*/images" \
        "wxWidgets-$version/interface" "wxWidgets-$version/docs/doxygen"
    # The toolkit's settings, less its pages and its output: only the tag file.
    cat > "$cache/Doxyfile.tag" <<END
@INCLUDE = $cache/docs/doxygen/Doxyfile
INPUT = $cache/interface
GENERATE_HTML = NO
GENERATE_LATEX = NO
GENERATE_XML = NO
GENERATE_TAGFILE = $cache/wx.tag
OUTPUT_DIRECTORY = $cache/out
QUIET = YES
WARNINGS = NO
WARN_IF_UNDOCUMENTED = NO
WARN_LOGFILE =
END
    # Its Doxyfile names a few settings that newer Doxygens call obsolete.
    (cd "$cache/docs/doxygen" && WXWIDGETS="$cache" doxygen "$cache/Doxyfile.tag" >"$cache/doxygen.log" 2>&1) || {
        cat "$cache/doxygen.log" >&2
        exit 1
    }
    rm -rf "$cache/out"
    # A few of its section labels are in two headers: a reader of the tag
    # file takes the first and would warn of the second.
    awk '/<docanchor / { name = $0; sub(/.*">/, "", name); if (seen[name]++) next } { print }' \
        "$cache/wx.tag" >"$cache/wx.tag.unique"
    mv "$cache/wx.tag.unique" "$cache/wx.tag"
    touch "$cache/.complete"
fi
cp "$cache/wx.tag" "$out"
