#!/usr/bin/env python3
"""Writes the second build mode's map layout (data/layouts/ui/layout_6648.json).

The map (7430 x 1736 units) has its origin at its centre, and its holder stands at the middle of
the 1280 x 720 layout, so a map position of (0, 0) shows the map's middle and a position of -p
shows the map point p in the middle of the screen. The five building nodes carry the task
table's part strings as their children's names, in the table's order; clouds 2..6 cover the
areas of buildings 1..4 (cloud 6 joins cloud 5 over the last one), cloud 1 is never shown.
"""
import os

from layout_nodes import node, write

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

# The task table, as the game's model holds it.
PARTS = [
    "4_3 3_4 1_4 6_2 4_4 2_6 3_8 1_6 4_8 5_9 6_10 3_4a11_4_1_12_2_1 6_2a14_3_1_12_5_1 1_6a13_4_1_12_4_1 "
    "4_8a13_3_1_12_3_1 1_4a11_3_1_12_1_1",
    "1_5 2_3 3_5 4_3 5_2 5_8 6_3 6_7 7_4 7_6 7_10 8_3 8_6 8_9 11_10 3_5a14_2_1_12_3_1 5_8a14_3_1_12_3_1 "
    "6_3a14_3_2_12_4_2 7_4a14_4_1_12_5_2 7_6a14_5_1_12_6_1 7_10a14_6_1_12_5_1 8_9a14_6_2_12_6_1",
    "6_2 4_4 3_5 4_2 15_5 7_3 8_2 2_6 1_6 5_6 9_7 7_9 11_7 9_10 8_9 15_11 15_8 11_12 1_6a16_3_1_14_3_1 "
    "15_8a12_6_1_14_6_2 4_4a12_5_1_14_5_2 7_9a12_5_2_14_4_1 3_5a16_4_1_14_4_1 15_11a16_6_2_14_5_2 "
    "6_2a16_4_2_14_6_2",
    "8_5 9_8 9_6 6_3 1_6 5_2 7_2 8_3 4_7 3_5 7_6 9_9 6_8 8_10 7_8 7_10 15_12 11_11 4_5 7_10a14_6_1_16_6_2 "
    "7_8a12_4_1_16_6_1 9_8a12_5_2_16_6_2 7_2a14_6_1_16_4_2 7_6a14_5_2_16_5_2 5_10 8_10a14_5_1_16_4_2 "
    "6_8a12_4_2_16_5_2 4_7a14_5_1_16_5_2 4_5a14_5_1_16_6_1 2_6 15_12a14_2_2_16_6_2",
    "8_10 5_10 7_6 6_9 4_4 9_9 4_8 8_9 10_11 7_9 10_9 10_12 10_13 10_10 10_14 10_15 15_12 15_10 15_7 29_7",
]
# Map points of the buildings' centres, left to right.
BUILDINGS = [(-2800, -150), (-1400, 200), (0, -100), (1400, 150), (2800, -50)]
PART_SIZE = (140, 140)


def load_names():
    names = {}
    with open(os.path.join(REPO, "data", "strings", "names.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\t" not in line:
                continue
            index, name = line.rstrip("\n").split("\t", 1)
            names[int(index)] = name
    return names


NAMES = load_names()


def entry(n):
    return NAMES.get(n, "n%d" % n)


def text(name, pos=(0, 0)):
    return node(name, "text", pos, text="", fontSize=24)


def button(name, pos, children=None):
    return node(name, "button", pos, (96, 96), children)


def building(b):
    parts = []
    plain = [p for p in PARTS[b].split() if "a" not in p]
    for i, name in enumerate(PARTS[b].split()):
        if "a" in name:
            # An upgraded picture stands where its base part stands.
            base = plain.index(name.split("a")[0])
            col, row = base % 6, base // 6
            offset = (20, 20)
        else:
            k = plain.index(name)
            col, row = k % 6, k // 6
            offset = (0, 0)
        pos = (-420 + col * 168 + offset[0], 380 - row * 190 + offset[1])
        parts.append(node(name, pos=pos, size=PART_SIZE, visible=False))
    return node(entry(710) + str(b + 1), pos=BUILDINGS[b], children=parts)


def clouds():
    out = [node(entry(6680) + "1", pos=(-3300, 0), size=(600, 1736), visible=False)]
    for k in range(1, 5):
        x, y = BUILDINGS[k]
        out.append(node(entry(6680) + str(k + 1), pos=(x, y), size=(1400, 1736)))
    out.append(node(entry(6680) + "6", pos=(3400, 0), size=(600, 1736)))
    return out


def layout():
    info = node(entry(42), pos=(-380, 250), children=[
        text(entry(2960), (-180, 60)),
        node(entry(6543), "bitmaptext", (-180, 20), text=""),
        text(entry(1954), (0, 60)),
        text(entry(2777), (0, 20)),
        text(entry(6546), (180, 20)),
        node(entry(431), pos=(0, -30), size=(120, 40)),
        node(entry(6675), pos=(-180, -520), children=[
            node(entry(6676), pos=(0, 0), children=[
                button(entry(6677), (0, 0)),
                button(entry(6678), (192, 0)),
                node(entry(3399), "sprite", (96, 0)),
            ]),
        ]),
    ])
    right = node(entry(47), pos=(560, 0), children=[
        button(entry(50), (40, 300)),
        button(entry(51), (-70, 300)),
        button(entry(6664), (40, 170), [node(entry(641), "sprite", (48, 48))]),
        button(entry(1577), (-120, 0)),
        button(entry(6549), (40, 40)),
        button(entry(6657), (40, -90)),
        button(entry(6658), (40, -220), [node(entry(641), "sprite", (48, 48), children=[text(entry(324), (0, -40))])]),
    ])
    left = node(entry(44), pos=(-560, 0), children=[
        button(entry(1576), (120, 0)),
        node(entry(6682), "layout", (0, 150), file=entry(6730)),
    ])
    # Containers carry no size, so their children are placed around their origin.
    world = node(entry(1566), pos=(0, 0),
                 children=[building(b) for b in range(5)] + clouds())
    holder = node(entry(1565), pos=(0, 0), children=[world])
    panel = node(entry(41), pos=(640, 360), children=[holder, info, right, left])
    return {
        "name": "BuildV2Root",
        "size": [1280, 720],
        "timeline": {"duration": 100, "animations": [
            {"name": "open", "from": 0, "to": 35}, {"name": "close", "from": 80, "to": 100}]},
        "children": [node(entry(6), pos=(640, 360), size=(1280, 720)), panel],
    }


def main():
    write(os.path.join(REPO, "data", "layouts", "ui", "layout_6648.json"), layout())


if __name__ == "__main__":
    main()
