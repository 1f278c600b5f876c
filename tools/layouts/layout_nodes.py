"""The node builders and the file writer the layout scripts share.

A layout is our JSON node tree: each node a dict of its type, name and position, then what it
carries, then its children. The scripts import this module from their own folder (run them from
the repository root as their headers say: python3 tools/layouts/<script>.py).
"""

import json
import os


def entry(kind, name, position, fields, children=None):
    """A node as its file holds it: its type, name and position, its fields in order, its children."""
    n = {"type": kind, "name": name, "position": position, **fields}
    if children:
        n["children"] = children
    return n


def node(name, kind="node", pos=(0, 0), size=None, children=None, anchor=None, **extra):
    # A node with a size stands on its middle unless an anchor is given; a container carries no size,
    # so its children are placed from its position.
    fields = {}
    if size or anchor:
        fields["anchor"] = list(anchor or (0.5, 0.5))
    if size:
        fields["size"] = list(size)
    return entry(kind, name, [round(pos[0], 2), round(pos[1], 2)], {**fields, **extra}, children)


def text(name, pos=(0, 0), size=24, value="", **extra):
    # Centred on its position.
    return node(name, "text", pos, anchor=(0.5, 0.5), text=value, fontSize=size, **extra)


def sprite(name, frame, pos=(0, 0), size=None, children=None, **extra):
    return node(name, "sprite", pos, size, children, frame=frame, **extra)


def open_close_timeline(duration, opening, closing, scaled, keys):
    """A popup's timeline: its "open" and "close" frame ranges and the scale keys of one node."""
    return {
        "duration": duration,
        "animations": [{"name": "open", "from": opening[0], "to": opening[1]},
                       {"name": "close", "from": closing[0], "to": closing[1]}],
        "tracks": [{"node": scaled, "property": "scale", "keys": keys}],
    }


def write(path, doc):
    """Writes one layout file (one space of indent, a newline at the end), making its folder."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
