"""What points the way in the tutorial: the golden arrow on the ground beside the hero, and the HUD tip's
arrow and its dark wooden box of text, which the level's director hangs on the hero's HUD board.

The tips lie in the HUD's board plane; the tip arrow's picture points along its local -z (screen up), and
the director turns it toward the control it names. The box holds two text lines, "Line1" and "Line2", and
"Cue", which tells the player to tap on when any touch moves the tip on.
"""

from kit import paint, shade
from kit.gltf import Model
from kit.mesh import extrude, merge, quad
from kit.scene import component, obj
from screens import art, parts

FOLDER = "FBX/Story/Tutorial"
GUIDE = FOLDER + "/GuideArrow"
SHADOW = FOLDER + "/HeroShadow"
SHADOW_MATERIAL = "Materials/Effects/BlobShadow_M"
TIP_ARROW = FOLDER + "/Art/tip_arrow"
TIP_BOX = FOLDER + "/Art/tip_box"
GOLD = "#f2c14e"
GOLD_DARK = "#b07a1c"
BOX_SIZE = (4.2, 1.0)  # board units; the tip sequencer keeps it on screen with these halves


def arrow_svg(s=200):
    """A fat golden arrow pointing up, with a dark rim and a glint, readable over any scene."""
    d = (
        f"M{s*.5} {s*.06} L{s*.9} {s*.5} L{s*.66} {s*.5} L{s*.66} {s*.92} L{s*.34} {s*.92} "
        f"L{s*.34} {s*.5} L{s*.1} {s*.5} z"
    )
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}"><defs>'
        f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1b0"/>'
        f'<stop offset="0.5" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_DARK}"/></linearGradient></defs>'
        f'<path d="{d}" fill="url(#g)" stroke="#3a1e08" stroke-width="{s*.05}" stroke-linejoin="round"/>'
        f'<path d="M{s*.5} {s*.16} L{s*.74} {s*.44}" stroke="#fffbe6" stroke-width="{s*.04}" '
        f'stroke-linecap="round" opacity="0.8"/></svg>'
    )


def guide_mesh():
    """A flat arrow hovering over the ground, pointing +z, thick enough to catch the light."""
    # Head and shaft apart: an extrusion is of a convex outline, and the whole arrow's would fill in its barbs.
    head = extrude([(0, 0.75), (0.42, 0.2), (-0.42, 0.2)], 0.08, color=GOLD, bevel=0.02)
    shaft = extrude([(0.17, 0.22), (0.17, -0.55), (-0.17, -0.55), (-0.17, 0.22)], 0.08, color=GOLD, bevel=0.02)
    body = merge(head, shaft).turn(x=90).move(0, 0.12, 0)
    return shade.bake(body, height=0.3, ground_dark=0.9, occlusion=0.2)


def guide_arrow(hero_ref):
    return obj(
        "GuideArrow",
        component("Orvek_TutorArrow", attachedTrans=hero_ref, distance=1.5, hideDis=1.6, offset=[0.0, 0.05, 0.0]),
        id="guide",
        template=GUIDE,
        active=False,
    )


def tips():
    """The tip arrow and box; where they stand here does not matter, the director places them on the HUD."""
    box_children = [
        obj("Line1", layer="Invisible", position=(0, 0.05, -0.2)),
        obj("Line2", layer="Invisible", position=(0, 0.05, 0.2)),
        obj("Cue", layer="Invisible", position=(0, 0.05, 0.3)),
    ]
    return obj(
        "TutorTips",
        children=[
            parts.quad("TipArrow", TIP_ARROW, (0.9, 0.9), position=(0, 0.3, 0), layer="Invisible", id_="tip_arrow"),
            parts.quad(
                "TipBox",
                TIP_BOX,
                BOX_SIZE,
                position=(0, 0.25, 0),
                layer="Invisible",
                id_="tip_box",
                children=box_children,
            ),
        ],
    )


def write(out):
    out.glb(
        GUIDE + ".glb",
        Model("GuideArrow").add("Arrow", guide_mesh().mirrored(2), skinned=False, material=FOLDER + "/Guide_M"),
    )
    out.material(FOLDER + "/Guide_M.json", shader="UnlitVertexColor")
    face, uvs = quad(1.3, 1.3)
    out.glb(SHADOW + ".glb", Model("HeroShadow").add("HeroShadow", face, False, SHADOW_MATERIAL, uvs))
    parts.picture(out, TIP_ARROW, arrow_svg(), 200, 200)
    # The HUD's mission icon for the tutorial's own quest: the goblin's cleaver crossed with a sword.
    icon = (
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">'
        '<path d="M30 100 L90 28 L100 24 L96 34 L36 106 z" fill="#e8e4da" stroke="#2a160a" stroke-width="5"/>'
        '<path d="M98 100 L50 44 L40 52 L88 108 z" fill="#8c959e" stroke="#2a160a" stroke-width="5"/></svg>'
    )
    out.png("Textures/UI/Element/MAT_Tutor.png", paint.svg(icon, 128, 128))
    out.material("UI/Element/MAT_Tutor.json", shader="UI", texture="Textures/UI/Element/MAT_Tutor.png", cull="none")
    parts.picture(out, TIP_BOX, art.wood_board(420, 100, planks=1), 420, 100)
