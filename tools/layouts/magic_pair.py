#!/usr/bin/env python3
"""Writes the magic pair board's layouts under data/layouts/minigames/: the board, the tile
timeline, the win banner and the ten level layouts (one per event level); the event's entry screen
is tools/layouts/mini_game_path.py's. A level layout's children, in order, are the board's tile
slots; every level has an even number of them, laid out in a grid centred on the board's play area.
Run from the repository root: python3 tools/layouts/magic_pair.py"""

import os

from layout_nodes import node, open_close_timeline, write

OUT = "data/layouts/minigames"
TILE = (110, 125)
STEP = (132, 136)
PLAY_CENTRE = (640, 335)
PANEL_ORIGIN = (-400, -100)
PANEL_SIZE = (2080, 920)
# Level -> (columns, rows); slots = columns * rows, always even.
LEVEL_GRIDS = {
    1: (3, 2),
    2: (4, 2),
    3: (5, 2),
    4: (4, 3),
    5: (6, 2),
    6: (7, 2),
    7: (4, 4),
    8: (8, 2),
    9: (6, 3),
    10: (5, 4),
}


def text(name, pos=(0, 0), size=28, anchor=(0.5, 0.5)):
    # A text stands on its position's middle unless told otherwise (a text's own anchor is its
    # lower left corner).
    n = node(name, "text", pos, text="", fontSize=size)
    n["anchor"] = list(anchor)
    return n


def button(name, pos, size, children=None, frame=None):
    extra = {"normal": frame} if frame else {}
    return node(name, "button", pos, size, children, **extra)


def save(name, root):
    write(os.path.join(OUT, name + ".json"), root)


def board():
    booster = button("BoosterButton", (1160, 80), (120, 120), [
        node("Badge", "sprite", (100, 100), (44, 44), [text("Count", (22, 22), 24)],
             frame="magic_pair/pair_badge.png"),
        node("BuyMarker", "sprite", (60, 10), (70, 30), frame="magic_pair/pair_buy.png"),
    ], "magic_pair/pair_booster.png")
    give_up = button("GiveUpButton", (220, -132), (260, 90), [text("Text", (130, 45))],
                     "magic_pair/pair_button_red.png")
    buy_panel = node("BuyMovesPanel", "sprite", (641, -132), (520, 200), [
        text("Message", (260, 150), 26),
        button("BuyMovesButton", (260, 60), (260, 90), [
            text("Text", (130, 55)),
            text("Price", (150, 25), 24),
            node("CoinPicture", "sprite", (60, 25), (36, 36), frame="magic_pair/pair_coin.png"),
        ], "magic_pair/pair_button_green.png"),
    ], frame="magic_pair/pair_panel.png")
    root = {
        "name": "MagicPairBoardRoot",
        "size": [1280, 720],
        "children": [
            # The swallowing panel under everything, wider than the layout so that it covers screens
            # up to 2080 points wide; the background picture sits at the layout's centre.
            node("Panel", "panel", PANEL_ORIGIN, PANEL_SIZE, [
                node("Background", "sprite", (640 - PANEL_ORIGIN[0], 360 - PANEL_ORIGIN[1]), (1356, 768),
                     frame="magic_pair/pair_background.png"),
            ], anchor=(0, 0), backgroundOpacity=0),
            node("LevelHolder", "node", (0, 0)),
            # The popup panel pair every popup layout carries; the board keeps its widgets at the root.
            node("Root", "node", (640, 360), children=[node("InnerPanel", "node", (0, 0))]),
            node("MovesBoard", "sprite", (640, 660), (220, 90), [
                text("MovesText", (110, 45), 36),
            ], frame="magic_pair/pair_moves.png"),
            # The coin counter's button (string-table entry 672) with its count.
            node("CoinIcon", "node", (230, 670), (60, 60), [
                button("button_672", (30, 30), (200, 60), [text("Text", (120, 30))]),
            ]),
            button("ShopButton", (1060, 670), (90, 90), None, "magic_pair/pair_shop.png"),
            button("CloseButton", (1220, 670), (80, 80), None, "magic_pair/pair_close.png"),
            booster,
            give_up,
            buy_panel,
            # Moved to y 0 when the board is cleared, so nothing is tapped while it leaves.
            node("EndCover", "panel", (PANEL_ORIGIN[0], -1280), PANEL_SIZE, anchor=(0, 0), backgroundOpacity=0),
        ],
        "timeline": {
            "duration": 100,
            "animations": [{"name": "open", "from": 0, "to": 50}, {"name": "close", "from": 80, "to": 100}],
            "tracks": [
                {"node": "LevelHolder", "property": "opacity", "keys": [[0, 0], [50, 255], [80, 255], [100, 0]]},
                {"node": "MovesBoard", "property": "scale",
                 "keys": [[0, 0, 0], [40, 1.1, 1.1], [50, 1, 1], [80, 1, 1], [100, 0, 0]]},
            ],
        },
    }
    save("magic_pair_board", root)


def tile_timeline():
    # Frames: 1 resting face down (hidden until it appears), 1..20 appear, 20..40 turn face up,
    # 45..65 turn face down, 150..168 matched. The flip squeezes both faces to a line and swaps
    # them half-way.
    faces = [
        {"node": "TileButton/Back", "property": "scale",
         "keys": [[1, 0, 0], [20, 1, 1], [30, 0, 1], [40, 1, 1], [45, 1, 1], [55, 0, 1], [65, 1, 1],
                  [150, 1, 1], [160, 1.2, 1.2], [168, 1, 1]]},
        {"node": "TileButton/Picture", "property": "scale",
         "keys": [[1, 0, 0], [20, 1, 1], [30, 0, 1], [40, 1, 1], [45, 1, 1], [55, 0, 1], [65, 1, 1],
                  [150, 1, 1], [160, 1.2, 1.2], [168, 1, 1]]},
        {"node": "TileButton/Back", "property": "visible", "keys": [[1, 1], [30, 0], [55, 1], [150, 0]]},
        {"node": "TileButton/Picture", "property": "visible", "keys": [[1, 0], [30, 1], [55, 0], [150, 1]]},
    ]
    save("magic_pair_tile", {
        "name": "MagicPairTileRoot",
        "timeline": {
            "duration": 168,
            "animations": [
                {"name": "appear", "from": 1, "to": 20},
                {"name": "face_up", "from": 20, "to": 40},
                {"name": "face_down", "from": 45, "to": 65},
                {"name": "matched", "from": 150, "to": 168},
            ],
            "tracks": faces,
        },
    })


def win():
    save("magic_pair_win", {
        "name": "MagicPairWinRoot",
        "size": [1280, 720],
        "children": [
            node("Panel", "panel", PANEL_ORIGIN, PANEL_SIZE, anchor=(0, 0), backgroundOpacity=0),
            node("Root", "node", (640, 360), children=[
                node("InnerPanel", "node", (0, 0), children=[
                    node("Banner", "sprite", (0, 40), (760, 300), frame="magic_pair/pair_win_banner.png"),
                    button("CloseButton", (330, 170), (80, 80), None, "magic_pair/pair_close.png"),
                ]),
            ]),
        ],
        "timeline": open_close_timeline(180, (0, 180), (80, 100), "Root/InnerPanel/Banner",
                                        [[0, 0, 0], [20, 1.15, 1.15], [30, 1, 1], [180, 1, 1]]),
    })


def slot(i, pos):
    return node("Slot%d" % i, "node", pos, children=[
        button("TileButton", (0, 0), TILE, [
            node("Back", "sprite", (TILE[0] / 2, TILE[1] / 2), TILE, frame="magic_pair/pair_tile_back.png"),
            node("Picture", "sprite", (TILE[0] / 2, TILE[1] / 2), (96, 96), frame="suspend/outer/item1.png"),
        ]),
    ])


def level(n, cols, rows):
    slots = []
    for r in range(rows):
        for c in range(cols):
            x = PLAY_CENTRE[0] + STEP[0] * (c - (cols - 1) / 2)
            y = PLAY_CENTRE[1] + STEP[1] * ((rows - 1) / 2 - r)
            slots.append(slot(len(slots) + 1, (x, y)))
    assert len(slots) % 2 == 0 and len(slots) >= 2
    save("magic_pair_level_%d" % n, {"name": "MagicPairLevelRoot", "children": slots})


def main():
    board()
    tile_timeline()
    win()
    for n, (cols, rows) in LEVEL_GRIDS.items():
        level(n, cols, rows)


if __name__ == "__main__":
    main()
