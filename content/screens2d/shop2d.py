"""The shop table as the 2D shops read it: one flat list of goods under "ArmorShop" and one under
"ItemShop". The goods and their numbers come from the equipment atlas, the same source as the game's
other item tables: each piece's first variant is offered, armour for gold and two pieces for the
premium currency, potions in stacks."""

import xml.etree.ElementTree as ET

from tables.atlases import EQUIPMENT

USES = ["tables"]

ARMOUR = [
    ("helmet_warrior_0000", -1),
    ("plastron_warrior_0000", -1),
    ("boots_warrior_0000", -1),
    ("helmet_warrior_0001", -1),
    ("epaulet_warrior_0001", -1),
    ("plastron_warrior_0001", 12),
    ("gloves_warrior_0001", -1),
    ("boots_warrior_0001", -1),
    ("offhand_warrior_0001", 8),
    ("mainhand_warrior_0301", -1),
    ("mainhand_warrior_0401", -1),
]
ITEMS = [
    ("bottle_blood_0001", 1, -1),
    ("bottle_blood_0001", 5, -1),
    ("bottle_blood_0002", 1, -1),
    ("bottle_blood_0002", 5, 3),
]
ATTRS = ("hp", "dp", "stg", "agi", "ntl", "fd", "id", "ld", "pd")


def num(v):
    return f"{v:g}"


def armour_entry(root, serial, diamond):
    v = EQUIPMENT[serial][0]
    a = {
        "serial": serial,
        "stone": "",
        "diamond": str(diamond),
        "gold": str(v["gold"] * 4),
        "name": v["name"],
        "lv": str(v["lv"]),
    }
    for k in ATTRS:
        a[k] = num(v.get(k, 0))
    a["ap"] = " ".join(num(x) for x in v.get("ap", (0, 0)))
    stone = v.get("stone", "")
    a["stone"] = f"{stone}_M" if stone else ""
    a["skill"] = v.get("skill", "")
    ET.SubElement(root, "Goods", a)


def bake(out):
    root = ET.Element("ShopAtlas")
    armour = ET.SubElement(root, "ArmorShop")
    for serial, diamond in ARMOUR:
        armour_entry(armour, serial, diamond)
    items = ET.SubElement(root, "ItemShop")
    for serial, number, diamond in ITEMS:
        v = EQUIPMENT[serial][0]
        ET.SubElement(
            items,
            "Goods",
            {
                "serial": serial,
                "number": str(number),
                "diamond": str(diamond),
                "gold": str(v["gold"] * number),
                "name": v["name"],
                "lv": str(v["lv"]),
                "hp": num(v.get("hp", 0)),
            },
        )
    ET.indent(root)
    out.text("Tables/ShopAtlas2D.xml", ET.tostring(root, encoding="unicode") + "\n")
