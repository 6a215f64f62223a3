# What the AT-SPI test clients share: the game's stored texts read from its source, the list of faults found,
# and the event loop run until a condition holds.
import re
import time

from gi.repository import GLib


def stored_texts(source):
    """The readable stored texts by name, and the help's lines in order."""
    with open(f"{source}/game/StoredTexts.cpp", encoding="utf-8") as file:
        stored = file.read()
    literals = dict(re.findall(r'constexpr auto (\w+) = StoreText<\d+>\("([^"\\]*)"\);', stored))
    help_lines = [literals[name] for name in
                  re.findall(r"StoredView\((\w+)\)", re.search(r"InfoLines = \{(.*?)\};", stored, re.S).group(1))]
    return literals, help_lines


faults = []


def check(ok, what):
    print(("    ok: " if ok else "    FAULT: ") + what)
    if not ok:
        faults.append(what)
    return ok


def pump(seconds, until=lambda: False):
    context, end = GLib.MainContext.default(), time.monotonic() + seconds
    while time.monotonic() < end and not until():
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)
