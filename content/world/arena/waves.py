"""The arena's wave file, "Tables/Waves/Arena.xml": under the quest "Arena", one arrangement for each
creature, each holding that creature alone, a few steps in front of where the hero stands. The fights
that prove every creature's clips and skills play these rows through the real spawner and atlas.

"Everyone" stands the eleven creatures round the ring at once, each at its own place, for a hero who walks
in with no mission: each waits until he comes within a few steps, so that they can be met one at a time.
"""

import math
import xml.etree.ElementTree as ET

WAVES = "Tables/Waves/Arena"
QUEST = "Arena"

# Arrangement: (atlas kind, level, drop list). The kinds are the atlas's (content/tables/monsters.py).
FIGHTS = {
    "Goblin": ("Monster1", 10, "Goblin_01"),
    "GoblinArcher": ("Monster2", 10, "Goblin_01"),
    "Boar": ("Monster3", 10, "Goblin_01"),
    "Slime": ("Monster4", 10, "Goblin_01"),
    "Maggot": ("Monster5", 10, "Goblin_01"),
    "Giant": ("Monster6", 10, "Goblin_02"),
    "GoblinBoss": ("Monster7", 10, "GoblinChief_01"),
    "GoblinBossTorch": ("Monster8", 20, "GoblinChief_01"),
    "SlimeBoss": ("Monster9", 20, "GoblinChief_01"),
    "SlimeBossFiery": ("Monster10", 20, "GoblinChief_01"),
    "SkeletonBoss": ("Monster11", 30, "GoblinChief_01"),
    "AncientSlime": ("Monster12", 30, "GoblinChief_01"),
    "GiantBoss": ("Monster13", 40, "GoblinChief_01"),
    "GiantBossAnnihilator": ("Monster14", 40, "GoblinChief_01"),
}

HOME = (0.0, 0.0, -4.0)  # the creature's home; the hero starts at the centre of the ring

EVERYONE = "Everyone"
# The eleven creatures in the order they stand round the ring, from straight ahead of the hero round by his right.
ELEVEN = ["Goblin", "GoblinArcher", "Boar", "Slime", "Maggot", "Giant"]
ELEVEN += ["GoblinBoss", "SlimeBoss", "SkeletonBoss", "AncientSlime", "GiantBoss"]
EVERYONE_LEVEL = 3  # a new hero can stand up to them long enough to see what each does
RADIUS = 7.0  # from the ring's middle, where the hero arrives: far enough apart to be met one at a time


def row(kind, lv, drop, home=HOME, move=9, alert=14):
    x, y, z = home
    return dict(
        kind=kind,
        lv=str(lv),
        bodyScale="1",
        stronger="1",
        stoneIndex="-1",
        stoneLevel="0",
        position=f"{x:g}, {y:g}, {z:g}",
        moveRadius=f"{move:g}",
        alertRadius=f"{alert:g}",
        dropList=drop,
        reliveTime="-1",
    )


def everyone(quest):
    """The eleven evenly round the ring, seven paces from its middle, the goblin straight ahead of the hero."""
    forever = ET.SubElement(ET.SubElement(quest, EVERYONE), "forever")
    for i, arrangement in enumerate(ELEVEN):
        kind, _, drop = FIGHTS[arrangement]
        a = math.radians(90 + 360 * i / len(ELEVEN))
        home = (round(RADIUS * math.cos(a), 2), 0.0, round(-RADIUS * math.sin(a), 2))
        ET.SubElement(forever, f"{kind}_{i + 1}", row(kind, EVERYONE_LEVEL, drop, home, move=2.5, alert=3.2))


def document():
    root = ET.Element("ArenaWaves")
    quest = ET.SubElement(root, QUEST)
    for arrangement, (kind, lv, drop) in FIGHTS.items():
        forever = ET.SubElement(ET.SubElement(quest, arrangement), "forever")
        ET.SubElement(forever, f"{kind}_1", row(kind, lv, drop))
    everyone(quest)
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    out.text(WAVES + ".xml", document())
