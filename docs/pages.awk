# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
# The README and the Markdown pages of docs/ as the API reference's pages (the
# README its main page). Their links are those a repository's web view
# resolves: each heading gets the label that view gives it ("## Two commands"
# is #two-commands), a link into the build tree's reference points into the
# reference itself, a link to another page goes to that page of the
# reference, and one to a heading of another page to its label (Doxygen's
# labels are the whole reference's).
/^```/ { fenced = !fenced; print; next }
fenced { print; next }
/^##+ / {
    label = tolower($0)
    sub(/^#+ +/, "", label)
    gsub(/[^a-z0-9 _-]/, "", label)
    gsub(/ /, "-", label)
    $0 = $0 " {#" label "}"
}
# A backslash outside code is the README's own («a\tb»), no Doxygen command:
# doubled (character by character, which every awk reads alike).
function doubled(text,    out, i, c) {
    out = ""
    for (i = 1; i <= length(text); i++) {
        c = substr(text, i, 1)
        out = out c (c == "\\" ? c : "")
    }
    return out
}
{
    n = split($0, parts, "`")
    line = ""
    for (i = 1; i <= n; i++)
        line = line (i > 1 ? "`" : "") (i % 2 == 1 ? doubled(parts[i]) : parts[i])
    $0 = line
}
{
    gsub(/\]\((\.\.\/)?build\/docs\/html\/index\.html\)/, "](index.html)")
    gsub(/\]\(docs\//, "](")
    gsub(/\]\(\.\.\/README\.md\)/, "](index.html)")
    gsub(/\]\((\.\.\/README|[a-z0-9-]+)\.md#/, "](#")
    # A file of the tree that the reference carries (HTML_EXTRA_FILES).
    gsub(/\]\((\.\.\/)?LICENSE\)/, "](./LICENSE)")
    print
}
