"""The shapes that the engine does not have built in, with flat faces."""
import json
from math import cos, sin, tau


def mesh(faces):
    """Each face lists its corners clockwise, as seen from outside."""
    vertices, triangles = [], []
    for face in faces:
        first = len(vertices)
        vertices += [[round(value, 3) for value in corner] for corner in face]
        for i in range(1, len(face) - 1):
            triangles += [first, first + i, first + i + 1]
    fields = {"vertices": vertices, "triangles": triangles}
    return "// Made by tools/sample-art/meshes.py.\n" + json.dumps(fields, separators=",:") + "\n"


def cone(sides):
    """One unit wide and high, standing on the origin."""
    rim = [(cos(tau * i / sides) / 2, 0, sin(tau * i / sides) / 2) for i in range(sides)]
    return mesh([(rim[i - 1], (0, 1, 0), rim[i]) for i in range(sides)] + [rim])


def wedge():
    """Half of the unit cube, low toward +z, which is where a cell's side points."""
    left = [(-0.5, -0.5, 0.5), (-0.5, 0.5, -0.5), (-0.5, -0.5, -0.5)]
    right = [(0.5, y, z) for _, y, z in left]
    return mesh([(left[0], right[0], right[1], left[1]), left, right[::-1]])


def files():
    yield "bundles/Shapes/Cone.mesh.json", cone(9)
    yield "bundles/Shapes/Pyramid.mesh.json", cone(4)
    yield "bundles/Shapes/Wedge.mesh.json", wedge()
