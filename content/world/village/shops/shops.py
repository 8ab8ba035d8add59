"""The village HUD's three shop buttons, drawn by the mesh toolkit from one atlas: the armour shop's
helmet, the item shop's potion and the enchanter's gem, each raised and pressed."""

from PIL import Image

from kit import paint
from screens import art

HERE = "FBX/Map/UIMain/Shops/"
ATLAS = HERE + "ShopButtons_hd.png"
MATERIAL = HERE + "ShopButtons_M"
CELL = 128
ICONS = {
    "armor": lambda s: (
        f'<path d="M{s*.28} {s*.64} Q{s*.28} {s*.26} {s*.5} {s*.26} Q{s*.72} {s*.26} {s*.72} {s*.64} L{s*.6} {s*.64} '
        f'L{s*.6} {s*.5} L{s*.4} {s*.5} L{s*.4} {s*.64} z" fill="#c9c2b2" stroke="#2a160a" stroke-width="6"/>'
    ),
    "item": lambda s: (
        f'<path d="M{s*.44} {s*.24} h{s*.12} v{s*.12} l{s*.12} {s*.14} v{s*.24} q0 {s*.06} -{s*.06} {s*.06} h-{s*.24} '
        f'q-{s*.06} 0 -{s*.06} -{s*.06} v-{s*.24} l{s*.12} -{s*.14} z" fill="#e23b2e" stroke="#2a160a" stroke-width="6"/>'
    ),
    "enchant": lambda s: (
        f'<polygon points="{s*.5},{s*.22} {s*.72},{s*.44} {s*.5},{s*.78} {s*.28},{s*.44}" fill="#5ab0e8" '
        f'stroke="#2a160a" stroke-width="6"/>'
    ),
}
FRAMES = [f"{name}_{state}" for name in ICONS for state in ("up", "down")]


def frame_uv(i):
    """[u0, v0, u1, v1] of frame i in the atlas, v counted from the bottom as the toolkit reads it."""
    x = (i % 4) * CELL
    y = (i // 4) * CELL
    w, h = 4 * CELL, 2 * CELL
    return [x / w, 1 - y / h, (x + CELL) / w, 1 - (y + CELL) / h]


def atlas():
    img = Image.new("RGBA", (4 * CELL, 2 * CELL), (0, 0, 0, 0))
    for i, frame in enumerate(FRAMES):
        name, state = frame.split("_")
        face = "#7a4a22" if state == "up" else "#4a2a12"
        cell = paint.svg(art.round_button(ICONS[name], face=face, size=200), CELL, CELL)
        img.paste(cell, ((i % 4) * CELL, (i // 4) * CELL))
    return img


def texture_fields():
    return dict(
        hd=True,
        textureFilesHD=[ATLAS],
        frameNamesHD=FRAMES,
        frameAtlasHD=[0] * len(FRAMES),
        frameSizesHD=[[CELL / 4, CELL / 4]] * len(FRAMES),  # a button about a ninth of the screen high
        frameUVsHD=[frame_uv(i) for i in range(len(FRAMES))],
        material=MATERIAL,
    )


def bake(out):
    out.png(ATLAS, atlas())
    out.material(MATERIAL + ".json", shader="UI", texture=ATLAS, cull="none")
