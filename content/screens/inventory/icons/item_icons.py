"""The icons of the items the screens show: each piece of equipment rendered from its own model in the game's
light, three-quarters on, on a dark recess; potions, tokens and ankhs, which have no model, painted.

Icons of the items that other content adds come with those items; this file makes the ones for the hero's own
gear and for what the shops sell."""

import numpy as np
from PIL import Image, ImageDraw

from kit import paint, raster

from characters.hero import gear, look

SIZE = 128
BACK = (0.16, 0.1, 0.06)


def rotation(yaw=0.0, pitch=0.0, roll=0.0):
    def rx(a):
        c, s = np.cos(a), np.sin(a)
        return np.array(((1, 0, 0), (0, c, -s), (0, s, c)))

    def ry(a):
        c, s = np.cos(a), np.sin(a)
        return np.array(((c, 0, s), (0, 1, 0), (-s, 0, c)))

    def rz(a):
        c, s = np.cos(a), np.sin(a)
        return np.array(((c, -s, 0), (s, c, 0), (0, 0, 1)))

    return rx(np.radians(pitch)) @ ry(np.radians(yaw)) @ rz(np.radians(roll))


def rendered(mesh, yaw=25, pitch=12, roll=0, fill=0.82):
    """The mesh turned and fitted into the icon, lit like the game."""
    r = rotation(yaw, pitch, roll)
    tris = mesh.tris.reshape(-1, 3) @ r.T
    tris = tris.reshape(-1, 3, 3)
    normals = mesh.normals() @ r.T
    lo, hi = tris.reshape(-1, 3).min(axis=0), tris.reshape(-1, 3).max(axis=0)
    centre = (lo + hi) / 2
    half = max(hi[0] - lo[0], hi[1] - lo[1]) / 2 / fill
    cam = raster.Camera(centre + np.array((0, 0, 10.0)), pitch=0, yaw=180, size=(SIZE, SIZE), ortho=half)
    img = raster.render(tris, mesh.colors, normals, cam, background=srgb_to_linear_tuple(BACK), supersample=3)
    return Image.fromarray(img).convert("RGBA")


def srgb_to_linear_tuple(c):
    return tuple(float(v) for v in c)


def tile(picture):
    """The icon on its recess: rounded corners, a soft light from above and a thin gold edge."""
    s = SIZE
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle((2, 2, s - 3, s - 3), radius=s // 7, fill=255)
    glow = paint.svg(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {s} {s}"><defs><radialGradient id="g" cx="0.5" '
        f'cy="0.3" r="0.7"><stop offset="0" stop-color="#fff0c0" stop-opacity="0.22"/><stop offset="1" '
        f'stop-color="#000" stop-opacity="0.25"/></radialGradient></defs><rect width="{s}" height="{s}" '
        f'fill="url(#g)"/><rect x="3" y="3" width="{s-6}" height="{s-6}" rx="{s/7}" fill="none" stroke="#c9992e" '
        f'stroke-opacity="0.7" stroke-width="3"/></svg>',
        s,
        s,
    )
    out = Image.alpha_composite(picture, glow)
    out.putalpha(mask)
    return out


def painted(body):
    s = SIZE
    back = paint.svg(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {s} {s}"><rect width="{s}" height="{s}" '
        f'fill="#291a0f"/></svg>',
        s,
        s,
    )
    front = paint.svg(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{body}</svg>', s, s)
    return Image.alpha_composite(back, front)


INK = "#2a160a"


def potion(liquid, glint="#ffffff", size=1.0):
    w = 26 * size
    return (
        f'<path d="M{50-6} 18 h12 v14 Q{50+w} 40 {50+w} 62 Q{50+w} 86 50 86 Q{50-w} 86 {50-w} 62 Q{50-w} 40 44 32 z" '
        f'fill="#d9eef2" fill-opacity="0.35" stroke="{INK}" stroke-width="4"/>'
        f'<path d="M{50-w+4} 60 Q50 52 {50+w-4} 60 Q{50+w-4} 82 50 82 Q{50-w+4} 82 {50-w+4} 60 z" fill="{liquid}"/>'
        f'<rect x="42" y="12" width="16" height="9" rx="3" fill="#8a5a2e" stroke="{INK}" stroke-width="3"/>'
        f'<ellipse cx="{50-w*0.45}" cy="58" rx="4" ry="9" fill="{glint}" fill-opacity="0.55"/>'
    )


def token():
    return (
        f'<circle cx="50" cy="52" r="32" fill="#c9992e" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="50" cy="52" r="23" fill="none" stroke="#fff0a0" stroke-width="4"/>'
        f'<path d="M50 36 L55 48 L67 49 L58 57 L61 69 L50 62 L39 69 L42 57 L33 49 L45 48 z" fill="#fff0a0" '
        f'stroke="{INK}" stroke-width="2.5"/>'
    )


def ankh():
    return (
        f'<ellipse cx="50" cy="32" rx="13" ry="16" fill="none" stroke="{INK}" stroke-width="13"/>'
        f'<ellipse cx="50" cy="32" rx="13" ry="16" fill="none" stroke="#f2c84a" stroke-width="7"/>'
        f'<path d="M26 52 H74 M50 46 V88" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
        f'<path d="M26 52 H74 M50 46 V88" stroke="#f2c84a" stroke-width="8" stroke-linecap="round"/>'
    )


def models():
    """The hero's gear by serial, each mesh and its pose in the icon."""
    out = {
        "helmet_warrior_0000": (look.helmet(), dict(yaw=25, pitch=15)),
        "plastron_warrior_0000": (look.plastron(), dict(yaw=20, pitch=8)),
        "boots_warrior_0000": (look.boots(), dict(yaw=35, pitch=15)),
        "offhand_warrior_0001": (gear.shield(), dict(yaw=-20, pitch=5)),
        "mainhand_warrior_0101": (look.sword(), dict(yaw=60, roll=-45, fill=0.9)),
        "mainhand_warrior_0301": (gear.axe(), dict(yaw=60, roll=-40, fill=0.9)),
        "mainhand_warrior_0401": (gear.hammer(), dict(yaw=60, roll=-40, fill=0.9)),
    }
    for kind, make in gear.ARMOUR.items():
        out[f"{kind}_warrior_{gear.SUIT}"] = (make(), dict(yaw=25, pitch=12))
    return out


PAINTED = {
    "bottle_blood_0001": potion("#d8342a", size=0.8),
    "bottle_blood_0002": potion("#e0402e"),
    "bottle_blood_0003": potion("#b0123a", size=1.1),
    "bottle_blood_0006": potion("#f2c84a", glint="#fff6c0"),
    "coin_slot_0001": token(),
    "ankh_slot_0001": ankh(),
}


def save(out, serial, image):
    path = f"UI/Equip/{serial}_M"
    out.png(f"Textures/{path}.png", image)
    out.material(path + ".json", shader="UI", texture=f"Textures/{path}.png", cull="none")


def bake(out):
    for serial, (mesh, pose) in models().items():
        save(out, serial, tile(rendered(mesh, **pose)))
    for serial, body in PAINTED.items():
        save(out, serial, tile(painted(body)))
