#!/usr/bin/python3
# SPDX-License-Identifier: LGPL-2.0-or-later WITH WxWindows-exception-3.1
"""The real demo as a screen reader sees it, through AT-SPI.

Run inside a private D-Bus session on a virtual display:
    with-display.sh dbus-run-session -- accessibility_test.py path/to/maskdemo
The session bus starts the accessibility bus on demand; GTK's ATK bridge then
shows the demo's widgets on it. Keys are real X keys (xdotool).
"""
import os
import subprocess
import sys
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

DEMO = None
APP_NAME = "maskdemo"
ALPHA_FORMAT = "4 letters, dash, 6 letters"
DIGIT_FORMAT = ("open parenthesis, 3 digits, point, 2 digits, close parenthesis, 4 digits, "
                "slash, 2 digits, slash, 2 digits, dash, dash, 3 digits, euro")
AMOUNT_FORMAT = "amount, 6 digits and 2 decimals, euro"
FIELDS = [  # name, description at start-up
    ("Letter code", "empty; " + ALPHA_FORMAT),
    ("Digit code", "value 20091234567; " + DIGIT_FORMAT),
    ("Free text", ""),
    ("Amount", "value 0.00; " + AMOUNT_FORMAT),
]


def pump(seconds):
    """Lets AT-SPI's client take in what the bus said (applications coming, changes)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def until(condition, seconds, what):
    """Polls condition; its last value, or a failure that says what did not come."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > end:
            break
        pump(0.05)
    if not value:
        raise AssertionError("timed out after %g s waiting for %s" % (seconds, what))
    return value


def start_accessibility_bus():
    """Asks the session bus for the accessibility bus, which it then starts, and turns it on."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                    5000, None).unpack()[0]
        session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                                 GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, 5000, None)
    except GLib.Error as error:
        raise AssertionError("the accessibility bus did not come up (is at-spi2-core installed, "
                             "and does this run in a D-Bus session?): " + error.message)
    if not address:
        raise AssertionError("the accessibility bus gave no address")
    # The registry, started on the first question, is up before any application asks for it.
    pyatspi.Registry.getDesktop(0).childCount


def texts_of(node):
    """The text widgets under an accessible object, in the tree's order."""
    if node.getRole() == pyatspi.ROLE_TEXT:
        return [node]
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found += texts_of(child)
    return found


def demo_app():
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clearCache()  # an application that came since the last look
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def description(field):
    field.clearCache()  # the value, not what an earlier read left in the cache
    return field.description


def focused(field):
    field.clearCache()
    return field.getState().contains(pyatspi.STATE_FOCUSED)


def keys(*args):
    subprocess.run(["xdotool"] + list(args), check=True, timeout=10)


class DemoThroughAtSpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        start_accessibility_bus()
        env = {k: v for k, v in os.environ.items() if k not in ("NO_AT_BRIDGE", "GTK_A11Y")}
        cls.demo = subprocess.Popen([DEMO], env=env, stderr=subprocess.PIPE, text=True)
        cls.addClassCleanup(cls.stop)
        app = until(lambda: cls.running() and demo_app(), 15, "the demo on the accessibility bus")
        cls.fields = until(lambda: len(texts_of(app)) == len(FIELDS) and texts_of(app), 10,
                           "the demo's four text fields")

    @classmethod
    def running(cls):
        """True while the demo runs; a failure with its own words once it has ended."""
        if cls.demo.poll() is None:
            return True
        raise AssertionError("the demo ended with status %d: %s" % (cls.demo.returncode,
                                                                    cls.demo.stderr.read()))

    @classmethod
    def stop(cls):
        """Ends the demo; what it said on the way must hold no complaint."""
        cls.demo.kill()
        _, errors = cls.demo.communicate(timeout=10)
        sys.stderr.write(errors)
        if "CRITICAL" in errors or "WARNING" in errors or "assert" in errors.lower():
            raise AssertionError("the demo complained: " + errors)

    def test_1_each_field_has_its_name_and_description(self):
        got = [(field.name, description(field)) for field in self.fields]
        self.assertEqual(got, FIELDS)

    def test_2_the_description_holds_what_a_person_types(self):
        alpha, _, _, amount = self.fields
        until(lambda: focused(alpha), 10, "the focus on the first field at start-up")
        keys("type", "--delay", "30", "Abcd")
        until(lambda: description(alpha) == "value Abcd; " + ALPHA_FORMAT, 5,
              "«value Abcd; %s», not «%s»" % (ALPHA_FORMAT, description(alpha)))
        keys("key", "--delay", "30", "Tab", "Tab", "Tab")
        until(lambda: focused(amount), 5, "the focus on the amount after three Tabs")
        keys("type", "42")
        keys("key", "Return")
        until(lambda: description(amount) == "value 42.00; " + AMOUNT_FORMAT, 5,
              "«value 42.00; %s», not «%s»" % (AMOUNT_FORMAT, description(amount)))


if __name__ == "__main__":
    DEMO = sys.argv.pop(1)
    unittest.main(verbosity=2)
