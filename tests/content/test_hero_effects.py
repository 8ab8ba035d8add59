"""The warrior's effects are where the game loads them, the ones the game leaves in place end
themselves, and every trail light switches its trail on and off from its own clip."""

import io
import json
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

import kit_path  # noqa: F401
from kit import baker

SKILL_EFFECTS = [
    "Prefabs/halfMoon/halfMoon_01/halfMoon_01_pfb",
    "Prefabs/halfMoon/halfMoon_02/halfMoon_02_pfb",
    "Prefabs/halfMoon/halfMoon_06/halfMoon_06_pfb",
    "Prefabs/halfMoon/halfMoon_05/halfMoon_05_pfb",
    *[f"Prefabs/halfMoon/halfMoon_03/halfMoon_03_0{k}/halfMoon_03_0{k}_pfb" for k in range(1, 5)],
    "Prefabs/skill_JumpHit/flash/flash_jump",
    "Prefabs/skill_JumpHit/air/air_01/air_01_pfb",
    "Prefabs/skill_JumpHit/air/air_02/air_02_pfb",
    "Prefabs/shieldbreak/alllight/alllight_pfb",
    "Prefabs/shieldbreak/air/air_pfb",
    "Prefabs/shieldbreak/light/light_pfb",
    "Prefabs/shieldbreak/stone/stone_pfb",
    "Prefabs/shieldbreak/Rush/rush_pfb",
    "Prefabs/bang/bang/bang_new_pfb",
    "Prefabs/shieldRush/shieldRush_01/shieldRush_01_pfb",
    "Prefabs/shieldRush/shieldRush_02/shieldRush_02_pfb",
    "Prefabs/shieldRush/shieldRush_04/shieldRush_04_01/shieldRush_04_01_pfb",
    "Prefabs/shieldRush/shieldRush_04/shieldRush_04_02/shieldRush_04_02_pfb",
    *[
        f"Prefabs/shieldRush/shieldRush_axe/shieldRush_axe_{k}/shieldRush_axe_{k}_pfb"
        for k in ("dust", "light", "split", "stone")
    ],
    *[f"Prefabs/shieldRush/shieldRush_sinker/shieldRush_sinker_0{k}/shieldRush_sinker_0{k}_pfb" for k in (1, 2)],
    *[f"Prefabs/shieldRush/shieldRush_Sword/shieldRush_Sword_0{k}/shieldRush_Sword_0{k}_pfb" for k in (1, 2)],
    "Prefabs/skill_cyclone/skill_cyclone_01/skill_cyclone_01_pfb",
]
OTHER_EFFECTS = [
    "Prefabs/overlord/overlord_pfb",
    "Prefabs/level up/level up_w/level up_w_pfb",
    "Prefabs/level up/level up_pfb",
    "Prefabs/lastwar/lastwar_pfb",
    "Prefabs/mainbuff/qualm/qualm_pfb",
    "Prefabs/bloodsucking/bloodsucking_pfb",
    "Prefabs/missionstart/missionstart_pfb",
    "Prefabs/boxLight/boxlight_pfb",
]
LEFT_IN_PLACE = [  # the game never removes these itself
    "Prefabs/halfMoon/halfMoon_02/halfMoon_02_pfb",
    "Prefabs/halfMoon/halfMoon_05/halfMoon_05_pfb",
    "Prefabs/level up/level up_w/level up_w_pfb",
]
FAMILIES = ("A", "B", "C", "D_E", "F", "G")


def walk(o):
    yield o
    for c in o.get("children", []):
        yield from walk(c)


class HeroEffectsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.out = os.path.join(cls.tmp, "assets")
        with redirect_stdout(io.StringIO()):
            rc = baker.run(cls.out, os.path.join(cls.tmp, "stamps"), only=["effects/hero"])
        assert rc == 0, "the effects did not bake"

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def load(self, path):
        with open(os.path.join(self.out, path + ".json")) as f:
            return json.load(f)

    def test_every_effect_is_a_template_named_for_its_path_whose_clips_exist(self):
        for path in SKILL_EFFECTS + OTHER_EFFECTS:
            with self.subTest(path):
                doc = self.load(path)
                self.assertEqual(doc["template_version"], 1)
                self.assertEqual(doc["name"], path.rsplit("/", 1)[1])
                for o in walk(doc):
                    for c in o.get("components", []):
                        for clip in c.get("fields", {}).get("clips", []):
                            self.assertTrue(os.path.exists(os.path.join(self.out, clip + ".anim.json")), clip)
                        for m in c.get("fields", {}).get("materials", []):
                            self.assertTrue(os.path.exists(os.path.join(self.out, m + ".json")), m)

    def test_effects_the_game_leaves_in_place_end_themselves(self):
        for path in LEFT_IN_PLACE:
            with self.subTest(path):
                kinds = {c["type"] for o in walk(self.load(path)) for c in o.get("components", [])}
                self.assertIn("Orvek_S_AutoDestroy", kinds)

    def test_the_shield_break_light_has_the_tube_its_parts_gather_under(self):
        names = [o["name"] for o in walk(self.load("Prefabs/shieldbreak/light/light_pfb"))]
        self.assertIn("Tube01", names)

    def test_each_trail_light_lights_its_trail_for_its_own_clip(self):
        for attack in ("attack_01", "attack_02", "attack_03"):
            for family in FAMILIES:
                with self.subTest(attack=attack, family=family):
                    folder = f"Prefabs/sword light/{attack}/{attack}_{family}"
                    root = self.load(f"{folder}/{attack}_{family}_pfb")
                    kinds = {c["type"]: c.get("fields", {}) for c in root["components"]}
                    self.assertIn("Orvek_EffectTrail_T", kinds)  # on the object that plays the clip
                    (clip_path,) = kinds["Animation"]["clips"]
                    with open(os.path.join(self.out, clip_path + ".anim.json")) as f:
                        clip = json.load(f)
                    self.assertEqual(clip["name"], "sword light")
                    shows = [(e["time"], e["bool"]) for e in clip["events"] if e["function"] == "ShowTrail"]
                    self.assertEqual(shows, [(0.0, True), (clip["length"], False)])


if __name__ == "__main__":
    unittest.main()
