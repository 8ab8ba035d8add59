"""Every item the atlas names can be worn, shown and lit: each piece of equipment has its mesh under
the path the game puts it on by, skinned to the warrior's bones, and its material; each item has its
icon unless the item screens make it; the weapons carry all the weapon skills between them and reach
every level of each; every weapon's rune glow, trail family and every special piece's glow exists."""

import unittest
import xml.etree.ElementTree as ET

from baked import Baked
from kit import gltf

import kit_path  # noqa: F401
from items.gear.catalogue import EFFECTS, GLOW_OF, ICONS_ELSEWHERE, RUNES

SOURCES = ["tables", "items/gear", "items/glows", "characters/hero", "effects/hero"]
BONES = {"Bip01 Head", "Bip01 R Hand", "Bip01 L Forearm", "Bip01 Spine", "Bip01 L Foot", "Bip01 L UpperArm"}
# The trail families of the weapons, by their numbers, as the game binds the trail lights.
FAMILY = {**{f"01{n:02d}": "A" for n in list(range(1, 5)) + list(range(6, 12))}}
FAMILY |= {f"02{n:02d}": "B" for n in range(1, 8)} | {f"03{n:02d}": "C" for n in (1, 2, 3, 4, 5, 7, 8, 9, 10)}
FAMILY |= {f"04{n:02d}": "D_E" for n in (1, 2, 3, 4, 5, 6, 8, 9, 10, 11)} | {"1001": "D_E", "1002": "D_E", "0306": "F"}
FAMILY |= {"1101": "G"}


class ItemsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baked = Baked(*SOURCES)
        cls.atlas = ET.fromstring(cls.baked.text("Tables/EquipmentAtlas.xml"))

    @classmethod
    def tearDownClass(cls):
        cls.baked.remove()

    def test_every_piece_has_its_mesh_and_material(self):
        for piece in self.atlas:
            kind, _, number = piece.tag.split("_")
            if kind == "bottle":
                continue
            path = f"FBX/Equipment/{kind}/SM_{piece.tag}"
            with self.subTest(piece.tag):
                self.assertTrue(self.baked.exists(path + ".glb"))
                self.assertTrue(self.baked.exists(path.replace("/SM_", "/MAT_") + ".json"))
                with open(self.baked.path(path + ".glb"), "rb") as f:
                    model = gltf.Loaded(f.read())
                tris, _, _ = model.triangles()
                self.assertGreater(len(tris), 40)
                joints = {model.nodes[j]["name"] for skin in model.doc.get("skins", []) for j in skin["joints"]}
                self.assertTrue(BONES <= joints, "not skinned to the warrior's bones")

    def test_every_item_shows_an_icon(self):
        for piece in self.atlas:
            if piece.tag in ICONS_ELSEWHERE:
                continue
            with self.subTest(piece.tag):
                material = self.baked.json(f"UI/Equip/{piece.tag}_M.json")["material"]
                self.assertTrue(self.baked.exists(material["texture"]))

    def test_weapons_carry_every_skill_at_every_level(self):
        reach = {}
        for piece in self.atlas:
            if not piece.tag.startswith("mainhand_"):
                continue
            for v in piece:
                skill, levels = v.get("skill").split(" ")
                low, high = map(int, levels.split("_"))
                reach.setdefault(skill, set()).update(range(low, high + 1))
        self.assertEqual(reach["Warrior_Whirlwind"], {1, 2, 3})  # each level is a skill of its own
        for skill in ("Warrior_Charge_Sword", "Warrior_Charge_Axe", "Warrior_Charge_Hammer"):
            self.assertIn(3, reach[skill])  # the weapon's own charge needs level 3
        names = {"Warrior_LeapAttack", "Warrior_DemonSlash", "Warrior_Charge", "Warrior_Slam", "Warrior_ShieldBreak"}
        self.assertTrue(names <= set(reach))

    def test_every_weapon_glows_with_each_rune_and_trails_its_family(self):
        for piece in self.atlas:
            if not piece.tag.startswith("mainhand_"):
                continue
            number = piece.tag.rsplit("_", 1)[1]
            glow = GLOW_OF.get(number, number)
            with self.subTest(piece.tag):
                for rune in RUNES:
                    self.assertTrue(
                        self.baked.exists(f"Prefabs/blink/mainhand/mainhand_warrior_{glow}/{rune}/{rune}_pfb.json")
                    )
                family = FAMILY[number]
                for attack in ("attack_01", "attack_02", "attack_03"):
                    self.assertTrue(
                        self.baked.exists(f"Prefabs/sword light/{attack}/{attack}_{family}/{attack}_{family}_pfb.json")
                    )

    def test_special_pieces_carry_their_glows(self):
        for serial, paths in EFFECTS.items():
            with self.subTest(serial):
                self.assertTrue(any(p.tag == serial for p in self.atlas))
                for path in paths:
                    self.assertTrue(self.baked.exists(path + ".json"))


if __name__ == "__main__":
    unittest.main()
