"""The ancient slime: a jelly twice the hero's height, murky teal going violet at the crown, with
an old crooked crown half sunk into it. It heaves out a cloud of poison around itself, lobs balls
of three poisons that burst into clouds where they land, and charges in a long slithering rush.

Each skill swells or crouches for most of a second before anything comes out of it.
"""

import numpy as np

from kit.creature import beats, boss_takes, monster_template
from kit.gltf import Model
from kit.mesh import blob, merge
from kit.scene import component, obj, ref, template

from characters.monsters.slime import jelly

USES = ["characters/monsters/slime", "effects/monsters"]
FOLDER = "FBX/Character/AncientSlime/"
MODEL = FOLDER + "AncientSlime_pfb"
FX = "Prefabs/AncientSlime/"
ANCIENT = jelly.Jelly(1.4, 2.0, "#2e8a8a", "#ffe040", "#101a20", 20, "Monster/SlimeKing", (1.2, 0.8))
POISONS = {0: ("Green", "#7ad040"), 1: ("Red", "#e0402a"), 2: ("Purple", "#a050e0")}  # by poison cloud type
LENGTHS = {"SkillAtomiser": 3.0, "SkillPoisonCloud": 3.0, "SkillSprint": 3.6}


def skeleton(j):
    sk = jelly.skeleton(j)
    for i, a in enumerate((-0.6, 0.0, 0.6)):  # where the balls leave the crown
        sk.add(f"Launch0{i + 1}", "Bip01 Head", (np.sin(a) * 0.4, j.height * 0.95, np.cos(a) * 0.4))
    return sk


def atomiser(j):
    keys = [(0, jelly.sq(j, 0.1), "smooth"), (0.8, jelly.sq(j, -0.35, lean=-10), "smooth")]
    for i, t in enumerate(np.arange(0.9, 2.5, 0.2)):
        keys.append((round(t, 2), jelly.sq(j, 0.35 + 0.1 * (i % 2), 0), "smooth"))
    keys += [(LENGTHS["SkillAtomiser"], jelly.sq(j, 0.1), "smooth")]
    events = [
        (0.1, "PlayAudio", j.voice + "_Attack"),
        (0.8, "OnSkillParticleAtomiser", 0),
        (0.9, "OnBeginLaunchAtomiser"),
        (1.0, "OnSkillHitAtomiser"),
        (1.8, "OnSkillHitAtomiser"),
        (2.4, "OnEndLaunchAtomiser"),
        (2.6, "OnSkillParticleAtomiser", 1),
    ]
    return beats("SkillAtomiser", LENGTHS["SkillAtomiser"], keys, events=events)


def volley(j):
    keys = [(0, jelly.sq(j, 0.1), "smooth")]
    events = [(0.1, "PlayAudio", j.voice + "_Attack")]
    for kind, t in zip(POISONS, (0.9, 1.6, 2.3)):
        keys += [(t - 0.35, jelly.sq(j, 0.3, lean=-8), "smooth"), (t, jelly.sq(j, -0.3, 0.1, lean=10), "out")]
        events += [(t, "OnLaunchPoisonousBall", kind), (t, "PlayAudio", "Monster/Maggot_Spit")]
    keys.append((LENGTHS["SkillPoisonCloud"], jelly.sq(j, 0.1), "smooth"))
    return beats("SkillPoisonCloud", LENGTHS["SkillPoisonCloud"], keys, events=events)


def sprint(j):
    keys = [(0, jelly.sq(j, 0.1), "smooth"), (0.7, jelly.sq(j, 0.45, lean=-12), "smooth")]
    for i, t in enumerate(np.arange(0.8, 2.9, 0.15)):
        keys.append((round(t, 2), jelly.sq(j, -0.15 + 0.12 * (i % 2), 0.03 * (i % 2), lean=25), "linear"))
    keys += [(3.1, jelly.sq(j, 0.4, lean=-5), "out"), (LENGTHS["SkillSprint"], jelly.sq(j, 0.1), "smooth")]
    events = [(0.1, "PlayAudio", j.voice + "_Attack"), (0.8, "OnBeginSprint"), (2.8, "OnEndSprint")]
    events += [(t, "OnSkillHitSprint") for t in (1.2, 1.8, 2.4)]
    return beats("SkillSprint", LENGTHS["SkillSprint"], keys, events=events)


def cloud(color):
    from effects.monsters.effects import Burst, emitter

    r, g, b = (int(color[i : i + 2], 16) / 255 for i in (1, 3, 5))
    colors = ((r, g, b, 0.0), (r, g, b, 0.55), (r * 0.6, g * 0.6, b * 0.6, 0.0))
    return emitter(
        Burst(
            colors, (16, 20), (1.2, 1.8), (0.8, 1.4), (0.4, 0.2, 0.4), (0, 0.2, 0), 0, 0.4, (1.2, 0.1, 1.2), True, True
        )
    )


def attach_points(j):
    """Where the balls leave the body (one spout on the crown for each kind) and where the spray
    comes out (the mouth, low on the front)."""
    spouts = [
        obj(f"Launch_{name}", id=f"launch{kind}", position=(0.45 * j.radius * x, j.height * 1.02, 0.2 * j.radius))
        for (kind, (name, _)), x in zip(POISONS.items(), (-1, 0, 1))
    ]
    mouth = obj("Mouth", id="mouth", position=(0, j.height * 0.35, j.radius * 0.95))
    return spouts + [mouth]


def ancient_fields():
    """What the ancient slime's controller is given on its template: its ball kinds and effects, and
    the points of `attach_points`."""
    return dict(
        ballPfbs=[f"{FX}PoisonBall_{name}_pfb" for name, _ in POISONS.values()],
        ballTypes=list(POISONS),
        ballDurationTimes=[6.0] * len(POISONS),
        launchTrans=[ref(f"launch{kind}") for kind in POISONS],
        m_AtomiserEffectLinkTrans=ref("mouth"),
        m_AtomiserEffectPfb=FX + "Atomiser_pfb",
        m_SprintEffectPfb=FX + "Sprint_pfb",
        m_SprintEffectCollider=FX + "SprintTrail_pfb",
    )


# Cloud layers and tags by poison: what the hero's cloud checks look for.
CLOUDS = {0: ("PoisonousCloud", "tagGreenCloud"), 1: ("Slurry", "tagRedCloud"), 2: ("PoisonousCloud", "tagPurpleCloud")}


def bake(out):
    j = ANCIENT
    model = Model("AncientSlime_Model", skeleton(j))
    crown = jelly.crown(j, color="#8a7a40", gem="#60ff90", points=7)
    takes = boss_takes(merge(jelly.body(j, seed=9), crown), j.height, 0.008, seed=9)
    model.add("AncientSlime", **takes, material=FOLDER + "MAT_AncientSlime", blend=0.4)
    melt = jelly.clips(j)
    for c in melt:
        if c.name == "Death01":  # the ancient one takes its time to sink away
            c.length = 3.0
    model.clips = melt + [atomiser(j), volley(j), sprint(j)]
    out.glb(FOLDER + "AncientSlime_Model.glb", model)
    out.json(
        MODEL + ".json",
        monster_template(
            "AncientSlime_pfb", FOLDER, "Orvek_EnemyCom_Huge_AncientSlime", attach_points(j), **ancient_fields()
        ),
    )
    out.material(FOLDER + "MAT_AncientSlime.json", shader="Lit", blend="alpha")
    out.note(f"ancient slime: {model.triangles()} triangles")
    out.material(FX + "MAT_PoisonBall.json", shader="UnlitVertexColor")
    trail = obj("SprintTrail_pfb", cloud("#e0402a"), layer="Slurry", tag="tagRedCloud")
    out.json(FX + "SprintTrail_pfb.json", template(trail))
    for kind, (name, color) in POISONS.items():
        cloud_path = f"{FX}PoisonCloud_{name}_pfb"
        layer, tag = CLOUDS[kind]
        out.json(cloud_path + ".json", template(obj(f"PoisonCloud_{name}_pfb", cloud(color), layer=layer, tag=tag)))
        ball = blob(0.25, detail=1, lumpiness=0.2, seed=kind).paint(color, 0.1, kind)
        out.glb(
            f"{FX}PoisonBall_{name}_Model.glb",
            Model(f"PoisonBall_{name}_Model").add("Ball", ball, False, FX + "MAT_PoisonBall"),
        )
        fields = dict(
            m_initialSpeed=1.2,
            m_fallingSpeed=1.6,
            m_moveSpeed=4.0,
            m_cloudDurationTime=6.0,
            m_cloudPfb=cloud_path,
            m_fallAudioPfb="SoundEvent/Monster/Slime_Burst",
        )
        out.json(
            f"{FX}PoisonBall_{name}_pfb.json",
            template(
                obj(
                    f"PoisonBall_{name}_pfb",
                    component("Orvek_PoisonousBall", **fields),
                    children=[obj("Ball", template=f"{FX}PoisonBall_{name}_Model")],
                )
            ),
        )
