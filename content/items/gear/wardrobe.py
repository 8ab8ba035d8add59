"""A picture of the warrior in each suit, from the front and from the play camera, to look at the
suits side by side:

    python3 content/items/gear/wardrobe.py [--assets build/release/assets] -o suits.png

It reads the baked body and pieces, so bake first."""

import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

from kit import gltf, raster  # noqa: E402
from items.gear.catalogue import KINDS, SUITS  # noqa: E402


def triangles(path, skip=()):
    with open(path, "rb") as f:
        model = gltf.Loaded(f.read())
    tris, cols, nrm = model.triangles()
    return tris, cols, nrm


def body():
    """The bare body at rest, as the game dresses it: the base pieces are taken off by the suit's."""
    from characters.hero import hero, look

    m = hero.shaded(look.body())
    return m.tris, m.colors, m.normals()


def dressed(assets, number, weapon="0101", shield="0001"):
    parts = [body(), triangles(os.path.join(assets, f"FBX/Equipment/mainhand/SM_mainhand_warrior_{weapon}.glb"))]
    for kind in KINDS:
        parts.append(triangles(os.path.join(assets, f"FBX/Equipment/{kind}/SM_{kind}_warrior_{number}.glb")))
    parts.append(triangles(os.path.join(assets, f"FBX/Equipment/offhand/SM_offhand_warrior_{shield}.glb")))
    return tuple(np.concatenate([p[i] for p in parts]) for i in range(3))


def render(mesh, yaw, distance, size):
    t, c, n = mesh
    t, n = raster.to_game_space(t, n, yaw)
    cam = raster.Camera.play((0, 0.95, 0), distance, (size, size))
    return Image.fromarray(raster.render(t, c, n, cam))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default="build/release/assets")
    ap.add_argument("-o", "--output", default="suits.png")
    ap.add_argument("--size", type=int, default=200)
    args = ap.parse_args()
    rows = []
    for suit in SUITS:
        mesh = dressed(args.assets, suit.number)
        row = Image.new("RGB", (args.size * 3, args.size + 18), (40, 32, 26))
        for i, (yaw, distance) in enumerate(((180, 2.4), (135, 2.4), (180, 6.0))):
            row.paste(render(mesh, yaw, distance, args.size), (i * args.size, 0))
        ImageDraw.Draw(row).text((4, args.size + 2), f"{suit.number} {suit.stem} (lv {suit.lv})", fill=(240, 230, 200))
        rows.append(row)
    cols = 2
    w, h = rows[0].size
    sheet = Image.new("RGB", (w * cols, h * ((len(rows) + cols - 1) // cols)), (40, 32, 26))
    for i, r in enumerate(rows):
        sheet.paste(r, ((i % cols) * w, (i // cols) * h))
    sheet.save(args.output)


if __name__ == "__main__":
    main()
