"""The speech bubble that pops up over a character in the picture stories: a rounded parchment board
with a dark ink rim and a tail pointing down at the speaker, tipped toward the camera above the head.
It is made for a speaker who faces the camera, as characters do when they talk in the stories: the box
turns half round against the speaker's own turn, so its lines read upright.

The lines of speech are laid on the board by the game, in its local x-z plane: centred on x = 2.3, one to
three of them between z = -2.1 and -0.9 (the first line highest, at the most negative z), and as long as
about seven units; the board spans that area with a margin, and the game narrows it to the longest line. It
pops in with a little overshoot when the game plays its clip.
"""

import numpy as np

from kit import shade
from kit.gltf import Model
from kit.mesh import extrude, merge, superellipse
from kit.scene import component, material, obj, property_clip, template

PAPER = "#f6e7c1"
INK = "#4a2c16"
MATERIAL = "FBX/Map/MINIMAP/MAP01/MAT_DialogBox"
CLIP = "FBX/Map/MINIMAP/MAP01/Anim_dialogbox"

CENTRE = (2.3, -1.55)  # the board's middle in the box's x and z: the middle of the lines the game lays
HALF = (4.0, 1.15)  # half its width and depth: the longest line and three lines, with a margin
TAIL_TIP = (2.3 + 0.5, 0.3)  # x, z: below the board, over the speaker's head
SCALE = 0.8  # the whole box, so that speech reads from the play camera and a long line is a third of the screen
LIFT = 2.4  # the box's height over the speaker, so that the tail's tip hangs just over a head
TIP_TOWARD_CAMERA = 45  # degrees


def board(half_w, half_d, lift, color):
    """A rounded slab lying in x-z, its face up; built in glTF space, where z runs the other way."""
    ring = superellipse(28, half_w, half_d, power=3.2)
    outline = [(x + CENTRE[0], z + CENTRE[1]) for x, _, z in ring]
    return extrude(outline, 0.04, color=color, bevel=0.015).turn(x=-90).move(y=lift)


def tail(width, lift, color):
    x0, z0 = CENTRE[0] + 0.2, CENTRE[1] + HALF[1] - 0.3
    pts = [(x0 - width, z0), (x0 + width, z0), TAIL_TIP]
    return extrude(pts, 0.04, color=color).turn(x=-90).move(y=lift)


def bubble():
    rim = 0.09
    parts = [
        board(HALF[0] + rim, HALF[1] + rim, -0.07, INK),
        tail(0.42 + rim, -0.07, INK),
        board(HALF[0], HALF[1], -0.035, PAPER).paint(PAPER, jitter=0.02),
        tail(0.42, -0.035, PAPER),
    ]
    return merge(*parts)


def pop_clip():
    s = SCALE
    keys = [[0.0, [0.0, 0.0, 0.0]], [0.14, [s * 1.12] * 3], [0.22, [s * 0.96] * 3], [0.3, [s] * 3]]
    return property_clip("Anim_dialogbox", 0.3, [{"path": "", "property": "scale", "keys": keys, "ease": "smooth"}])


def dialog_box():
    box = obj(
        "DIALOGBOX",
        component("Animation", clips=[CLIP], playAutomatically=False),
        position=(CENTRE[0] * SCALE, LIFT, -0.34),
        rotation=(TIP_TOWARD_CAMERA, 180, 0),
        scale=(SCALE, SCALE, SCALE),
        children=[obj("bubble", template="FBX/Map/MINIMAP/MAP01/DialogBox_board")],
    )
    return template(obj("DialogBox_pfb", children=[box]))


def bake(out):
    # Drawn over the scenery, as speech is: an awning or a roof between the camera and the speaker never hides it.
    board = material(shader="UnlitVertexColor", cull="none", depth_write=False, queue=4000)
    board["material"]["depthTest"] = False
    out.json(MATERIAL + ".json", board)
    m = shade.bake(bubble(), height=1.0, ground_dark=1.0, occlusion=0.2)
    out.glb("FBX/Map/MINIMAP/MAP01/DialogBox_board.glb", Model("DialogBox_board").add("board", m, False, MATERIAL))
    out.json(CLIP + ".anim.json", pop_clip())
    out.json("FBX/Map/MINIMAP/MAP01/DialogBox_pfb.json", dialog_box())
