"""Renders baked models from the play camera, and clips as strips of frames, into one PNG.

    contact_sheet.py MODEL.glb [--clip NAME ...] [--frames 8] [--ground GROUND.glb] -o sheet.png

Each row is one clip (or the rest pose): frames evenly spread over the clip, with the frames that
carry events marked by a red bar and labelled underneath. A character faces the camera, as the hero
does in play; an unrigged prop, written as built, shows its front at --yaw 180.
"""

import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import gltf, raster  # noqa: E402

FONT = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf"


def frame(model, clip, t, size, distance, yaw, ground=None, target_y=0.9):
    tris, cols, nrm = model.triangles(clip, t)
    tris, nrm = raster.to_game_space(tris, nrm, yaw)
    if ground is not None:
        gt, gc, gn = ground
        tris, cols, nrm = (
            np.concatenate([tris, gt]),
            np.concatenate([cols, gc]),
            np.concatenate([nrm, gn]),
        )
    cam = raster.Camera.play((0, target_y, 0), distance, size)
    return raster.render(tris, cols, nrm, cam)


def load(path):
    with open(path, "rb") as f:
        return gltf.Loaded(f.read())


def scenery(placed):
    """Static models placed as (path, x, z, yaw), gathered in game space."""
    parts = []
    for path, x, z, yaw in placed:
        t, c, n = load(path).triangles()
        t, n = raster.to_game_space(t, n, yaw, (x, 0, z))
        parts.append((t, c, n))
    if not parts:
        return None
    return tuple(np.concatenate([p[i] for p in parts]) for i in range(3))


def sheet(path, clips, frames, size, distance, yaw, placed=()):
    model = load(path)
    ground = scenery(placed)
    rows = []
    for clip in clips or [None]:
        if clip is None:
            times = [0.0]
            events = []
        else:
            if clip not in model.clips:
                raise SystemExit(f"{path} has no clip {clip}; it has {', '.join(model.clips)}")
            length = model.clip_length(clip)
            times = list(np.linspace(0, length, frames))
            events = model.clips[clip].get("extras", {}).get("events", [])
            for e in events:  # show the exact frame of each event too
                times.append(e["time"])
            times = sorted(set(round(t, 4) for t in times))
        pics = []
        for t in times:
            img = Image.fromarray(frame(model, clip, t, (size, size), distance, yaw, ground))
            d = ImageDraw.Draw(img)
            font = ImageFont.truetype(FONT, 14) if os.path.exists(FONT) else None
            label = f"{clip or 'rest'} {t:.2f}s"
            marks = [e["function"] for e in events if abs(e["time"] - t) < 1e-3]
            if marks:
                d.rectangle([0, 0, size - 1, 4], fill=(220, 40, 30))
                label += " " + ",".join(marks)
            d.text((4, size - 20), label, fill=(20, 20, 20), font=font)
            pics.append(img)
        rows.append(pics)
    width = max(len(r) for r in rows) * size
    out = Image.new("RGB", (width, len(rows) * size), (40, 40, 40))
    for y, r in enumerate(rows):
        for x, img in enumerate(r):
            out.paste(img, (x * size, y * size))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("model")
    ap.add_argument(
        "--clip",
        action="append",
        help="a clip to show as a strip; repeat for more, 'all' for every clip",
    )
    ap.add_argument("--frames", type=int, default=8)
    ap.add_argument("--size", type=int, default=240, help="pixels per frame")
    ap.add_argument(
        "--distance",
        type=float,
        default=8.0,
        help="camera distance; about 8 shows the hero as in play",
    )
    ap.add_argument(
        "--yaw",
        type=float,
        default=0.0,
        help="the model's turn; 0 shows a character from the front, 180 an unrigged prop",
    )
    ap.add_argument("--ground", help="a baked ground model to stand on")
    ap.add_argument(
        "--prop",
        action="append",
        default=[],
        help="scenery as MODEL.glb:X:Z[:YAW], repeatable",
    )
    ap.add_argument("-o", "--out", required=True)
    a = ap.parse_args(argv)
    clips = a.clip
    if clips == ["all"]:
        clips = list(load(a.model).clips)
    placed = [(a.ground, 0.0, 0.0, 0.0)] if a.ground else []
    for p in a.prop:
        f = p.split(":")
        placed.append((f[0], float(f[1]), float(f[2]), float(f[3]) if len(f) > 3 else 0.0))
    sheet(a.model, clips, a.frames, a.size, a.distance, a.yaw, placed).save(a.out)


if __name__ == "__main__":
    main()
