"""The co-op wave document, "Tables/Coop/NetworkWaves.xml": one wave node per room difficulty, each a
list of monster units in the unit format of the solo wave files. The room master makes every unit of
its room's node; the others make each one by name when the master announces it.

"Multi01_Monsters" to "Multi05_Monsters" are the five co-op missions of the world map (levels 3, 10,
24, 38 and 40); "Knight_Monsters", "Hero_Monsters" and "Martyr_Monsters" the lobby's three. The
lobby's copy also names each of those three's level range.

Positions are on a co-op dungeon's ground plan: the members arrive near (0, 0, 10) facing -z, and the
fight fills the clearing from z = 4 to z = -16 and x = -9 to 9, on level ground (y = 0). The boss of
a mission stands at the far end.
"""

import xml.etree.ElementTree as ET

from quests import campaign as c

USES = ["quests"]
DOCUMENT = "Tables/Coop/NetworkWaves"
LOBBY_DOCUMENT = "Tables/Coop/NetworkLobbyWaves"

# Where bands gather, nearest the way in first; the last is the boss's place.
HOMES = [(-5.0, 1.0), (5.0, 0.0), (0.0, -4.0), (-6.0, -8.0), (6.0, -9.0), (0.0, -13.0)]
BAND = [(0.0, 0.0), (1.6, 0.6), (-1.5, 0.7), (0.5, 1.6), (-0.6, -1.5)]
REVIVE = 20.0  # seconds before a fallen target stands again: a co-op quest ends only by its quest items

# name: (level, [(kind, how many) per home in turn], boss kind or None, drop tier)
NODES = {
    "Multi01_Monsters": (3, [(c.BOAR, 3), (c.FROST_BOAR, 3), (c.BOAR, 3), (c.FROST_BOAR, 2), (c.BOAR, 3)], None, 1),
    "Multi02_Monsters": (
        10,
        [(c.GOBLIN, 3), (c.FIRE_GOBLIN, 3), (c.FROST_GOBLIN, 3), (c.GOBLIN, 3), (c.FIRE_GOBLIN, 3)],
        None,
        2,
    ),
    "Multi03_Monsters": (24, [(c.GIANT, 1), (c.FROST_GIANT, 1), (c.FIRE_GIANT, 1), (c.GIANT, 1)], None, 3),
    "Multi04_Monsters": (38, [(c.SLIME, 2), (c.FIRE_SLIME, 2), (c.FROST_SLIME, 2)], c.ANCIENT_SLIME, 5),
    "Multi05_Monsters": (40, [(c.GOBLIN, 2), (c.FROST_GOBLIN, 2), (c.FIRE_GOBLIN, 2)], c.SKELETON, 5),
    "Knight_Monsters": (8, [(c.BOAR, 3), (c.SLIME, 3), (c.GOBLIN, 3)], c.CHIEFTAIN, 1),
    "Hero_Monsters": (22, [(c.GOBLIN, 3), (c.FIRE_GOBLIN, 3), (c.GIANT, 1)], c.UNHOLY_GIANT, 3),
    "Martyr_Monsters": (36, [(c.FROST_GOBLIN, 3), (c.FIRE_SLIME, 3), (c.FROST_GIANT, 1)], c.SKELETON, 5),
}
LEVELS = {"Knight": (1, 15), "Hero": (16, 30), "Martyr": (31, 45)}


def units(level, bands, boss, tier):
    out, unit = [], 0
    for home, (kind, count) in zip(HOMES, bands):
        for dx, dz in BAND[:count]:
            unit += 1
            out.append((f"monster_{unit}", kind, level, (home[0] + dx, home[1] + dz), tier))
    if boss:
        unit += 1
        out.append((f"boss_{unit}", boss, level, HOMES[-1], tier))
    return out


def element(parent, name, kind, level, at, tier):
    boss = kind in c.BOSSES
    stone = c.ELEMENT.get(kind, -1)
    return ET.SubElement(
        parent,
        name,
        kind=kind,
        lv=str(level),
        bodyScale="1.0",
        stronger="1.0" if boss else "1.3",  # three heroes hit harder than one
        stoneIndex=str(stone),
        stoneLevel=str(0 if stone < 0 else min(12, 1 + level // 4)),
        position=f"{at[0]:.2f}, 0.00, {at[1]:.2f}",
        moveRadius="4.0" if boss else "3.5",
        alertRadius="9.0" if boss else "7.0",
        dropList=f"Boss_T{tier}" if boss else f"{c.FAMILY[kind]}_T{tier}",
        reliveTime=str(c.BOSS_REVIVE if boss else REVIVE),
    )


def document(lobby=False):
    root = ET.Element("NetworkWaves")
    for name, wave in NODES.items():
        node = ET.SubElement(root, name)
        for u in units(*wave):
            element(node, *u)
    if lobby:
        for name, (low, high) in LEVELS.items():
            ET.SubElement(root, name, minLevel=str(low), maxLevel=str(high))
    ET.indent(root)
    return ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    out.text(DOCUMENT + ".xml", document())
    out.text(LOBBY_DOCUMENT + ".xml", document(lobby=True))
