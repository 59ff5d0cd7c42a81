# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# abi-compliance-checker's HTML report as text: the count of added symbols,
# then each problem's section, header, type or symbol, and change (the
# symbols a changed type affects are left to the report).
function text(line) {
    gsub(/<[^>]*>/, " ", line)
    gsub(/&#160;|&nbsp;/, " ", line)
    gsub(/&amp;/, "\\&", line); gsub(/&lt;/, "<", line); gsub(/&gt;/, ">", line); gsub(/&#39;/, "'", line)
    sub(/\[\+\]/, "", line)
    gsub(/[ \t]+/, " ", line); sub(/^ /, "", line); sub(/ $/, "", line)
    return line
}
/<th>Added Symbols<\/th>/ { n = split(text($0), word, " "); print "added symbols: " word[n] }
/<h2>(Problems with|Removed Symbols)/ { inside = 1; print text($0); next }
/<a name='Headers'>|<h2>Added Symbols/ { inside = 0 }
!inside { next }
/class='h_name'/ { print "  " text($0); next }
/class="section"/ { item = 1; next }
item { print "    " text($0); item = 0; next }
/^<th>[0-9]+<\/th>$/ { change = 1; next }
change { print "      " text($0); change = 0 }
