"""Item icons rendered from the items' own models: the piece seen from the front and a little
above, lit like the game, framed to fill the square, on a clear background."""

import numpy as np
from PIL import Image

from kit import raster, shade
from kit.mesh import Mesh

SIZE = 96


def picture(mesh: Mesh, yaw=200.0, pitch=18.0, tilt=0.0):
    """An RGBA image of the mesh: rendered over black and over white, the difference is its cover."""
    m = mesh.turn(z=tilt) if tilt else mesh
    normals = m.normals()
    tris, normals = raster.to_game_space(m.tris, normals, yaw=yaw)
    lo, hi = tris.reshape(-1, 3).min(0), tris.reshape(-1, 3).max(0)
    centre = (lo + hi) / 2
    radius = float(np.linalg.norm(hi - lo)) / 2
    back = np.array((0, np.sin(np.radians(pitch)), np.cos(np.radians(pitch))))
    cam = raster.Camera(centre + back * (radius * 4), pitch, 180, size=(SIZE, SIZE), ortho=radius * 0.92)
    colors = m.colors if m.colors is not None else np.ones_like(m.tris)
    over = [
        raster.render(tris, colors, normals, cam, background=bg, supersample=2).astype(np.float64)
        for bg in ((0, 0, 0), (1, 1, 1))
    ]
    alpha = np.clip(1 - (over[1] - over[0]).mean(axis=2) / 255, 0, 1)
    rgb = np.where(alpha[..., None] > 0.01, over[0] / np.maximum(alpha[..., None], 0.01), 0)
    data = np.dstack([np.clip(rgb, 0, 255), alpha * 255]).astype(np.uint8)
    return Image.fromarray(data, "RGBA")


def shaded(mesh):
    return shade.bake(mesh, ground=0.0, height=1.7, ground_dark=0.8, occlusion=0.5, radius=0.08)


def one_side(mesh):
    """The left one of a pair (gloves, spaulders), so that the icon shows it large."""
    keep = mesh.tris[:, :, 0].mean(axis=1) > 0
    return Mesh(
        mesh.tris[keep], None if mesh.colors is None else mesh.colors[keep], [b for b, k in zip(mesh.binds, keep) if k]
    )


PAIRS = ("gloves", "epaulet")


def write(out, serial, mesh, **view):
    if serial.split("_")[0] in PAIRS:
        mesh = one_side(mesh)
        view.setdefault("yaw", 240)
    texture = f"Textures/UI/Equip/{serial}.png"
    out.png(texture, picture(mesh, **view))
    out.material(f"UI/Equip/{serial}_M.json", shader="UI", texture=texture, cull="none")
