"""The pick-up that lies where a monster dropped an item: a small parchment card framed in gold that
shows the item's icon, standing tilted toward the camera on a soft golden glow, so loot reads at a
glance on any ground. The game puts the icon of the dropped item on the card; until then it shows a
wrapped bundle."""

import numpy as np

from kit import paint, shade
from kit.gltf import Model
from kit.mesh import box, merge, quad

CARD_M = "FBX/DropItem/plane/MAT_item3D"
FRAME_M = "FBX/DropItem/plane/MAT_item3D_frame"
GLOW_M = "FBX/DropItem/plane/MAT_item3D_glow"
CARD_TEXTURE = "Textures/DropItem/item3D_bundle.png"
GLOW_TEXTURE = "Textures/DropItem/item3D_glow.png"
SIZE = 0.62  # the card's side, metres
LEAN = 50  # degrees the card stands up from the ground, toward the camera
LIFT = 0.12  # the card's lower edge above the ground

BUNDLE_SVG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <rect x="4" y="4" width="120" height="120" rx="14" fill="#f3e2b8" stroke="#8a5a2e" stroke-width="6"/>
  <path d="M34 52 Q64 30 94 52 L90 98 Q64 110 38 98 Z" fill="#b07a43" stroke="#5e3a1c" stroke-width="5"/>
  <path d="M40 58 Q64 70 88 58" fill="none" stroke="#5e3a1c" stroke-width="5"/>
  <circle cx="64" cy="64" r="8" fill="#f2b93b" stroke="#5e3a1c" stroke-width="4"/>
</svg>"""


def stand(mesh):
    """Raises a part lying flat (facing up, top edge away from the camera) to lean toward the camera."""
    return mesh.move(z=SIZE / 2).turn(x=-LEAN).move(y=LIFT)


def card():
    m, uvs = quad(SIZE, SIZE, color="#ffffff")
    return stand(m.move(y=0.01)), uvs


def frame():
    bar = 0.045
    s = SIZE + bar
    sides = [
        box((s, 0.03, bar), bevel=0.01, color="#d9a13a", center=(0, 0, -s / 2)),
        box((s, 0.03, bar), bevel=0.01, color="#d9a13a", center=(0, 0, s / 2)),
        box((bar, 0.03, s), bevel=0.01, color="#c48a2c", center=(-s / 2, 0, 0)),
        box((bar, 0.03, s), bevel=0.01, color="#c48a2c", center=(s / 2, 0, 0)),
        box((SIZE, 0.012, SIZE), color="#6b4524"),
    ]
    return shade.bake(stand(merge(*sides)), height=0.8, ground_dark=0.8, occlusion=0.3)


def glow():
    m, uvs = quad(1.1, 1.1, color="#ffffff")
    return m.move(y=0.02), uvs


def bake(out):
    out.png(CARD_TEXTURE, paint.svg(BUNDLE_SVG, 128, 128))
    out.png(
        GLOW_TEXTURE,
        paint.radial(128, [(0.0, (255, 214, 110, 200)), (0.5, (255, 170, 60, 90)), (1.0, (255, 140, 40, 0))]),
    )
    out.material(CARD_M + ".json", shader="Unlit", texture=CARD_TEXTURE, blend="alpha", cull="none", queue=2950)
    out.material(FRAME_M + ".json", shader="Lit")
    out.material(GLOW_M + ".json", shader="Additive", texture=GLOW_TEXTURE, cull="none", depth_write=False)
    face, face_uvs = card()
    halo, halo_uvs = glow()
    model = Model("item3D_model")
    model.add("mesh", face, skinned=False, material=CARD_M, uvs=face_uvs)
    model.add("frame", frame(), skinned=False, material=FRAME_M)
    model.add("glow", halo, skinned=False, material=GLOW_M, uvs=halo_uvs)
    out.glb("FBX/DropItem/plane/item3D_model.glb", model)
    out.json("FBX/DropItem/plane/item3D_pfb.json", pickup_template())


def pickup_template():
    from kit.scene import component, obj, template

    return template(obj("item3D_pfb", component("Orvek_S_AutoBlast"), template="FBX/DropItem/plane/item3D_model"))
