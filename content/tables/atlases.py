"""The equipment atlas and the drop atlas.

The equipment atlas lists every piece that can drop, each with two or three variants the drop picks
from: the plain base pieces (_0000), the first suit and starter weapons as written out below, and
everything else from the item catalogue, two variants a piece, two levels apart. The drop atlas
names the drop lists that monsters and chests refer to: the first jungle's goblins and small chest
as written out, then one list a monster family and level band, a chest a band and a boss each.
"""

import xml.etree.ElementTree as ET

from items.gear import catalogue as cat

USES = ["items/gear"]

# name: list of variants (attributes). Weapons carry their rune text (empty: none) and skill with a level range.
EQUIPMENT = {
    "helmet_warrior_0000": [dict(name="Leather Cap", lv=1, gold=4, dp=2, hp=10)],
    "plastron_warrior_0000": [dict(name="Padded Jerkin", lv=1, gold=6, dp=4, hp=20)],
    "boots_warrior_0000": [dict(name="Worn Boots", lv=1, gold=4, dp=2, agi=1)],
    "helmet_warrior_0001": [
        dict(name="Guardian's Helmet", lv=3, gold=60, dp=12, hp=60, stg=2),
        dict(name="Guardian's Helmet", lv=5, gold=90, dp=18, hp=90, stg=3),
    ],
    "epaulet_warrior_0001": [
        dict(name="Guardian's Spaulders", lv=3, gold=50, dp=9, stg=3),
        dict(name="Guardian's Spaulders", lv=5, gold=80, dp=14, stg=5),
    ],
    "plastron_warrior_0001": [
        dict(name="Guardian's Breastguard", lv=3, gold=90, dp=20, hp=120),
        dict(name="Guardian's Breastguard", lv=5, gold=130, dp=30, hp=180, fd=2, id=2),
    ],
    "gloves_warrior_0001": [
        dict(name="Guardian's Gauntlets", lv=3, gold=45, dp=7, agi=3),
        dict(name="Guardian's Gauntlets", lv=5, gold=70, dp=11, agi=5),
    ],
    "boots_warrior_0001": [
        dict(name="Guardian's Boots", lv=3, gold=45, dp=8, agi=2, hp=40),
        dict(name="Guardian's Boots", lv=5, gold=70, dp=12, agi=4, hp=60),
    ],
    "offhand_warrior_0001": [
        dict(name="Guardian's Shield", lv=3, gold=80, dp=25, hp=50),
        dict(name="Guardian's Shield", lv=5, gold=120, dp=36, hp=80, ld=3),
    ],
    "mainhand_warrior_0101": [
        dict(name="Iron Sword", lv=1, gold=11, ap=(8.1, 15.1), stone="", skill="Warrior_LeapAttack 1_1"),
        dict(name="Keen Iron Sword", lv=3, gold=40, ap=(14, 24), stg=2, stone="", skill="Warrior_LeapAttack 1_2"),
        dict(name="Ember Sword", lv=5, gold=90, ap=(20, 32), stone="stone_fire_lv1", skill="Warrior_Charge 1_2"),
    ],
    "mainhand_warrior_0301": [
        dict(name="Woodcutter's Axe", lv=2, gold=30, ap=(10, 22), stone="", skill="Warrior_Whirlwind 1_1"),
        dict(name="Bearded Axe", lv=4, gold=70, ap=(16, 34), stg=3, stone="", skill="Warrior_Whirlwind 1_2"),
    ],
    "mainhand_warrior_0401": [
        dict(name="Oak Maul", lv=2, gold=30, ap=(12, 20), stone="", skill="Warrior_Slam 1_1"),
        dict(name="Banded Maul", lv=4, gold=70, ap=(18, 30), hp=40, stone="stone_ice_lv1", skill="Warrior_Slam 1_2"),
    ],
    "bottle_blood_0001": [dict(name="Small Healing Potion", lv=1, gold=10, hp=200)],
    "bottle_blood_0002": [dict(name="Healing Potion", lv=4, gold=30, hp=500)],
}

# name: children in order (element, attributes). Equipment chances are what the drop is worth a fifth of.
DROPS = {
    "Goblin_01": [
        ("gold", dict(min=3, max=12)),
        ("exp", dict(offset=8, coef=2)),
        ("equip", dict(name="bottle_blood_0001", prob=0.5)),
        ("equip", dict(name="helmet_warrior_0000", prob=0.1)),
        ("equip", dict(name="boots_warrior_0000", prob=0.1)),
    ],
    "Goblin_02": [
        ("gold", dict(min=10, max=30)),
        ("exp", dict(offset=15, coef=3)),
        ("equip", dict(name="bottle_blood_0001", prob=0.6)),
        ("equip", dict(name="mainhand_warrior_0301", prob=0.08)),
        ("equip", dict(name="mainhand_warrior_0401", prob=0.08)),
        ("equip", dict(name="gloves_warrior_0001", prob=0.05)),
    ],
    "GoblinChief_01": [
        ("gold", dict(min=120, max=180)),
        ("exp", dict(offset=80, coef=10)),
        ("equip", dict(name="helmet_warrior_0001", prob=1.0)),
        ("equip", dict(name="mainhand_warrior_0101", prob=0.5)),
        ("equip", dict(name="bottle_blood_0002", prob=1.0)),
    ],
    "Chest_01": [
        ("gold", dict(min=20, max=60)),
        ("equip", dict(name="bottle_blood_0001", prob=2.5)),
        ("equip", dict(name="plastron_warrior_0000", prob=0.5)),
        ("equip", dict(name="offhand_warrior_0001", prob=0.25)),
        ("coin_slot", dict(name="coin_slot_0001", number=1)),
    ],
}


def _variants(kind, lv, element="", boost=1.0, extra=None):
    out = []
    for step in (0, 2):
        v = dict(lv=lv + step, gold=cat.price(lv + step, kind), **cat.stats(kind, lv + step, element, boost))
        v.update(extra or {})
        out.append(v)
    return out


def catalogue_equipment():
    """The catalogue's pieces in atlas form; what is written out above is kept as it stands."""
    found = {}
    for suit in cat.SUITS:
        for kind, name in zip(cat.KINDS, suit.piece_names()):
            found[f"{kind}_warrior_{suit.number}"] = [
                dict(v, name=name) for v in _variants(kind, suit.lv, suit.element, 1.0 + 0.004 * suit.lv)
            ]
    for piece in cat.SPECIALS + cat.SHIELDS:
        kind = piece.serial.split("_")[0]
        found[piece.serial] = [dict(v, name=piece.name) for v in _variants(kind, piece.lv, boost=1.1)]
    for w in cat.WEAPONS:
        fam = cat.family(w.serial)
        variants = []
        for step in (0, 2):
            lv = w.lv + step
            v = dict(name=w.name, lv=lv, gold=cat.price(lv, "mainhand"), ap=cat.attack(lv, fam), stone=w.stone)
            if fam == "blunt":
                v["hp"] = round(8 * lv, 1)
            elif fam == "axe":
                v["stg"] = round(0.6 * lv, 1)
            else:
                v["agi"] = round(0.5 * lv, 1)
            low, high = map(int, w.skill.split(" ")[1].split("_"))
            v["skill"] = f"{w.skill.split(' ')[0]} {min(low + step // 2, high)}_{high}"
            variants.append(v)
        found[w.serial] = variants
    for p in cat.POTIONS:
        found[p.serial] = [dict(name=p.name, lv=p.lv, gold=int(p.extra["hp"] // 20), hp=p.extra["hp"])]
    return found


for _serial, _variants_of in catalogue_equipment().items():
    EQUIPMENT.setdefault(_serial, _variants_of)

# Level bands: what monsters and chests of a band drop. Each band names the first level it serves.
BANDS = [(1, 9), (10, 18), (19, 28), (29, 36), (37, 45)]
FAMILIES = ("Goblin", "Boar", "Slime", "Maggot", "Giant", "Archer", "Skeleton")


def _in_band(lv, band):
    low, high = band
    return low - 2 <= lv <= high


def band_pieces(band):
    out = []
    for serial, variants in EQUIPMENT.items():
        if serial.endswith("_0000") or serial.startswith("bottle_"):
            continue
        if _in_band(variants[0]["lv"], band):
            out.append(serial)
    return out


def band_potion(band):
    usable = [p.serial for p in cat.POTIONS if p.lv <= band[0] + 3]
    return usable[-1]


def banded_drops():
    """Gold first, one coin an hundred; then experience; then a potion and a few pieces of the band."""
    out = {}
    for i, band in enumerate(BANDS, 1):
        low, high = band
        pieces = band_pieces(band)
        for f, family in enumerate(FAMILIES):
            picks = pieces[f % 3 :: 3] or pieces
            out[f"{family}_T{i}"] = [
                ("gold", dict(min=4 * low, max=12 * high)),
                ("exp", dict(offset=6 + 3 * low, coef=2 + i)),
                ("equip", dict(name=band_potion(band), prob=0.4)),
                *[("equip", dict(name=s, prob=0.06)) for s in picks],
            ]
        out[f"Chest_T{i}"] = [
            ("gold", dict(min=40 * low, max=90 * high)),
            ("equip", dict(name=band_potion(band), prob=2.5)),
            *[("equip", dict(name=s, prob=0.2)) for s in pieces[::4]],
            ("coin_slot", dict(name=cat.TOKEN, number=1)),
        ]
        out[f"Boss_T{i}"] = [
            ("gold", dict(min=400 * low, max=800 * high)),
            ("exp", dict(offset=60 * i * i, coef=10 * i)),
            ("equip", dict(name=band_potion(band), prob=5.0)),
            *[("equip", dict(name=s, prob=0.6)) for s in pieces[1::3]],
            ("coin_slot", dict(name=cat.TOKEN, number=2)),
        ]
    return out


DROPS.update(banded_drops())

LEVELS = range(1, 47)  # a monster's level: the campaign's missions run to 42, their bosses one above


def level_need(lv):
    """Experience from one level to the next (the hero's rule)."""
    return 8 * lv * (5 * lv + 45)


def kill_experience(lv):
    """What a regular monster is worth to a hero of its own level: a share of the level's need that grows with
    the level, faster after eighteen and again after thirty, since the later main quests lie further apart (levels
    32 to 40 take half of all there is) and only four side quests lie between two of them. Some seventy-five kills
    of his level carry him one level at the start, ten at forty."""
    return level_need(lv) * 0.9 * (0.014 + 0.0007 * lv + 0.0014 * max(0, lv - 18) + 0.004 * max(0, lv - 30))


def _experience(worth):
    """An "exp" entry worth `worth` at equal levels: four tenths of it shrink as the hero outgrows the monster
    (five levels above it he gets the rest), and grow as far as he lags behind."""
    return ("exp", dict(offset=max(1, round(0.6 * worth)), coef=max(1, round(0.08 * worth))))


def level_pieces(lv):
    """Pieces a monster of that level may carry: those a hero of about its level can wear."""
    return [
        s
        for s, v in EQUIPMENT.items()
        if not s.endswith("_0000") and not s.startswith("bottle_") and lv - 3 <= v[0]["lv"] <= lv + 1
    ]


def level_potion(lv):
    return [p.serial for p in cat.POTIONS if p.lv <= lv][-1]


def level_drops():
    """One list a family and level, and one a boss level: gold first, then experience, then a potion and the
    pieces of that level."""
    out = {}
    for lv in LEVELS:
        worth = kill_experience(lv)
        pieces = level_pieces(lv)
        for f, family in enumerate(FAMILIES):
            picks = pieces[f % 2 :: 2] or pieces
            out[f"{family}_L{lv}"] = [
                ("gold", dict(min=3 + 2 * lv, max=8 + 5 * lv)),
                _experience(worth),
                ("equip", dict(name=level_potion(lv), prob=0.35)),
                *[("equip", dict(name=s, prob=0.08)) for s in picks],
            ]
        out[f"Boss_L{lv}"] = [
            ("gold", dict(min=60 * lv, max=120 * lv)),
            _experience(15 * worth),
            ("equip", dict(name=level_potion(lv), prob=5.0)),
            *[("equip", dict(name=s, prob=1.0)) for s in pieces[::2]],
            ("coin_slot", dict(name=cat.TOKEN, number=2)),
        ]
    return out


DROPS.update(level_drops())


STAT_ORDER = ("gold", "name", "lv", "hp", "dp", "stg", "agi", "ntl", "fd", "id", "ld", "pd", "ap", "stone", "skill")


def text(value):
    if isinstance(value, tuple):
        return " ".join(text(v) for v in value)
    if isinstance(value, float):
        return f"{value:g}"
    return str(value)


def equipment_atlas():
    root = ET.Element("EquipmentAtlas")
    for piece, variants in EQUIPMENT.items():
        node = ET.SubElement(root, piece)
        for i, v in enumerate(variants):
            full = {k: 0 for k in STAT_ORDER if k not in ("stone", "skill", "ap", "name")}
            full["ap"] = (0, 0)
            full.update(v)
            ordered = {k: text(full[k]) for k in STAT_ORDER if k in full}
            ET.SubElement(node, f"variant_{i + 1}", ordered)
    return document(root)


def drop_atlas():
    root = ET.Element("DropAtlas")
    for name, children in DROPS.items():
        node = ET.SubElement(root, name)
        for element, attributes in children:
            ET.SubElement(node, element, {k: text(v) for k, v in attributes.items()})
    return document(root)


def document(root):
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    out.text("Tables/EquipmentAtlas.xml", equipment_atlas())
    out.text("Tables/DropAtlas.xml", drop_atlas())
