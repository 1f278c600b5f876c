#!/usr/bin/env python3
"""Writes the shell floors screen's layouts (data/layouts/shell/shell_event.json and
data/layouts/shell/shell_reward_icon.json).

The screen is a full-size board: the tower of 30 floors on the left, the title and close button
along the top, and right of the tower the start panel, or the game panel (the four shells, the
ghost panel, the prize panel and the bar of collected rewards), over the main button.

The tower is a vertical scroll view whose inner space is its view plus 850 high: the layer scrolls
it from 0 (floors 0..4, the bottom) to -850 (the top floor and the start). Floor f's item
("Item" f + 1) stands 35 points above floor f - 1's, the step the layer scrolls by per floor
(70 - 35 f for floors 5..23), so the current floor stays at the same height in the view while the
player climbs. The marker rides at the tower's left; the layer sets its y to its floor's.

The main button's faces stand where the layer moves them: the ticket count at x 187.09 (its
middle) when the run is free, at x 100 with the coin price right of it otherwise. The reward bar
shares the shells' origin: its rows lie 115 to 185 points below them (the layer's bar positions).
Run from the repository root: python3 tools/layouts/shell_event.py
"""

import os

from layout_nodes import node, open_close_timeline, sprite, text, write

OUT_DIR = os.path.join("data", "layouts", "shell")

FLOORS = 30
FLOOR_STEP = 35
FLOOR_Y0 = 40
TOWER = ((60, 110), (330, 420))
TOWER_SCROLL = 850
GAME = (820, 420)
SHELL_X = (-264, -88, 88, 264)
SHELL = (150, 150)
MAIN = ((820, 100), (374, 90))
KINDS = 13


def floor_item(i):
    # Item i is floor i - 1; its number is the floor a player reads (1 at the bottom).
    return node("Item%d" % i, "node", (TOWER[1][0] / 2 + 15, FLOOR_Y0 + FLOOR_STEP * (i - 1)), children=[
        sprite("Floor", "shell/shell_floor.png", (0, 0), (230, 30)),
        sprite("highlight", "shell/shell_floor_light.png", (0, 0), (244, 34), visible=False),
        text("Number", (88, 0), 20, str(i)),
    ])


def tower():
    (x, y), (w, h) = TOWER
    inner_h = h + TOWER_SCROLL
    items = [sprite("Top", "shell/shell_tower_top.png", (w / 2 + 15, inner_h - 80), (200, 120))]
    items += [floor_item(i) for i in range(1, FLOORS + 1)]
    items += [sprite("marker", "shell/shell_marker.png", (24, FLOOR_Y0), (36, 36))]
    return [
        sprite("TowerBack", "shell/shell_tower.png", (x + w / 2, y + h / 2), (w + 20, h + 20)),
        node("tower", "scrollpanel", (x, y), (w, h), items, anchor=(0, 0), innerSize=[w, inner_h],
             direction="vertical", scrollBar=False),
    ]


def shell_slot(i):
    return node("Node%d" % (i + 1), "node", (SHELL_X[i], 0), children=[
        node("picture", "image", (0, 0), SHELL, frame="shell/shell_closed.png"),
        node("holder", "node", (0, 0)),
        node("reward", "node", (0, 0)),
        sprite("marker", "shell/shell_pick.png", (0, SHELL[1] / 2 + 20), (40, 40), visible=False),
        # The touch area over the shell.
        node("tap", "button", (0, 0), SHELL),
    ])


def ghost_panel():
    revive = node("revive", "button", (-130, -130), (220, 80), [
        sprite("coin", "shell/shell_coin.png", (50.8, 40), (36, 36)),
        text("price", (80.22, 40), 26),
    ])
    return node("ghost", "node", (0, 0), visible=False, children=[
        sprite("Ghost", "shell/shell_ghost.png", (0, 60), (160, 160)),
        revive,
        node("give_up", "button", (130, -130), (220, 80)),
        text("revive_text", (-130, -74), 24),
        text("give_up_text", (130, -130), 26),
    ])


def game_panel():
    prize = node("prize", "node", (0, 40), visible=False, children=[
        sprite("light", "shell/shell_prize_light.png", (0, 0), (300, 300)),
        sprite("Prize", "shell/shell_prize.png", (0, 0), (200, 200)),
    ])
    return node("game", "node", (0, 0), visible=False, children=[
        node("shells", "node", GAME, children=[shell_slot(i) for i in range(4)]),
        node("ghost", "node", GAME, children=ghost_panel()["children"], visible=False),
        node("prize", "node", GAME, children=prize["children"], visible=False),
        node("bar", "node", GAME),
    ])


def start_panel():
    return node("start", "node", (GAME[0], GAME[1] - 20), children=[
        sprite("StartPanel", "shell/shell_start_panel.png", (0, 0), (560, 240)),
    ])


def main_button():
    (x, y), (w, h) = MAIN
    mid = h / 2
    return node("main", "button", (x, y), (w, h), [
        node("tickets", "node", (187.09, mid), children=[
            sprite("Ticket", "shell/shell_ticket.png", (-32, 0), (40, 40)),
            text("Text", (14, 0), 30),
        ]),
        node("price", "node", (262, mid), children=[
            sprite("Coin", "shell/shell_coin.png", (-50, 0), (36, 36)),
            text("Text", (12, 0), 28),
        ]),
        # The start label reads above the button: its faces hold the ticket count and price.
        text("start_label", (w / 2, h + 30), 26),
        text("collect_label", (w / 2, mid), 30),
        text("collect_disabled", (w / 2, mid), 30),
    ])


def layout():
    children = [
        # The background the layer's dim is put in.
        node("Panel", "node", (640, 360), (1280, 720)),
        node("Root", "node", (640, 360), children=[
            node("InnerPanel", "node", (-640, -360), children=[
                sprite("Board", "shell/shell_board.png", (640, 360), (1250, 700), z=-1),
            ]),
        ]),
    ]
    children += tower()
    children += [
        sprite("title_image", "shell/shell_title_en.png", (GAME[0], 650), (420, 80)),
        text("title", (GAME[0], 650), 40),
        start_panel(),
        game_panel(),
        main_button(),
        node("close", "button", (1205, 650), (80, 80)),
    ]
    return {
        "name": "ShellEventRoot",
        "size": [1280, 720],
        "children": children,
        # The layer's frames: opening 0..75, the ghost 50..115, the top 130..209, closing 520..535.
        "timeline": open_close_timeline(535, (0, 75), (520, 535), "Root",
                                        [[0, 0.9, 0.9], [20, 1, 1], [520, 1, 1], [535, 0.9, 0.9]]),
    }


def reward_icon():
    # One face per kind (Node1..Node13) and the ghost (Node14); the layer keeps one.
    faces = [node("Node%d" % (k + 1), "node", (0, 0), children=[
        sprite("Picture", "shell/shell_reward_%d.png" % k, (0, 0), (80, 80)),
        text("Text", (0, -50), 24),
    ]) for k in range(KINDS + 1)]
    return {"name": "ShellRewardIconRoot", "children": faces}


def main():
    write(os.path.join(OUT_DIR, "shell_event.json"), layout())
    write(os.path.join(OUT_DIR, "shell_reward_icon.json"), reward_icon())


if __name__ == "__main__":
    main()
