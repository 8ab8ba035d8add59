"""The monsters' hit and skill effects: glowing bursts, dust, poison breath, element flashes, the
dizzy stars and the quest-item ball. One emitter rule, each effect its own numbers and colours.

Every effect is a template under "Prefabs/" holding particle emitters on soft round glows; the
lasting ones (breath, dust, auras) loop and are removed by the monster, the bursts fire once. The hit
sparks are kept by every monster from its start and stay dark until a blow lands on it.
"""

from dataclasses import dataclass

from kit import paint
from kit.gltf import Model
from kit.mesh import blob
from kit.scene import component, obj, template

GLOW = "Textures/Effects/Monster_Glow.png"
PUFF = "Textures/Effects/Monster_Puff.png"


@dataclass
class Burst:
    colors: tuple  # colour over life, r g b a
    count: tuple = (10, 14)  # particles, once; per second when looping
    life: tuple = (0.25, 0.45)
    size: tuple = (0.25, 0.5)
    spread: tuple = (4.0, 3.0, 4.0)  # random velocity
    lift: tuple = (0.0, 1.0, 0.0)
    gravity: float = -6.0
    grow: float = -1.5
    area: tuple = (0.15, 0.15, 0.15)
    loop: bool = False
    soft: bool = False  # a smoky puff instead of a glow
    height: float = 0.0
    on_hit: bool = False  # kept by the monster and burst by each blow it takes, silent otherwise


FIRE = ((1, 0.95, 0.7, 1), (1, 0.5, 0.1, 0.8), (0.6, 0.1, 0.0, 0))
ICE = ((0.9, 1, 1, 1), (0.5, 0.8, 1, 0.8), (0.2, 0.4, 0.9, 0))
LIGHT = ((1, 1, 0.9, 1), (1, 0.95, 0.4, 0.8), (0.9, 0.7, 0.2, 0))
POISON = ((0.8, 1, 0.5, 0.9), (0.4, 0.85, 0.2, 0.7), (0.25, 0.4, 0.1, 0))
VIOLET = ((0.9, 0.6, 1, 0.8), (0.6, 0.3, 0.8, 0.6), (0.3, 0.1, 0.4, 0))
DUST = ((0.85, 0.75, 0.6, 0.7), (0.7, 0.6, 0.45, 0.45), (0.6, 0.5, 0.4, 0))
BLOOD = ((0.9, 0.15, 0.1, 1), (0.6, 0.05, 0.05, 0.8), (0.3, 0.0, 0.0, 0))
STEEL = ((1, 1, 1, 1), (1, 0.85, 0.5, 0.9), (0.9, 0.4, 0.1, 0))
BONE = ((0.8, 0.9, 1, 1), (0.4, 0.6, 1, 0.7), (0.2, 0.2, 0.6, 0))

EFFECTS = {
    "Prefabs/attack/attack_01": Burst(STEEL, on_hit=True),
    "Prefabs/add magic attck/fire/fire_pfb": Burst(FIRE, lift=(0, 2.5, 0), gravity=1.0, on_hit=True),
    "Prefabs/add magic attck/ice/ice_pfb": Burst(ICE, gravity=-9, on_hit=True),
    "Prefabs/add magic attck/flash/flash_pfb": Burst(
        LIGHT, life=(0.1, 0.25), size=(0.4, 0.8), spread=(7, 7, 7), on_hit=True
    ),
    "Prefabs/add magic attck/toxin/toxin_pfb": Burst(POISON, lift=(0, 1.2, 0), gravity=0.5, soft=True, on_hit=True),
    "Prefabs/blood/blood_02": Burst(BLOOD, size=(0.12, 0.25), gravity=-12, spread=(3, 4, 3), on_hit=True),
    "Prefabs/boss_attack/boss_attack_pfb": Burst(
        DUST, (24, 30), (0.5, 0.9), (0.6, 1.2), (6, 2, 6), soft=True, gravity=-1, grow=1.5
    ),
    "Prefabs/boar_skill/boar_skill_pfb": Burst(
        DUST, (18, 24), (0.5, 0.8), (0.4, 0.7), (1, 0.6, 1), (0, 0.8, -2), -0.5, 1.2, (0.3, 0.05, 0.3), True, True
    ),
    "Prefabs/slime/king/king_pfb": Burst(
        POISON,
        (30, 36),
        (0.6, 0.9),
        (0.3, 0.6),
        (0.8, 0.4, 0.8),
        (0, 0.4, 3.0),
        0,
        2.0,
        (0.1, 0.1, 0.1),
        True,
        True,
        0.3,
    ),
    "Prefabs/slime/fire king/fire king_pfb": Burst(
        FIRE,
        (36, 44),
        (0.5, 0.8),
        (0.3, 0.6),
        (0.8, 0.4, 0.8),
        (0, 0.5, 3.5),
        0.5,
        2.0,
        (0.1, 0.1, 0.1),
        True,
        False,
        0.3,
    ),
    "Prefabs/slime/burst/burst_pfb": Burst(
        POISON, (30, 40), (0.5, 0.9), (0.4, 0.8), (6, 4, 6), soft=True, gravity=-3, grow=1.0
    ),
    "Prefabs/maggot/maggot_2/maggot_2_pfb": Burst(
        POISON, (10, 14), (0.3, 0.6), (0.2, 0.4), (2.5, 2.5, 2.5), gravity=-8
    ),
    "Prefabs/giantboss_rush/giantboss_rush_pfb": Burst(
        DUST, (20, 26), (0.5, 0.8), (0.5, 0.9), (1, 0.8, 1), (0, 1, -3), -0.5, 1.2, (0.5, 0.05, 0.3), True, True
    ),
    "Prefabs/giantboss_swordlight/giantboss_swordlight_pfb": Burst(LIGHT, (20, 24), (0.2, 0.35), (0.3, 0.5), (5, 1, 5)),
    "Prefabs/gobinboss_round/gobinboss_round_01/gobinboss_round_01_pfb": Burst(
        DUST, (24, 30), (0.4, 0.7), (0.4, 0.8), (6, 1, 6), soft=True
    ),
    "Prefabs/gobinboss_round/gobinboss_round_02/gobinboss_round_02_pfb": Burst(
        FIRE, (24, 30), (0.3, 0.6), (0.3, 0.6), (6, 1, 6)
    ),
    "Prefabs/goblinHead_bellow/goblinHead_bellow_01/goblinHead_bellow_01_pfb": Burst(
        VIOLET, (20, 26), (0.5, 0.8), (0.4, 0.8), (3, 3, 3), soft=True, gravity=0, grow=2
    ),
    "Prefabs/SkeletonBoss/Skill_Hold/Skill_Hold_pfb": Burst(
        BONE, (16, 20), (0.6, 1.0), (0.3, 0.6), (1, 2, 1), (0, 1, 0), 0, 0.5, (1.0, 0.05, 1.0), True
    ),
    "Prefabs/SkeletonBoss/Skill_HoldAttack/Skill_Holdattack_pfb": Burst(
        BONE, (30, 36), (0.4, 0.7), (0.4, 0.8), (5, 5, 5)
    ),
    "Prefabs/SkeletonBoss/Skill_Roar/Skill_Roar_pfb": Burst(
        BONE, (30, 40), (0.5, 0.8), (0.5, 1.0), (7, 1, 7), soft=True, gravity=0, grow=2
    ),
    "Prefabs/SkeletonBoss/Skill_Roar/Skill_Roar_Keep_pfb": Burst(
        BONE, (10, 14), (0.6, 1.0), (0.2, 0.4), (0.5, 1.5, 0.5), (0, 1, 0), 0, 0, (0.5, 0.5, 0.5), True
    ),
    "Prefabs/SkeletonBoss/Skill_RoarAttack/Skill_RoarAttack_pfb": Burst(
        BONE, (24, 30), (0.3, 0.6), (0.4, 0.8), (5, 2, 5)
    ),
    "Prefabs/SkeletonBoss/Skill_RoundAttack/Skill_RoundAttack_pfb": Burst(
        BONE, (30, 36), (0.4, 0.6), (0.3, 0.6), (8, 0.5, 8)
    ),
    "Prefabs/SkeletonBoss/Skill_RoundAttack/Staff_pfb": Burst(
        BONE, (16, 20), (0.2, 0.4), (0.2, 0.4), (0.5, 0.5, 0.5), (0, 0, 0), 0, -1, (0.05, 0.4, 0.05), True
    ),
    "Prefabs/AncientSlime/Atomiser_pfb": Burst(
        POISON, (40, 50), (0.6, 1.0), (0.6, 1.2), (5, 1.5, 5), soft=True, gravity=0, grow=2
    ),
    "Prefabs/AncientSlime/Sprint_pfb": Burst(
        VIOLET, (20, 26), (0.6, 1.0), (0.5, 0.9), (1, 0.5, 1), (0, 0.5, -2), 0, 1.5, (0.4, 0.1, 0.4), True, True
    ),
}


def emitter(b: Burst):
    per = {"minEmission": b.count[0], "maxEmission": b.count[1]}
    return component(
        "ParticleEmitter",
        materials=["Materials/Effects/Monster_Puff_M" if b.soft else "Materials/Effects/Monster_Glow_M"],
        emit=not b.on_hit,
        oneShot=not b.loop,
        minLifetime=b.life[0],
        maxLifetime=b.life[1],
        minSize=b.size[0],
        maxSize=b.size[1],
        randomVelocity=list(b.spread),
        worldVelocity=list(b.lift),
        force=[0.0, b.gravity, 0.0],
        sizeGrow=b.grow,
        ellipsoid=list(b.area),
        colorOverLife=[list(c) for c in b.colors],
        maxParticles=int(b.count[1] * (b.life[1] + 0.5) if b.loop else b.count[1] * 2),
        **per,
    )


def effect(path, b: Burst):
    name = path.rsplit("/", 1)[1]
    return template(obj(name, children=[obj("Emitter", emitter(b), position=(0, b.height, 0))]))


BALL = "Prefabs/magic ball/magic ball_pfb"
BALL_MODEL = "Prefabs/magic ball/MagicBall_Core"


def quest_ball():
    """A bright gold orb with a sparkling trail, made to be seen flying over the heads of a fight."""
    trail = Burst(
        LIGHT, (30, 36), (0.3, 0.5), (0.15, 0.3), (0.4, 0.4, 0.4), (0, 0, 0), 0.5, -0.4, (0.08, 0.08, 0.08), True
    )
    halo = Burst(
        ((1, 0.95, 0.7, 0.9), (1, 0.8, 0.3, 0.6), (1, 0.6, 0.2, 0)),
        (6, 8),
        (0.3, 0.4),
        (0.7, 0.9),
        (0, 0, 0),
        (0, 0, 0),
        0,
        -0.5,
        (0, 0, 0),
        True,
    )
    return template(
        obj(
            "magic ball_pfb",
            children=[
                obj("Core", template=BALL_MODEL, scale=(1, 1, 1)),
                obj("Trail", emitter(trail)),
                obj("Halo", emitter(halo)),
            ],
        )
    )


def bake(out):
    out.png(
        GLOW,
        paint.radial(
            64, [(0.0, (255, 255, 255, 255)), (0.3, (255, 255, 255, 160)), (1.0, (255, 255, 255, 0))], gamma=1.4
        ),
    )
    out.png(
        PUFF,
        paint.radial(
            64, [(0.0, (255, 255, 255, 200)), (0.6, (255, 255, 255, 110)), (1.0, (255, 255, 255, 0))], gamma=0.8
        ),
    )
    out.material("Materials/Effects/Monster_Glow_M.json", shader="Additive", texture=GLOW, cull="none")
    out.material(
        "Materials/Effects/Monster_Puff_M.json", shader="Unlit", texture=PUFF, blend="alpha", cull="none", queue=3000
    )
    for path, b in EFFECTS.items():
        out.json(path + ".json", effect(path, b))
    core = blob(0.16, detail=1, lumpiness=0.0).paint("#ffd95a")
    out.glb(
        BALL_MODEL + ".glb",
        Model("MagicBall_Core").add("MagicBall_Core", core, False, "Materials/Effects/Monster_Glow_M"),
    )
    out.json(BALL + ".json", quest_ball())
