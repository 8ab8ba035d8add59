"""Chests: an iron-banded oak chest with a domed lid, and a fat brass padlock on its front.

The lock shakes while the hero works at it and springs open; the lid creaks up, light spills out
at the midpoint and the chest is done when the lid stands open. Until then it rests shut. Three kinds share the one chest:
the award chest in a dungeon, the quest chest, and the reward chest a finished quest leaves.
"""

from kit import rig
from kit.creature import beats, shaded
from kit.gltf import Model
from kit.mesh import box, merge
from kit.scene import component, obj, ref, template

FOLDER = "FBX/Character/Treasurebox/"
OAK = "#9a5e2c"
BAND = "#5b6670"
BRASS = "#e2b040"
W, D, H = 0.9, 0.6, 0.45  # the box's width, depth and height; the lid sits on top


def skeleton():
    sk = rig.Skeleton()
    sk.add("Bip01", None, (0, 0, 0), (0, H, 0))
    sk.add("Lid", "Bip01", (0, H, -D / 2), (0, H, D / 2))
    return sk


def chest(trim):
    base = box((W, H, D), 0.03, OAK).move(0, H / 2, 0).paint(OAK, 0.08, 1)
    bands = merge(*[box((0.07, H + 0.01, D + 0.02), 0.01, BAND).move(x, H / 2, 0) for x in (-0.3, 0.3)])
    lid = box((W, 0.18, D), 0.06, OAK).move(0, H + 0.09, 0).paint(OAK, 0.08, 2)
    lid_bands = merge(*[box((0.07, 0.19, D + 0.02), 0.02, BAND).move(x, H + 0.09, 0) for x in (-0.3, 0.3)])
    rim = box((W + 0.02, 0.04, D + 0.02), 0.01, trim).move(0, H, 0)
    return merge(
        merge(base, bands, rim).bind("Bip01"),
        merge(lid, lid_bands, box((0.12, 0.08, 0.03), 0.01, trim).move(0, H + 0.02, D / 2 + 0.01)).bind("Lid"),
    )


def shut_clip():
    """The chest at rest, lid down: the first clip, so that it is the one a new chest plays."""
    keys = [(0.0, {"Lid": (0, 0, 0)}, "smooth"), (2.0, {"Lid": (0, 0, 0)}, "smooth")]
    return beats("Idle01", 2.0, keys, wrap="loop")


def open_clip():
    keys = [
        (0.0, {"Lid": (0, 0, 0)}, "smooth"),
        (0.25, {"Lid": (8, 0, 0), "root": (0, 0.02, 0)}, "out"),  # a jolt as the catch gives
        (0.35, {"Lid": (4, 0, 0)}, "smooth"),
        (0.8, {"Lid": (-105, 0, 0)}, "out"),
        (1.0, {"Lid": (-98, 0, 0)}, "smooth"),
    ]
    events = [(0.05, "PlayAudio", "Monster/Chest_Open"), (0.4, "OnOpenMidLight"), (1.0, "OnOpenEnd")]
    return beats("Open01", 1.0, keys, wrap="hold", events=events)


def lock_skeleton():
    sk = rig.Skeleton()
    sk.add("Bip01", None, (0, H - 0.05, D / 2 + 0.05), (0, H - 0.2, D / 2 + 0.05))
    sk.add("Shackle", "Bip01", (0.05, H - 0.05, D / 2 + 0.05), (0.05, H + 0.05, D / 2 + 0.05))
    return sk


def lock():
    z = D / 2 + 0.05
    body = box((0.16, 0.14, 0.07), 0.02, BRASS).move(0, H - 0.12, z).paint(BRASS, 0.05, 3)
    hole = box((0.025, 0.05, 0.02), 0, "#3a2410").move(0, H - 0.13, z + 0.035)
    shackle = merge(
        box((0.03, 0.12, 0.03), 0, BAND).move(-0.05, H - 0.01, z),
        box((0.03, 0.12, 0.03), 0, BAND).move(0.05, H - 0.01, z),
        box((0.13, 0.03, 0.03), 0, BAND).move(0, H + 0.05, z),
    )
    return merge(merge(body, hole).bind("Bip01"), shackle.bind("Shackle"))


def lock_clips():
    shake = beats(
        "Shake",
        0.3,
        [
            (0.0, {"Bip01": (0, 0, 0)}, "smooth"),
            (0.1, {"Bip01": (0, 0, 12), "root": (0.01, 0, 0)}, "smooth"),
            (0.2, {"Bip01": (0, 0, -12), "root": (-0.01, 0, 0)}, "smooth"),
            (0.3, {"Bip01": (0, 0, 0)}, "smooth"),
        ],
        wrap="loop",
        events=[(0.0, "PlayAudio", "Monster/Lock_Rattle")],
    )
    open_ = beats(
        "Open",
        0.5,
        [
            (0.0, {"Shackle": (0, 0, 0)}, "smooth"),
            (0.12, {"Shackle": (0, 0, 0), "root": (0, 0.05, 0.02)}, "out"),
            (0.5, {"Shackle": (0, 0, -60), "root": (0.05, -0.4, 0.15), "Bip01": (60, 0, 30)}, "in"),
        ],
        wrap="hold",
    )
    return [shake, open_]


KINDS = {  # template name -> the chest component and the rim's colour
    "Treasurebox_pfb": ("Orvek_S_AutoDetectionTreasureForAward", BRASS),
    "QuestBox_pfb": ("Orvek_S_AutoDetectionTreasureForQuest", "#6ad0e8"),
}


def bake(out):
    out.material(FOLDER + "MAT_Treasurebox.json", shader="Lit")
    for name, (behaviour, trim) in KINDS.items():
        model = name.replace("_pfb", "_Model")
        m = Model(model, skeleton()).add("Chest", shaded(chest(trim), height=0.7), material=FOLDER + "MAT_Treasurebox")
        m.clips = [shut_clip(), open_clip()]
        out.glb(FOLDER + model + ".glb", m)
        root = obj(
            name,
            component(behaviour, lockObj=ref("lock")),
            template=FOLDER + model,
            tag="tagItem",
            children=[obj("Lock", id="lock", template=FOLDER + "Lock_Model")],
        )
        out.json(FOLDER + name + ".json", template(root))
    lk = Model("Lock_Model", lock_skeleton()).add(
        "Padlock", shaded(lock(), height=0.7), material=FOLDER + "MAT_Treasurebox"
    )
    lk.clips = lock_clips()
    out.glb(FOLDER + "Lock_Model.glb", lk)
