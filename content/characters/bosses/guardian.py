"""The giant boss: a guardian twice the hero's height in horned plate, a great sword in its fist
and eyes that burn. The Unholy guardian wears bone-white plate over violet skin with sickly green
eyes; the Annihilator wears soot-black iron over ash-grey skin with ember eyes.

Its swing, barrage, charge and sweep are the giant's, slower still and plainly wound up, so the
hero can read them and step out of the way; its charge raises dust while it runs.
"""

from kit.creature import BOSS_TRIANGLES, Look, monster_template

from characters.monsters.giant import giant

USES = ["characters/monsters/giant"]
FOLDER = "FBX/Character/GiantBoss/"

GUARDIANS = {
    "GuardianUnholy_pfb": dict(
        look=Look(
            skin="#8a6aa8",
            shirt="#3a2a4a",
            trousers="#2a2038",
            boots="#1a1420",
            brow="#2a1030",
            girth=1.8,
            belly=1.2,
            hands=1.8,
        ),
        armour="#e8e0cc",
        metal="#b0b8c0",
        glow="#9cff5a",
        beard="#4a3a5a",
    ),
    "GuardianAnnihilator_pfb": dict(
        look=Look(
            skin="#9a948c",
            shirt="#3a1a10",
            trousers="#2a1a14",
            boots="#141010",
            brow="#1a1010",
            girth=1.8,
            belly=1.2,
            hands=1.8,
        ),
        armour="#2e2a2a",
        metal="#d06a2a",
        glow="#ff8a1a",
        beard="#2a1a10",
    ),
}


def bake(out):
    for name, parts in GUARDIANS.items():
        k = giant.Kin(
            name=name,
            folder=FOLDER,
            scale=1.9,
            weapon="sword",
            voice="Monster/Guardian",
            rush_dust=True,
            triangles=BOSS_TRIANGLES,
            **parts,
        )
        model, material = giant.build(k)
        out.glb(FOLDER + name.replace("_pfb", "_Model") + ".glb", model)
        out.json(FOLDER + name + ".json", monster_template(name, FOLDER, "Orvek_EnemyCom_Huge_GiantBoss"))
        out.material(material + ".json", shader="Lit")
        out.note(f"{name}: {model.triangles()} triangles")
