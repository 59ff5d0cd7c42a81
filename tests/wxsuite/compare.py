#!/usr/bin/env python3
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
"""Runs the toolkit's text control tests with wxTextCtrl (the baseline) and
with the variants of MaskTextCtrl, and compares them case by case.

A case is a leaf section of a Catch test case (a test case without sections is
one case itself; a test case's code outside its sections is one more, named
by the test case alone). Each test case runs in a process of its own, on a
virtual display of its own, so that a crash loses only the rest of that test
case: its cases not reached count as failed.

Every case that passes with wxTextCtrl must pass with each variant, except,
with the empty mask, the cases the exclusion file lists. A case that fails
with wxTextCtrl itself is reported and not counted.
"""

import argparse
import concurrent.futures
import os
import re
import signal
import subprocess
import sys
import xml.etree.ElementTree as ET

TIMEOUT = 60  # seconds for one test case; the slowest takes some 10
FAILURES = ("Expression", "Exception", "FatalErrorCondition", "Failure")


def run(display, program, args, timeout=TIMEOUT):
    """Runs program on a display of its own: (exit status, stdout, stderr).
    Its standard output is line-buffered, so that a crash keeps what it wrote."""
    process = subprocess.Popen([display, "stdbuf", "-oL", program] + args,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               start_new_session=True)
    try:
        out, err = process.communicate(timeout=timeout)
        status = process.returncode
    except subprocess.TimeoutExpired:
        # The display goes with the rest of the group.
        os.killpg(process.pid, signal.SIGKILL)
        out, err = process.communicate()
        status = "timed out after %d s" % timeout
    return status, out.decode("utf-8", "replace"), err.decode("utf-8", "replace")


def list_test_cases(display, program):
    status, out, err = run(display, program, ["--list-test-names-only"])
    lines = out.splitlines()
    # The harness introduces itself first; its last line says where it runs.
    intro = [i for i, line in enumerate(lines) if line.startswith("running under ")]
    names = [line for line in lines[intro[0] + 1:] if line.strip()] if intro else []
    # Its exit status is the number of test cases listed.
    if not names:
        sys.exit("%s --list-test-names-only failed (%s):\n%s%s" % (program, status, out, err))
    return names


def describe(element):
    """One line for a failed assertion, exception or fatal condition."""
    where = "%s:%s" % (os.path.basename(element.get("filename", "?")), element.get("line", "?"))
    if element.tag == "Expression":
        text = "%s( %s ) with %s" % (element.get("type", "CHECK"),
                                      (element.findtext("Original") or "").strip(),
                                      (element.findtext("Expanded") or "").strip())
    else:
        text = "%s: %s" % (element.tag, (element.text or "").strip())
    return "%s: %s" % (where, " ".join(text.split()))


def is_failure(element):
    return element.tag in FAILURES and (element.tag != "Expression" or element.get("success") == "false")


def parse(test_case, out):
    """The cases of one test case's run from Catch's XML report, which may end
    early: {case: [failure, ...]}, and the case that was running when it ended
    (None when the report is whole)."""
    results = {}
    start = out.find("<?xml")
    if start < 0:
        return results, test_case
    parser = ET.XMLPullParser(events=("start", "end"))
    # Each open element: [key, has a nested section, its own failures, the leaf below it].
    stack = []
    whole = False
    try:
        parser.feed(out[start:])
        parser.close()
    except ET.ParseError:
        pass  # a report cut short: what came before still counts
    for event, element in parser.read_events():
        if element.tag == "TestCase":
            if event == "start":
                stack = [[element.get("name"), False, [], None]]
            else:
                results.setdefault(stack[0][0], []).extend(stack[0][2])
                stack = []
        elif element.tag == "Section" and stack:
            if event == "start":
                stack[-1][1] = True
                key = "%s / %s@%s" % (stack[-1][0], element.get("name"), element.get("line"))
                stack.append([key, False, [], None])
            else:
                key, nested, failures, leaf = stack.pop()
                if not nested:
                    leaf = key
                # A section's own code ran in the same pass as the leaf it holds.
                results.setdefault(leaf, []).extend(failures)
                stack[-1][3] = leaf
        elif element.tag == "Catch" and event == "end":
            whole = True
        elif event == "end" and stack and is_failure(element):
            stack[-1][2].append(describe(element))
    running = None
    if not whole:
        running = stack[-1][0] if stack else test_case
    return results, running


def run_test_case(display, program, test_case, out_dir):
    status, out, err = run(display, program, ["-r", "xml", test_case])
    name = re.sub(r"[^A-Za-z0-9]+", "_", test_case)
    with open(os.path.join(out_dir, name + ".xml"), "w") as report:
        report.write(out)
    with open(os.path.join(out_dir, name + ".stderr"), "w") as log:
        log.write(err)
    results, running = parse(test_case, out)
    crash = None
    # Catch reports a signal as a fatal condition of the case it hit; a report
    # cut short (an abort, a timeout) names the case that was running.
    fatal = any("FatalErrorCondition" in f for fs in results.values() for f in fs)
    if running is not None or fatal:
        tail = " | ".join(err.strip().splitlines()[-3:])
        crash = "the process ended (%s)%s" % (status, ": " + tail if tail else "")
        if running is not None:
            results.setdefault(running, []).append(crash)
    return results, crash


def read_excluded(path):
    """{case: reason} from the exclusion file: "case | reason" a line."""
    excluded = {}
    with open(path) as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            case, bar, reason = line.partition(" | ")
            if not bar or not reason.strip():
                sys.exit("%s:%d: not \"case | reason\": %s" % (path, number, line))
            excluded[case.strip()] = reason.strip()
    return excluded


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--display", required=True, help="scripts/with-display.sh")
    arguments.add_argument("--excluded", required=True, help="the empty mask's excluded cases")
    arguments.add_argument("--out", required=True, help="where the reports go")
    arguments.add_argument("--jobs", type=int, default=2, help="test cases run at once")
    arguments.add_argument("baseline")
    arguments.add_argument("unmasked")
    arguments.add_argument("empty_mask")
    args = arguments.parse_args()
    variants = {"wxTextCtrl": args.baseline,
                "MaskTextCtrl without a mask": args.unmasked,
                "MaskTextCtrl with the empty mask": args.empty_mask}
    exclusions = {"MaskTextCtrl with the empty mask": read_excluded(args.excluded)}

    test_cases = list_test_cases(args.display, args.baseline)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = {}
        for variant, program in variants.items():
            out_dir = os.path.join(args.out, os.path.basename(program))
            os.makedirs(out_dir, exist_ok=True)
            for test_case in test_cases:
                runs[variant, test_case] = pool.submit(run_test_case, args.display, program,
                                                       test_case, out_dir)
    # In the order of the sources, whichever run ended first.
    results = {variant: {} for variant in variants}
    crashes = {variant: {} for variant in variants}
    for (variant, test_case), done in runs.items():
        cases, crash = done.result()
        results[variant].update(cases)
        if crash:
            crashes[variant][test_case] = crash

    def test_case_of(case):
        return case.split(" / ")[0]

    baseline = results["wxTextCtrl"]
    passing = [case for case, failures in baseline.items() if not failures]
    broken = []
    print("%d test cases, %d cases; %d pass with wxTextCtrl" % (len(test_cases), len(baseline), len(passing)))
    for case in (case for case in baseline if case not in passing):
        print("  fails with wxTextCtrl itself (not counted): %s\n      %s" % (case, baseline[case][0]))
    if not passing:
        broken.append("no case passes with wxTextCtrl: the suite did not run")
    for test_case, crash in sorted(crashes["wxTextCtrl"].items()):
        print("  wxTextCtrl's run of %s: %s" % (test_case, crash))

    for variant in list(variants)[1:]:
        excluded = exclusions.get(variant, {})
        failing = {}
        for case in passing:
            failures = results[variant].get(case)
            if failures is None:
                crash = crashes[variant].get(test_case_of(case), "its test case did not report it")
                failures = ["not run: " + crash]
            if failures:
                failing[case] = failures
        counted = [case for case in failing if case not in excluded]
        print("\n%s: %d of the %d fail, %d of them excluded" %
              (variant, len(failing), len(passing), len(failing) - len(counted)))
        for case in failing:
            mark = "excluded (%s)" % excluded[case] if case in excluded else "FAILS"
            print("  %s: %s\n      %s" % (mark, case, "\n      ".join(failing[case][:3])))
        for test_case, crash in sorted(crashes[variant].items()):
            print("  %s crashed: %s" % (test_case, crash))
        for case in sorted(set(excluded) - set(failing)):
            if case not in baseline:
                broken.append("%s names no case of the suite: %s" % (args.excluded, case))
            elif case in passing:
                print("  excluded, but passes: %s" % case)
        if counted:
            broken.append("%d cases that pass with wxTextCtrl fail with %s (FAILS above)" %
                          (len(counted), variant))

    print()
    for problem in broken:
        print("FAILED: " + problem)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
