"""A very small painter. A shape is a function from a point to its distance from the shape's edge,
negative inside. Points count pixels from the middle of the picture, and y points up."""
import struct
import zlib
from math import hypot


def disc(cx, cy, radius):
    return lambda x, y: hypot(x - cx, y - cy) - radius


def box(half_width, half_height, radius):
    def distance(x, y):
        dx, dy = abs(x) - half_width + radius, abs(y) - half_height + radius
        return hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
    return distance


def stroke(points, radius):
    def to_segment(x, y, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        along = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
        return hypot(x - ax - along * dx, y - ay - along * dy)
    return lambda x, y: min(to_segment(x, y, *a, *b) for a, b in zip(points, points[1:])) - radius


def polygon(points, rounding):
    closed = points + points[:1]
    edge = stroke(closed, 0)

    def distance(x, y):
        crossings = sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                        for (ax, ay), (bx, by) in zip(closed, closed[1:]))
        return edge(x, y) * (-1 if crossings % 2 else 1) - rounding
    return distance


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def outline(shape, radius):
    return lambda x, y: abs(shape(x, y)) - radius


def scaled(shape, across, up):
    return lambda x, y: shape(x / across, y / up) * min(across, up)


def everywhere(x, y):
    return -1


def clamp(value):
    return min(max(value, 0), 1)


def rgba(code, alpha=1):
    return [byte / 255 for byte in bytes.fromhex(code)] + [alpha]


def mix(a, b, share):
    return [p + (q - p) * clamp(share) for p, q in zip(a, b)]


def paint(width, height, *layers):
    """Rows of pixels from the top. A layer is a shape and a colour, or a function for one."""
    def pixel(x, y):
        color, alpha = None, 0
        for shape, fill in layers:
            *over, opacity = fill(x, y) if callable(fill) else fill
            opacity *= clamp(0.5 - shape(x, y))
            alpha += opacity * (1 - alpha)
            color = mix(color or over, over, opacity / alpha if alpha else 0)
        return bytes(round(255 * value) for value in (*color, alpha))
    return [[pixel(column + 0.5 - width / 2, height / 2 - row - 0.5) for column in range(width)]
            for row in range(height)]


def png(rows):
    def chunk(kind, body):
        checksum = struct.pack(">I", zlib.crc32(kind + body))
        return struct.pack(">I", len(body)) + kind + body + checksum
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + b"".join(row) for row in rows), 9)
    chunks = chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks
