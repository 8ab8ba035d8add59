"""The warrior hero: the body with his base gear and sword, his clips, and each gear piece on its
own so that the game can put pieces on and take them off by bone name."""

from kit import biped, shade
from kit.gltf import Model

from . import clips, look

GEAR = {
    "FBX/Equipment/helmet/SM_helmet_warrior_0000": look.helmet,
    "FBX/Equipment/plastron/SM_plastron_warrior_0000": look.plastron,
    "FBX/Equipment/boots/SM_boots_warrior_0000": look.boots,
}
SWORD = "FBX/Equipment/mainhand/SM_mainhand_warrior_0001"
MODEL = "FBX/Character/Hero/MainCharacter_Torvan_pfb"
BODY_M = "FBX/Character/Hero/MAT_Body_Torvan"


def shaded(mesh):
    return shade.bake(mesh, ground=0.0, height=1.7, ground_dark=0.72, occlusion=0.5, radius=0.08)


def bake(out):
    skel = biped.biped(look.P)
    pieces = {path.rsplit("/", 1)[1]: shaded(make()) for path, make in GEAR.items()}
    sword = shaded(look.held_sword(skel))

    hero = Model("MainCharacter_Torvan_pfb", skel)
    hero.add("Body", shaded(look.body()), material=BODY_M)
    for path, mesh in zip(GEAR, pieces.values()):
        hero.add(path.rsplit("/", 1)[1], mesh, material=path.replace("/SM_", "/MAT_"))
    hero.add(SWORD.rsplit("/", 1)[1], sword, material=SWORD.replace("/SM_", "/MAT_"))
    hero.clips = clips.all_clips()
    out.glb(MODEL + ".glb", hero)
    out.material(BODY_M + ".json", shader="Lit")
    out.note(f"hero: {hero.triangles()} triangles")

    for path, mesh in list(zip(GEAR, pieces.values())) + [(SWORD, sword)]:
        name = path.rsplit("/", 1)[1]
        out.glb(path + ".glb", Model(name, skel).add(name, mesh, material=path.replace("/SM_", "/MAT_")))
        out.material(path.replace("/SM_", "/MAT_") + ".json", shader="Lit")
