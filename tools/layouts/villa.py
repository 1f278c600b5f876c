#!/usr/bin/env python3
"""Writes two of the villa's layouts under data/layouts/. The tip bubble (the room's "not enough
stars" tip and the houses popup's "still locked" tip): two bubbles, each a picture with its label
on it, the whole bubble hidden but while its timeline plays frames 0 to 120. The purchase panel's
timeline: the panel (its buy button and all it holds) hidden at frame 0 and at its closed frame
150, shown while it opens (0 to 45) and stands open (45 to 145), and while it closes (155 to
175) until that last frame. Run from the repository root: python3 tools/layouts/villa.py"""

import json
import os

from level_quest import node

OUT = "data/layouts"
BUBBLE = (330, 120)
# The bubble's picture: a stand-in until the art comes.
BUBBLE_FRAME = "villa/tip_bubble.png"


def bubble(name):
    return node(name, children=[
        node("bubble", "image", (0, 0), BUBBLE, frame=BUBBLE_FRAME),
        node("guide", children=[node("NameLabel", "text", (0, 0), fontSize=24, text="")]),
    ])


def tip():
    return {
        "timeline": {
            "duration": 120,
            "tracks": [{"node": "", "property": "visible", "keys": [[0, 0], [1, 1], [120, 0]]}],
        },
        "children": [bubble("node_2564"), bubble("node_2566")],
    }


def panel_timeline():
    return {
        "timeline": {
            "duration": 175,
            "tracks": [{"node": "marker_2569", "property": "visible",
                        "keys": [[0, 0], [1, 1], [146, 0], [155, 1], [175, 0]]}],
        },
    }


def write(path, data):
    path = os.path.join(OUT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write("ui/layout_2562.json", tip())
    write("timeline_2574.json", panel_timeline())


if __name__ == "__main__":
    main()
