"""The engine's own test scene: the skinned hero on the dressed jungle patch under the play camera
and a warm sun, running with a swing over his upper body that throws sparks and a sound at each
hit, and a board camera over a wooden button on a layer of its own that tints when pressed. The
component that drives it lives with the engine's tests; the game itself never loads this scene."""

import numpy as np

from kit import boards
from kit.gltf import Model
from kit.mesh import quad
from kit.scene import CLEAR_DEPTH, CLEAR_SOLID_COLOR, LIGHT_DIRECTIONAL, component, layer_mask, obj, ref, scene

HERO = "FBX/Character/Hero/MainCharacter_Torvan_pfb"
GROUND = "FBX/World/Jungle/Jungle_Sample_Ground"
TREE = "FBX/World/Jungle/Jungle_Tree01"
ROCK = "FBX/World/Jungle/Jungle_Rock01"
SHADOW = "FBX/Effects/BlobShadow"
BUTTON = "FBX/UI/Sample_Button"
SPARK = "Prefabs/Effects/HitSpark_pfb"
HIT_SOUND = "Audio/Effects/fx_sharp_hit_flesh_01.ogg"
BUTTON_SIZE = (2.4, 0.9)

UI_LAYER = 5
BOARD_SPOT = (1000.0, 0.0, 0.0)  # boards stand far from the world, each at a spot of its own
FOCUS = np.array((0.0, 0.9, 0.0))  # the hero's chest


def play_camera():
    back = np.array((0, np.sin(np.radians(45)), np.cos(np.radians(45)))) * 8.0
    return obj(
        "Main Camera",
        component(
            "Camera",
            fieldOfView=60,
            orthographic=False,
            nearClipPlane=0.3,
            farClipPlane=80,
            depth=0,
            cullingMask=layer_mask(all_but=[UI_LAYER]),
            clearFlags=CLEAR_SOLID_COLOR,
            backgroundColor=[0.5, 0.7, 0.9, 1],
        ),
        id="camera",
        tag="MainCamera",
        position=FOCUS + back,
        rotation=(45, 180, 0),
    )


def board_camera():
    return obj(
        "UI Camera",
        component(
            "Camera",
            orthographic=True,
            orthographicSize=3.2,  # half the 640-pixel logical height, 100 pixels a unit
            nearClipPlane=0.1,
            farClipPlane=20,
            depth=1,
            cullingMask=layer_mask(UI_LAYER),
            clearFlags=CLEAR_DEPTH,
        ),
        id="ui_camera",
        layer=UI_LAYER,
        position=np.array(BOARD_SPOT) + (0, 10, 0),
        rotation=(90, 180, 0),
    )


def bake(out):
    shadow, shadow_uv = quad(1.1, 1.1)
    out.glb(
        SHADOW + ".glb",
        Model("BlobShadow").add("BlobShadow", shadow, False, "Materials/Effects/BlobShadow_M", shadow_uv),
    )

    out.png("Textures/UI/Sample_Button.png", boards.button("Play"))
    out.material(BUTTON + "_M.json", shader="UI", texture="Textures/UI/Sample_Button.png", cull="none", queue=4000)
    face, face_uv = quad(*BUTTON_SIZE)
    button = Model("Sample_Button").add("Sample_Button", face, False, BUTTON + "_M", face_uv, layer=UI_LAYER)
    out.glb(BUTTON + ".glb", button)

    sun = obj(
        "Sun",
        component("Light", type=LIGHT_DIRECTIONAL, color=[1.0, 0.9, 0.74, 1], intensity=1.15),
        position=(0, 10, 0),
        rotation=(50, 150, 0),  # from behind the camera's left shoulder, so faces toward it are lit
    )
    driver = component(
        "SampleSkinnedDriver",
        spark=ref("spark", "ParticleEmitter"),
        hitSound=ref("hit_sound", "AudioSource"),
        boardCamera=ref("ui_camera", "Camera"),
        button=ref("button"),
    )
    hero = obj(
        "MainCharacter_Torvan_pfb",
        driver,
        id="hero",
        tag="Player",
        template=HERO,  # facing +z, toward the camera
        children=[
            obj("Shadow", template=SHADOW, position=(0, 0.02, 0)),
            # Where the blade lands at the end of the swing: in front of the hero, at waist height, to his right.
            obj(
                "HitSpark",
                component("ParticleEmitter", emit=False),
                id="spark",
                template=SPARK,
                position=(0.35, 0.9, 0.8),
            ),
            obj(
                "HitSound",
                component("AudioSource", clip=HIT_SOUND, volume=0.9, playOnAwake=False, loop=False),
                id="hit_sound",
            ),
        ],
    )
    world = [
        obj("Ground", template=GROUND, layer=9),
        obj("Tree", template=TREE, position=(4.5, 0, -3.5), rotation=(0, 30, 0)),
        obj("Rock", template=ROCK, position=(-3.6, 0, -2.2), rotation=(0, -20, 0)),
        hero,
    ]
    ui = obj(
        "Button_Play",
        component("BoxCollider", size=[BUTTON_SIZE[0], 0.1, BUTTON_SIZE[1]]),
        layer=UI_LAYER,
        template=BUTTON,
        position=np.array(BOARD_SPOT) + (-4.3, 0, 2.5),  # bottom right of the 11.36 x 6.4 board view
        id="button",
    )
    doc = scene(
        "Sample_Skinned",
        [sun, play_camera(), *world, board_camera(), ui],
        ambient=(0.42, 0.5, 0.62),
        fog=(0.62, 0.76, 0.6),
        fog_start=14,
        fog_end=40,
        clear=(0.5, 0.7, 0.9, 1),
    )
    out.json("scenes/Sample_Skinned.json", doc)
