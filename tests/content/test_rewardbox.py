"""The reward chest as the game drives it: it falls on creation, hands over to its opening, lights
up mid-way and ends itself, and its component sits on the object that plays the clips."""

import io
import json
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

import kit_path  # noqa: F401
from kit import baker, gltf


class RewardboxTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.out = os.path.join(cls.tmp, "assets")
        with redirect_stdout(io.StringIO()):
            rc = baker.run(cls.out, os.path.join(cls.tmp, "stamps"), only=["items/rewardbox", "audio/hero"])
        assert rc == 0, "the chest did not bake"
        with open(os.path.join(cls.out, "FBX/Character/Treasurebox/Rewardbox_pfb.json")) as f:
            cls.template = json.load(f)
        with open(os.path.join(cls.out, "FBX/Character/Treasurebox/Rewardbox.glb"), "rb") as f:
            cls.model = gltf.Loaded(f.read())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def events(self, clip):
        return {e["function"]: e for e in self.model.clips[clip]["extras"]["events"]}

    def test_the_first_child_plays_the_fall_and_carries_the_reward(self):
        chest = self.template["children"][0]
        kinds = {c["type"]: c.get("fields", {}) for c in chest["components"]}
        self.assertIn("Orvek_S_AutoQuestReward", kinds)
        self.assertEqual(kinds["Animation"]["defaultClip"], "Fall01")
        self.assertTrue(kinds["Animation"]["playAutomatically"])

    def test_each_clip_hands_on_at_its_end(self):
        cases = [("Fall01", "OnFallOver"), ("Open01", "OnOpenEnd")]
        for clip, event in cases:
            with self.subTest(clip):
                self.assertAlmostEqual(self.events(clip)[event]["time"], self.model.clip_length(clip), delta=1 / 60)
        light = self.events("Open01")["OnOpenMidLight"]["time"]
        self.assertTrue(0 < light < self.model.clip_length("Open01"))

    def test_its_sounds_are_the_two_the_chest_knows(self):
        sounds = {self.events(c)["PlayAudio"]["string"] for c in ("Fall01", "Open01")}
        self.assertEqual(sounds, {"fx_rewardbox1", "fx_rewardbox2"})
        for s in sounds:
            self.assertTrue(os.path.exists(os.path.join(self.out, "SoundEvent", s + ".json")))


if __name__ == "__main__":
    unittest.main()
