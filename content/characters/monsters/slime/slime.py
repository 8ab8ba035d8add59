"""The slime: a sky-blue jelly, knee-high, that hops, belches poison and, cornered, swells until it
bursts. Its breath comes on and off with the belch; its sacrifice bursts, then it is gone."""

from kit.creature import bake_elemental, beats, monster_template, shaded
from kit.gltf import Model

from . import jelly

FOLDER = "FBX/Character/Slime/"
MODEL = FOLDER + "Slime_pfb"
SLIME = jelly.Jelly()
BREATH = 3.5  # the poison breath's running time
SACRIFICE = 5.0  # the sacrifice's running time: it must burst and be over within it


def sacrifice(j):
    """Swelling in shudders, brighter and bigger, until it bursts and flattens."""
    keys = [(0, jelly.sq(j, 0.12), "smooth")]
    for i in range(14):
        t = 0.3 + i * 0.27
        grow = i / 13
        keys.append((t, jelly.sq(j, -0.1 - 0.35 * grow + 0.08 * (i % 2), 0.02 * (i % 2)), "smooth"))
    keys += [
        (4.25, jelly.sq(j, -0.6, 0.1), "in"),
        (4.35, jelly.sq(j, 1.3), "out"),
        (SACRIFICE, jelly.sq(j, 1.3), "smooth"),
    ]
    events = [
        (0.1, "PlayAudio", j.voice + "_Attack"),
        (4.3, "OnSkillHit_Sacrifice"),
        (4.3, "PlayAudio", j.voice + "_Burst"),
    ]
    events.append((4.6, "OnSkillOver_Sacrifice"))
    return beats("Skill_Sacrifice", SACRIFICE, keys, wrap="hold", events=events)


def bake(out):
    j = SLIME
    model = Model("Slime_Model", jelly.skeleton(j))
    model.add("Slime", shaded(jelly.body(j), height=j.height), material=FOLDER + "MAT_Slime", blend=0.15)
    model.clips = jelly.clips(j) + [jelly.breath(j, "PoisonBreath", BREATH, 4, j.voice), sacrifice(j)]
    out.glb(FOLDER + "Slime_Model.glb", model)
    out.json(MODEL + ".json", monster_template("Slime_pfb", FOLDER, "Orvek_EnemyCom_Small_Slime"))
    bake_elemental(out, model, FOLDER, "Slime", "Orvek_EnemyCom_Small_Slime", ("Fire", "Frost"), 0.85)
    out.material(FOLDER + "MAT_Slime.json", shader="Lit")
    out.note(f"slime: {model.triangles()} triangles")
