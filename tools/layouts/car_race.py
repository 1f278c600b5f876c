#!/usr/bin/env python3
"""Writes the car race screen's layout (data/layouts/ui/layout_3116.json).

The panel (Root/InnerPanel) shares the layout's 1280 x 720 space: Root stands at the middle so
that the opening and closing frames scale the board about it, and InnerPanel takes the space back
to the layout's corner. The five lanes are full-width tracks one above the other, the player's on
top: lane i's middle line is at y = 405 - 73 i, where the race screen puts a badge's tooltip
(y = 551 - 73 x tag, tag i + 2). A lane's origin is the left of its track's start: the code sets a
car's x to 131 at the start and 666 at the finish and its y to 5, so a car stands on its bottom
edge in the lane, and the finish line is where the front of a car at x 666 reaches. The name
plate stands left of the start, the place badge right of the finish, and a finished car's reward
panel where the car would stand. Run from the repository root: python3 tools/layouts/car_race.py
"""

import os

from layout_nodes import node, open_close_timeline, sprite, text, write

OUT = os.path.join("data", "layouts", "ui", "layout_3116.json")

BOARD = ((640, 360), (980, 720))
LANE_X = 295
LANE_PITCH = 73
# Lane 0's origin; its middle line is LANE_H / 2 higher, at 405.
LANE_Y0 = 372
LANE_H = 66
TRACK = (-80, 770)
CAR = (72, 48)
CAR_START = 131
CAR_Y = 5
FINISH_X = 706
BADGE_X = 740
BADGE = 44
PLATE = (-5, (136, 56))
# A tooltip grows out of its badge into a bubble above it, over the end of the lane above, right
# of where a car's position text can stand (a car short of the finish stands at x 630 or less).
TOOLTIP = (176, 44)
TOOLTIP_RISE = 48


def lane(i):
    mid = LANE_H / 2
    you = i == 0
    track_w = TRACK[1] - TRACK[0]
    plate_x, plate = PLATE
    reward = node("RewardHolder", "node", (CAR_START + 15 * 35.666668, mid), visible=False, children=[
        # The finished car's picture with its place badge; a scroll view of one item.
        node("List", "scrollpanel", (-CAR[0] / 2, -30), (CAR[0], 60), anchor=(0, 0), innerSize=[CAR[0], 60],
             scrollBar=False, children=[
                 node("panel_294", "image", (CAR[0] / 2, 30), (56, 56),
                      frame="car_race/race_finisher.png", children=[
                          node("badge_3129", "image", (52, 52), (28, 28)),
                      ]),
             ]),
        # The three places' groups, which the place timelines play on.
        node("node_3162"),
        node("node_3163"),
        node("node_3164"),
    ])
    children = [
        sprite("Track", "car_race/race_lane_you.png" if you else "car_race/race_lane.png",
               (TRACK[0] + track_w / 2, mid), (track_w, LANE_H), z=-1),
        sprite("StartLine", "car_race/race_start_line.png", (CAR_START - CAR[0] / 2 - 4, mid), (4, LANE_H)),
        sprite("FinishLine", "car_race/race_finish_line.png", (FINISH_X, mid), (8, LANE_H)),
        node("holder_3127", "image", (plate_x, mid), plate, frame="car_race/race_name_plate.png", children=[
            text("text_1815", (plate[0] / 2, plate[1] / 2), 22),
        ]),
        node("badge_3129", "image", (BADGE_X, mid), (BADGE, BADGE), children=[
            node("button_3130", "button", (BADGE / 2, BADGE / 2), (BADGE, BADGE)),
        ]),
        sprite("node_3131", "car_race/race_car_you.png" if you else "car_race/race_car_%d.png" % i,
               (CAR_START, CAR_Y), CAR, anchor=(0.5, 0), children=[
                   node("panel_294", "node", (CAR[0] / 2, CAR[1] / 2), children=[text("Text", (0, 0), 22)]),
               ]),
        reward,
    ]
    return node("Slot_%d" % i, "node", (LANE_X, LANE_Y0 - LANE_PITCH * i), children=children)


def tooltip(j):
    # Its y is set by the badge that shows it.
    return node("timeline_750_%d" % j, "node", (LANE_X + BADGE_X, 0), visible=False, children=[
        sprite("Bubble", "car_race/race_tooltip.png", (0, TOOLTIP_RISE), TOOLTIP),
        text("Desc", (0, TOOLTIP_RISE), 20),
    ])


def countdown():
    # The countdown's clock group: a dial with two hands left of the time.
    dial = sprite("node_1587", "car_race/race_clock.png", (-78, 0), (36, 36), children=[
        sprite("hand_1588", "car_race/race_clock_hand.png", (18, 18), (4, 14), anchor=(0.5, 0)),
        sprite("hand_1589", "car_race/race_clock_hand.png", (18, 18), (4, 10), anchor=(0.5, 0)),
    ])
    return node("node_265", "node", (640, 500), children=[
        node("text_3112", "node", (0, 0), children=[dial, text("Text", (8, 0), 26)]),
    ])


def panel():
    play = node("panel_2774", "button", (640, 42), (220, 64), [text("Text", (110, 32), 28)])
    children = [
        sprite("RaceBoard", "car_race/race_board.png", BOARD[0], BOARD[1], z=-1),
        sprite("Title", "car_race/race_title.png", (640, 662), (360, 72)),
        text("TitleText", (640, 662), 36),
        node("BtnClose", "button", (1055, 665), (72, 72)),
        text("text_1038", (640, 575), 26),
        countdown(),
    ]
    children += [lane(i) for i in range(5)]
    children += [play]
    children += [tooltip(j) for j in range(3)]
    return node("InnerPanel", "node", (-640, -360), children=children)


def layout():
    return {
        "name": "CarRaceRoot",
        "size": [1280, 720],
        "children": [
            # The background the popup's dimmer is put in.
            node("Panel", "node", (640, 360), (1280, 720)),
            node("Root", "node", (640, 360), children=[panel()]),
        ],
        "timeline": open_close_timeline(100, (0, 20), (80, 100), "Root", [
            [0, 0.6, 0.6], [14, 1.05, 1.05], [20, 1, 1], [80, 1, 1], [90, 1.05, 1.05], [100, 0, 0]]),
    }


def main():
    write(OUT, layout())


if __name__ == "__main__":
    main()
