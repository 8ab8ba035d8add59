"""Coins, the item pick-up and the speech bubble carry what the game looks for in them: a coin's name
says its worth and its flight finds its sparkle and chink; the pick-up has the card the icon goes on;
the bubble has the box whose clip pops it in, and its board covers the lines the game writes on it."""

import unittest

import numpy as np

from baked import Baked, child, components
from kit import gltf

WORTHS = (1, 10, 100)


def nodes(baked, template):
    with open(baked.path(template + ".glb"), "rb") as f:
        doc, _ = gltf.read_glb(f.read())
    return doc


class DropsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baked = Baked("items/drops", "world/common", "audio/items")

    @classmethod
    def tearDownClass(cls):
        cls.baked.remove()

    def test_a_coin_is_named_for_its_worth_and_its_flight_finds_its_parts(self):
        for worth in WORTHS:
            with self.subTest(worth):
                coin = self.baked.json(f"FBX/DropItem/gold/coin{worth}_pfb.json")
                self.assertTrue(coin["name"].startswith(f"coin{worth}_"))
                parts = components(coin)
                self.assertIn("Orvek_S_AutoBlast", parts)
                fly = parts["Orvek_S_AutoFly"]
                by_id = {c.get("id"): c for c in coin["children"]}
                sparkle = by_id[fly["PTL_blastObj"]["ref"]]
                self.assertFalse(components(sparkle)["ParticleEmitter"]["emit"])
                sound = self.baked.json(by_id[fly["ADO_coinObj"]["ref"]]["template"] + ".json")
                self.assertIn("AudioManager", components(sound))
                self.assertTrue(self.baked.exists(coin["template"] + ".glb"))

    def test_bigger_coins_are_bigger(self):
        sizes = []
        for worth in WORTHS:
            doc = nodes(self.baked, f"FBX/DropItem/gold/coin{worth}_model")
            (accessor,) = [
                doc["accessors"][p["attributes"]["POSITION"]] for m in doc["meshes"] for p in m["primitives"]
            ]
            sizes.append(accessor["max"][0] - accessor["min"][0])
        self.assertEqual(sizes, sorted(sizes))
        self.assertEqual(len(set(sizes)), 3)

    def test_the_pick_up_has_a_card_that_takes_the_icon(self):
        pickup = self.baked.json("FBX/DropItem/plane/item3D_pfb.json")
        self.assertIn("Orvek_S_AutoBlast", components(pickup))
        doc = nodes(self.baked, pickup["template"])
        mesh_node = next(n for n in doc["nodes"] if n.get("name") == "mesh")
        primitive = doc["meshes"][mesh_node["mesh"]]["primitives"][0]
        self.assertIn("TEXCOORD_0", primitive["attributes"])
        material = doc["materials"][primitive["material"]]["extras"]["material"]
        self.assertIn("texture", self.baked.json(material + ".json")["material"])


class BubbleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baked = Baked("world/common")
        cls.bubble = cls.baked.json("FBX/Map/MINIMAP/MAP01/DialogBox_pfb.json")
        cls.box = child(cls.bubble, "DIALOGBOX")

    @classmethod
    def tearDownClass(cls):
        cls.baked.remove()

    def test_the_box_pops_in_to_its_own_scale(self):
        (clip_path,) = components(self.box)["Animation"]["clips"]
        clip = self.baked.json(clip_path + ".anim.json")
        self.assertEqual(clip["name"], "Anim_dialogbox")
        (curve,) = clip["curves"]
        self.assertEqual((curve["path"], curve["property"]), ("", "scale"))
        self.assertEqual(curve["keys"][0][1], [0, 0, 0])
        self.assertEqual(curve["keys"][-1][1], self.box["scale"])

    def test_the_board_covers_every_line_the_game_writes(self):
        board = child(self.box, "bubble")
        doc = nodes(self.baked, board["template"])
        acc = doc["accessors"][doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]
        lo, hi = np.array(acc["min"]), np.array(acc["max"])
        # glTF z runs the other way from the game's. Lines are centred on x 2.3: a story's three at z -2.1, -1.5
        # and -0.9, a villager's two at -2 and -1.2, about 0.56 high; a villager's longest line is about 7.1 wide.
        x_game = (lo[0], hi[0])
        z_game = (-hi[2], -lo[2])
        self.assertLess(x_game[0], 2.3 - 3.6)
        self.assertGreater(x_game[1], 2.3 + 3.6)
        self.assertLess(z_game[0], -2.1 - 0.28)
        self.assertGreater(z_game[1], -0.9 + 0.28)
        self.assertLess(hi[1], 0.0)  # just below the lines, so they draw over it


if __name__ == "__main__":
    unittest.main()
