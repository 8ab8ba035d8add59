"""The quest documents of the campaign's table, each with its panel picture and HUD icon: the ways
from the world map through the mission's maps and back, the aim, the star limits and the four reward
lists. The panel's words ride along in a "QuestText" element, which the quest parser passes over.

Ways: the world map leads into the first map by its spawn exit, where the door home stands; each
map's way on leads to the next map's way in and back; the last map's way on leads home, which the
hero does not take mid-mission, so it stays shut."""

import math
import xml.etree.ElementTree as ET

from quests import campaign as c
from quests import dungeon_waves, pictures, texts
from quests.document import Aim, Quest, Way, document
from screens import parts
from tables import atlases

USES = ["quests", "tables", "items/gear", "world/outdoor"] + [f"world/jungle{n:02d}" for n in range(2, 14)]

HOME = ("0", "Orvek_UI_Map", "port1")


def arrival(number, port):
    """Where the hero stands after coming into the map by that exit, and the way he faces, as a way gives them."""
    p = c.plan(number)
    (x, z), (fx, fz) = p.arrival(port)
    return (round(x, 2), round(p.y_at(x, z), 2), round(z, 2)), (round(fx, 3), 0.0, round(fz, 3))


def ways(m):
    out = []
    for i, number in enumerate(m.maps):
        key, scene = str(i + 1), c.scene(number)
        entry, onward = c.ports(m, i)
        if i == 0:
            at, facing = arrival(number, entry)
            out.append(Way(*HOME, key, scene, entry, at, facing, c.dispose(m, 0)))
            out.append(Way(key, scene, entry, "0", "Orvek_UI_Map", "", (0, 0, 0), (0, 0, 1), ""))
        if i + 1 < len(m.maps):
            nxt = m.maps[i + 1]
            next_entry, _ = c.ports(m, i + 1)
            at, facing = arrival(nxt, next_entry)
            out.append(Way(key, scene, onward, str(i + 2), c.scene(nxt), next_entry, at, facing, c.dispose(m, i + 1)))
            at, facing = arrival(number, onward)
            out.append(Way(str(i + 2), c.scene(nxt), next_entry, key, scene, onward, at, facing, c.dispose(m, i)))
        else:
            out.append(Way(key, scene, onward, "0", "Orvek_UI_Map", "", (0, 0, 0), (0, 0, 1), ""))
    return out


def aims(m):
    # a captured crystal sends its own ball; no monster carries the crystals' names
    share = [m.crystals // len(m.maps) + (1 if i < m.crystals % len(m.maps) else 0) for i in range(len(m.maps))]
    names = [f"{c.plan(n).stem}_{m.name}_Crystal{k + 1}" for n, s in zip(m.maps, share) for k in range(s)]
    if m.kind == "crystal":
        return [Aim("Collection", targets=tuple(names), number=m.number)]
    # a boss guarded by crystals is won by the crystals and the boss together
    return [Aim("Collection", targets=tuple(names) + m.targets, number=m.number)]


def rewards(band, lv):
    """Four lists by stars earned: gold always (chests of the result board pay no experience), a
    potion from one star, a chance of a piece of the quest's level from two, a slot token at three.
    The chest gives one equipable thing at most, the first whose share its roll falls in, so the
    pieces come before the potion, which is what it gives when no piece comes."""
    pieces = atlases.level_pieces(lv)
    potion = atlases.band_potion(atlases.BANDS[band - 1])
    base = 40 + 30 * lv

    def gold(f0, f1):
        return ("gold", dict(min=int(base * f0), max=int(base * f1)))

    # three pieces of different kinds: the catalogue lists a suit's five pieces in a row
    k = (lv * 7) % max(len(pieces), 1)
    pick = list(dict.fromkeys(pieces[(k + 2 * j) % len(pieces)] for j in range(3))) if pieces else []
    return [
        [gold(0.4, 0.6)],
        [gold(0.7, 1.0), ("equip", dict(name=potion, prob=1.0))],
        [gold(1.0, 1.4)]
        + [("equip", dict(name=s, prob=0.25)) for s in pick[:2]]
        + [("equip", dict(name=potion, prob=1.0))],
        [gold(1.4, 2.0)]
        + [("equip", dict(name=s, prob=0.3)) for s in pick[:3]]
        + [("equip", dict(name=potion, prob=1.0))]
        + [("coin_slot", dict(name="coin_slot_0001", number=1))],
    ]


def star_limits(m, built):
    mine = [a for a in built if a.m is m]
    monsters = sum(
        len(a.forever) + sum(len(g) for _, g in a.crystals.values()) + (len(a.waves[0]) if a.waves else 0) for a in mine
    )
    seconds = 300 * len(m.maps) + (90 if m.boss else 0) + 60 * m.crystals
    return float(seconds), m.kills or max(3, int(monsters * 0.6)), m.bottles or 1 + m.band // 2


def with_text(xml, name):
    """The document with the panel's words added where the parser does not look."""
    root = ET.fromstring(xml)
    title, description, amount, level, summary = texts.rows()[name]
    node = ET.SubElement(root, "QuestText", {"title": title, "amount": amount, "level": level})
    ET.SubElement(node, "description").text = description
    ET.SubElement(node, "summary").text = summary
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def quests():
    built = dungeon_waves.arrangements()
    out = []
    for m in c.MISSIONS:
        time, kills, bottles = star_limits(m, built)
        out.append((Quest(m.name, ways(m), aims(m), time, kills, bottles, rewards(m.band, m.lv)), m.picture))
    for name, lv, scene, targets, number, motif in c.NETWORK:
        band = 1 + sum(lv >= b for b in (10, 19, 29, 37))
        links = [
            Way("0", "Orvek_UI_Map", "port1", "1", scene, "port1", (0, 0, 0), (0, 0, -1), name),
            Way("0", "Orvek_UI_Network", "port1", "1", scene, "port1", (0, 0, 0), (0, 0, -1), name),
        ]
        aim = [Aim("Collection", targets=tuple(targets), number=number)]
        # The three members share every quest item but each counts his own kills, so the kill star asks two in five
        # of the items, more than a fair third; beside a boss, whose guards stand again, three of them.
        kills = math.ceil(0.4 * number) if number > 1 else 3
        out.append((Quest(name, links, aim, 300.0, kills, 3, rewards(band, lv)), motif))
    return out


def bake(out):
    for q, motif in quests():
        out.text(f"Quests/{q.name}.xml", with_text(document(q), q.name))
        svg = pictures.picture(motif)
        parts.picture(out, "FBX/Map/MINIMAP/MAP01/QuestAimAtlas/MAT_" + q.name, svg, 256, 256, scale=1)
        parts.picture(out, "UI/Element/MAT_" + q.name, svg, 128, 128, scale=1)
