"""A picture of the warrior in each suit, from the front and from the play camera, to look at the
suits side by side:

    python3 content/items/gear/wardrobe.py [--assets build/release/assets] -o suits.png

`--show specials` dresses him in the first suit with each special piece in place of its own,
`--show shields` gives him each shield and `--show weapons` each weapon of the three families.
It reads the baked body and pieces, so bake first."""

import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

from kit import gltf, raster  # noqa: E402
from items.gear.catalogue import KINDS, SHIELDS, SPECIALS, SUITS, WEAPONS, family  # noqa: E402


def triangles(path, skip=()):
    with open(path, "rb") as f:
        model = gltf.Loaded(f.read())
    tris, cols, nrm = model.triangles()
    # the reader hands back the game's space; the body below is in the model's own, as built
    return tris[:, ::-1] * (1, 1, -1), cols[:, ::-1], nrm * (1, 1, -1)


def body():
    """The bare body at rest, as the game dresses it: the base pieces are taken off by the suit's."""
    from characters.hero import hero, look

    m = hero.shaded(look.body())
    return m.tris, m.colors, m.normals()


def dressed(assets, number, weapon="0101", shield="0001", special=None):
    parts = [body(), triangles(os.path.join(assets, f"FBX/Equipment/mainhand/SM_mainhand_warrior_{weapon}.glb"))]
    for kind in KINDS:
        serial = special if special and special.startswith(kind + "_") else f"{kind}_warrior_{number}"
        parts.append(triangles(os.path.join(assets, f"FBX/Equipment/{kind}/SM_{serial}.glb")))
    parts.append(triangles(os.path.join(assets, f"FBX/Equipment/offhand/SM_offhand_warrior_{shield}.glb")))
    return tuple(np.concatenate([p[i] for p in parts]) for i in range(3))


def render(mesh, yaw, distance, size):
    t, c, n = mesh
    t, n = raster.to_game_space(t, n, yaw)
    cam = raster.Camera.play((0, 0.95, 0), distance, (size, size))
    return Image.fromarray(raster.render(t, c, n, cam))


def looks(show):
    """(label, mesh maker, views) for each picture of the sheet."""
    near = ((180, 2.4), (135, 2.4), (180, 6.0))
    if show == "suits":
        return [(f"{s.number} {s.stem} (lv {s.lv})", dict(number=s.number), near) for s in SUITS]
    if show == "specials":
        return [(f"{p.serial} {p.name} (lv {p.lv})", dict(number="0001", special=p.serial), near) for p in SPECIALS]
    if show == "shields":
        side = ((135, 2.4), (90, 2.4), (180, 6.0))
        return [
            (f"{p.serial[-4:]} {p.name} (lv {p.lv})", dict(number="0001", shield=p.serial[-4:]), side) for p in SHIELDS
        ]
    return [
        (
            f"{w.serial[-4:]} {w.name} ({family(w.serial)}, lv {w.lv})",
            dict(number="0001", weapon=w.serial[-4:]),
            ((225, 2.6), (180, 6.0)),
        )
        for w in WEAPONS
    ]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default="build/release/assets")
    ap.add_argument("-o", "--output", default="suits.png")
    ap.add_argument("--size", type=int, default=200)
    ap.add_argument("--show", choices=("suits", "specials", "shields", "weapons"), default="suits")
    args = ap.parse_args()
    rows = []
    for label, how, views in looks(args.show):
        mesh = dressed(args.assets, **how)
        row = Image.new("RGB", (args.size * len(views), args.size + 18), (40, 32, 26))
        for i, (yaw, distance) in enumerate(views):
            row.paste(render(mesh, yaw, distance, args.size), (i * args.size, 0))
        ImageDraw.Draw(row).text((4, args.size + 2), label, fill=(240, 230, 200))
        rows.append(row)
    cols = 2 if len(views) > 2 else 4
    w, h = rows[0].size
    sheet = Image.new("RGB", (w * cols, h * ((len(rows) + cols - 1) // cols)), (40, 32, 26))
    for i, r in enumerate(rows):
        sheet.paste(r, ((i % cols) * w, (i // cols) * h))
    sheet.save(args.output)


if __name__ == "__main__":
    main()
