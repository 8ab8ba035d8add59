"""Who waits in the first jungle, quest by quest: the wave file "Tables/Waves/Jungle01.xml" that the
scene's spawner reads. Under each quest, one arrangement per way in (the name a map link gives as
its "mapdispose"); under that the chests, the standing monsters and the arena waves.

"MainQuest_1": goblin bands at the monsters' homes, thinnest by the stream where the hero arrives
and thickest in the totem's clearing, and two boars that root about the glade.
"""

import xml.etree.ElementTree as ET

from . import plan

WAVES = "Tables/Waves/Jungle01"
MAIN_QUEST_1 = "MainQuest_1_A"

# Kinds of the monster atlas.
GOBLIN = "Monster1"
BOAR = "Monster3"


def monster(kind, lv, at, drop, radius=4.0, alert=7.0, scale=1.0, stronger=1.0, relive=-1):
    x, z = at
    return dict(
        kind=kind,
        lv=lv,
        bodyScale=scale,
        stronger=stronger,
        stoneIndex=-1,
        stoneLevel=0,
        position=f"{x:g}, 0, {z:g}",
        moveRadius=radius,
        alertRadius=alert,
        dropList=drop,
        reliveTime=relive,
    )


def around(home, n, spread=1.6):
    """n places round a home, a little apart so that a band does not stand in one heap."""
    hx, hz = home
    offsets = [(0, 0), (spread, 0.4), (-spread, 0.6), (0.5, spread), (-0.4, -spread)]
    return [(hx + dx, hz + dz) for dx, dz in offsets[:n]]


def main_quest_1():
    homes = plan.HOMES  # (4.5, -5), (0, -9), (3, 6.5), (-2.5, 5), (3, -2.5)
    bands = [(homes[3], 1), (homes[2], 2), (homes[4], 2), (homes[0], 3), (homes[1], 3)]
    rows = []
    for home, n in bands:
        for at in around(home, n):
            rows.append(monster(GOBLIN, 2, at, "Goblin_01"))
    rows[-1].update(dropList="Goblin_02", stronger=1.6, bodyScale=1.15)  # the band's leader by the gate
    boars = [monster(BOAR, 2, at, "Goblin_01", radius=5, alert=6) for at in ((-4.0, 1.0), (6.0, 2.5))]
    # No chest yet: its drop list is drawn when the spawner starts, and that shifts every later draw of chance
    # that the first mission's journeys were played on.
    chests = {}
    return chests, rows + boars


def document():
    root = ET.Element("Jungle01Waves")
    quest = ET.SubElement(root, "MainQuest_1")
    arrangement = ET.SubElement(quest, MAIN_QUEST_1)
    chests, monsters = main_quest_1()
    items = ET.SubElement(arrangement, "items")
    for key, chest in chests.items():
        ET.SubElement(items, key, {**{k: str(v) for k, v in chest.items()}, "unlockTime": "1"})
    forever = ET.SubElement(arrangement, "forever")
    for i, row in enumerate(monsters):
        ET.SubElement(
            forever, f"{row['kind']}_{i + 1}", {k: f"{v:g}" if isinstance(v, float) else str(v) for k, v in row.items()}
        )
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    out.text(WAVES + ".xml", document())
