#!/usr/bin/env python3
"""Writes the entry screens the two ticket mini-games share (src/core/LayerMiniGamePath): the magic
pair's under data/layouts/minigames/ and the monkey run's lobby under data/layouts/runner/, each with
the timelines of a path's level and chest. A screen is a panel over the dim the code lays under
"Panel": the name, title, countdown, help and close above; the path of 8 level stands and 4 chests
across the middle; the tickets, shop, play button and its cost below. Run from the repository root:
python3 tools/layouts/mini_game_path.py"""

import os

from layout_nodes import node, write
from magic_pair import button, text

# The path: the magic pair's progress bar spans BAR_X0..BAR_X0 + BAR_WIDTH, and each level's stand
# and each chest stands where the bar's percent reaches it (levels 1..8 and the chests after levels
# 2, 4, 6, 8), so the bar fills from one stand to the next. The monkey run's marker walks the same
# path from stand to chest to stand.
BAR_X0, BAR_WIDTH, PATH_Y = 140, 1000, 400
LEVEL_PERCENT = (5, 13, 30, 38, 55, 64, 80, 89)
CHEST_PERCENT = (22, 48, 73, 100)
CHEST_Y = 470

SCREENS = [
    # folder, file stem, root name, the pictures' name prefix, title lines, the path's own node (the
    # magic pair's bar, or the monkey run's marker holding the monkey), a label line under the path
    {"folder": "minigames", "stem": "magic_pair", "root": "MagicPairEventRoot", "art": "magic_pair/pair",
     "title_lines": 2, "bar": True, "label": True},
    {"folder": "runner", "stem": "monkey_run", "root": "MonkeyRunEventRoot", "art": "monkey_run/run",
     "title_lines": 3, "bar": False, "label": False},
]


def path_x(percent):
    return BAR_X0 + BAR_WIDTH * percent / 100


def save(folder, name, doc):
    write(os.path.join("data/layouts", folder, name + ".json"), doc)


def screen(s):
    pic = s["art"]
    levels = [
        node("Level%d" % (i + 1), "node", (path_x(p), PATH_Y), children=[
            node("Stand", "sprite", (0, 0), (60, 60), frame=pic + "_level.png"),
            dict(text("Number", (0, 0), 26), text=str(i + 1)),
            # Shown from frame 40 of the level's timeline: the level is completed.
            node("Done", "sprite", (20, -20), (30, 30), frame=pic + "_level_done.png", visible=False),
        ])
        for i, p in enumerate(LEVEL_PERCENT)
    ]
    chests = [
        node("Chest%d" % (j + 1), "node", (path_x(p), CHEST_Y), children=[
            node("Closed", "sprite", (0, 0), (76, 76), frame=pic + "_chest.png"),
            node("Open", "sprite", (0, 0), (76, 76), frame=pic + "_chest_open.png", visible=False),
        ])
        for j, p in enumerate(CHEST_PERCENT)
    ]
    # The marker stands on the current level's stand (the code places it); the monkey it holds is
    # drawn over the stands.
    marker = [] if s["bar"] else [node("Marker", "node", (path_x(LEVEL_PERCENT[0]), PATH_Y))]
    track = node("PathTrack", "sprite", (640, PATH_Y), (BAR_WIDTH + 10, 34), frame=pic + "_bar_back.png")
    bar = [node("bar", "progressbar", (640, PATH_Y), (BAR_WIDTH, 24), frame=pic + "_bar.png")] if s["bar"] else []
    # A title on three lines stands lower, clear of the name above it.
    title_y = 575 if s["title_lines"] <= 2 else 565
    play = button("Play", (640, 150), (260, 96), None if s["bar"] else [text("Text", (130, 48), 30)], pic + "_play.png")
    children = [
        # The background node the code lays its dim under (at 1.2 times this size).
        node("Panel", "node", (640, 360), (1280, 720)),
        node("Root", "node", (640, 360), children=[
            node("InnerPanel", "node", (0, 0), children=[
                node("PanelPicture", "sprite", (0, 0), (1180, 660), frame=pic + "_event_panel.png"),
            ]),
        ]),
        # The top row: help, the title picture of the language, the event's name, the countdown on
        # its plate and the close button.
        button("Help", (120, 640), (72, 72), None, pic + "_help.png"),
        node("LangPicture", "sprite", (300, 640), (200, 90), frame=pic + "_logo_en.png"),
        node("LangText", "sprite", (300, 640), (200, 90), frame=pic + "_logo.png"),
        text("Subtitle", (640, 640), 40),
        node("CountdownPlate", "sprite", (960, 640), (200, 50), frame=pic + "_clock.png"),
        text("Countdown", (975, 640), 26),
        button("Close", (1180, 640), (80, 80), None, pic + "_close.png"),
        text("Title", (640, title_y), 26),
        # The path: its track (the bar over it) under the level stands, the chests above it.
        track,
    ] + bar + [
        node("Path", "node", (0, 0), children=levels + chests + marker),
    ] + ([text("Label", (640, 300), 24)] if s["label"] else []) + [
        # The bottom row: the tickets with the shop, the play button with its cost and the
        # not-enough-tickets marker, the skeleton's slot.
        node("TicketPicture", "sprite", (170, 150), (60, 60), frame=pic + "_ticket.png"),
        text("Tickets", (215, 150), 34, (0, 0.5)),
        button("Shop", (350, 150), (64, 64), None, pic + "_plus.png"),
        play,
        node("NoTickets", "sprite", (755, 185), (40, 40), frame=pic + "_no_tickets.png"),
        text("Cost", (640, 75), 24),
    ] + ([node("Spine", "node", (1060, 170))] if s["bar"] else [])
    save(s["folder"], s["stem"] + ("_event" if s["bar"] else "_lobby"), {
        "name": s["root"],
        "size": [1280, 720],
        "children": children,
        "timeline": {
            "duration": 360,
            "animations": [
                {"name": "open", "from": 0, "to": 20},
                {"name": "idle", "from": 20, "to": 140},
                {"name": "leave", "from": 80, "to": 100},
                {"name": "paid", "from": 140, "to": 300},
                {"name": "close", "from": 340, "to": 360},
            ],
            "tracks": [
                {"node": "Root/InnerPanel", "property": "scale",
                 "keys": [[0, 0.9, 0.9], [20, 1, 1], [340, 1, 1], [360, 0.9, 0.9]]},
            ],
        },
    })
    # A level's stand: frame 0 open, frame 40 completed (0..40 plays when a won level comes back).
    save(s["folder"], s["stem"] + "_level", stand_timeline("PathLevelRoot", "complete", [
        {"node": "Stand", "property": "scale", "keys": [[0, 1], [20, 1.2], [40, 1]]},
        {"node": "Done", "property": "visible", "keys": [[0, 0], [40, 1]]},
    ]))
    # A chest: frame 0 closed, frame 40 opened (0..40 is the opening). The monkey run's last chest
    # has a timeline file of its own, the same opening.
    chest = stand_timeline("PathChestRoot", "open", [
        {"node": "Closed", "property": "scale", "keys": [[0, 1], [20, 1.2], [40, 1]]},
        {"node": "Closed", "property": "visible", "keys": [[0, 1], [40, 0]]},
        {"node": "Open", "property": "visible", "keys": [[0, 0], [40, 1]]},
    ])
    save(s["folder"], s["stem"] + "_chest", chest)
    if not s["bar"]:
        save(s["folder"], s["stem"] + "_chest_last", chest)


def stand_timeline(root, animation, tracks):
    """A timeline file of a stand on the path: frames 0..40, from its first look to its last."""
    return {"name": root, "timeline": {"duration": 40, "animations": [{"name": animation, "from": 0, "to": 40}],
                                       "tracks": tracks}}


def main():
    for s in SCREENS:
        screen(s)


if __name__ == "__main__":
    main()
