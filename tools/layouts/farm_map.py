#!/usr/bin/env python3
"""Writes the farm map's layouts: data/layouts/farm/map_layer.json and map_chapter_1..5.json.

The map (4805.5 x 1200 units at scale 1) has its origin at its centre. The zoom node stands at the
middle of the 1280 x 720 layout and the pan node inside it at (0, 0), so a pan position of -p
shows the map point p in the middle of the screen, as the farm's focus and pan clamp expect; the
chapter node holds the chapter's layout at the pan node's origin, so an item's anchor, the build
panel the code puts on it and the focus share one space. The items of a chapter run from left to
right across the part of the map the clamp lets the middle of the screen reach, up and down by
turns, so the focus can bring each to the middle; each crop field's nodes and its harvest marker
sit at the field's item. The previous- and next-chapter buttons stand at the map's two ends.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(REPO, "data", "layouts", "farm")

# The farm's tables (src/farm/FarmMapLayer.h and .cpp).
ITEMS = [24, 26, 28, 28, 28]
CROP_ITEMS = [(4, 15), (3, 13), (0, 14), (2, 14), (0, 14)]
CROP_NODES = [(65, 93), (79, 88), (158, 160), (30, 60), (63, 56)]
# At the smallest zoom of a 1280-wide screen the middle of the screen reaches map x in
# [-1635, 1635] and map y in [-168, 168].
ITEM_SPAN = 1500
ITEM_RISE = 110
END_X = 2150
BUTTON = [110, 110]


def node(kind, name, x, y, children=None, size=None):
    out = {"type": kind, "name": name, "position": [round(x, 1), round(y, 1)]}
    if kind != "node" or size:
        out["anchor"] = [0.5, 0.5]
    if size:
        out["size"] = size
    if children:
        out["children"] = children
    return out


def map_layer():
    panel = node("node", "BuildPanel", 0, 0, [
        node("button", "BuildButton", 0, 0, [
            node("image", "tool", BUTTON[0] / 2, BUTTON[1] / 2 + 10, size=[70, 70]),
            node("node", "star", BUTTON[0] / 2, 16, [node("text", "Text", 0, 0)]),
        ], BUTTON),
        node("node", "Affordable", 0, BUTTON[1] / 2 + 20),
    ])
    pan = node("node", "MapPan", 0, 0, [
        node("node", "ChapterNode", 0, 0),
        node("button", "PrevChapter", -END_X, 0, size=BUTTON),
        node("button", "NextChapter", END_X, 0, size=BUTTON),
        panel,
    ])
    return {"name": "FarmMapRoot", "size": [1280, 720], "children": [node("node", "MapZoom", 640, 360, [pan])]}


def item_place(i, count):
    x = -ITEM_SPAN + 2 * ITEM_SPAN * i / (count - 1)
    return x, ITEM_RISE if i % 2 == 0 else -ITEM_RISE


def chapter(c):
    count = ITEMS[c]
    children = []
    for i in range(count):
        x, y = item_place(i, count)
        children.append(node("node", "item_%d" % (i + 1), x, y))
    for f, prefix in enumerate(["cropA_", "cropB_"]):
        fx, fy = item_place(CROP_ITEMS[c][f], count)
        n = CROP_NODES[c][f]
        for k in range(n):
            # A small field of rows around the item.
            col, row = k % 12, k // 12
            children.append(node("node", "%s%d" % (prefix, k + 1), fx - 55 + 10 * col, fy - 40 + 10 * row))
        image = node("image", "image", BUTTON[0] / 2, BUTTON[1] / 2, size=[70, 70])
        children.append(node("node", "marker_%d" % (f + 1), fx, fy, [node("button", "Button", 0, 0, [image], BUTTON)]))
    return {"name": "ChapterRoot", "size": [0, 0], "children": children}


def write(name, doc):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("map_layer.json", map_layer())
    for c in range(len(ITEMS)):
        write("map_chapter_%d.json" % (c + 1), chapter(c))


if __name__ == "__main__":
    main()
