"""The village's tables as the game reads them: the slot machine's eight prize weights add up to 1 and its
prizes name only equipment the atlas holds, and the compendium's layout describes every kind of the monster
atlas, in order, with special clips whose weights add up to at most 1."""

import unittest
import xml.etree.ElementTree as ET

import kit_path  # noqa: F401
from tables import atlases, monsters
from world.village import village
from world.village.bestiary import bestiary


def parse(text):
    return ET.fromstring(text.split("?>", 1)[-1])


class VillageTablesTest(unittest.TestCase):
    def test_the_slot_machines_chances_add_up_to_one(self):
        table = parse(village.slot_table())
        probability = table.find("probability")
        weights = [float(probability.get(f"prob{n}")) for n in range(1, 9)]
        self.assertAlmostEqual(sum(weights), 1.0, places=6)
        self.assertTrue(all(w > 0 for w in weights))

    def test_every_prize_names_what_the_atlas_holds(self):
        table = parse(village.slot_table())
        equipment = {e.tag for e in parse(atlases.equipment_atlas())}
        for n in range(1, 9):
            drop = table.find(f"Drop{n}")
            self.assertIsNotNone(drop, n)
            self.assertTrue(len(drop), n)
            for entry in drop:
                if entry.tag == "equip":
                    self.assertIn(entry.get("name"), equipment, n)
                elif entry.tag == "coin_slot":
                    self.assertEqual(entry.get("name"), "coin_slot_0001")

    def test_the_compendium_describes_every_kind_of_the_atlas(self):
        kinds = [c.tag for c in parse(monsters.monster_atlas())]
        layout = parse(bestiary.layout())
        self.assertEqual([c.tag for c in layout], kinds)
        for kind in layout:
            self.assertTrue(kind.find("Name").get("text"), kind.tag)
            self.assertTrue(0 < len(kind.find("Description")) <= 4, kind.tag)
            self.assertLessEqual(sum(float(c.get("weight")) for c in kind.find("Animation")), 1.0 + 1e-9, kind.tag)
            for axis in kind.get("position").split(","), kind.get("scale").split(","):
                self.assertEqual(len([float(v) for v in axis]), 3)


if __name__ == "__main__":
    unittest.main()
