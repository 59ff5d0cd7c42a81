#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The shared library exports its documented interface and nothing else: the
# public classes, the wxEVT_MASK_* event types and the free functions of
# namespace maskctrl; no private member and no internal function. (The
# type information of toolkit classes the library uses is emitted with it.)
# A Windows DLL's export table holds what MASKCTRL_API's dllexport marks:
# the whole of each marked class, its private members too (PE has no hidden
# members), so there only the rest is checked.
# Usage: exports_test.sh LIBRARY HEADERS [LIBRARY...]: the private member
# functions of the classes in the public headers' directory HEADERS are
# exported by none of the libraries (the first, then the others, as the XRC
# handler's); the rest is of the first.
set -e
library="$1"
headers="$2"
shift 2
case "$library" in
*.dll)
    symbols="$(x86_64-w64-mingw32-objdump -p "$library" |
        sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[ *[0-9]*\] //p' |
        x86_64-w64-mingw32-c++filt)"
    [ -n "$symbols" ] || { echo "$library exports nothing"; exit 1; }
    ;;
*)
    symbols="$(nm -DC --defined-only "$library" | cut -d' ' -f3-)"
    ;;
esac

stray="$(printf '%s\n' "$symbols" | grep -v \
    -e '^\(non-virtual thunk to \)\?MaskTextCtrl::' -e '^MaskTextEvent::' -e '^MaskValidator::' \
    -e '^maskctrl::' -e '^wxEVT_MASK_' -e '^typeinfo \(name \)\?for Mask' -e '^vtable for Mask' \
    -e '^\(typeinfo \(name \)\?\|vtable \)for wx' -e '^_edata$' -e '^_end$' -e '^__bss_start$' -e '^_init$' -e '^_fini$' || true)"
if [ -n "$stray" ]; then
    echo "exported, but no part of the interface:"
    printf '%s\n' "$stray"
    exit 1
fi

# The private member functions, as the headers declare them (MASKCTRL_LOCAL
# or not: a declaration without it is what this catches).
private="$("$(dirname "$0")/../abi/headers.pl" private "$headers")"
[ -n "$private" ] || { echo "no private functions found in $headers"; exit 1; }
case "$library" in *.dll) private="" ;; esac
all="$symbols"
for other in "$@"; do
    all="$all
$(nm -DC --defined-only "$other" | cut -d' ' -f3-)"
done
for member in $private; do
    if printf '%s\n' "$all" | grep -qF "$member("; then
        echo "a private member is exported: $member"
        exit 1
    fi
done
for name in EditForChar SimulateEdit EditHistory ShowPlaceholders WholePartEnd; do
    if printf '%s\n' "$symbols" | grep -q "maskctrl::$name"; then
        echo "an internal function is exported: maskctrl::$name"
        exit 1
    fi
done
for wanted in 'MaskTextCtrl::SetMask(' 'MaskTextCtrl::Create(' 'maskctrl::RenderValue(' 'MaskValidator::Validate('; do
    printf '%s\n' "$symbols" | grep -qF "$wanted" || { echo "not exported: $wanted"; exit 1; }
done
echo "exports: the documented interface only"
