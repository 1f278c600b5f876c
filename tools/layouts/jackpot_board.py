#!/usr/bin/env python3
"""Writes the jackpot board's layout (data/layouts/ui/layout_1453.json).

Board space: the ball rests at (65, 109) over the centre channel (x 53..78); the pegs, the
turning obstacles and the nine prize slots lie below it, the slots where the scene's world
rectangles expect a resting ball (the board's origin is at world (x0 + 575, 545) on screens
at least 1280 wide, and the panel's 0.95 shrink on narrower ones keeps the channel in place).
"""
import os

from layout_nodes import node, sprite, write


def text(name, pos=(0, 0), **extra):
    # A text stands on its bottom left corner and grows up and right from it, unless an anchor
    # (written after its text) is given.
    n = node(name, "text", pos, text="", fontSize=24)
    n.update(extra)
    return n


# A text line of the layout's 24-point texts is 28.8 points high; texts a line apart stand this
# far apart, so that none is drawn over the one below.
LINE = 29
GAP = 4
# The left column's texts start here (panel space, world x 60) and run up to the board's wall.
COLUMN_X = -1180


PEG_ROWS = [(80, 8), (50, 7), (20, 6), (-10, 7), (-40, 6), (-70, 8)]
PEG_SPACING = 30
# Off the ball's line, so that its first bounce is never straight up and down.
PEG_X_SHIFT = 5


def art(name, frame, pos=(0, 0), size=None):
    # A board piece the picture shows: its sprite frame, or the frame's stand-in box while the
    # art is missing. Its size stays the layout's, so the bodies built from it keep their shapes.
    return sprite(name, frame, pos, size)


def pegs(frame):
    out, k = [], 1
    for y, n in PEG_ROWS:
        for c in range(n):
            x = 65 + PEG_X_SHIFT + PEG_SPACING * (c - (n - 1) / 2)
            out.append(art("dot_%d" % k, frame, (x, y), (12, 12)))
            k += 1
    return out


# Slot node positions (panel_1..panel_9), scale 0.6, the right four mirrored.
# A ball rests where a slot's floor meets its divider; each node is placed so that this point
# is its world rectangle's centre (the mean of the wide and the narrow screen's board placement).
SLOTS = [(-60.3, -322.8), (-30.8, -352.3), (-1.3, -370.7), (28.3, -380), (60.2, -350),
         (121.6, -380), (151.1, -370.7), (179.6, -352.3), (211.2, -322.8)]


def slots():
    out = []
    for i, (x, y) in enumerate(SLOTS, start=1):
        sx = -0.6 if i > 5 else 0.6
        # The slot's picture sits beside its wall body (node_1499), which keeps its own origin.
        out.append(node("panel_%d" % i, pos=(x, y), scale=[sx, 0.6],
                        children=[art("slot_art", "unique/jackpot_slot.png", (11, 40), (46, 120)),
                                  node("node_1499")]))
    return out


def board():
    catcher = node("board_1486", pos=(-111, -574.41),
                   children=[art("catcher_art", "unique/jackpot_catcher.png", (0, 14), (48, 26)),
                             node("board_1488"), text("label_1471", (0, -30))])
    drop = node("board_1462", "button", (65, 200 - 420), (160, 60),
                children=[text("label_1463", (80, 30), anchor=[0.5, 0.5])])
    price = node("node_1464", pos=(65, -470), children=[
        node("panel_1465", children=[text("mub"), text("label_1472", (0, LINE + GAP))]),
        node("panel_1467", children=[text("mub"), text("label_1473", (0, LINE + GAP))]),
    ])
    return node("panel_1456", pos=(-665, 395), children=[
        node("dot", children=pegs("unique/jackpot_peg.png")),
        node("board_1490", children=[dict(p, visible=False)
                                     for p in pegs("unique/jackpot_peg_light.png")]),
        node("board_1491", pos=(30, -170),
             children=[art("node_1492", "unique/jackpot_obstacle.png", (-25, 0), (40, 68)),
                       art("node_1493", "unique/jackpot_obstacle.png", (25, 0), (40, 68))]),
        art("board_1488", "unique/jackpot_spinner.png", (155, -175), (24, 24)),
        art("board_1495", "unique/jackpot_funnel.png", (65, 150), (186, 42)),
        art("board_1496", "unique/jackpot_bar.png", (65, 185), (380, 20)),
        # The side walls' bodies are chains offset far from their nodes; their pictures lie over
        # the chains (the node's anchor point plus the chain's middle, in the node's own space).
        node("board_1497", pos=(-117, -220), size=(30, 330), scale=[1, 1.6],
             children=[art("wall_art", "unique/jackpot_wall.png", (15 + 322, 165 + 97.5), (24, 325))]),
        node("board_1498", pos=(1, -220), size=(30, 330), scale=[-1, 1.6],
             children=[art("wall_art", "unique/jackpot_wall.png", (15 + 76, 165 + 97.5), (24, 325))]),
        art("board_1489", "unique/jackpot_ball.png", (65, 109), (20, 20)),
        node("node_1468", pos=(65, -520), children=[text("label_1471")]),
        catcher, drop, price,
    ] + slots())


def result_panel():
    prizes = [node("success_%d" % k, "sprite", (0, 60), (120, 120), visible=False) for k in range(1, 18)]
    inner = node("panel_1505", children=prizes + [
        node("light_1516", "sprite", (0, 60), (300, 300)),
        node("node_1518", "sprite", (0, 160), (80, 80)),
        text("label_1508", (29.45, 466.82)),
    ])
    return node("panel_1469", pos=(-600, 210), visible=False, children=[
        node("panel_1506", "button", (0, 0), (1280, 720)), inner])


def layout():
    # The left column, from the top: how to play (a title over two lines), the friendly guest
    # (its name and number, the avatar right of them, two lines, the bar and the like button with its
    # caption on it), the video (two lines over its button).
    good = node("node_725", pos=(COLUMN_X, 330), children=[
        node("button_1476", "button", (70, -130), (140, 56)),
        text("label_1477", (0, -2 * LINE - GAP)), text("label_1478", (0, LINE + GAP)),
        text("label_94", (70, -130), anchor=[0.5, 0.5]),
        text("label_1480", (0, 0)),
        node("bar_1482", pos=(100, -85), children=[node("bar_1483", "progressbar", size=(200, 20), percent=0)]),
        # The avatar is added inside this node at the node's own position: twice its offset.
        node("node_1484", pos=(150, 15), children=[node("node_1485", "sprite", size=(48, 48))]),
    ])
    video = node("node_1511", pos=(COLUMN_X, 60), children=[
        node("button_1512", "button", (70, -40), (140, 56),
             children=[text("label_1514", (70, 28), anchor=[0.5, 0.5])]),
        text("label_1513", (0, 40)),
    ])
    panel = node("panel_1455", pos=(1240, 150), children=[
        node("bg_1", "sprite", (-600, 210), (1280, 720)),
        node("node_317", pos=(-300, 540), size=(200, 50)),
        # The screen's title heads the left column: the board's funnel takes the top middle.
        node("node_1458", pos=(COLUMN_X, 460 + LINE + 21), children=[text("title")]),
        node("node_1459", pos=(COLUMN_X, 460), children=[text("label_1460"), text("NameLabel", (0, -2 * LINE - GAP))]),
        good, video,
        node("node_1509", pos=(-300, 300)),
        node("node_1510", pos=(-300, 100)),
        board(),
        result_panel(),
    ])
    close = node("button_1457", "button", (561, 660), (80, 80))
    return {"name": "JackpotRoot", "size": [1280, 720], "children": [panel, close],
            "timeline": {"duration": 130, "animations": [{"name": "open", "from": 0, "to": 130}]}}


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(here, "..", "..", "data", "layouts", "ui", "layout_1453.json"), layout())
