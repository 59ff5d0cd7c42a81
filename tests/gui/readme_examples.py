#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
"""Writes the C++ code blocks (```cpp) of the README and of the pages of docs/
as a source that examples_tests compiles and runs: each block the body of a function of its own,
between the markers ClaimsOf reads, with the names the blocks assume
(PRELUDE) in scope. A block after the line <!-- example: file-scope --> is
written at file scope, compiled but not run; an #include of a block goes to the
top of the file.
A comment's claim is checked where it stands: "name->...;  // shows «text»" by
what the field name shows after the line, "Type name = ...;  // «text»" by the
value of name. Any other claim in a comment fails here, as one that nothing
would check.
Usage: readme_examples.py OUTPUT.cpp PAGE.md..."""
import re
import sys

FILE_SCOPE = "<!-- example: file-scope -->"
# What the blocks take to be there: the dialog the fields are placed
# in and the fields they work on.
PRELUDE = """\
    [[maybe_unused]] auto* field = new MaskTextCtrl(parent, wxID_ANY);
    [[maybe_unused]] auto* postcode = new MaskTextCtrl(parent, wxID_ANY);
    [[maybe_unused]] auto* mac = new MaskTextCtrl(parent, wxID_ANY);
    [[maybe_unused]] auto* key = new MaskTextCtrl(parent, wxID_ANY);
"""
HEADER = """\
// Written by tests/gui/readme_examples.py from the C++ blocks of the README and docs/.
#include "readme_examples.h"

#include "maskctrl/masktextctrl.h"
#include "maskctrl/maskvalidator.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/window.h>

#include <vector>
"""
CLAIM = re.compile("«([^»]*)»")
SHOWS = re.compile(r"^\s*(\w+)->[^/]*;\s*//\s*shows «[^»]*»[^«]*$")
VALUE = re.compile(r"^\s*[\w:<>]+\s*\*?\s*(\w+)\s*=[^/]*;\s*//\s*«[^»]*»[^«]*$")


def blocks(page, lines, names):
    """(name, first line's number, lines, at file scope) of each ```cpp block of
    a page, named by the heading it stands under (and its place there after the
    first, names counting over every page), which line numbers would not keep."""
    found, block, start, scope, heading, other = [], None, 0, False, "top", False
    for number, line in enumerate(lines, 1):
        if block is None and line.startswith("```") and line.strip() != "```cpp":
            other = not other  # a block of another language, whose "#" is no heading
        elif other:
            continue
        elif block is None and line.startswith("#"):
            heading = re.sub(r"\W+", "_", line.lstrip("#")).strip("_") or "top"
        elif block is None and line.strip() == "```cpp":
            block, start = [], number + 1
            scope = number > 1 and lines[number - 2].strip() == FILE_SCOPE
        elif block is not None and line.strip() == "```":
            names[heading] = names.get(heading, 0) + 1
            name = heading if names[heading] == 1 else f"{heading}_{names[heading]}"
            found.append((name, start, block, scope))
            block = None
        elif block is not None:
            block.append(line)
    if block is not None:
        sys.exit(f"{page}:{start - 1}: a ```cpp block without its end")
    return found


def check_of(page, number, line):
    """The statement that records what the line's claim is about, or None."""
    comment = line.find("//")
    if comment < 0 or not CLAIM.search(line[comment:]):
        return None
    shows, value = SHOWS.match(line), VALUE.match(line)
    if shows:
        return f"seen.push_back({shows.group(1)}->GetValue());"
    if value:
        return f"seen.push_back(wxString() << {value.group(1)});"
    sys.exit(f"{page}:{number}: a claim the test cannot check: say what «» a field shows "
             "(\"field->...;  // shows «text»\") or what a variable holds (\"wxString raw = ...;  // «text»\")")


def main():
    output, pages = sys.argv[1], sys.argv[2:]
    found, counts = [], {}
    for page in pages:
        with open(page, encoding="utf-8") as source:
            found += [(page,) + block for block in blocks(page, source.read().splitlines(), counts)]
    includes, scoped, bodies, names = [], [], [], []
    for page, name, start, block, file_scope in found:
        code = []
        for number, line in enumerate(block, start):
            if line.startswith("#include"):
                includes.append(f'#line {number} "{page}"\n{line}')
                continue
            code.append(f'#line {number} "{page}"\n{line}')
            check = None if file_scope else check_of(page, number, line)
            if check:
                code.append(f"    {check}")
        text = "\n".join(code)
        if file_scope:
            scoped.append(f"//! [{name}]\n{text}\n//! [{name}]")
            continue
        names.append(name)
        bodies.append(f"std::vector<wxString> RunReadme_{name}(wxWindow* parent)\n{{\n"
                      f"{PRELUDE}    std::vector<wxString> seen;\n    //! [{name}]\n{text}\n"
                      f"    //! [{name}]\n"
                      "    parent->DestroyChildren(); // a handler or validator may refer to the block's locals\n"
                      "    return seen;\n}")
    table = ",\n".join(f'        {{"{name}", RunReadme_{name}}}' for name in names)
    with open(output, "w", encoding="utf-8") as out:
        out.write(HEADER + "\n".join(includes) + "\n\n" + "\n\n".join(scoped) + "\n\nnamespace\n{\n\n"
                  + "\n\n".join(bodies) + "\n\n} // namespace\n\n"
                  "std::vector<ReadmeExample> ReadmeExamples()\n{\n    return {\n"
                  f"{table}\n    }};\n}}\n")

if __name__ == "__main__":
    main()
