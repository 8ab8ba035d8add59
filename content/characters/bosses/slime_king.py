"""The slime king: a jelly as tall as the hero, wearing a gold crown askew. The Virulent king is
violet and greets the hero with poison; the Fiery king glows orange and greets him with magma;
either can belch both. Each breath is wound up
with a long swell before it comes, so the hero sees it coming."""

from kit.creature import boss_takes, monster_template
from kit.gltf import Model

from characters.monsters.slime import jelly

USES = ["characters/monsters/slime"]
FOLDER = "FBX/Character/SlimeBoss/"
BREATH = 3.5  # both breaths' running time

KINGS = {
    "SlimeBossVirulent_pfb": (
        jelly.Jelly(1.0, 1.5, "#9a5ad8", "#1a0a20", "#2a1040", 18, "Monster/SlimeKing", (0.6, 0.5)),
        "PoisonBreath",
        "#5ae05a",
    ),
    "SlimeBossFiery_pfb": (
        jelly.Jelly(1.0, 1.5, "#ff7a2a", "#2a0a00", "#4a1000", 18, "Monster/SlimeKing", (0.6, 0.5)),
        "MagmaBreath",
        "#3ad0ff",
    ),
}


def bake(out):
    out.material(FOLDER + "MAT_SlimeBoss.json", shader="Lit")
    for name, (j, breath, gem) in KINGS.items():
        model = Model(name.replace("_pfb", "_Model"), jelly.skeleton(j))
        mesh = jelly.merge(jelly.body(j, seed=7), jelly.crown(j, gem=gem))
        takes = boss_takes(mesh, j.height, 0.008, seed=7)
        model.add(name.replace("_pfb", ""), **takes, material=FOLDER + "MAT_SlimeBoss", blend=0.3)
        model.clips = jelly.clips(j) + [jelly.breath(j, b, BREATH, 5, j.voice) for b in ("PoisonBreath", "MagmaBreath")]
        out.glb(FOLDER + name.replace("_pfb", "_Model") + ".glb", model)
        out.json(FOLDER + name + ".json", monster_template(name, FOLDER, "Orvek_EnemyCom_Huge_SlimeBoss"))
        out.note(f"{name}: {model.triangles()} triangles")
