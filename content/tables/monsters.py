"""The monster atlas: every kind of creature the waves can spawn, numbered "Monster1" on without a gap.

The compendium pages through the kinds in this order, so the six regular families come first, then the
bosses, then the elemental variants. A variant is its family's body recoloured toward its element
(`<Family><Element>_pfb`, baked beside the family's model), with its own numbers and resistances; the
waves give each monster its attack element (stoneIndex), so a frost goblin is spawned with stoneIndex 1
and resists ice.

The numbers are tuned for a hero of the monster's own level in gear found on the way (the spawner's
formulas): a regular monster falls in two to eight blows, a boss in about one to three minutes, and a blow
from a small monster costs the hero some three to five in a hundred of its hit points. The attack of every
monster jumps by half at levels 10, 20, 30 and 40 (the spawner's factor); levels run to 45. Waves scale a
single monster further with `stronger`.

Resistances are whole numbers out of 99 (99 shrugs the element off). An archer's four close-range weights add
up to less than 1: what is left is its chance to shoot from where it stands.
"""

import xml.etree.ElementTree as ET

# How each family moves and fights; the atlas rows below take one and change what they name.
FAMILIES = {
    "goblin": dict(
        kindAndName="Goblin/Goblin_pfb",
        walkSpeed=1.2,
        runSpeed=3.2,
        hpOffset=100,
        hpCoef=11.2,
        strengthOffset=5,
        strengthCoef=0.68,
        agilityOffset=4,
        agilityCoef=0.3,
        intellectOffset=2,
        intellectCoef=0.1,
        mainAttribute="strength",
        defenceOffset=10,
        defenceCoef=8,
        physique=0.4,
        holdRate=0.2,
        leftMoveRate=0.2,
        rightMoveRate=0.2,
        randomMoveRate=0.4,
    ),
    "archer": dict(
        kindAndName="GoblinArcher/GoblinArcher_pfb",
        walkSpeed=1.2,
        runSpeed=3.0,
        hpOffset=80,
        hpCoef=12.8,
        strengthOffset=4,
        strengthCoef=0.3,
        agilityOffset=5,
        agilityCoef=0.68,
        intellectOffset=2,
        intellectCoef=0.1,
        mainAttribute="agility",
        defenceOffset=6,
        defenceCoef=6,
        physique=0.4,
        holdRate=0.15,
        leftMoveRate=0.15,
        rightMoveRate=0.15,
        randomMoveRate=0.2,
    ),
    "boar": dict(
        kindAndName="Boar/Boar_pfb",
        walkSpeed=1.5,
        runSpeed=4.2,
        hpOffset=140,
        hpCoef=12.8,
        strengthOffset=6,
        strengthCoef=0.75,
        agilityOffset=3,
        agilityCoef=0.2,
        intellectOffset=1,
        intellectCoef=0.05,
        mainAttribute="strength",
        defenceOffset=14,
        defenceCoef=10,
        physique=0.45,
        holdRate=0.15,
        leftMoveRate=0.15,
        rightMoveRate=0.15,
        randomMoveRate=0.55,
    ),
    "slime": dict(
        kindAndName="Slime/Slime_pfb",
        walkSpeed=0.8,
        runSpeed=2.0,
        hpOffset=90,
        hpCoef=14.4,
        strengthOffset=3,
        strengthCoef=0.3,
        agilityOffset=2,
        agilityCoef=0.1,
        intellectOffset=5,
        intellectCoef=0.68,
        mainAttribute="intellect",
        defenceOffset=4,
        defenceCoef=5,
        physique=0.4,
        holdRate=0.25,
        leftMoveRate=0.15,
        rightMoveRate=0.15,
        randomMoveRate=0.45,
    ),
    "maggot": dict(
        kindAndName="Maggot/Maggot_pfb",
        walkSpeed=0.8,
        runSpeed=2.2,
        hpOffset=110,
        hpCoef=16,
        strengthOffset=4,
        strengthCoef=0.35,
        agilityOffset=3,
        agilityCoef=0.2,
        intellectOffset=5,
        intellectCoef=0.68,
        mainAttribute="intellect",
        defenceOffset=8,
        defenceCoef=7,
        physique=0.4,
        holdRate=0.2,
        leftMoveRate=0.2,
        rightMoveRate=0.2,
        randomMoveRate=0.4,
    ),
    "giant": dict(
        kindAndName="Giant/Giant_pfb",
        walkSpeed=1.0,
        runSpeed=2.6,
        hpOffset=240,
        hpCoef=8.4,
        strengthOffset=13.5,
        strengthCoef=1.05,
        agilityOffset=2,
        agilityCoef=0.1,
        intellectOffset=2,
        intellectCoef=0.1,
        mainAttribute="strength",
        defenceOffset=30,
        defenceCoef=14,
        physique=0.55,
        holdRate=0.25,
        leftMoveRate=0.15,
        rightMoveRate=0.15,
        randomMoveRate=0.45,
    ),
    "chieftain": dict(
        kindAndName="GoblinBoss/GoblinBoss_pfb",
        walkSpeed=1.3,
        runSpeed=3.4,
        hpOffset=4480,
        hpCoef=63,
        strengthOffset=6.4,
        strengthCoef=0.48,
        agilityOffset=6,
        agilityCoef=0.4,
        intellectOffset=3,
        intellectCoef=0.2,
        mainAttribute="strength",
        defenceOffset=60,
        defenceCoef=20,
        physique=1.0,
        holdRate=0.25,
        leftMoveRate=0.15,
        rightMoveRate=0.15,
        randomMoveRate=0.45,
    ),
    "slime_king": dict(
        kindAndName="SlimeBoss/SlimeBossVirulent_pfb",
        walkSpeed=0.9,
        runSpeed=2.4,
        hpOffset=7000,
        hpCoef=112,
        strengthOffset=6,
        strengthCoef=0.5,
        agilityOffset=3,
        agilityCoef=0.2,
        # its swing and breath are what a hero short of its level cannot outlast: a blow costs one of its level
        # about four in a hundred of his hit points
        intellectOffset=13,
        intellectCoef=0.98,
        mainAttribute="intellect",
        defenceOffset=50,
        defenceCoef=18,
        physique=1.0,
        holdRate=0.3,
        leftMoveRate=0.1,
        rightMoveRate=0.1,
        randomMoveRate=0.5,
    ),
    "skeleton": dict(
        kindAndName="SkeletonBoss/SkeletonBoss_pfb",
        walkSpeed=1.1,
        runSpeed=2.8,
        hpOffset=5040,
        hpCoef=126,
        strengthOffset=8,
        strengthCoef=0.6,
        agilityOffset=4,
        agilityCoef=0.3,
        intellectOffset=14,
        intellectCoef=1.0,
        mainAttribute="intellect",
        defenceOffset=80,
        defenceCoef=22,
        physique=1.0,
        holdRate=0.25,
        leftMoveRate=0.15,
        rightMoveRate=0.15,
        randomMoveRate=0.45,
    ),
    "ancient_slime": dict(
        kindAndName="AncientSlime/AncientSlime_pfb",
        walkSpeed=1.0,
        runSpeed=2.5,
        hpOffset=6500,
        hpCoef=140,
        strengthOffset=8,
        strengthCoef=0.6,
        agilityOffset=3,
        agilityCoef=0.2,
        intellectOffset=18,
        intellectCoef=1.3,
        mainAttribute="intellect",
        defenceOffset=70,
        defenceCoef=20,
        physique=1.0,
        holdRate=0.2,
        leftMoveRate=0.0,
        rightMoveRate=0.0,
        randomMoveRate=0.0,
        # Its own loop reads these in place of the common speeds; the three skill chances share one roll,
        # so each is the chance of that skill or an earlier one.
        moveSpeedWalk=1.0,
        moveSpeedRun=2.5,
        useSkill01Rate=0.3,
        useSkill02Rate=0.55,
        useSkill03Rate=0.8,
        deathDisappearedTotalTime=3,
        moveSpeedPoisonCloud=1.8,
        moveSpeedSprint=5.0,
    ),
    "guardian": dict(
        kindAndName="GiantBoss/GuardianUnholy_pfb",
        walkSpeed=1.0,
        runSpeed=2.8,
        hpOffset=8400,
        hpCoef=98,
        strengthOffset=21,
        strengthCoef=1.45,
        agilityOffset=4,
        agilityCoef=0.2,
        intellectOffset=4,
        intellectCoef=0.2,
        mainAttribute="strength",
        defenceOffset=120,
        defenceCoef=26,
        physique=1.0,
        holdRate=0.25,
        leftMoveRate=0.15,
        rightMoveRate=0.15,
        randomMoveRate=0.45,
    ),
}

NO_RESISTANCE = dict(fireDef=0, iceDef=0, lightDef=0, poisionDef=0)

# The atlas in compendium order: (family, what this kind changes). Names and lore live in the compendium.
KINDS = [
    # The six regular families.
    ("goblin", dict(fireDef=5, iceDef=5, lightDef=5, poisionDef=10)),
    ("archer", dict(fireDef=5, iceDef=5, lightDef=10, poisionDef=10)),
    ("boar", dict(fireDef=10, iceDef=5, lightDef=5, poisionDef=15)),
    ("slime", dict(fireDef=0, iceDef=10, lightDef=5, poisionDef=40)),
    ("maggot", dict(fireDef=0, iceDef=5, lightDef=10, poisionDef=35)),
    ("giant", dict(fireDef=15, iceDef=20, lightDef=10, poisionDef=10)),
    # The bosses and their second faces.
    ("chieftain", dict(fireDef=15, iceDef=15, lightDef=15, poisionDef=20)),
    (
        "chieftain",
        dict(
            kindAndName="GoblinBoss/GoblinBossTorch_pfb",
            hpOffset=27000,
            fireDef=50,
            iceDef=5,
            lightDef=15,
            poisionDef=20,
        ),
    ),
    ("slime_king", dict(fireDef=10, iceDef=20, lightDef=15, poisionDef=70)),
    (
        "slime_king",
        dict(
            kindAndName="SlimeBoss/SlimeBossFiery_pfb", hpOffset=15000, fireDef=70, iceDef=0, lightDef=15, poisionDef=30
        ),
    ),
    ("skeleton", dict(fireDef=20, iceDef=40, lightDef=0, poisionDef=60)),
    ("ancient_slime", dict(fireDef=20, iceDef=25, lightDef=20, poisionDef=75)),
    # The unholy guardian, the last boss, strikes more than twice as hard as its family with no more hit points, so
    # that a hero who comes to it short of its level runs out of potions before it falls.
    (
        "guardian",
        dict(strengthCoef=3.975, hpCoef=53, fireDef=30, iceDef=30, lightDef=20, poisionDef=30),
    ),
    (
        "guardian",
        dict(
            kindAndName="GiantBoss/GuardianAnnihilator_pfb",
            hpOffset=9500,
            strengthOffset=16,
            fireDef=60,
            iceDef=20,
            lightDef=40,
            poisionDef=30,
        ),
    ),
    # Elemental variants of the regular families: tougher, each at home in one element.
    (
        "goblin",
        dict(
            kindAndName="Goblin/GoblinFire_pfb",
            hpOffset=130,
            defenceOffset=16,
            fireDef=55,
            iceDef=0,
            lightDef=5,
            poisionDef=10,
        ),
    ),
    (
        "goblin",
        dict(
            kindAndName="Goblin/GoblinFrost_pfb",
            hpOffset=130,
            defenceOffset=16,
            fireDef=0,
            iceDef=55,
            lightDef=5,
            poisionDef=10,
        ),
    ),
    (
        "archer",
        dict(
            kindAndName="GoblinArcher/GoblinArcherStorm_pfb",
            hpOffset=100,
            fireDef=5,
            iceDef=5,
            lightDef=55,
            poisionDef=10,
        ),
    ),
    (
        "archer",
        dict(
            kindAndName="GoblinArcher/GoblinArcherFire_pfb",
            hpOffset=100,
            fireDef=50,
            iceDef=5,
            lightDef=10,
            poisionDef=10,
        ),
    ),
    ("boar", dict(kindAndName="Boar/BoarFrost_pfb", hpOffset=180, fireDef=5, iceDef=55, lightDef=5, poisionDef=15)),
    ("boar", dict(kindAndName="Boar/BoarStorm_pfb", hpOffset=180, fireDef=10, iceDef=0, lightDef=50, poisionDef=15)),
    ("slime", dict(kindAndName="Slime/SlimeFire_pfb", hpOffset=120, fireDef=60, iceDef=0, lightDef=5, poisionDef=30)),
    ("slime", dict(kindAndName="Slime/SlimeFrost_pfb", hpOffset=120, fireDef=0, iceDef=60, lightDef=5, poisionDef=30)),
    (
        "maggot",
        dict(kindAndName="Maggot/MaggotVenom_pfb", hpOffset=140, fireDef=0, iceDef=5, lightDef=10, poisionDef=70),
    ),
    (
        "maggot",
        dict(kindAndName="Maggot/MaggotStorm_pfb", hpOffset=140, fireDef=0, iceDef=5, lightDef=55, poisionDef=35),
    ),
    (
        "giant",
        dict(
            kindAndName="Giant/GiantFrost_pfb",
            hpOffset=312,
            defenceOffset=40,
            fireDef=15,
            iceDef=60,
            lightDef=10,
            poisionDef=10,
        ),
    ),
    (
        "giant",
        dict(
            kindAndName="Giant/GiantFire_pfb",
            hpOffset=312,
            defenceOffset=40,
            fireDef=60,
            iceDef=10,
            lightDef=10,
            poisionDef=10,
        ),
    ),
]

ORDER = ["kindAndName", "walkSpeed", "runSpeed", "hpOffset", "hpCoef", "strengthOffset", "strengthCoef"]
ORDER += ["agilityOffset", "agilityCoef", "intellectOffset", "intellectCoef", "mainAttribute"]
ORDER += ["defenceOffset", "defenceCoef", "fireDef", "iceDef", "lightDef", "poisionDef", "physique"]
ORDER += ["holdRate", "leftMoveRate", "rightMoveRate", "randomMoveRate"]


def kinds():
    """The atlas rows in order: (kind name, attributes)."""
    rows = []
    for number, (family, changes) in enumerate(KINDS, start=1):
        row = dict(FAMILIES[family], **NO_RESISTANCE)
        row.update(changes)
        rows.append((f"Monster{number}", row))
    return rows


def text(value):
    if isinstance(value, float):
        return f"{value:g}"
    return str(value)


def monster_atlas():
    root = ET.Element("MonsterAtlas")
    for name, row in kinds():
        keys = [k for k in ORDER if k in row] + [k for k in row if k not in ORDER]
        ET.SubElement(root, name, {k: text(row[k]) for k in keys})
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    out.text("Tables/MonsterAtlas.xml", monster_atlas())
