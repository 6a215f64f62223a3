#!/usr/bin/python3
# read-dialogs.py SOURCE: every window's controls over AT-SPI as a screen reader meets them: Tab's order, names, the help by lines.
"""Drives the running game with xdotool and checks, window by window, where each Tab puts the focus, what the
controls are named, that the settings say no box's change as they close, and that Up and Down read the help line by
line. Prints what it read; exits 1 if anything was wrong."""
import subprocess
import sys

import pyatspi

from atspi_probe import check, faults, pump, stored_texts

source = sys.argv[1]
literals, HELP_LINES = stored_texts(source)

heard = []


def hear(event):
    thing = event.source
    heard.append((event.type, event.detail1, thing.getRoleName(), thing.name))


def focused():  # the role and name of each control given the focus since the last clear
    return [(role, name) for kind, detail, role, name in heard if kind == "object:state-changed:focused" and detail]


def key(*keys):
    heard.clear()
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def focus_after(keys, count=1):
    key(*keys)
    pump(5, lambda: len(focused()) >= count)
    pump(0.2)
    return focused()


def window_named(role, name):
    return next((w for w in app if w.getRoleName() == role and w.name == name
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None)


def opened(keys, name):
    key(*keys)
    pump(10, lambda: window_named("dialog", name) is not None and focused())
    pump(0.3)
    window = window_named("dialog", name)
    check(window is not None, f"{' '.join(keys)} opens the dialog {name!r}")
    return window


def tab_round(what, first, order):
    """From the focus on `first`, each Tab gives it to the next of `order` and the last Tab back to `first`."""
    seen = [focus_after(["Tab"])[-1:] for _ in order] + [focus_after(["Tab"])[-1:]]
    seen = [s[0] if s else None for s in seen]
    print(f"{what}: Tab gives the focus to {seen}")
    check(seen == order + [first], f"{what}: Tab goes {[first] + order} and round again")


desktop = pyatspi.Registry.getDesktop(0)
pump(10, lambda: any(a.name == "korvanite" for a in desktop))
app = next((a for a in desktop if a.name == "korvanite"), None)
if app is None:
    sys.exit("FAULT: no application named korvanite on the accessibility bus")
pyatspi.Registry.registerEventListener(hear, "object:state-changed:focused", "object:state-changed:checked",
                                       "object:text-caret-moved")
pump(1)
frame = next((w for w in app if w.getRoleName() == "frame"), None)
pump(10, lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))

print("main window:")
status = frame[frame.childCount - 1]
check((status.getRoleName(), status.name) == ("status bar", "Messages"), "the status bar is named \"Messages\"")
# The board has the keyboard at the start; Tab leaves it for the buttons, and comes back to it.
seen = [focus_after(["Tab"])[-1:] for _ in range(3)]
seen = [s[0] if s else None for s in seen]
print(f"  Tab from the board gives the focus to {seen}")
check(seen == [("push button", "Settings"), ("push button", "Info"), ("push button", "Quit")],
      "Tab from the board goes Settings, Info, Quit")
key("Tab")
pump(2)
check(frame[1].getState().contains(pyatspi.STATE_FOCUSED), "the next Tab is back on the board")
focus_after(["Tab"])
settings = opened(["Return"], "Settings")
if settings is not None:
    print(f"  settings: {[(c.getRoleName(), c.name) for c in settings]}")
    chooser = settings[0]
    parts = [(c.getRoleName(), c.name) for c in chooser]
    print(f"  the chooser's parts: {parts}")
    check(("list", "Puzzles") in parts and ("text", "Puzzle:") in parts,
          "the chooser's list is named \"Puzzles\" and its field \"Puzzle:\"")
    showing = [item.name for item in chooser[[r for r, _ in parts].index("list")]
               if item.getState().contains(pyatspi.STATE_SHOWING)] if ("list", "Puzzles") in parts else []
    print(f"  the closed list's items that say they show: {showing}")
    check(not showing, "the closed list's items do not say they show")
    # The grade and the solved line of the chosen title, which the reader says with the chooser.
    print(f"  the chooser's description: {chooser.description!r}")
    check(chooser.description == "Grade: hard. Not solved yet", "the chooser's description says the title's grade")
    key("Down")
    pump(3, lambda: chooser.description != "Grade: hard. Not solved yet")
    print(f"  after Down: {chooser.description!r}")
    check(chooser.description == "Grade: medium. Not solved yet", "the next title's grade follows the choice")
    key("Up")
    pump(3, lambda: chooser.description == "Grade: hard. Not solved yet")
    tab_round("settings", ("combo box", chooser.name),
              [("check box", "Sound ON"), ("check box", "Cross off clues"), ("push button", "Cancel"),
               ("push button", "OK")])
    focus_after(["Tab"])
    focus_after(["Tab"])
    key("space")
    pump(3, lambda: any(kind == "object:state-changed:checked" for kind, *_ in heard))
    check(any(kind == "object:state-changed:checked" and name == "Cross off clues" for kind, _, _, name in heard),
          "Space on \"Cross off clues\" ticks it, and the reader is told")
    key("Escape")
    pump(1.5)
    stray = [e for e in heard if e[0] == "object:state-changed:checked"]
    print(f"  Escape: {heard}")
    check(not stray, "Escape says no box's change as the window goes")
    opened(["ctrl+comma"], "Settings")
    check(("combo box", chooser.name) in focused(), "opened again, the focus is on the chooser")
    key("Escape")
    pump(1.5)

print("info window:")
info = opened(["F1"], "Info")
if info is not None:
    parts = {child.name: child for child in info}
    help_text = parts.get("Help")
    check(("text", "Help") in focused(), "F1 gives the focus to the help, a text")
    if help_text is not None and check("Text" in pyatspi.utils.listInterfaces(help_text), "the help has a text"):
        text = help_text.queryText()
        states = help_text.getState()
        check(states.contains(pyatspi.STATE_MULTI_LINE) and states.contains(pyatspi.STATE_FOCUSABLE)
              and not states.contains(pyatspi.STATE_EDITABLE), "it is multi-line, focusable and not editable")
        read = []
        for step, (press, line) in enumerate([("Down", 2), ("Down", 3), ("Up", 2), ("Up", 1)]):
            key(press)
            pump(3, lambda: any(kind == "object:text-caret-moved" for kind, *_ in heard))
            caret = text.caretOffset
            at, start, _ = text.getTextAtOffset(caret, pyatspi.TEXT_BOUNDARY_LINE_START)
            read.append(at.removesuffix("\n"))
            check(start == caret and at.removesuffix("\n") == HELP_LINES[line - 1],
                  f"{press} puts the caret at the start of line {line}, which reads {HELP_LINES[line - 1]!r}")
        print(f"  read by Up and Down: {read}")
    tab_round("info", ("text", "Help"), [("link", "Home page"), ("link", "Feedback"), ("push button", "OK")])
    # The legend labels the example, so that a reader does not say it as a loose text as the window opens.
    legend = {name: [(r.getRelationType().value_nick, [r.getTarget(i).name for i in range(r.getNTargets())])
                     for r in parts[name].getRelationSet()] for name in ("Empty", "Full (Marked)", "Empty (with dot)")
              if name in parts}
    print(f"  the legend's relations: {legend}")
    check(len(legend) == 3 and all(("label-for", ["Example"]) in relations for relations in legend.values()),
          "each of the legend's three texts labels the example")
    example = parts.get("Example")
    if example is not None and "Table" in pyatspi.utils.listInterfaces(example):
        grid = example.queryTable()
        names = [grid.getAccessibleAt(0, c).name for c in range(grid.nColumns)]
        print(f"  the example's first row: {names}")
        check(names[1] == "filled, row 1, column 2", "the example's cells are read with their place")
    focus_after(["Tab", "Tab", "Tab"], 3)
    key("space")
    pump(5, lambda: window_named("dialog", "Info") is None)
    check(window_named("dialog", "Info") is None, "Space on OK closes the info window")

# The chooser's list, opened and closed by keys: its items show while it is open, and only then.
settings = opened(["ctrl+comma"], "Settings")
if settings is not None:
    items = settings[0][0]
    for opening in ("first", "second"):
        key("alt+Down")
        pump(3, lambda: any(item.getState().contains(pyatspi.STATE_SHOWING) for item in items))
        places = [tuple(item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)) for item in items
                  if item.getState().contains(pyatspi.STATE_SHOWING)]
        print(f"  the open list's items: {places}")
        check(len(places) == items.childCount and all(w > 0 and h > 0 for _, _, w, h in places),
              f"opened the {opening} time, the list's items show, each with its box")
        key("Escape")
        pump(1)
        check(not any(item.getState().contains(pyatspi.STATE_SHOWING) for item in items),
              "closed again, its items do not show")
    key("Escape")
    pump(1.5)

quit_button = frame[4]
action = quit_button.queryAction()
action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))

if faults:
    print(f"{len(faults)} faults:")
    for fault in faults:
        print("  " + fault)
    sys.exit(1)
