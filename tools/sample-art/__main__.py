"""Remakes the generated files of sample/: python3 -B tools/sample-art

They are kept in the repository, so only someone who changes them needs this, and oggenc.
"""
from pathlib import Path

import island
import meshes
import pictures
import sounds

sample = Path(__file__).resolve().parents[2] / "sample"
for maker in (island, meshes, pictures, sounds):
    for name, data in maker.files():
        path = sample / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data.encode() if isinstance(data, str) else data)
