"""The battle's map. The model numbers are those of scripts/Battle/Scenery.lua."""
import json

# North is up. Capitals stand on the high ground.
PLAN = """
        ..t...        ..t..t..
     t.......t..t...t.........t.
   ..t..HGGGGGT.........~~~....t..
  t....GGGSSSGGG..r....~~~~~......t
  ....TGGGSSSGGH.......~~~~~~..h....
 t....GGGGSSSGGG...t....~~~~...,..t.
 ..r..GGTGGSSGGG..........r....,....
 .....GGGGGSSGGT..h..,,,,,,,,,,,..r.
 t........l^^l....,..,....l.........
  ..t......,,.....,..,......GGGTG..t
  .........,,,,,,,,,,,..t..GGGGGGH..
 ..~~~..t.....,.......,....TGSSSGG..
 .~~~~~....r..,..t....,....GGSSSGG.t
t.~~~~~.......,.....h.,....GGGSSGT..
...~~~...h...l,.......,......l^^l...
.r.......,,,,,,,,,,,,,,,,,,,,,,,..r.
..t......,....,,,,,l.......t........
 ........,..t.,,,,,....~~~......t..
 t..h,,,,,....,,,,,..r~~~~~........
  .......l......,......~~~...h..t.
  ..t.......r...,..t.........,...
    ...t........,,,,,,,,,,,,,,.t
      ....t..........l....t...
         ...t..r..t.....t..
"""

GRASS, PATH, WATER, STONE, RAMP, MEADOW = 1, 2, 3, 4, 5, 6
TREE, HOUSE, ROCK, LANTERN = 1, 2, 3, 4
SLOPE, UNWALKABLE = 100, 101
SOUTH = 4


def built(model, ground=GRASS):
    return {"model": ground, "build": {"height": 2, "type": [1], "model": model}}


LEGEND = {
    ".": {"model": GRASS},
    ",": {"model": PATH},
    "~": {"model": WATER, "type": [UNWALKABLE]},
    "t": built(TREE),
    "h": built(HOUSE),
    "r": built(ROCK),
    "l": built(LANTERN),
    "^": {"z": 1, "model": RAMP, "type": [SLOPE], "header": SOUTH},
    "G": {"z": 1, "model": MEADOW},
    "S": {"z": 1, "model": STONE},
    "T": {"z": 1, **built(TREE, MEADOW)},
    "H": {"z": 1, **built(HOUSE, MEADOW)},
}


def files():
    rows = PLAN.strip("\n").split("\n")[::-1]
    # An empty cell all round, since the edge that stops a walker must lie inside the grid.
    width, length = max(map(len, rows)) + 2, len(rows) + 2
    lines = [
        ",".join(json.dumps({"x": x, "y": y, **LEGEND[sign]}, separators=",:")
                 for x, sign in enumerate(row, 1) if sign != " ")
        for y, row in enumerate(rows, 1)
    ]
    yield "bundles/Scenes/Config/MapData/MapData_1.template.json", (
        "// Made by tools/sample-art/island.py.\n"
        '{"components": [{"type": "MapData", "mapId": 1, "cellSize": 1, '
        f'"cellWidthNum": {width}, "cellLengthNum": {length}, "mapCellList": [\n'
        + ",\n".join(lines) + "]}]}\n")
