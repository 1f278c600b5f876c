#!/usr/bin/env python3
"""Writes the runner's layouts under data/layouts/runner/: the game layout, the countdown, the
background and the 20 level layouts. Levels grow busier with their index; level 20 holds every
object kind. Run from the repository root: python3 tools/runner_levels/make_runner_layouts.py"""

import json
import os

OUT = "data/layouts/runner"
GROUND_Y = 90  # the top edge of every ground


def node(name, pos, children=None, size=None, ext=None, kind=None, frame=None):
    n = {"name": name, "position": list(pos)}
    if kind:
        n["type"] = kind
    if frame:
        n["frame"] = frame
    if size:
        n["size"] = list(size)
    if ext:
        n["ComExtensionData"] = ext
    if children:
        n["children"] = children
    return n


def holder(w, h):
    return node("SizeHolder", (0, 0), size=(w, h))


def write(name, root):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(root, f, indent=1)
        f.write("\n")


def game_layout():
    monkey = node("MonkeyNode", (513, 96), [
        node("BodyPicture", (0, 56), kind="sprite", frame="images/Game/img_monkey.png"),
        node("ShieldHolder", (0, 56)),
        node("MagnetField", (0, 56)),
    ])
    write("run_game", {
        "name": "RunGameRoot",
        "children": [
            node("BackgroundHolder", (0, 0)),
            node("WorldHolder", (0, 0)),
            monkey,
            node("TriggerNode", (1150, 360), size=(60, 720)),
        ],
    })


def simple(name, root, duration):
    write(name, {"name": root, "timeline": {"duration": duration}})


def background():
    # Each tile is as wide as the step the background wraps by and as high as the screen, so it
    # covers the screen while its picture is missing too.
    def tiles(group, picture):
        return node(group, (0, 0), [
            node("tile_1", (0, 360), kind="sprite", frame=picture, size=(2610, 720)),
            node("tile_2", (2610, 360), kind="sprite", frame=picture, size=(2610, 720)),
        ])
    write("run_background", {"name": "RunBackgroundRoot", "children": [
        tiles("BackTiles", "images/Game/img_back_far.png"),
        tiles("FrontTiles", "images/Game/img_back_near.png"),
    ]})


# Every kind: (group, marker, make(x) -> node)
def kinds():
    y = GROUND_Y
    return {
        "banana": ("Bananas", lambda i, x: node("NodeBanana%d" % i, (x, y + 120))),
        "row": ("5Bananas", lambda i, x: node("NodeRunBananaRow%d" % i, (x, y + 200))),
        "mushroom": ("Mushrooms", lambda i, x: node("NodeRunMushroom%d" % i, (x, y))),
        "barrel": ("Barrels", lambda i, x: node("NodeRunBarrel%d" % i, (x, y + 50), [holder(88, 100)])),
        "box": ("Boxes", lambda i, x: node("NodeRunBox%d" % i, (x, y + 48), [holder(95, 96)])),
        "shield": ("Shields", lambda i, x: node("NodeRunShield%d" % i, (x, y + 160), [holder(70, 70)])),
        "magnet": ("Magnets", lambda i, x: node("NodeRunMagnet%d" % i, (x, y + 160), [holder(70, 70)])),
        "bird": ("Rides", lambda i, x: node("NodeRunBirdRide%d" % i, (x, y + 260), [holder(90, 70)])),
        "pendulum": ("Pendulums", lambda i, x: node("NodeRunPendulum%d" % i, (x, y + 520), [
            node("PendulumArm", (0, 0), [
                node("SizeHolder", (0, -220), size=(60, 60)),
                node("PendulumPictureA", (0, -110), kind="sprite", frame="images/Game/img_rope.png"),
                node("PendulumPictureB", (0, -220), kind="sprite", frame="images/Game/img_grip.png"),
            ])])),
        "stump": ("TreeStumps", lambda i, x: node("NodeRunTreeStump%d" % i, (x, y + 45), [holder(140, 90)])),
        "stone": ("StaticStones", lambda i, x: node("NodeRunStaticStone%d" % i, (x, y + 60), [holder(120, 80)])),
        "column": ("WaterColumns", lambda i, x: node("NodeWaterColumn%d" % i, (x, y - 40), [holder(100, 60)])),
        "rolling": ("RollingStones", lambda i, x: node("NodeRunRollingStone%d" % i, (x, y + 480), [holder(110, 110)])),
        "fish": ("Fishes", lambda i, x: node("NodeRunFish%d" % i, (x, y - 120), [holder(80, 80)])),
        "turtle": ("Turtles", lambda i, x: node("NodeRunTurtle%d" % i, (x, y - 40), [holder(160, 80)])),
        "woman": ("Women", lambda i, x: node("NodeRunWoman%d" % i, (x, y + 2), [holder(90, 160)], ext="len*150")),
        "dino": ("Dinos", lambda i, x: node("NodeRunDino%d" % i, (x, y + 2), [holder(150, 120)])),
        "snake": ("Snakes", lambda i, x: node("NodeRunSnake%d" % i, (x, y + 2), [holder(120, 40)], ext="len*100*left*1")),
        "sky": ("SkyGrounds", lambda i, x: node("NodeSkyGround%d_%d" % (3 + i % 3, i), (x, y + 250))),
        "skyx": ("SkyGrounds", lambda i, x: node("NodeSkyGroundX%d" % i, (x, y + 330), ext="len*8")),
        "peel": ("Slippys", lambda i, x: node("NodeSlippy%d_%d" % (i % 2, i), (x, y + 1))),
        "bridge": ("DropBridges", lambda i, x: node("NodeRunDropBridge%d" % i, (x, y), ext="len*8")),
    }


ORDER = ["banana", "stone", "box", "row", "mushroom", "barrel", "shield", "stump", "woman", "sky", "peel",
         "magnet", "snake", "dino", "bird", "bridge", "pendulum", "column", "rolling", "fish", "turtle", "skyx"]


def level(index):
    table = kinds()
    groups = {}
    # Ground: one long stretch to the finish, built from counted pieces and one ending at "end".
    length = 6000 + 400 * index
    grounds = [node("NodeGround6_start", (0, GROUND_Y))]
    x = 6 * 547 + 277
    grounds.append(node("NodeGroundX_end", (x, GROUND_Y), ext="len*0*end*%d" % (length + 1200)))
    groups["Grounds"] = grounds
    used = ORDER[: min(len(ORDER), 2 + index)] if index < 20 else ORDER
    spacing = (length - 1600) / max(1, len(used))
    for i, kind in enumerate(used):
        group, make = table[kind]
        groups.setdefault(group, []).append(make(i, 1500 + spacing * i))
    children = [node(name, (0, 0), items) for name, items in groups.items()]
    children.append(node("WaterStrip", (length - 300, GROUND_Y - 10), ext="len*3"))
    children.append(node("FinishMarker", (length, GROUND_Y)))
    write("run_level_" + "abcdefghijklmnopqrst"[index - 1], {"name": "RunLevelRoot", "children": children})


def main():
    os.makedirs(OUT, exist_ok=True)
    game_layout()
    background()
    simple("run_countdown", "RunCountdownRoot", 240)
    simple("run_monkey", "RunMonkeyRoot", 90)
    for i in range(1, 21):
        level(i)


if __name__ == "__main__":
    main()
