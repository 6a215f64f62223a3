#!/usr/bin/python3
# read-game.py SOURCE CLIENT_X CLIENT_Y BOARD_ORIGIN CELL_PITCH: reads the running game over AT-SPI as a screen reader does.
"""Plays the game with xdotool and checks what an AT-SPI client reads: the tree, the board as a table, the focus and
the words told for each key and stroke, the three dialogs. Prints what it read; exits 1 if anything was wrong."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_probe import check, faults, pump, stored_texts

source, client_x, client_y, board_origin, cell_pitch = sys.argv[1], *map(int, sys.argv[2:6])
SIDE = 20


# What the game should show, from its own source: the first picture's rows and the help text's lines.
def read(path):
    with open(f"{source}/{path}", encoding="utf-8") as file:
        return file.read()


def runs(line):
    return " ".join(str(len(run)) for run in re.findall("#+", line)) or "no filled cells"


pictures = read("game/BuiltInPictures.cpp")
rows = re.findall(r'"([.#]{20})"', re.search(r"kHarrowFieldRows = \{(.*?)\};", pictures, re.S).group(1))
ROW_CLUES = [runs(row) for row in rows]
COLUMN_CLUES = [runs("".join(row[c] for row in rows)) for c in range(SIDE)]
literals, HELP_LINES = stored_texts(source)
HELP_LINE_COUNT = int(re.search(r"kHelpLineCount = (\d+);", read("game/StoredTexts.h")).group(1))
LINKS = [("Home page", literals["kLink1Bytes"]), ("Feedback", literals["kLink2Bytes"])]

# Every event of the four kinds, read as it arrives: a cell by its row and column (from 0), else by role and name.
heard = []
places = {}  # a cell's place by its object's path: the objects stay, and each question is a round trip


def cell_of(thing):
    if thing.path not in places:
        table = thing.parent.queryTable() if thing.getRoleName() == "table cell" else None
        index = table and thing.getIndexInParent()
        places[thing.path] = table and (table.getRowAtIndex(index), table.getColumnAtIndex(index))
    return places[thing.path]


def hear(event):
    thing = event.source
    thing.clearCache()
    try:
        who = cell_of(thing) or (thing.getRoleName(), thing.name)
    except GLib.GError:  # gone before its event was read, as the toolkit's tool tip at the next input
        return
    heard.append({"type": event.type, "detail": event.detail1, "who": who,
                  "name": thing.name, "description": thing.description if event.type.endswith("description") else None})


def gains(who=None):  # the focus events that give something the focus
    return [e for e in heard if (e["type"] == "focus:" or (e["type"] == "object:state-changed:focused" and e["detail"]))
            and (who is None or e["who"] == who)]


def of(kind, who):
    return [e for e in heard if e["type"] == f"object:property-change:accessible-{kind}" and e["who"] == who]


def said():  # what the frame's notification said, in turn: its name as it shows
    return [e["name"] for e in heard
            if e["type"] == "object:state-changed:showing" and e["detail"] and e["who"][0] == "notification"]


def shown(e):
    who = "row %d column %d" % (e["who"][0] + 1, e["who"][1] + 1) if isinstance(e["who"][0], int) else "%s %r" % e["who"]
    said = e["description"] if e["type"].endswith("description") else e["name"]
    return f'{e["type"]}({e["detail"]}) {who}: {said!r}'


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def keys(*sequence):
    return lambda: xdotool("key", *sequence)


def point(cell):  # a screen point well inside the cell's tile
    row, column = cell
    return client_x + board_origin + cell_pitch * column + 5, client_y + board_origin + cell_pitch * row + 5


def stroke(cells):
    def act():
        xdotool("mousemove", "--sync", *point(cells[0]), "mousedown", 1)
        for at in cells[1:]:
            xdotool("mousemove", "--sync", *point(at))
        xdotool("mouseup", 1)
    return act


def visible(window):
    return window.getState().contains(pyatspi.STATE_SHOWING)


def active(window):  # keys go to it
    window.clearCache()
    return window.getState().contains(pyatspi.STATE_ACTIVE)


def window_named(role, name):
    return next((w for w in app if w.getRoleName() == role and w.name == name and visible(w)), None)


def children(thing):
    return [(child.getRoleName(), child.name) for child in thing]


def since():
    return f"{time.monotonic() - started:.1f} s"


started = time.monotonic()
desktop = pyatspi.Registry.getDesktop(0)
pump(10, lambda: any(a.name == "korvanite" for a in desktop))
app = next((a for a in desktop if a.name == "korvanite"), None)
if app is None:
    sys.exit("FAULT: no application named korvanite on the accessibility bus")
pyatspi.Registry.registerEventListener(hear, "focus:", "object:state-changed:focused",
                                       "object:state-changed:showing", "object:property-change:accessible-name",
                                       "object:property-change:accessible-description")
# The toolkit learns of the listener over the bus, and sends only the kinds that somebody listens to.
pump(1)

print("the tree:")
frame = window_named("frame", "Brannock's Korvanite puzzle")
if not check(frame is not None, "a frame named \"Brannock's Korvanite puzzle\""):
    sys.exit(f"FAULT: the application holds {children(app)}")
for role, name in children(frame):
    print(f"  {role} {name!r}")
check(children(frame) == [("label", "Harrow field"), ("panel", "Board"), ("push button", "Settings"),
                          ("push button", "Info"), ("push button", "Quit"), ("status bar", "Messages")],
      "the frame holds the title label, the board's pane of cells, the three buttons and a status bar, and no clue label")
board = frame[1]
status = frame[frame.childCount - 1]
print(f"  the status bar holds {children(status)}")
check([role for role, _ in children(status)] == ["notification"], "the status bar holds the notification it says words by")
table = board.queryTable() if "Table" in pyatspi.utils.listInterfaces(board) else None
check(table is not None, "the board has the table interface")


def cell(at):
    return table.getAccessibleAt(*at)


def name_now(at):
    thing = cell(at)
    thing.clearCache()
    return thing.name


def reads(at, mark):  # a cell's name: its mark, then its row and column
    return f"{mark}, row {at[0] + 1}, column {at[1] + 1}"


def reads_now(at, mark):
    """The cell's name as it stands: the focus cell, reached along its row or its column, names only the place that
    changed."""
    if not cell(at).getState().contains(pyatspi.STATE_FOCUSED):
        return name_now(at) == reads(at, mark)
    return name_now(at) in (reads(at, mark), f"{mark}, row {at[0] + 1}", f"{mark}, column {at[1] + 1}")


def step(what, act, focus=None, names=None, words=None):
    """Does `act` and checks what is heard: the focus given once to each of `focus` in turn (cells, or a role and a
    name; None: to nothing), a name event once for each cell of `names` (their marks) and for no other, each read back
    with its new mark, and `words` said by the notification, once each and in turn (None: nothing said)."""
    names, path = names or {}, [] if focus is None else focus if isinstance(focus, list) else [focus]
    words = [] if words is None else [words] if isinstance(words, str) else words
    heard.clear()
    act()

    def arrived():
        return (all(gains(who) for who in path) and all(of("name", at) for at in names)
                and len(said()) >= len(words))
    pump(10, arrived)
    pump(0.3)  # time for an event told twice
    print(f"{what} ({since()}):")
    for e in heard:
        print("  " + shown(e))
    check([(e["type"], e["who"]) for e in gains()] ==
          [(kind, who) for who in path for kind in ("object:state-changed:focused", "focus:")],
          f"the focus goes once to each of {path}" if path else "the focus stays")
    told = [e["who"] for e in heard if e["type"].endswith("accessible-name") and isinstance(e["who"][0], int)]
    check(sorted(told) == sorted(names), f"a name event once for each of {sorted(names)} and for no other cell")
    # A mark's header is told only when its words change, which only the changed cells' rows and columns can.
    headers = [e["name"] for e in heard if e["type"].endswith("accessible-name") and "header" in str(e["who"][0])]
    lines = len({row for row, _ in names}) + len({column for _, column in names})
    if names:
        check(len(headers) <= lines, f"{len(headers)} header name events, at most one for each changed row and column")
    for at, mark in names.items():
        check(reads_now(at, mark), f"it reads {reads(at, mark)!r}, or its place that changed ({name_now(at)!r})")
    check(said() == words, f"the words said: {words}")


stroke_row = [(9, c) for c in range(2, 7)]
full_row = [(16, c) for c in range(SIDE)]
check(ROW_CLUES[16] == "20", "row 17 of the picture is one run of 20, which the hint's first step finds")
if table is not None:
    print(f"  board {board.name!r}: {table.nRows} x {table.nColumns}")
    check((table.nRows, table.nColumns) == (SIDE, SIDE), "the board is 20 rows of 20 columns")
    for at in [(0, 0), (13, 7), (19, 19)]:
        index = table.getIndexAt(*at)
        check(cell(at).getRoleName() == "table cell" and name_now(at) == reads(at, "empty")
              and cell(at).getIndexInParent() == index
              and (table.getRowAtIndex(index), table.getColumnAtIndex(index)) == at,
              f"row {at[0] + 1} column {at[1] + 1}: an empty table cell at index {index}")
        extents, tile = tuple(cell(at).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)), point(at)
        check(extents == (tile[0] - 5, tile[1] - 5, 10, 10), f"its box on the screen {extents} is its tile's")
    row_headers = [getattr(table.getRowHeader(r), "name", None) for r in range(SIDE)]
    column_headers = [getattr(table.getColumnHeader(c), "name", None) for c in range(SIDE)]
    print(f"  row headers: {row_headers}\n  column headers: {column_headers}")
    check(row_headers == ROW_CLUES, "the row headers are the picture's row clues")
    check(column_headers == COLUMN_CLUES, "the column headers are the picture's column clues")
    check(cell((0, 0)).getState().contains(pyatspi.STATE_FOCUSED), "the focus starts on row 1 column 1")
    pump(10, lambda: active(frame))
    check(active(frame), "the main window is active")

    # Each step starts where the one before it left the board.
    for what, act, focus, names, words in [
        ("Left at the board's edge", keys("Left"), None, {}, "Edge of the board"),
        ("Right", keys("Right"), (0, 1), {}, None),
        ("Space", keys("space"), None, {(0, 1): "filled"}, "filled"),
        ("R", keys("r"), None, {}, f"Row 1, clue {ROW_CLUES[0]}: filled 2; dots none; 19 undecided."),
        ("Shift+R", keys("shift+r"), None, {}, f"Column 2, clue {COLUMN_CLUES[1]}: filled 1; dots none; 19 undecided."),
        # With the clue help on, a mark may change its row's and column's clues, and no other.
        ("C", keys("c"), None, {}, "Clue help on"),
        ("Space with the clue help on", keys("space"), None, {(0, 1): "empty"}, "empty"),
        ("Space again", keys("space"), None, {(0, 1): "filled"}, "filled"),
        ("C again", keys("c"), None, {}, "Clue help off"),
        ("Down", keys("Down"), (1, 1), {}, None),
        ("X", keys("x"), None, {(1, 1): "dot"}, "dot"),
        ("Ctrl+Z", keys("ctrl+z"), None, {(1, 1): "empty"}, "empty"),
        # The fill on row 1 column 2 is the board's only wrong mark: the hint, which the second H takes back.
        ("H", keys("h"), (0, 1), {}, "Row 1, column 2 is wrong."),
        ("H again", keys("h"), None, {(0, 1): "empty"}, "empty"),
        # Then the empty board's first step of reasoning: row 17's one run of 20 fills it. The line, the cells and
        # why, the cells marked with the focus on the first of them, and one Ctrl+Z that takes them all back.
        ("H: the line", keys("h"), None, {}, "Look at row 17."),
        ("H: its cells and why", keys("h"), None, {}, "Row 17: the 20 just fills cells 1 to 20."),
        ("H: the cells marked", keys("h"), (16, 0), dict.fromkeys(full_row, "filled"), "Row 17: cells 1 to 20 filled."),
        ("Ctrl+Z", keys("ctrl+z"), None, dict.fromkeys(full_row, "empty"), "Row 17, columns 1 to 20 emptied"),
        ("Page Up", keys("Prior"), (0, 0), {}, None),
        ("Right", keys("Right"), (0, 1), {}, None),
        ("Space", keys("space"), None, {(0, 1): "filled"}, "filled"),
        ("Shift+Right", keys("shift+Right"), (0, 2), {(0, 2): "filled"}, None),
        # The cursor follows the pointer, and each cell takes the focus once the stroke has marked it: read with its
        # new mark, it needs no words besides.
        ("a left stroke along row 10, columns 3 to 7", stroke(stroke_row), stroke_row,
         dict.fromkeys(stroke_row, "filled"), None),
    ]:
        step(what, act, focus, names, words)
board_itself = (board.getRoleName(), board.name)
cursor = stroke_row[-1] if table is not None else board_itself


def open_dialog(what, act, name, last=None):
    """Does `act`, which opens the dialog `name`; shows the `last` events heard (None: all)."""
    heard.clear()
    act()
    pump(30, lambda: window_named("dialog", name) is not None and active(window_named("dialog", name)))
    pump(0.3)
    print(f"{what} ({since()}): {len(heard)} events" + (f", the last {last}:" if last else ":"))
    for e in heard[-last if last else 0:]:
        print("  " + shown(e))
    window = window_named("dialog", name)
    check(window is not None and active(window), f"a dialog named {name!r} is shown, and active")
    for role, child in children(window) if window else []:
        print(f"  {role} {child!r}")
    return window


def close_dialog(window, name):
    # The toolkit says the board, which has the keyboard again, and the board puts the focus on its cursor cell.
    step(f"Escape in {name}", keys("Escape"), [board_itself] + ([cursor] if cursor != board_itself else []), {}, None)
    check(window is None or not visible(window), f"Escape closes {name}")


settings = open_dialog("Ctrl+Comma", keys("ctrl+comma"), "Settings")
if settings is not None:
    relations = [(r.getRelationType().value_nick, [r.getTarget(i).name for i in range(r.getNTargets())])
                 for r in settings[0].getRelationSet()]
    print(f"  the chooser's relations: {relations}")
    # A combo box is named by its text; its label is what labels it.
    check(children(settings)[:3] == [("combo box", "Harrow field"), ("check box", "Sound ON"),
                                     ("check box", "Cross off clues")] and ("labelled-by", ["Puzzle:"]) in relations,
          "the settings: the puzzle's chooser, labelled \"Puzzle:\", and the two switches")
close_dialog(settings, "Settings")

info = open_dialog("F1", keys("F1"), "Info")
if info is not None:
    parts = {child.name: child for child in info}
    help_text = parts.get("Help")
    if check(help_text is not None and "Text" in pyatspi.utils.listInterfaces(help_text), "the help reads as a text"):
        text = help_text.queryText()
        whole = text.getText(0, -1)
        print(f"  the whole help text, {text.characterCount} characters: {whole!r}")
        check(len(HELP_LINES) == HELP_LINE_COUNT and whole == "\n".join(HELP_LINES),
              f"the help text is its {HELP_LINE_COUNT} lines, in order")
        lines, offset = [], 0
        while offset < text.characterCount and len(lines) <= len(HELP_LINES):
            line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            if not check(start == offset and end > offset, f"the line at {offset} spans {start} to {end}"):
                break
            lines.append(line.removesuffix("\n"))
            offset = end
        check(lines == HELP_LINES, "read by lines, the help text gives its lines in order")
    links = [(parts[name].getRoleName(), name, parts[name].description) for name, _ in LINKS if name in parts]
    print(f"  links: {links}")
    check(links == [("link", name, address) for name, address in LINKS], "the two links, with their addresses")
    example = parts.get("Example")
    if check(example is not None and "Table" in pyatspi.utils.listInterfaces(example),
             "the worked example reads as a table"):
        grid = example.queryTable()
        example_read = {"size": (grid.nRows, grid.nColumns),
                "rows": [" ".join(grid.getAccessibleAt(r, c).name for c in range(grid.nColumns)) for r in range(grid.nRows)],
                "row headers": [getattr(grid.getRowHeader(r), "name", None) for r in range(grid.nRows)],
                "column headers": [getattr(grid.getColumnHeader(c), "name", None) for c in range(grid.nColumns)]}
        print(f"  example: {example_read}")
        # As the window draws it: the legend's example, its clues beside and above it.
        check(example_read == {"size": (3, 4),
                               "rows": [" ".join(f"{mark}, row {r + 1}, column {c + 1}" for c, mark in enumerate(marks.split()))
                                        for r, marks in enumerate(["empty filled empty empty", "empty filled empty filled",
                                                                   "filled filled filled filled"])],
                               "row headers": ["1", "1 1", "4"], "column headers": ["1", "3", "1", "2"]},
              "the example: 3 rows of 4 cells, the clues as headers")
close_dialog(info, "Info")

if table is not None:
    # The picture finished from the keys, row by row from the top left corner: X takes a dot away, Space fills or
    # clears. Keys keep their order however busy the game is; presses this fast might not.
    strokes, pressed = ["Home", "Prior"], 0
    for at in [(r, c) for r in range(SIDE) for c in range(SIDE)]:
        mark, wanted = name_now(at).split(",")[0], rows[at[0]][at[1]] == "#"
        presses = {"filled": [] if wanted else ["space"], "dot": ["x", "space"] if wanted else [],
                   "empty": ["space"] if wanted else []}[mark]
        strokes += presses
        if presses:
            pressed, cursor = len(strokes), at
        strokes += ["Right"] if at[1] < SIDE - 1 else ["Down", "Home"]
    # The last press opens the win window, which would take any key after it.
    strokes = strokes[:pressed]
    win = open_dialog(f"{len(strokes)} keys finish the picture", keys("--delay", 1, *strokes), "Yeah !", 8)
    close_button = ("push button", "Close")
    check(win is not None and children(win) == [close_button], "the win window holds its Close button")
    check([(e["type"], e["who"]) for e in gains()][-2:] == [("object:state-changed:focused", close_button),
                                                             ("focus:", close_button)] and len(gains(close_button)) == 2,
          "the focus goes once to the Close button")
    order = [(e["type"], e["who"]) for e in heard]
    winning, closing = ("object:property-change:accessible-name", cursor), ("focus:", close_button)
    check(winning in order and closing in order and len(order) - 1 - order[::-1].index(winning) < order.index(closing),
          "the winning press's change is told before the win window takes the focus")
    close_dialog(win, "Yeah !")

quit_button = frame[4]
action = quit_button.queryAction() if "Action" in pyatspi.utils.listInterfaces(quit_button) else None
actions = [action.getName(i) for i in range(action.nActions)] if action else []
print(f"Quit ({since()}): actions {actions}")
if check("Press" in actions, "the Quit button can be pressed"):
    action.doAction(actions.index("Press"))

if faults:
    print(f"{len(faults)} faults:")
    for fault in faults:
        print("  " + fault)
    sys.exit(1)
