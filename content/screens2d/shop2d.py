"""The shop table as the 2D shops read it: one flat list of goods under "ArmorShop" and one under
"ItemShop". Both come from the game's shop table: the general goods as they are, and the armoury's
columns one after the other, the armour first."""

import xml.etree.ElementTree as ET

from tables.shop_table import ARMOR_SHOP, ITEM_SHOP, STATS, text

USES = ["tables"]

COLUMNS = ("Equip", "Offhand", "Mainhand_Sward", "Mainhand_Axe", "Mainhand_Hammer")


def bake(out):
    root = ET.Element("ShopAtlas")
    armour = ET.SubElement(root, "ArmorShop")
    for column in COLUMNS:
        for g in ARMOR_SHOP[column]:
            a = {k: text(g[k]) for k in ("serial", "name", "lv", "gold", "diamond", "ap", "skill")}
            a["stone"] = f"{g['stone']}_M" if g["stone"] else ""
            a.update({k: text(g.get(k, 0)) for k in STATS})
            ET.SubElement(armour, "Goods", a)
    items = ET.SubElement(root, "ItemShop")
    for serial, number, name, lv, hp, gold, diamond in ITEM_SHOP:
        ET.SubElement(
            items,
            "Goods",
            {
                "serial": serial,
                "number": str(number),
                "diamond": str(diamond),
                "gold": str(gold),
                "name": name,
                "lv": str(lv),
                "hp": text(hp),
            },
        )
    ET.indent(root)
    out.text("Tables/ShopAtlas2D.xml", ET.tostring(root, encoding="unicode") + "\n")
