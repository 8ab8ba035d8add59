"""The warrior hero: his body in base gear with the short sword in hand, once for each place he
appears (the dungeon with its fighting clips, the village with its walk and kicks, the title screen
and the character sheet), and each equipment piece on its own so that the game can put pieces on
and take them off by bone name."""

from kit import biped, shade
from kit.gltf import Model

from . import actions, clips, gear, look

BASE = [
    "FBX/Equipment/helmet/SM_helmet_warrior_0000",
    "FBX/Equipment/plastron/SM_plastron_warrior_0000",
    "FBX/Equipment/boots/SM_boots_warrior_0000",
    f"FBX/Equipment/mainhand/SM_mainhand_warrior_{gear.SWORD}",
]
MODEL = "FBX/Character/Hero/MainCharacter_Torvan_pfb"
BODY_M = "FBX/Character/Hero/MAT_Body_Torvan"


def shaded(mesh):
    return shade.bake(mesh, ground=0.0, height=1.7, ground_dark=0.72, occlusion=0.5, radius=0.08)


def variants():
    """Model name and its clips, by where he stands."""
    village = actions.village_clips()
    idle = [c for c in village if c.name == "Idle02"]
    return {
        "MainCharacter_Torvan_pfb": clips.all_clips(),
        "MainCharacter_Torvan_Village_pfb": village,
        "MainCharacter_Torvan_Select_pfb": idle,
        "MainCharacter_Torvan_Avatar_pfb": idle,
    }


def bake(out):
    skel = biped.biped(look.P)
    pieces = {path: shaded(mesh) for path, mesh in gear.pieces(skel).items()}
    body = shaded(look.body())

    for name, clip_list in variants().items():
        hero = Model(name, skel)
        hero.add("Body", body, material=BODY_M)
        for path in BASE:
            hero.add(path.rsplit("/", 1)[1], pieces[path], material=path.replace("/SM_", "/MAT_"))
        hero.clips = clip_list
        out.glb(f"FBX/Character/Hero/{name}.glb", hero)
        if name == "MainCharacter_Torvan_pfb":
            out.note(f"hero: {hero.triangles()} triangles, {len(clip_list)} clips")
    out.material(BODY_M + ".json", shader="Lit")

    for path, mesh in pieces.items():
        name = path.rsplit("/", 1)[1]
        out.glb(path + ".glb", Model(name, skel).add(name, mesh, material=path.replace("/SM_", "/MAT_")))
        out.material(path.replace("/SM_", "/MAT_") + ".json", shader="Lit")
