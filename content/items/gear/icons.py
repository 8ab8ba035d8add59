"""Item icons rendered from the items' own models: the piece seen three-quarters on and a little
above, lit like the game, framed to fill the square, on the dark recess with a thin gold edge that
every item icon of the screens sits on."""

import numpy as np
from PIL import Image, ImageDraw

from kit import paint, raster, shade
from kit.mesh import Mesh

SIZE = 128
BACK = (41, 26, 15)


def picture(mesh: Mesh, yaw=200.0, pitch=18.0, tilt=0.0):
    """An RGBA image of the mesh: rendered over black and over white, the difference is its cover."""
    m = mesh.turn(z=tilt) if tilt else mesh
    normals = m.normals()
    tris, normals = raster.to_game_space(m.tris, normals, yaw=yaw)
    lo, hi = tris.reshape(-1, 3).min(0), tris.reshape(-1, 3).max(0)
    centre = (lo + hi) / 2
    radius = float(np.linalg.norm(hi - lo)) / 2
    back = np.array((0, np.sin(np.radians(pitch)), np.cos(np.radians(pitch))))
    cam = raster.Camera(centre + back * (radius * 4), pitch, 180, size=(SIZE, SIZE), ortho=radius * 0.98)
    colors = m.colors if m.colors is not None else np.ones_like(m.tris)
    over = [
        raster.render(tris, colors, normals, cam, background=bg, supersample=2).astype(np.float64)
        for bg in ((0, 0, 0), (1, 1, 1))
    ]
    alpha = np.clip(1 - (over[1] - over[0]).mean(axis=2) / 255, 0, 1)
    rgb = np.where(alpha[..., None] > 0.01, over[0] / np.maximum(alpha[..., None], 0.01), 0)
    data = np.dstack([np.clip(rgb, 0, 255), alpha * 255]).astype(np.uint8)
    return tile(Image.fromarray(data, "RGBA"))


def tile(picture):
    """The picture on its recess: rounded corners, a soft light from above and a thin gold edge."""
    s = SIZE
    back = Image.new("RGBA", (s, s), (*BACK, 255))
    glow = paint.svg(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {s} {s}"><defs><radialGradient id="g" cx="0.5" '
        f'cy="0.3" r="0.7"><stop offset="0" stop-color="#fff0c0" stop-opacity="0.2"/><stop offset="1" '
        f'stop-color="#000" stop-opacity="0.25"/></radialGradient></defs><rect width="{s}" height="{s}" '
        f'fill="url(#g)"/><rect x="3" y="3" width="{s - 6}" height="{s - 6}" rx="{s / 7}" fill="none" '
        f'stroke="#c9992e" stroke-opacity="0.7" stroke-width="3"/></svg>',
        s,
        s,
    )
    out = Image.alpha_composite(Image.alpha_composite(back, picture), glow)
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle((2, 2, s - 3, s - 3), radius=s // 7, fill=255)
    out.putalpha(mask)
    return out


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
    texture = f"Textures/UI/Equip/{serial}_M.png"
    out.png(texture, picture(mesh, **view))
    out.material(f"UI/Equip/{serial}_M.json", shader="UI", texture=texture, cull="none")
