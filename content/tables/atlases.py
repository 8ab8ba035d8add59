"""The first equipment atlas and drop atlas.

The equipment atlas lists every piece that can drop, each with two or three variants the drop picks
from: the plain base pieces (_0000), the Guardian suit (_0001) with its shield, the three starter
weapons (sword, axe, hammer) and the two healing potions. The drop atlas names the drop lists that
monsters and chests refer to: the jungle goblins and the small chest.
"""

import xml.etree.ElementTree as ET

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
