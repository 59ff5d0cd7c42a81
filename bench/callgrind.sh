#!/bin/sh
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The instructions of one key, by callgrind, on each side of gui_bench's
# comparisons, and of the toolkit calls in it (Remove, WriteText,
# SetInsertionPoint, the GetValue reads, GTK's edits, the drawing), each
# inclusive of what it calls. (No call counts: callgrind counts a call through
# a thunk twice.) Only the
# keys' time (TimeKey) is collected. Each side runs twice, with FEW and with
# MANY keys; a figure is the difference over the keys between, so that what
# happens once (the first drawing of a glyph, a cache filled) falls out.
#   bench/callgrind.sh BUILD-BENCH-DIR [FEW MANY]
# Information for work on the control's key path: not part of bench.sh.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?the benchmarks build directory, such as build-bench}" && pwd)"
few="${2:-10}"
many="${3:-40}"
out="$build/callgrind"
mkdir -p "$out"
pin=""
[ -z "$BENCH_CPUS" ] || pin="taskset -c $BENCH_CPUS"

sides="keystroke_empty:masked keystroke_empty:floor keystroke_filled:masked keystroke_filled:floor
keystroke_overwrite:floor return_tidy:masked return_tidy:floor return_untidy:masked
return_untidy:floor return_untidy:floor_setvalue"
for side in $sides; do
    for keys in "$few" "$many"; do
        file="$out/$(echo "$side" | tr ':' '.').$keys"
        $pin "$root/scripts/with-display.sh" valgrind --tool=callgrind --toggle-collect='TimeKey*' \
            --callgrind-out-file="$file.out" "$build/bench/gui_bench" --only="${side%%:*}" \
            --side="${side#*:}" --rounds="$keys" --warmup=0 >"$file.log" 2>&1
        callgrind_annotate --inclusive=yes --tree=caller --threshold=100 "$file.out" \
            >"$file.txt" 2>/dev/null
    done
done

python3 - "$out" "$few" "$many" $sides <<'EOF'
import re, sys
out, few, many, sides = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
# Inclusive instructions of the functions named here.
names = [
    ("the whole key", r"TimeKey\("),
    ("MaskTextCtrl::OnKeyDown", r"MaskTextCtrl::OnKeyDown\("),
    ("MaskTextCtrl::OnChar", r"MaskTextCtrl::OnChar\("),
    ("MaskTextCtrl::ApplyEdit", r"MaskTextCtrl::ApplyEdit\("),
    ("MaskTextCtrl::ReRender", r"MaskTextCtrl::ReRender\("),
    ("MaskTextCtrl::TryBefore", r"MaskTextCtrl::TryBefore\("),
    ("MaskTextCtrl::TellAccessibility", r"MaskTextCtrl::TellAccessibility\("),
    ("maskctrl::EditForChar", r"maskctrl::EditForChar\("),
    ("wxTextCtrl::OnChar (its wxEVT_TEXT_ENTER)", r"wxTextCtrl::OnChar\("),
    ("wxTextEntry::Remove", r"wxTextEntry::Remove\("),
    ("wxTextEntry::WriteText", r"wxTextEntry::WriteText\("),
    ("wxTextEntry::SetInsertionPoint", r"wxTextEntry::SetInsertionPoint\("),
    ("wxTextEntry::GetInsertionPoint", r"wxTextEntry::GetInsertionPoint\("),
    ("wxTextEntry::GetLastPosition", r"wxTextEntry::GetLastPosition\("),
    ("wxTextEntry::DoGetValue (GetValue)", r"wxTextEntry::DoGetValue\("),
    ("wxTextEntry::DoSetValue (SetValue)", r"wxTextEntry::DoSetValue\("),
    ("gtk_editable_delete_text", r"gtk_editable_delete_text$"),
    ("gtk_editable_insert_text (with what it sets off)", r"gtk_editable_insert_text$"),
    ("gtk_editable_set_position", r"gtk_editable_set_position$"),
    ("gtk_entry_get_text", r"gtk_entry_get_text$"),
    ("gtk_entry_set_text", r"gtk_entry_set_text$"),
    ("gtk_im_context_filter_keypress (a key, whole)", r"gtk_im_context_filter_keypress$"),
    ("wxWindow::GTKSendPaintEvents (the dialog's paint)", r"wxWindow::GTKSendPaintEvents\("),
    ("gdk_display_sync (the round trip)", r"gdk_display_sync$"),
]

def read(path):
    costs = {}
    for line in open(path, errors="replace"):
        line = re.sub(r"\s*\[/[^]]*\]\s*$", "", line.rstrip())
        m = re.match(r"\s*([\d,]+)\s+\([^)]*\)\s+\*\s+\S+?:(.*)$", line)
        if m and "'" not in m.group(2):  # a name with ' is a level of a cycle
            name = m.group(2).strip()
            costs[name] = costs.get(name, 0) + int(m.group(1).replace(",", ""))
    return costs

def per_key(side, pattern):
    totals = []
    for keys in (few, many):
        costs = read(f"{out}/{side.replace(':', '.')}.{keys}.txt")
        totals.append(sum(cost for name, cost in costs.items() if re.search(pattern, name)))
    return (totals[1] - totals[0]) / (many - few)

print(f"Instructions a key, inclusive (the difference between {many} and {few} keys, "
      "over the keys between)")
for side in sides:
    print(f"\n== {side}")
    for label, pattern in names:
        cost = per_key(side, pattern)
        if cost >= 50:
            print("%-52s %10.1fk" % (label, cost / 1000))
EOF
