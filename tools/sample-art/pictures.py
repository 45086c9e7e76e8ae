"""The interface's sprite sheet with its atlas, and the textures."""
import json
from math import cos, hypot, pi, sin, tau

from drawing import (box, clamp, disc, everywhere, mix, outline, paint, png, polygon, rgba, scaled,
                     stroke, union)

WHITE, GOLD, BROWN = rgba("ffffff"), rgba("ffd25e"), rgba("5a3410")
BORDERS = {"round": 15, "pill": 7}

# The corners that each digit's line passes, as on a telephone's keys.
DIGITS = ["13971", "28", "136479", "1365697", "14639",
          "314697", "317964", "138", "4139746", "641397"]


def star(radius):
    reach = [radius, radius * 0.48] * 5
    corners = [(r * sin(tau * i / 10), r * cos(tau * i / 10) - 2) for i, r in enumerate(reach)]
    return polygon(corners, 3)


def heart():
    return union(disc(-12, 9, 15), disc(12, 9, 15), polygon([(-20, 1), (20, 1), (0, -21)], 4))


def shaded(top, bottom, height):
    return lambda x, y: mix(rgba(top), rgba(bottom), 0.5 - y / height)


def digit(keys):
    line = [((int(key) - 1) % 3 * 7 - 7, 13 - (int(key) - 1) // 3 * 13) for key in keys]
    return paint(28, 40, (stroke(line, 6), BROWN),
                 (stroke(line, 3.5), shaded("fff3b0", "ffa52e", 30)))


def coin(width):
    layers = [(disc(0, 0, 22), rgba("e09a26")), (disc(0, 0, 17), GOLD), (star(9), rgba("e09a26"))]
    return paint(48, 48, *[(scaled(shape, width, 1), color) for shape, color in layers])


def face(winking):
    mouth = stroke([(8 * cos(pi * i / 6), -3 - 6 * sin(pi * i / 6)) for i in range(7)], 1.3)
    right_eye = stroke([(3, 4), (8, 4)], 1.2) if winking else disc(5, 4, 2.2)
    return paint(32, 32, (disc(0, 0, 15), GOLD), (union(mouth, disc(-5, 4, 2.2), right_eye), BROWN))


def sprites():
    gem = [(-24, 8), (-13, 22), (13, 22), (24, 8), (0, -24)]
    drop = union(disc(0, -8, 19), polygon([(-13, 2), (13, 2), (0, 25)], 3))
    red = shaded("ff8a9b", "e63b5f", 50)
    return {
        "disc": paint(128, 128, (disc(0, 0, 63), WHITE)),
        "ring": paint(128, 128, (outline(disc(0, 0, 61), 2), WHITE)),
        "star": paint(64, 64, (star(28), shaded("fff0a0", "ffa52e", 56))),
        "heart": paint(64, 64, (heart(), red)),
        "gem": paint(64, 64, (polygon(gem, 3), shaded("8ff5e6", "1fa9b8", 50)),
                     (polygon([(-9, 8), (9, 8), (0, -20)], 0), rgba("ffffff", 0.4))),
        "drop": paint(64, 64, (drop, shaded("a9c8ff", "5a6cf0", 50)),
                      (disc(-7, -7, 4), rgba("ffffff", 0.6))),
        **{f"coin{i + 1}": coin(max(abs(cos(pi * i / 6)), 0.15)) for i in range(6)},
        **{f"digit{i}": digit(keys) for i, keys in enumerate(DIGITS)},
        "round": paint(32, 32, (box(16, 16, 14), WHITE)),
        "pill": paint(16, 16, (box(8, 8, 7), WHITE)),
        "dot": paint(32, 32, (disc(0, 0, 15), WHITE)),
        "check": paint(32, 32, (stroke([(-9, 0), (-3, -7), (9, 8)], 2.5), WHITE)),
        "arrow": paint(32, 32, (stroke([(-7, 3), (0, -4), (7, 3)], 2.2), WHITE)),
        "smile1": face(False),
        "smile2": face(True),
        "love1": paint(32, 32, (scaled(heart(), 0.55, 0.55), red)),
        "love2": paint(32, 32, (scaled(heart(), 0.44, 0.44), red)),
    }


def sheet_and_atlas(width=512, height=288, gap=4):
    sheet = [[b"\xff\xff\xff\0"] * width for _ in range(height)]
    entries = []
    left = top = bottom = gap
    for name, rows in sprites().items():
        across, down = len(rows[0]), len(rows)
        if left + across + gap > width:
            left, top = gap, bottom + gap
        for i, row in enumerate(rows):
            sheet[top + i][left:left + across] = row
        entry = {"name": name, "texture": "UI/Common/kit.png",
                 "rect": [left, height - top - down, across, down]}
        if name in BORDERS:
            entry["border"] = [BORDERS[name]] * 4
        entries.append("  " + json.dumps(entry))
        left, bottom = left + across + gap, max(bottom, top + down)
    return png(sheet), (
        "// Made by tools/sample-art/pictures.py.\n"
        '{"components": [{"type": "CAtlas", "mainTexture": "UI/Common/kit.png", "spriteList": [\n'
        + ",\n".join(entries) + "]}]}\n")


def dusk(width, height):
    """Hills under a moon, drawn for 960 by 540."""
    def sky(x, y):
        night = mix(rgba("433a85"), rgba("12163a"), y / height * 2)
        return mix(rgba("c9668a"), night, y / height * 3 + 0.8)

    def hill(level, swing, phase):
        return lambda x, y: 0.9 * (
            y - level - swing * (sin(x / 95 + phase) + 0.4 * sin(x / 41 - phase)))

    stars = union(*[disc(i * 397 % 960 - 480, i * i * 53 % 250 + 20, 0.5 + i % 3 / 4)
                    for i in range(60)])
    layers = [(stars, rgba("ffffff", 0.8)), (disc(-225, 125, 26), rgba("ffeec2")),
              (hill(-70, 24, 1), rgba("4a3a80")), (hill(-120, 18, 3), rgba("312b66")),
              (hill(-175, 10, 5), rgba("1d1d4a"))]
    size = width / 960
    return paint(width, height, (everywhere, sky),
                 *[(scaled(shape, size, size), color) for shape, color in layers])


def files():
    sheet, atlas = sheet_and_atlas()
    yield "bundles/UI/Common/kit.png", sheet
    yield "bundles/UI/Common/Prefabs/Kit.template.json", atlas
    yield "bundles/UI/Textures/dusk.png", png(dusk(960, 540))
    yield "bundles/Effect/glow.png", png(paint(
        64, 64, (everywhere, lambda x, y: rgba("ffffff", clamp(1 - hypot(x, y) / 31) ** 1.5))))
    yield "bundles/Effect/area.png", png(paint(
        256, 256,
        (disc(0, 0, 125), lambda x, y: rgba("ffffff", 0.08 + 0.3 * (hypot(x, y) / 125) ** 6)),
        (outline(disc(0, 0, 125), 1.5), WHITE)))
    yield "bundles/Scenes/tile.png", png(paint(
        64, 64, (everywhere, rgba("e4e4e4")), (box(31, 31, 7), WHITE),
        *[(disc(i * 23 % 50 - 25, i * i * 17 % 50 - 25, 1.6), rgba("ebebeb")) for i in range(7)]))
