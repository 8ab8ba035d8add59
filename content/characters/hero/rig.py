"""The camera rig that follows the hero: the rig stands at his feet and the play camera hangs
behind and above it, looking toward -z and 45 degrees down with a 60 degree field, at his chest.

The play camera keeps the window's own aspect; the screens' fixed-aspect setter stays off it."""

import numpy as np

from kit.scene import CLEAR_SOLID_COLOR, component, layer_mask, obj, ref, template

RIG = "Prefabs/Camera/CameraRig_pfb"
DISTANCE = 9.0  # metres from the hero's chest: a small patch of ground around him, big enough to fight in
AIM_HEIGHT = 0.9
SCREEN_LAYERS = (5, 8, 9, 10, 11, 13)  # the boards and the sprite toolkit draw with their own cameras


def rig():
    back = np.array((0, np.sin(np.radians(45)), np.cos(np.radians(45)))) * DISTANCE
    camera = obj(
        "Main Camera",
        component(
            "Camera",
            fieldOfView=60,
            orthographic=False,
            nearClipPlane=0.5,
            farClipPlane=60,
            depth=0,
            cullingMask=layer_mask(all_but=SCREEN_LAYERS),
            clearFlags=CLEAR_SOLID_COLOR,
            backgroundColor=[0.55, 0.72, 0.5, 1],
        ),
        id="camera",
        tag="MainCamera",
        position=np.array((0, AIM_HEIGHT, 0)) + back,
        rotation=(45, 180, 0),
    )
    return template(obj("CameraRig_pfb", component("Orvek_S_Camera", cameraTrs=ref("camera")), children=[camera]))


def bake(out):
    out.json(RIG + ".json", rig())
