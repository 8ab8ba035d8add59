"""The equipment and drop atlases read as the drop-list builder reads them: every drop list names only
equipment the atlas holds, every variant's numbers parse, attack ranges are two numbers in order, and a
weapon's rune and skill texts have the forms the item factory and the pick-up take."""

import re
import unittest
import xml.etree.ElementTree as ET

from baked import Baked

KINDS = {"helmet", "epaulet", "plastron", "gloves", "offhand", "boots", "mainhand", "bottle"}
NUMBERS = ("gold", "lv", "hp", "dp", "stg", "agi", "ntl", "fd", "id", "ld", "pd")
SKILLS = {"Warrior_LeapAttack", "Warrior_DemonSlash", "Warrior_Charge", "Warrior_Whirlwind", "Warrior_Slam"}
SKILLS |= {"Warrior_ShieldBreak", "Warrior_Charge_Sword", "Warrior_Charge_Axe", "Warrior_Charge_Hammer"}
RUNES = {"fire", "ice", "light", "poison"}
# What a new hero wears and holds, and what the first drops give.
FIRST = ["helmet_warrior_0000", "plastron_warrior_0000", "boots_warrior_0000", "mainhand_warrior_0101"]
FIRST += ["mainhand_warrior_0301", "mainhand_warrior_0401", "bottle_blood_0001"]


class AtlasesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        baked = Baked("tables")
        cls.equipment = ET.fromstring(baked.text("Tables/EquipmentAtlas.xml"))
        cls.drops = ET.fromstring(baked.text("Tables/DropAtlas.xml"))
        baked.remove()

    def test_every_variant_parses(self):
        for piece in self.equipment:
            kind, career, number = piece.tag.split("_")
            self.assertIn(kind, KINDS)
            self.assertRegex(number, r"^\d{4}$")
            self.assertGreater(len(piece), 0, piece.tag)
            for variant in piece:
                with self.subTest(piece.tag, variant=variant.tag):
                    for attribute in NUMBERS:
                        self.assertGreaterEqual(float(variant.get(attribute)), 0)
                    int(variant.get("gold")), int(variant.get("lv"))
                    low, high = map(float, variant.get("ap").split(" "))
                    self.assertLessEqual(low, high)
                    self.assertTrue(variant.get("name"))
                    if kind == "mainhand":
                        self.check_weapon(variant)
                    if kind == "bottle":
                        self.assertGreater(float(variant.get("hp")), 0)

    def check_weapon(self, variant):
        self.assertGreater(float(variant.get("ap").split(" ")[0]), 0)
        stone = variant.get("stone")
        if stone:
            _, rune, level = stone.split("_")[:3]
            self.assertIn(rune, RUNES)
            self.assertRegex(level, r"^lv([1-9]|1[0-2])$")
        skill, levels = variant.get("skill").split(" ")
        self.assertIn(skill, SKILLS)
        low, high = map(int, levels.split("_"))
        self.assertTrue(1 <= low <= high <= 3)

    def test_the_first_pieces_are_there(self):
        names = {p.tag for p in self.equipment}
        for serial in FIRST:
            self.assertIn(serial, names)
        for kind in ("helmet", "epaulet", "plastron", "gloves", "boots"):
            self.assertIn(f"{kind}_warrior_0001", names)

    def test_drop_lists_name_only_what_the_atlas_holds(self):
        names = {p.tag for p in self.equipment}
        self.assertIn("Goblin_01", {d.tag for d in self.drops})
        for drop in self.drops:
            for entry in drop:
                with self.subTest(drop.tag, entry=entry.tag):
                    if entry.tag.startswith("gold"):
                        self.assertLessEqual(0, int(entry.get("min")))
                        self.assertLessEqual(int(entry.get("min")), int(entry.get("max")))
                    elif entry.tag.startswith("exp"):
                        int(entry.get("offset")), int(entry.get("coef"))
                    elif entry.tag.startswith("equip"):
                        self.assertIn(entry.get("name"), names)
                        self.assertLessEqual(0.2 * float(entry.get("prob")), 1)
                    elif entry.tag == "coin_slot":
                        self.assertRegex(entry.get("name"), r"^coin_slot_\d{4}$")
                        self.assertGreater(int(entry.get("number")), 0)
                    else:
                        self.fail(f"{entry.tag} is not an entry the drop lists know")


if __name__ == "__main__":
    unittest.main()
