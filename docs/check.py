#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
"""Checks the written API reference (HTML_DIR): every public class has its
page; no page names an internal type; the toolkit's classes link to the
toolkit's online reference (unless --no-toolkit-links: no tag file could be
made); and every link and picture of the pages made from Markdown (the README
as the main page, docs/*.md) resolves inside the reference.
With --headers, checks instead that the public headers in HEADER_DIR show no
code of their own (@code, or a Markdown code block): their examples are
docs/examples/' snippets, which tests/gui/examples_test.cpp runs.
Usage: check.py HTML_DIR [--no-toolkit-links] | check.py --headers HEADER_DIR"""
import html.parser
import pathlib
import re
import sys

PUBLIC = ["MaskTextCtrl", "MaskTextEvent", "MaskValidator", "MaskTextCtrlXmlHandler"]
# Types of src/ and private members' types (the README's prose on the source
# layout may name internal files).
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
    return report(faults)


if __name__ == "__main__":
    sys.exit(main())
