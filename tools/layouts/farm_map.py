#!/usr/bin/env python3
"""Writes the farm map's layouts: data/layouts/farm/map_layer.json, map_chapter_1..5.json and the
chapter select, chapter_select.json.

The map (4805.5 x 1200 units at scale 1) has its origin at its centre. The zoom node stands at the
middle of the 1280 x 720 layout and the pan node inside it at (0, 0), so a pan position of -p
shows the map point p in the middle of the screen, as the farm's focus and pan clamp expect; the
chapter node holds the chapter's layout at the pan node's origin, so an item's anchor, the build
panel the code puts on it and the focus share one space. The items of a chapter run from left to
right across the part of the map the clamp lets the middle of the screen reach, up and down by
turns, so the focus can bring each to the middle; each crop field's nodes and its harvest marker
sit at the field's item. The previous- and next-chapter buttons stand at the map's two ends.

Under its items each chapter lays its ground: the whole map in three pictures side by side (a
picture of the map's 4805.5 x 1200 in one piece is beyond what a phone's drawing takes), named in the
chapter's picture folder, so the map is drawn wherever the pan clamp and the zoom let the screen go.

Each item's anchor holds the nodes that make it up, at its place: an item node (named "item", so the
map finds its skeleton "ear_probably/<chapter's folder>/<item name>/item.skel") hidden until the
item is built, and over it a clearing "sweep" that covers the place until then and plays its sweep
when the item is built. A crop field's item is the field itself, planted rather than swept: it has
no clearing. The animals item of chapter 0 also holds its two animals, the cat and the fifth cow,
which the map draws mirrored.
"""
import os

import layout_nodes
from layout_nodes import write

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
# The map's size at scale 1 (src/farm/FarmMapLayer.cpp) and the chapters' picture folders.
MAP = [4805.5, 1200]
FOLDERS = ["bright/cursor/", "bright/laugh/", "bright/better/", "bright/trigger/", "bright/sweater/"]
GROUND_PARTS = 3
# Chapter 0's "animals" item and the extra nodes it holds beside its own, with their places.
ANIMALS = (0, 21)
ANIMAL_NODES = [("cat", -45, -25), ("cow5", 45, -25)]


def node(kind, name, x, y, children=None, size=None):
    # Every node but a plain one stands on its middle; places are kept to a tenth of a point.
    return layout_nodes.node(name, kind, (round(x, 1), round(y, 1)), size, children,
                             anchor=None if kind == "node" else (0.5, 0.5))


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


def ground(c):
    # Each part a little wider than a third of the map, so no seam shows between them.
    width = 1602
    step = (MAP[0] - width) / (GROUND_PARTS - 1)
    return [sprite("Ground%d" % (k + 1), -MAP[0] / 2 + width / 2 + step * k, 0, [width, MAP[1]],
                   "%smap_ground_%d.png" % (FOLDERS[c], k + 1)) for k in range(GROUND_PARTS)]


def item_parts(c, i):
    # The item node comes first: the map's first node of an item is its main skeleton (the car's
    # ride in chapter 0 starts on it). The clearing is drawn over it.
    parts = [node("node", "item", 0, 0)]
    if (c, i) == ANIMALS:
        parts += [node("node", name, x, y) for name, x, y in ANIMAL_NODES]
    if i not in CROP_ITEMS[c]:
        parts.append(node("node", "sweep", 0, 0))
    return parts


def chapter(c):
    count = ITEMS[c]
    children = ground(c)
    for i in range(count):
        x, y = item_place(i, count)
        children.append(node("node", "item_%d" % (i + 1), x, y, item_parts(c, i)))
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


# The chapter select: a strip across the middle of the 1280-wide layout, a horizontal scroll list
# of six chapter cards over all of it, and the close button in its corner. The code stands the side
# node at x = (screen width - 1280) / 2 - 80, so what it holds stands 80 further right. The list's
# inner width leaves room for the scroll positions the code sets (0, -240 and -340).
SIDE_SHIFT = 80
STRIP = [1280, 380]
CARD = [220, 240]
CARD_PITCH = 260
LIST_INNER = [1620, 380]


def sprite(name, x, y, size, frame, **extra):
    out = node("sprite", name, x, y, size=size)
    out["frame"] = frame
    out.update(extra)
    return out


def chapter_card(n):
    x = 150 + CARD_PITCH * (n - 1)
    card = node("button", "chapter_%d" % n, x, STRIP[1] / 2 - 20, [
        sprite("OpenMark", CARD[0] / 2, 140, [130, 130], "bright/cursor/chapter_%d.png" % n),
        sprite("Lock", CARD[0] / 2, 140, [80, 100], "bright/cursor/chapter_lock.png"),
        node("text", "NameLabel_", CARD[0] / 2, 36),
    ], CARD)
    card["normal"] = "bright/cursor/chapter_card.png"
    return card


def chapter_select():
    # The marker stands where the code puts it, on a card's middle: its picture hangs above the card.
    marker = node("node", "ChapterMarker", 150, STRIP[1] / 2 - 20, [
        sprite("Picture", 0, 150, [56, 56], "bright/cursor/chapter_marker.png"),
    ])
    # The tip moves to a locked card (its middle + 30); its text stands above the card.
    tip = node("node", "ChapterTip", 150, STRIP[1] / 2 + 10, [node("text", "Text", 0, 80)])
    # The list lies over the whole strip and takes its touches: the select has no dim, so the map
    # shows above and below the strip, and nothing under the strip takes a tap.
    scroll = node("scrollpanel", "ChapterScroll", SIDE_SHIFT, -STRIP[1] / 2,
                  [chapter_card(n) for n in range(1, 7)] + [tip, marker], STRIP)
    scroll["anchor"] = [0, 0]
    scroll["innerSize"] = LIST_INNER
    scroll["direction"] = "horizontal"
    # The strip's opaque backing hides what lies under it; the list above it takes the touches.
    strip = node("panel", "Strip", SIDE_SHIFT + STRIP[0] / 2, 0,
                 [sprite("Picture", STRIP[0] / 2, STRIP[1] / 2, STRIP, "bright/cursor/chapter_strip.png")], STRIP)
    strip["backgroundColor"] = [52, 86, 44]
    strip["backgroundOpacity"] = 255
    strip["touchEnabled"] = False
    close = node("button", "CloseButton", SIDE_SHIFT + STRIP[0] - 50, STRIP[1] / 2 - 45, size=[80, 80])
    close["normal"] = "bright/cursor/chapter_close.png"
    side = node("node", "SideNode", -SIDE_SHIFT, 360, [strip, scroll, close])
    return {
        "name": "FarmLayerViewRoot",
        "size": [1280, 720],
        "children": [side],
        "timeline": {
            "duration": 110,
            "animations": [{"name": "open", "from": 0, "to": 30}, {"name": "close", "from": 80, "to": 110}],
        },
    }


def main():
    write(os.path.join(OUT, "map_layer.json"), map_layer())
    for c in range(len(ITEMS)):
        write(os.path.join(OUT, "map_chapter_%d.json" % (c + 1)), chapter(c))
    write(os.path.join(OUT, "chapter_select.json"), chapter_select())


if __name__ == "__main__":
    main()
