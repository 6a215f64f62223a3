# Solves "Harrow field" by keys alone, as a blind player who derived its cells from the clues would, and measures
# from Orca's debug log what was heard: the keys, the words up to the win window, and each mark's and row move's delay.
import re
import statistics
import subprocess
import sys
import time

source, log_path = sys.argv[1], sys.argv[2]
pictures = open(f"{source}/game/BuiltInPictures.cpp").read()
rows = re.findall(r'"([.#]{20})"', re.search(r"kHarrowFieldRows = \{(.*?)\};", pictures, re.S).group(1))
LAST = len(rows[0]) - 1


def walk(column, target):
    """The keys from one column to another: arrows, or Home or End and arrows, whichever are fewer."""
    ways = [[("Right" if target > column else "Left")] * abs(target - column),
            ["Home"] + ["Right"] * target, ["End"] + ["Left"] * (LAST - target)]
    return min(ways, key=len)


def row_keys(column, cells, forward):
    """A row's runs in turn, each filled from its nearer end by Space and a stroke of Shift and an arrow."""
    keys, runs = [], [(m.start(), m.end() - 1) for m in re.finditer("#+", cells)]
    for first, last in runs if forward else [(b, a) for a, b in reversed(runs)]:
        keys += walk(column, first) + ["space"] + ["shift+" + ("Right" if last > first else "Left")] * abs(last - first)
        column = last
    return keys, column


def plan():
    keys, column = [], 0
    for row, cells in enumerate(rows):
        if row > 0:
            keys.append("Down")
        if "#" in cells:
            row_plan = min(row_keys(column, cells, True), row_keys(column, cells, False), key=lambda p: len(p[0]))
            keys += row_plan[0]
            column = row_plan[1]
    return keys


def utterances():
    return sum(1 for line in open(log_path, errors="replace") if "SPEECH OUTPUT: '" in line)


def listen(seconds):
    """Until Orca has said something new and then nothing for a moment, as a player listens to the end."""
    count, deadline = utterances(), time.monotonic() + seconds
    while utterances() == count and time.monotonic() < deadline:
        time.sleep(0.01)
    while True:
        count = utterances()
        time.sleep(0.15)
        if utterances() == count:
            return


keys = plan()
WALK = ("Left", "Right", "Home", "End")
# A stroke's arrows with Shift held down from the first to the last, as a player strokes a run; the way to a run's
# first cell, which the player has counted from the clues, in one go, listening at its end.
for at, key in enumerate(keys):
    stroke = key.startswith("shift+")
    if stroke and not keys[at - 1].startswith("shift+"):
        subprocess.run(["xdotool", "keydown", "shift"], check=True)
    subprocess.run(["xdotool", "key", key.removeprefix("shift+")], check=True)
    if stroke and (at + 1 == len(keys) or not keys[at + 1].startswith("shift+")):
        subprocess.run(["xdotool", "keyup", "shift"], check=True)
    if key in WALK and at + 1 < len(keys) and keys[at + 1] in WALK:
        time.sleep(0.05)
        continue
    listen(3)
deadline = time.monotonic() + 15
while "'Yeah !" not in open(log_path, errors="replace").read() and time.monotonic() < deadline:
    time.sleep(0.2)
listen(1)

# The log in order: each key press Orca took, with the time of its first line, and each utterance with its time.
STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
events, pressed = [], None
for line in open(log_path, errors="replace"):
    key = re.match(r"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*?)'", line)
    if key:
        pressed = key.group(1)
        continue
    stamp = STAMP.match(line)
    if not stamp:
        continue
    at = int(stamp.group(1)) * 3600 + int(stamp.group(2)) * 60 + float(stamp.group(3))
    if pressed:
        events.append(("key", at, pressed))
        pressed = None
    said = re.search(r"SPEECH OUTPUT: '(.*?)'", line)
    if said and said.group(1).strip():
        events.append(("said", at, said.group(1)))

first_key = next(i for i, e in enumerate(events) if e[0] == "key" and e[2] in ("space", "Down", "Right", "Left"))
win = next((i for i, e in enumerate(events) if e[0] == "said" and e[2].startswith("Yeah !")), None)
if win is None:
    print("FAIL: the win window was never said")
    sys.exit(1)
words = sum(len(e[2].split()) for e in events[first_key:win] if e[0] == "said")
delays = {"space": [], "Down": []}
for i, (kind, at, key) in enumerate(events):
    if kind != "key" or key not in delays:
        continue
    # The first words after the key other than Orca's echo of the key itself.
    heard = next((e for e in events[i + 1:] if e[0] == "said" and e[2].strip() != key or e[0] == "key"), None)
    if heard and heard[0] == "said":
        delays[key].append(heard[1] - at)
print(f"keys: {len(keys)}")
print(f"words from the first key to the win window: {words}")
print(f"median delay of a mark: {statistics.median(delays['space']):.3f} s; "
      f"of a row move: {statistics.median(delays['Down']):.3f} s")
print("the win window: " + " | ".join(e[2] for e in events[win:win + 3] if e[0] == "said"))
