"""The baked warrior, checked against what the game asks of him: bone paths, clips, events,
timing against the attack locks, planted feet and a held sword."""

import glob
import io
import json
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

import numpy as np

import kit_path  # noqa: F401
from kit import baker, gltf

MODEL = "FBX/Character/Hero/MainCharacter_Torvan_pfb.glb"
LOCKS = {"Attack01": (0.4, 1), "Attack02": (0.5, 2), "Attack03": (0.5, 3)}
RUN_SPEED = 3.0

PATHS = [  # where the equipment, effects and upper-body clips look for bones
    "Bip01/Bip01 Prop1",
    "Bip01/Bip01 Prop2",
    "Bip01/Bip01 Pelvis/Bip01 Spine",
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1",
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 Head",
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm",
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm",
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 L Thigh/Bip01 L Calf/Bip01 L Foot",
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 R Thigh/Bip01 R Calf/Bip01 R Foot",
]


class HeroTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.out = os.path.join(cls.tmp, "assets")
        with redirect_stdout(io.StringIO()):
            rc = baker.run(cls.out, os.path.join(cls.tmp, "stamps"), only=["characters/hero", "audio/fx"])
        assert rc == 0, "the hero did not bake"
        with open(os.path.join(cls.out, MODEL), "rb") as f:
            cls.hero = gltf.Loaded(f.read())
        cls.names = [n["name"] for n in cls.hero.nodes]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def node_paths(self, loaded):
        parent = loaded.parent
        paths = set()
        for i, n in enumerate(loaded.nodes):
            chain, j = [n["name"]], i
            while j in parent:
                j = parent[j]
                chain.append(loaded.nodes[j]["name"])
            paths.add("/".join(reversed(chain)))
        return paths

    def world(self, clip, t, bone):
        return self.hero.world_matrices(clip, t)[self.names.index(bone)][:3, 3]

    def test_bones_sit_where_equipment_and_effects_find_them(self):
        paths = self.node_paths(self.hero)
        for p in PATHS:
            self.assertIn(p, paths)

    def test_every_gear_piece_binds_to_the_same_bone_names(self):
        bones = {n["name"] for n in self.hero.nodes if n["name"].startswith("Bip01")}
        pieces = glob.glob(os.path.join(self.out, "FBX", "Equipment", "*", "SM_*.glb"))
        self.assertGreaterEqual(len(pieces), 4)
        for path in pieces:
            with open(path, "rb") as f:
                piece = gltf.Loaded(f.read())
            with self.subTest(os.path.basename(path)):
                skin = piece.doc["skins"][0]
                self.assertTrue({piece.nodes[j]["name"] for j in skin["joints"]} <= bones)
                name = os.path.basename(path)[:-4]
                self.assertIn(name, [n["name"] for n in piece.nodes])
                material = path.replace("/SM_", "/MAT_")[:-4] + ".json"
                self.assertTrue(os.path.exists(material), material)

    def test_clips_and_wrap_modes(self):
        wraps = {name: a["extras"]["wrap"] for name, a in self.hero.clips.items()}
        self.assertEqual(
            wraps, {"Idle01": "loop", "Run01": "loop", "Attack01": "once", "Attack02": "once", "Attack03": "once"}
        )

    def test_swings_outlast_their_locks_a_little_and_hit_within_them(self):
        for clip, (lock, step) in LOCKS.items():
            with self.subTest(clip):
                length = self.hero.clip_length(clip)
                self.assertGreater(length, lock)
                self.assertLess(length, lock + 0.3)
                events = self.hero.clips[clip]["extras"]["events"]
                hits = [e["time"] for e in events if e["function"] == "OnAttackHit"]
                self.assertEqual(len(hits), 1)
                self.assertTrue(0.1 < hits[0] < lock)
                self.assertIn(f"OnAttack0{step}MoveStart", [e["function"] for e in events])
                swing = [e for e in events if e["function"] == "PlayAudio"]
                self.assertTrue(swing and swing[0]["time"] < hits[0])

    def test_every_sound_a_clip_asks_for_exists(self):
        for clip, a in self.hero.clips.items():
            for e in a["extras"]["events"]:
                if e["function"] == "PlayAudio":
                    with self.subTest(clip=clip, sound=e["string"]):
                        path = os.path.join(self.out, "SoundEvent", e["string"] + ".json")
                        self.assertTrue(os.path.exists(path))
                        with open(path) as f:
                            clips = json.load(f)["components"][1]["fields"]["m_AudioClips"]
                        self.assertTrue(all(os.path.exists(os.path.join(self.out, c)) for c in clips))

    def test_feet_stay_planted_while_standing_and_swinging(self):
        for clip in ("Idle01", "Attack01", "Attack02", "Attack03"):
            times = np.linspace(0, self.hero.clip_length(clip), 12)
            for foot in ("Bip01 L Foot", "Bip01 R Foot"):
                with self.subTest(clip=clip, foot=foot):
                    p = np.array([self.world(clip, t, foot) for t in times])
                    self.assertLess(np.ptp(p, axis=0).max(), 0.01)

    def test_a_planted_running_foot_moves_back_at_run_speed(self):
        length = self.hero.clip_length("Run01")
        dt = 1 / 120
        speeds = []
        for t in np.arange(0, length - dt, dt):
            a, b = self.world("Run01", t, "Bip01 L Foot"), self.world("Run01", t + dt, "Bip01 L Foot")
            if a[1] < 0.0905 and b[1] < 0.0905:  # on the ground
                speeds.append((a[2] - b[2]) / dt)
        self.assertGreater(len(speeds), 5)
        np.testing.assert_allclose(speeds, RUN_SPEED, rtol=0.1)

    def test_the_sword_is_held_by_the_hand_alone(self):
        doc = self.hero.doc
        node = next(n for n in self.hero.nodes if n["name"] == "SM_mainhand_warrior_0001")
        at = doc["meshes"][node["mesh"]]["primitives"][0]["attributes"]
        joints = gltf.accessor(doc, self.hero.bin, at["JOINTS_0"])
        weights = gltf.accessor(doc, self.hero.bin, at["WEIGHTS_0"])
        bones = {self.hero.nodes[doc["skins"][0]["joints"][j]]["name"] for j in np.unique(joints[weights > 0])}
        self.assertEqual(bones, {"Bip01 R Hand"})

    def test_the_weapon_prop_keeps_to_the_grip(self):
        rest = np.linalg.norm(self.world(None, 0, "Bip01 Prop1") - self.world(None, 0, "Bip01 R Hand"))
        for clip in self.hero.clips:
            a = self.hero.clips[clip]
            keyed = gltf.accessor(self.hero.doc, self.hero.bin, a["samplers"][0]["input"])
            for t in keyed:
                d = np.linalg.norm(self.world(clip, t, "Bip01 Prop1") - self.world(clip, t, "Bip01 R Hand"))
                self.assertAlmostEqual(d, rest, delta=0.002)

    def test_proportions_and_budget(self):
        tris, _, _ = self.hero.triangles()
        self.assertTrue(2000 <= len(tris) <= 3200, len(tris))
        body = self.hero.doc["accessors"][self.hero.doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]
        self.assertAlmostEqual(body["max"][1], 1.73, delta=0.05)


if __name__ == "__main__":
    unittest.main()
