#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
"""Checks the written API reference (HTML_DIR): every public class has its
page; no page names an internal type; the toolkit's classes link to the
toolkit's online reference (unless --no-toolkit-links: no tag file could be
made); every link and picture of the pages made from Markdown (the README
as the main page, docs/*.md) resolves inside the reference; and, by Doxygen's
XML beside it and the list its build wrote (interface.txt), every public header
has its file page and every symbol the built libraries export has its entry.
With --headers, checks instead that the public headers in HEADER_DIR show no
code of their own (@code, or a Markdown code block): their examples are
docs/examples/' snippets, which tests/gui/examples_test.cpp runs.
Usage: check.py HTML_DIR [--no-toolkit-links] | check.py --headers HEADER_DIR"""
import html.parser
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

PUBLIC = ["MaskTextCtrl", "MaskTextEvent", "MaskValidator", "MaskTextCtrlXmlHandler"]
# Types of src/ and private members' types (the prose on the source tree's
# layout, docs/testing.md, may name internal files).
INTERNAL = ["FieldState", "KeyEdit", "EditHistory", "EditStep", "OwnChange", "TypingKey", "m_private"]
TOOLKIT = {"wxTextCtrl": "classwx_text_ctrl.html", "wxValidator": "classwx_validator.html",
           "wxCommandEvent": "classwx_command_event.html"}
TOOLKIT_REFERENCE = "https://docs.wxwidgets.org/3.2/"


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.targets, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("id", "name"):
            if attrs.get(name):
                self.ids.add(attrs[name])
        for name in ("href", "src"):
            if attrs.get(name):
                self.targets.append(attrs[name])


def parse(path):
    links = Links()
    links.feed(path.read_text(encoding="utf-8"))
    return links


def check_headers(directory):
    faults = []
    for header in sorted(pathlib.Path(directory).glob("*.h")):
        previous = ""
        for number, line in enumerate(header.read_text(encoding="utf-8").splitlines(), 1):
            comment = re.match(r"\s*///(.*)", line)
            text = comment.group(1) if comment else None
            if text is not None and re.search(r"[@\\](code|verbatim)\b", text):
                faults.append(f"{header.name}:{number}: an example of its own, not a @snippet")
            elif text is not None and previous == "" and re.match(r" {5}\S", text):
                faults.append(f"{header.name}:{number}: a code block, not a @snippet")
            previous = text.strip() if text is not None else None
    return faults


# Symbols of the compiler's and the linker's, with no declaration of their own
# (a vtable, a thunk into a documented function, the end of the data), and the
# members wxDECLARE_DYNAMIC_CLASS declares, which wxObject documents.
GENERATED = re.compile(r"^((typeinfo|typeinfo name|vtable|VTT|construction vtable|guard variable) for "
                       r"|(non-virtual |virtual |covariant return )?thunk to |_[A-Za-z_]*$)")
DYNAMIC_CLASS = {"ms_classInfo", "GetClassInfo", "wxCreateObject"}


def split_top(text, separator):
    """text split at each separator outside <>, () and []."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "<([":
            depth += 1
        elif c in ">)]":
            depth -= 1
        elif c == separator and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    return parts + [text[start:]]


def symbol_key(symbol):
    """(qualified name, parameter count or None for a variable, const) of a
    demangled symbol. Overloads are told apart by their parameters' count and
    constness: the demangled types are the toolkit's typedefs resolved
    (wxWindowID is int), which the declarations keep."""
    symbol = re.sub(r"\[abi:\w+\]", "", symbol)
    open_at = symbol.find("(")
    if open_at < 0:
        return symbol.strip(), None, False
    name, rest = symbol[:open_at].strip(), symbol[open_at + 1:]
    close_at = len(rest) - rest[::-1].index(")") - 1
    params = rest[:close_at].strip()
    count = 0 if params in ("", "void") else len(split_top(params, ","))
    return name, count, rest[close_at + 1:].strip() == "const"


def exported(library):
    """The demangled symbols a shared library exports."""
    lines = subprocess.run(["nm", "-DC", "--defined-only", str(library)], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    return [line.split(" ", 2)[2] for line in lines if line.count(" ") >= 2]


def described(element):
    return any(text.strip() for part in ("briefdescription", "detaileddescription")
               for text in element.find(part).itertext())


def reference_entries(out, xml):
    """(files, members) the reference documents: the documented file pages by
    name, and the keys (as symbol_key's) of the documented public and protected
    functions and variables that have their anchor in the HTML."""
    files, members, anchors = set(), set(), {}
    for path in sorted(xml.glob("*.xml")):
        root = ElementTree.parse(path).getroot()
        for compound in root.iter("compounddef"):
            kind, name = compound.get("kind"), compound.findtext("compoundname")
            if kind == "file" and described(compound) and (out / (compound.get("id") + ".html")).is_file():
                files.add(name)
            if kind not in ("file", "namespace", "class", "struct", "union"):
                continue
            scope = "" if kind == "file" else name + "::"
            for member in compound.iter("memberdef"):
                if member.get("kind") not in ("function", "variable") or member.get("prot") == "private":
                    continue
                page, _, anchor = member.get("id").rpartition("_1")
                if page not in anchors:
                    html = out / (page + ".html")
                    anchors[page] = parse(html).ids if html.is_file() else set()
                if not described(member) or anchor not in anchors[page]:
                    continue
                count = len(member.findall("param")) if member.get("kind") == "function" else None
                if count == 1 and (member.findtext("param/type") or "").strip() == "void":
                    count = 0
                members.add((scope + member.findtext("name"), count, member.get("const") == "yes"))
    return files, members


def check_interface(out):
    faults = []
    listed = (out.parent / "interface.txt").read_text(encoding="utf-8").split("\n")
    headers = [pathlib.Path(line[len("header "):]) for line in listed if line.startswith("header ")]
    libraries = [pathlib.Path(line[len("library "):]) for line in listed if line.startswith("library ")]
    if not headers or not libraries:
        return [f"{out.parent / 'interface.txt'} lists no headers or no libraries"]
    files, members = reference_entries(out, out.parent / "xml")
    for header in headers:
        if header.name not in files:
            faults.append(f"{header.name} has no file page (no documented @file block)")
    for library in libraries:
        if library.suffix == ".a":
            # A static build's objects keep their internal functions visible.
            print(f"check.py: {library.name} is static: only a shared build's exports are checked",
                  file=sys.stderr)
            continue
        symbols = exported(library)
        if not symbols:
            faults.append(f"{library.name} exports nothing")
        for symbol in symbols:
            if GENERATED.match(symbol):
                continue
            key = symbol_key(symbol)
            if key[0].rpartition("::")[2] in DYNAMIC_CLASS:
                continue
            if key not in members:
                faults.append(f"{library.name} exports {symbol}, which has no entry in the reference")
    return faults


def report(faults):
    for fault in faults:
        print("check.py:", fault, file=sys.stderr)
    return 1 if faults else 0


def main():
    if sys.argv[1] == "--headers":
        return report(check_headers(sys.argv[2]))
    out = pathlib.Path(sys.argv[1])
    toolkit_links = "--no-toolkit-links" not in sys.argv
    faults = []
    pages = {page.name: page.read_text(encoding="utf-8") for page in out.glob("*.html")}
    for name in PUBLIC:
        if "class" + name + ".html" not in pages:
            faults.append(f"no page of {name}")
    for page, text in pages.items():
        for name in INTERNAL:
            if re.search(r"\b" + re.escape(name) + r"\b", text):
                faults.append(f"{page} names the internal {name}")
    if toolkit_links:
        for name, target in TOOLKIT.items():
            href = TOOLKIT_REFERENCE + target
            if not any(f'href="{href}"' in text for page, text in pages.items() if page.startswith("class")):
                faults.append(f"no class page links {name} to {href}")
    markdown = [out / "index.html"] + sorted(out.glob("md_*.html"))
    for page in markdown:
        for target in parse(page).targets:
            if re.match(r"^[a-z]+:", target):
                continue
            file, _, anchor = target.partition("#")
            path = out / file if file else page
            if not path.is_file():
                faults.append(f"{page.name} links {target}: no such file")
            elif anchor and path.suffix == ".html" and anchor not in parse(path).ids:
                faults.append(f"{page.name} links {target}: no such anchor")
    return report(faults + check_interface(out))


if __name__ == "__main__":
    sys.exit(main())
