"""The arena's wave file, "Tables/Waves/Arena.xml": under the quest "Arena", one arrangement for each
creature, each holding that creature alone, a few steps in front of where the hero stands. The fights
that prove every creature's clips and skills play these rows through the real spawner and atlas.
"""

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


def row(kind, lv, drop):
    x, y, z = HOME
    return dict(
        kind=kind,
        lv=str(lv),
        bodyScale="1",
        stronger="1",
        stoneIndex="-1",
        stoneLevel="0",
        position=f"{x:g}, {y:g}, {z:g}",
        moveRadius="9",
        alertRadius="14",
        dropList=drop,
        reliveTime="-1",
    )


def document():
    root = ET.Element("ArenaWaves")
    quest = ET.SubElement(root, QUEST)
    for arrangement, (kind, lv, drop) in FIGHTS.items():
        forever = ET.SubElement(ET.SubElement(quest, arrangement), "forever")
        ET.SubElement(forever, f"{kind}_1", row(kind, lv, drop))
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    out.text(WAVES + ".xml", document())
