"""The four picture stories: paper cut-outs stood at several depths in a little theatre, a camera that drifts
slowly across each scene and leans in, and a caption for every scene. No code ends a story: its clip ends
with the event that loads the next scene.

- "PaperMovie_Scene00", the opening: a trader's ship sails for Skarnvale, the storm takes her, and one warrior
  wakes on a jungle shore (on to the tutorial level). A Skip button leaves early.
- "PaperMovie_Scene08", after the goblin chieftain: the totem falls, the village feasts, a mist rises.
- "PaperMovie_Scene09", after the slime king: the swamp runs clear and a stone key points to the heights.
- "PaperMovie_Scene10", after the guardian of the heights: the crypt below stands open.
"""

from kit import paint
from kit.scene import CLEAR_SOLID_COLOR, component, obj, property_clip, scene
from screens import parts

from . import painting as p
from . import skip
from .skip import skip_button

FOLDER = "FBX/Story/PaperMovie"
CAMERA_HEIGHT = 10.0
FIELD = 40  # degrees, vertical
SHEET = (16.0, 9.0)  # world size of a back sheet at the floor of the theatre
SHOT = 5.5  # seconds each scene is shown
SPACING = 30.0  # between scenes along x, so that no scene shows in another's frame
# Where a standing figure's feet meet the ground on a near sheet, in sheet pixels: high enough that the whole figure
# stays above the caption board even once the camera has leaned in and drifted down.
STAND = 620


def sea_voyage():
    return [
        # The moon stands left of the skip button at the top right.
        (p.sky("#1c2a58", "#6a7aa8", stars=60, seed=2, moon=(1020, 210, 60, "#fff4c8")), 0.0),
        (p.sheet(p.waves("#2a4a7a", 600, 40, 1)), 0.8),
        (p.sheet(p.ship(700, 640, 1.2)), 1.4),
        (p.sheet(p.waves("#3a6aa0", 720, 50, 2) + p.waves("#5a8ac0", 820, 30, 4)), 2.2),
    ]


def storm():
    bolt = '<path d="M980 0 L900 260 L980 250 L860 520 L1060 200 L980 210 L1060 0 z" fill="#fff6a0"/>'
    return [
        (p.sky("#0c0c1c", "#3a3a5a", seed=3), 0.0),
        (p.sheet(bolt, shadow=False), 0.3),
        (p.sheet(p.waves("#1a2a4a", 560, 90, 5)), 0.8),
        (p.sheet(p.ship(760, 600, 1.1, broken=True)), 1.4),
        (p.sheet(p.waves("#22406a", 700, 120, 7) + p.waves("#3a5a8a", 830, 60, 8)), 2.2),
    ]


def shore():
    sand = '<path d="M0 520 Q400 470 800 500 T1600 480 L1600 900 L0 900 z" fill="#e6c88a"/>'
    return [
        (p.sky("#f0a868", "#ffe2a8", seed=4), 0.0),
        (p.sheet(p.waves("#3f9ab0", 560, 14, 3)), 0.6),
        (p.sheet(p.hills("#2f6a36", 520, 120, 5) + "".join(p.palm(x, 560, 0.9) for x in (160, 1380))), 1.0),
        (p.sheet(sand + p.hero(760, 580, 1.2, lying=True)), 1.8),
        (p.sheet(p.palm(60, 900, 1.6, lean=0.25) + p.palm(1560, 900, 1.5, lean=-0.25)), 2.8),
    ]


def totem_falls():
    totem = (
        '<g transform="rotate(-28 800 760)"><rect x="760" y="300" width="80" height="460" fill="#8b5a2b"/>'
        '<rect x="700" y="300" width="200" height="150" rx="20" fill="#c98a3c"/>'
        '<rect x="700" y="470" width="200" height="150" rx="20" fill="#c8402a"/></g>'
    )
    return [
        (p.sky("#7ac0d8", "#d8f0d0", seed=5), 0.0),
        (p.sheet(p.hills("#3a7a3a", 520, 90, 2) + "".join(p.tree(x, 560, 0.8) for x in (200, 1100, 1450))), 0.8),
        (p.sheet(totem + p.goblin(340, 640, 1.0, flip=True) + p.goblin(1250, 630, 0.9)), 1.6),
        (p.sheet(p.hero(1000, STAND, 1.1)), 2.4),
    ]


def village_feast():
    houses = "".join(
        f'<rect x="{x}" y="430" width="220" height="200" fill="#c89a5a"/>'
        f'<path d="M{x - 30} 440 L{x + 110} 320 L{x + 250} 440 z" fill="#d8b050"/>'
        f'<rect x="{x + 80}" y="520" width="60" height="110" fill="#5a3418"/>'
        for x in (150, 650, 1150)
    )
    lanterns = "".join(
        f'<circle cx="{x}" cy="{300 + 40 * (i % 2)}" r="60" fill="#ffd060" opacity="0.35"/>'
        f'<circle cx="{x}" cy="{300 + 40 * (i % 2)}" r="22" fill="#ffb030"/>'
        for i, x in enumerate(range(120, 1600, 220))
    )
    return [
        (p.sky("#142048", "#4a3a6a", stars=50, seed=6), 0.0),
        (p.sheet(p.hills("#2a4a3a", 640, 60, 3) + houses), 0.8),
        (p.sheet(lanterns, shadow=False), 1.6),
        (p.sheet(p.hero(800, STAND, 1.1)), 2.4),
    ]


def mist_rises():
    reeds = "".join(
        f'<rect x="{x}" y="{600 - (x * 7) % 140}" width="12" height="300" fill="#5a6a2a"/>' for x in range(0, 1600, 45)
    )
    mist = "".join(
        f'<ellipse cx="{x}" cy="{560 + (x // 40) % 60}" rx="260" ry="60" fill="#b8e890" opacity="0.45"/>'
        for x in range(100, 1700, 300)
    )
    return [
        (p.sky("#3a4a2a", "#8a9a5a", seed=7), 0.0),
        (p.sheet("".join(p.tree(x, 620, 0.9, trunk="#3a2a1a", crown="#4a5a2a") for x in (250, 800, 1300))), 0.8),
        (p.sheet(mist, shadow=False), 1.4),
        (p.sheet(reeds), 2.4),
    ]


def swamp_clears():
    pads = "".join(
        f'<ellipse cx="{x}" cy="{720 + (x * 3) % 90}" rx="70" ry="22" fill="#4a9a3a"/>' for x in range(80, 1600, 190)
    )
    return [
        (p.sky("#8ac8e0", "#e8f4d8", seed=8), 0.0),
        (
            p.sheet(p.hills("#6a8a3a", 560, 60, 9) + '<rect x="0" y="600" width="1600" height="300" fill="#3f8a9a"/>'),
            0.8,
        ),
        (p.sheet(pads + '<ellipse cx="800" cy="640" rx="220" ry="40" fill="#8acf5a" opacity="0.6"/>'), 1.6),
        (p.sheet(p.hero(1150, STAND, 1.0)), 2.4),
    ]


def stone_key():
    key = (
        '<circle cx="760" cy="520" r="110" fill="none" stroke="#8a8272" stroke-width="46"/>'
        '<rect x="850" y="495" width="360" height="50" fill="#8a8272"/>'
        '<rect x="1120" y="540" width="40" height="90" fill="#8a8272"/><rect x="1060" y="540" width="36" height="70" fill="#8a8272"/>'
        '<circle cx="760" cy="520" r="30" fill="#6ad0e8"/>'
    )
    return [
        (p.sky("#4a6a3a", "#a8b878", seed=9), 0.0),
        (
            p.sheet(
                "".join(
                    f'<rect x="{x}" y="{480 - (x * 11) % 160}" width="14" height="500" fill="#6a7a2a"/>'
                    for x in range(0, 1600, 60)
                )
            ),
            0.8,
        ),
        (p.sheet(key), 1.8),
    ]


def heights():
    peaks = (
        '<path d="M0 700 L300 300 L520 560 L800 200 L1080 540 L1300 320 L1600 640 L1600 900 L0 900 z" fill="#5a6270"/>'
    )
    snow = '<path d="M800 200 L740 300 L800 280 L860 300 z M300 300 L260 360 L330 350 z" fill="#eef0f4"/>'
    clouds = "".join(
        f'<ellipse cx="{x}" cy="{640 + (x % 3) * 20}" rx="240" ry="50" fill="#f4f0ea"/>' for x in range(0, 1700, 280)
    )
    return [
        (p.sky("#f0a060", "#f8d8a0", seed=10), 0.0),
        (p.sheet(peaks + snow), 0.8),
        (p.sheet(clouds), 1.6),
    ]


def guardian_falls():
    rubble = "".join(
        f'<rect x="{x}" y="{640 + (x * 13) % 120}" width="{60 + (x % 5) * 20}" height="{50 + (x % 4) * 15}" fill="#7a7268" '
        f'transform="rotate({(x * 7) % 40 - 20} {x} 700)"/>'
        for x in range(300, 1300, 70)
    )
    head = '<circle cx="800" cy="520" r="150" fill="#8a8272"/><rect x="720" y="480" width="40" height="20" fill="#e8602a"/><rect x="840" y="480" width="40" height="20" fill="#e8602a"/>'
    return [
        (p.sky("#4a3a4a", "#c86a4a", seed=11), 0.0),
        (
            p.sheet(
                '<rect x="200" y="300" width="90" height="500" fill="#6a6258"/><rect x="1300" y="260" width="90" height="540" fill="#6a6258"/>'
            ),
            0.8,
        ),
        (p.sheet(head + rubble), 1.6),
        (p.sheet(p.hero(1200, STAND, 1.0)), 2.4),
    ]


def crypt_door():
    arch = '<path d="M500 900 L500 400 Q800 120 1100 400 L1100 900 z" fill="#3a3a6a"/><path d="M600 900 L600 440 Q800 250 1000 440 L1000 900 z" fill="#0c0c1c"/>'
    flames = "".join(f'<ellipse cx="{x}" cy="430" rx="30" ry="60" fill="#8ad0ff" opacity="0.8"/>' for x in (420, 1180))
    return [
        (p.sky("#14142a", "#3a3a5a", stars=40, seed=12), 0.0),
        (p.sheet(arch + flames), 1.0),
        (p.sheet(p.hero(800, STAND, 1.0)), 2.4),
    ]


def dawn():
    return [
        (p.sky("#f8b070", "#fff0c0", seed=13, moon=(800, 560, 110, "#fff2b0")), 0.0),
        (p.sheet(p.hills("#6a8a5a", 600, 80, 13)), 0.8),
        (p.sheet(p.hills("#3a6a3a", 720, 60, 14) + "".join(p.tree(x, 760, 0.7) for x in (150, 1450))), 1.6),
        (p.sheet(p.hero(800, STAND, 1.1)), 2.6),
    ]


STORIES = {
    "PaperMovie_Scene00": (
        [
            (sea_voyage, "A trader's ship sails for the isle of Skarnvale."),
            (storm, "A storm breaks her mast, and the sea takes all."),
            (shore, "One warrior wakes alone on a jungle shore."),
        ],
        "Orvek_Tutor_Operation",
    ),
    "PaperMovie_Scene08": (
        [
            (totem_falls, "The goblin chieftain falls, and his totem with him."),
            (village_feast, "In the village, the lanterns burn all night."),
            (mist_rises, "But from the swamp, a green mist creeps closer."),
        ],
        "Orvek_Scene_Village",
    ),
    "PaperMovie_Scene09": (
        [
            (swamp_clears, "The slime king bursts, and the swamp runs clear."),
            (stone_key, "In the reeds lies a carved stone key."),
            (heights, "It points to the giants' heights, above the clouds."),
        ],
        "Orvek_Scene_Village",
    ),
    "PaperMovie_Scene10": (
        [
            (guardian_falls, "The stone guardian crumbles on the heights."),
            (crypt_door, "Far below, a crypt door stands open at last."),
            (dawn, "Skarnvale greets the dawn. The crypt is waiting."),
        ],
        "Orvek_Scene_Village",
    ),
}


def layer_objects(name, shot, layers):
    """The sheets of one scene, each scaled to fill the frame at its depth, with room for the drift."""
    out = []
    for k, (_, y) in enumerate(layers):
        near = (CAMERA_HEIGHT - y) / CAMERA_HEIGHT
        size = (SHEET[0] * near * 1.12, SHEET[1] * near * 1.12)
        material = f"{FOLDER}/{name}/shot{shot}_{k}"
        out.append(parts.quad(f"Shot{shot}_Sheet{k}", material, size, position=(-shot * SPACING, y, 0)))
    return out


def story_clip(name, shots, next_scene):
    total = SHOT * len(shots)
    rig = []
    for i in range(len(shots)):
        x = -i * SPACING
        t0, t1 = i * SHOT, (i + 1) * SHOT - 0.001
        rig += [[t0, [x + 0.6, 0, 0.25]], [t1, [x - 0.6, -0.7, -0.15]]]
    curves = [{"path": "Rig", "property": "position", "keys": rig, "ease": "linear"}]
    for i in range(len(shots)):
        keys = [[0, False], [i * SHOT + 0.4, True], [(i + 1) * SHOT - 0.3, False]]
        curves.append({"path": f"Rig/Caption{i + 1}", "property": "active", "keys": keys, "ease": "step"})
    events = [{"time": total, "function": "LoadLevelWithoutLoading", "string": next_scene}]
    return property_clip("story", total, curves, events=events)


def document(name, shots, with_skip):
    captions = [
        parts.quad(
            f"Caption{i + 1}", f"{FOLDER}/{name}/caption{i + 1}", (1.56, 0.17), position=(0, CAMERA_HEIGHT - 2, 0.55)
        )
        for i in range(len(shots))
    ]
    camera = obj(
        "Camera",
        component(
            "Camera",
            fieldOfView=FIELD,
            orthographic=False,
            nearClipPlane=0.5,
            farClipPlane=30,
            depth=0,
            clearFlags=CLEAR_SOLID_COLOR,
            backgroundColor=[0.12, 0.08, 0.06, 1],
        ),
        tag="MainCamera",
        position=(0, CAMERA_HEIGHT, 0),
        rotation=(90, 180, 0),
    )
    story = obj(
        "Story",
        component("Animation", clips=[f"{FOLDER}/{name}/story"], playAutomatically=True, defaultClip="story"),
        component("Orvek_S_AnimationSwitch"),
        children=[obj("Rig", children=[camera, *captions])],
    )
    sheets = []
    for i, (paint_shot, _) in enumerate(shots):
        sheets += layer_objects(name, i, paint_shot())
    objects = [story, obj("Theatre", children=sheets)]
    if with_skip:
        objects += skip_button()
    return scene(name, objects, ambient=(1, 1, 1), fog=(0, 0, 0), fog_start=0, fog_end=0, clear=(0.12, 0.08, 0.06, 1))


def bake(out):
    skip.write(out)
    for name, (shots, next_scene) in STORIES.items():
        for i, (paint_shot, line) in enumerate(shots):
            for k, (svg, _) in enumerate(paint_shot()):
                image = paint.svg(svg, 1024, 576)
                parts.drawn(out, f"{FOLDER}/{name}/shot{i}_{k}", p.cut(image, svg) if "data-edge" in svg else image)
            parts.drawn(out, f"{FOLDER}/{name}/caption{i + 1}", paint.svg(p.caption(line), 1400, 150))
        out.json(f"{FOLDER}/{name}/story.anim.json", story_clip(name, shots, next_scene))
        out.json(f"scenes/{name}.json", document(name, shots, name == "PaperMovie_Scene00"))
    out.note(f"picture stories: {len(STORIES)}")
