"""Who waits in the first jungle, quest by quest: the wave file "Tables/Waves/Jungle01.xml" that the
scene's spawner reads. Under each quest, one arrangement per way in (the name a map link gives as
its "mapdispose"); under that the chests, the standing monsters and the arena waves.

"MainQuest_1": the first leg of the first mission, whose goods the goblins carried on into the swamp
(its waves there come from the campaign's table). A lone goblin or a beast at a time by the stream
where the hero arrives, so that a new player who only strikes meets them one by one, and the last
goblins of the raid by the totem and the gate.
"""

import xml.etree.ElementTree as ET

from . import plan

WAVES = "Tables/Waves/Jungle01"
MAIN_QUEST_1 = "MainQuest_1_A"
FROM_GATE = (0.0, 0.0, -15.5)  # where the hero stands after coming back from the swamp, inside the gate

# Kinds of the monster atlas.
GOBLIN = "Monster1"
BOAR = "Monster3"
SLIME = "Monster4"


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
    # (home, kinds): one by one near the way in, a pair or three deeper in. A blow breaks the hero's swing off, so
    # two monsters at him at once can keep him from striking at all: only the goblin by the stream sees him arrive,
    # and the slime across the path waits until he comes near.
    bands = [
        (homes[3], [GOBLIN]),
        (homes[2], [SLIME]),
        (homes[4], [SLIME, GOBLIN]),
        (homes[0], [SLIME, BOAR]),
        (homes[1], [SLIME, BOAR, GOBLIN]),
    ]
    rows = []
    for home, kinds in bands:
        for kind, at in zip(kinds, around(home, len(kinds))):
            near = home == homes[2]
            rows.append(monster(kind, 2, at, "Goblin_01", alert=4.0 if near else 6.0 if kind == BOAR else 7.0))
    rows[-1].update(dropList="Goblin_02", stronger=1.6, bodyScale=1.15)  # the band's leader by the gate
    # No chest: its drop list is drawn when the spawner starts, and that shifts every later draw of chance that the
    # first mission's journeys were played on.
    chests = {}
    return chests, rows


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
