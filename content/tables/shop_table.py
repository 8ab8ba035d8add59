"""The shop table: what the general goods stall and the armoury sell, and for how much.

Goods bought with gold carry diamond="-1"; a few are sold for rCrystals as well, at most 10 each, since a
player only ever gets 10 of them, and nothing anyone needs is sold for crystals alone. The armoury's first
off-hand good is the cheap shield that the village story has the player buy. A weapon's skill gives its lowest
and highest level; the shop draws a level from the lowest up to, not including, the highest.
"""

import xml.etree.ElementTree as ET

GOLD = -1  # the diamond price of a good sold for gold

# serial, count, name, level needed, effect, gold, diamond
ITEM_SHOP = [
    ("bottle_blood_0001", 1, "Small Healing Potion", 1, 200, 10, GOLD),
    ("bottle_blood_0001", 5, "Small Healing Potion", 1, 200, 45, GOLD),
    ("bottle_blood_0002", 1, "Healing Potion", 4, 500, 30, GOLD),
    ("bottle_blood_0002", 5, "Healing Potion", 4, 500, 135, GOLD),
    ("bottle_blood_0003", 1, "Greater Healing Potion", 10, 1200, 90, GOLD),
    ("bottle_blood_0003", 5, "Greater Healing Potion", 10, 1200, 400, GOLD),
    ("bottle_blood_0006", 1, "Elixir of Life", 1, 0.25, 150, GOLD),
    ("bottle_blood_0006", 3, "Elixir of Life", 1, 0.25, 400, 1),
    ("coin_slot_0001", 1, "Token", 1, 0, 50, GOLD),
    ("coin_slot_0001", 5, "Token", 1, 0, 225, GOLD),
    ("ankh_slot_0001", 1, "Ankh", 1, 0, 500, GOLD),
    ("ankh_slot_0001", 1, "Ankh", 1, 0, 500, 3),
    ("bottle_blood_0004", 1, "Troll's Draught", 26, 2500, 300, GOLD),
    ("bottle_blood_0004", 5, "Troll's Draught", 26, 2500, 1350, GOLD),
    ("bottle_blood_0005", 1, "Elixir of the Heights", 38, 4200, 600, GOLD),
    ("bottle_blood_0005", 5, "Elixir of the Heights", 38, 4200, 2700, GOLD),
]

STATS = ("hp", "dp", "stg", "agi", "ntl", "fd", "id", "ld", "pd")


def good(serial, name, lv, gold, diamond=GOLD, ap=(0, 0), stone="", skill="", **stats):
    return dict(serial=serial, name=name, lv=lv, gold=gold, diamond=diamond, ap=ap, stone=stone, skill=skill, **stats)


ARMOR_SHOP = {
    "Mainhand_Sward": [
        good("mainhand_warrior_0101", "Iron Sword", 1, 40, ap=(8.1, 15.1), skill="Warrior_LeapAttack 1_2"),
        good("mainhand_warrior_0101", "Keen Iron Sword", 3, 160, ap=(14, 24), stg=2, skill="Warrior_LeapAttack 1_3"),
        good(
            "mainhand_warrior_0101",
            "Ember Sword",
            5,
            420,
            ap=(20, 32),
            stone="stone_fire_lv1",
            skill="Warrior_Charge 1_3",
        ),
    ],
    "Mainhand_Hammer": [
        good("mainhand_warrior_0401", "Oak Maul", 2, 120, ap=(12, 20), skill="Warrior_Slam 1_2"),
        good(
            "mainhand_warrior_0401",
            "Banded Maul",
            4,
            300,
            ap=(18, 30),
            hp=40,
            stone="stone_ice_lv1",
            skill="Warrior_Slam 1_3",
        ),
    ],
    "Mainhand_Axe": [
        good("mainhand_warrior_0301", "Woodcutter's Axe", 2, 120, ap=(10, 22), skill="Warrior_Whirlwind 1_2"),
        good("mainhand_warrior_0301", "Bearded Axe", 4, 300, ap=(16, 34), stg=3, skill="Warrior_Whirlwind 1_3"),
    ],
    "Offhand": [
        good("offhand_warrior_0001", "Guardian's Buckler", 1, 30, dp=10, hp=20),
        good("offhand_warrior_0001", "Guardian's Shield", 3, 240, dp=25, hp=50),
        good("offhand_warrior_0001", "Gilded Guardian's Shield", 5, 900, diamond=8, dp=40, hp=90, ld=3),
    ],
    "Equip": [
        good("helmet_warrior_0000", "Leather Cap", 1, 20, dp=2, hp=10),
        good("plastron_warrior_0000", "Padded Jerkin", 1, 30, dp=4, hp=20),
        good("boots_warrior_0000", "Worn Boots", 1, 20, dp=2, agi=1),
        good("helmet_warrior_0001", "Guardian's Helmet", 3, 240, dp=12, hp=60, stg=2),
        good("epaulet_warrior_0001", "Guardian's Spaulders", 3, 200, dp=9, stg=3),
        good("plastron_warrior_0001", "Guardian's Breastguard", 3, 360, dp=20, hp=120),
        good("gloves_warrior_0001", "Guardian's Gauntlets", 3, 180, dp=7, agi=3),
        good("boots_warrior_0001", "Guardian's Boots", 3, 180, dp=8, agi=2, hp=40),
    ],
}


def text(value):
    if isinstance(value, tuple):
        return " ".join(text(v) for v in value)
    if isinstance(value, float):
        return f"{value:g}"
    return str(value)


def shop_table():
    root = ET.Element("ShopTable")
    root.append(ET.Comment(" General goods: potions, tokens for the slot machine and ankhs. "))
    items = ET.SubElement(root, "ItemShop")
    for serial, number, name, lv, hp, gold, diamond in ITEM_SHOP:
        ET.SubElement(
            items,
            "item",
            {
                "serial": serial,
                "number": str(number),
                "name": name,
                "lv": str(lv),
                "hp": text(hp),
                "gold": str(gold),
                "diamond": str(diamond),
            },
        )
    armor = ET.SubElement(root, "ArmorShop")
    for column, goods in ARMOR_SHOP.items():
        node = ET.SubElement(armor, column)
        for g in goods:
            attrs = {k: text(g[k]) for k in ("serial", "name", "lv", "gold", "diamond", "ap", "stone", "skill")}
            attrs.update({k: text(g.get(k, 0)) for k in STATS})
            ET.SubElement(node, "item", attrs)
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def serials():
    """Every serial the shops sell, for the icons."""
    out = {s for s, *_ in ITEM_SHOP}
    for goods in ARMOR_SHOP.values():
        out |= {g["serial"] for g in goods}
    return sorted(out)


def bake(out):
    assert len(ITEM_SHOP) <= 28, "the general goods stall has 28 frames"
    assert all(0 < d <= 10 for *_, d in ITEM_SHOP if d != GOLD), "crystal prices are at most 10"
    premium = [g for goods in ARMOR_SHOP.values() for g in goods if g["diamond"] != GOLD]
    assert len(premium) == 1 and 0 < premium[0]["diamond"] <= 10, "the armoury sells one good for crystals"
    for serial, *_, diamond in ITEM_SHOP:
        if diamond != GOLD:
            assert any(s == serial and d == GOLD for s, *_, d in ITEM_SHOP), f"{serial} is sold for gold too"
    first = ARMOR_SHOP["Offhand"][0]
    assert first["diamond"] == GOLD and first["gold"] <= 50, "the first off-hand good is cheap, for gold"
    out.text("Tables/ShopTable.xml", shop_table())
