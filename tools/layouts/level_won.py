#!/usr/bin/env python3
"""Writes the level-won screen's inner layouts under data/layouts/: the default one and one per UI
theme (the same panel for all of them). The panel stands below the screen's middle, under the rows
the events' gains add at the top; the title and its subtitle head it, the three stars below them,
then one row per coin gain (its name at the left, its amount at the right) and the total, and the
wide Continue button at the bottom; the close button sits in the panel's top-right corner. Run from
the repository root: python3 tools/layouts/level_won.py"""

import os

from layout_nodes import entry, write

OUT = "data/layouts"
FILES = [
    "twostoryOnto_comp_ghost",
    "macro/plus_metre",
    "festival/moth_club",
    "spirit/moth_thin",
    "break/spli_control",
    "rough/each_meta",
    "careless/each_idle",
]
CENTRE = (640, 250)
PANEL = (600, 380)
ROW_LEFT, ROW_RIGHT, ROW_STEP = -200, 200, 36


def node(name, kind="node", pos=(0, 0), size=None, anchor=None, children=None, **extra):
    # Not layout_nodes.node: the files this writes keep the position as given and the size before
    # the anchor.
    fields = {"size": list(size)} if size else {}
    if anchor:
        fields["anchor"] = list(anchor)
    return entry(kind, name, list(pos), {**fields, **extra}, children)


def text(name, pos, anchor=(0.5, 0.5)):
    return node(name, "text", pos, anchor=anchor, text="", fontSize=24)


def row(y, caption, value):
    """A gain row: its caption at the left, its amount (a text or a holder of one) at the right."""
    return [text(caption, (ROW_LEFT, y), (0, 0.5)), value((ROW_RIGHT, y))]


def value_holder(name, extra=None):
    return lambda pos: node(name, pos=pos, children=[text("Text", (0, 0), (1, 0.5))] + (extra or []))


def layout():
    top = PANEL[1] / 2
    coins = node("panel_774_", pos=(0, -20), children=
                 row(ROW_STEP, "row_1952", value_holder("text_1957", [node("marker_1961", pos=(16, 0))])) +
                 row(0, "text_1953", value_holder("CountdownImage")) +
                 row(-ROW_STEP, "text_1954", lambda pos: text("row_1959", pos, (1, 0.5))) +
                 [node("row_1958", pos=(0, -ROW_STEP)),
                  text("text_1955", (ROW_RIGHT, -2.2 * ROW_STEP), (1, 0.5))])
    stars = [node("node_1962_%d" % (i + 1), pos=((i - 1) * 80, top - 120 + (10 if i == 1 else 0)),
                  children=[node("image_718", size=(64, 64), anchor=(0.5, 0.5))]) for i in range(3)]
    inner = node("InnerPanel", children=[
        node("PanelBack", "panel", size=PANEL, anchor=(0.5, 0.5), z=-1, touchEnabled=False,
             backgroundColor=[34, 40, 56], backgroundOpacity=235),
        node("Title", pos=(0, top - 36), children=[text("Text", (0, 0))]),
        text("text_1945", (0, top - 72)),
        node("node_1946", pos=(0, top - 36)),
    ] + stars + [
        coins,
        node("button_1948", "button", (0, -top + 50), (220, 64), (0.5, 0.5)),
        node("BtnClose", "button", (PANEL[0] / 2 - 36, top - 36), (56, 56), (0.5, 0.5),
             normal="device/buttons/ghos_disturb.png"),
    ])
    return {"name": "LevelWinPanel", "children": [node("Root", pos=CENTRE, children=[inner]),
                                                  node("node_1943")]}


def main():
    for name in FILES:
        write(os.path.join(OUT, name + ".json"), layout())


if __name__ == "__main__":
    main()
