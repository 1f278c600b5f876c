#!/usr/bin/env python3
"""Writes the map's level-quest widget layout under data/layouts/: a compact icon on the map's
bottom row, as wide as its neighbours' step there, below the event icons' grid. Its button carries
the four suit pictures in a row along its foot; the panel with the title, progress, time left, bar
and reward pops out above the button: hidden at frame 0 (closed), shown from frame 1 while it opens
(frames 0 to 15) and stands open, hidden again after frame 35 as it closes (35 to 50). Run from the
repository root: python3 tools/layouts/level_quest.py"""

import json
import os

OUT = "data/layouts/ui/layout_11.json"
BUTTON = (96, 96)
SUIT = (20, 20)
PANEL = (210, 104)
# The icon's picture: a stand-in until the art comes.
ICON = "levelquest/quest_icon.png"


def node(name, kind="node", pos=(0, 0), size=None, anchor=(0.5, 0.5), children=None, **extra):
    n = {"type": kind, "name": name, "position": list(pos), "anchor": list(anchor)}
    if size:
        n["size"] = list(size)
    n.update(extra)
    if children:
        n["children"] = children
    return n


def text(name, pos, size, anchor=(0.5, 0.5)):
    return node(name, "text", pos, anchor=anchor, fontSize=size, text="")


def layout():
    w, h = PANEL
    panel = node("timeline_750_", "node", (0, 8 + BUTTON[1] / 2 + 10 + h / 2), PANEL, children=[
        text("timeline_751", (14, h - 22), 20, anchor=(0, 0.5)),
        text("timeline_752", (w - 14, h - 22), 20, anchor=(1, 0.5)),
        text("timeline_753", (14, h - 52), 18, anchor=(0, 0.5)),
        node("timeline_754", "progressbar", (w / 2, 18), (w - 28, 14), percent=0),
        node("timeline_759", "node", (w - 34, h - 52), (40, 40)),
    ])
    suits = [node("timeline_%d" % (755 + i), "image", (-33 + 22 * i, 8 - BUTTON[1] / 2 + 4), SUIT)
             for i in range(4)]
    return {
        "timeline": {
            "duration": 50,
            "tracks": [{"node": "timeline_750_", "property": "visible", "keys": [[0, 0], [1, 1], [36, 0]]}],
        },
        "children": [
            node("Button", "button", (0, 8), BUTTON, normal=ICON),
            *suits,
            panel,
            text("timeline_760", (0, 8 + BUTTON[1] / 2 + 16), 22),
            node("timeline_761", "node", (0, 20)),
        ],
    }


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as f:
        json.dump(layout(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
