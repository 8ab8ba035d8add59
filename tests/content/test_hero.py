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
VILLAGE = "FBX/Character/Hero/MainCharacter_Torvan_Village_pfb.glb"
SKILLS = {  # clip: the strike steps it deals
    "Warrior_DefenseHit": [1],
    "Warrior_LeapAttack": [1],
    "Warrior_DemonSlash": [1],
    "Warrior_Charge": [0, 1, 2, 3],
    "Warrior_Charge_Sword": [0, 1, 2, 3],
    "Warrior_Charge_Axe": [0, 1, 2, 3],
    "Warrior_Charge_Hammer": [0, 1, 2, 3],
    "Warrior_Whirlwind01": [1],
    "Warrior_Whirlwind02": [1],
    "Warrior_Whirlwind03": [1],
    "Warrior_Slam": [1],
    "Warrior_ShieldBreak": [0, 1, 2, 3],
}
LUNGES = {"Warrior_LeapAttack", "Warrior_Charge_Sword", "Warrior_Charge_Hammer"}
PARTICLES = {
    "Warrior_DefenseHit": set(),
    "Warrior_DemonSlash": {("OnParticle_DemonSlash", 1), ("OnParticle_DemonSlash", 2)},
    "Warrior_LeapAttack": {("OnParticle_LeapAttack", 1)},
    "Warrior_ShieldBreak": {("OnParticle_ShieldBreak", 1), ("OnParticle_ShieldBreak", 2)},
    "Warrior_Slam": {("OnParticle_Slam", 1)},
    "Warrior_Charge": {("OnParticle_Charge", None)},
    "Warrior_Charge_Sword": {("OnParticle_Charge_Sword", k) for k in (1, 2, 3)},
    "Warrior_Charge_Axe": {("OnParticle_Charge_Axe", k) for k in (1, 2, 3)},
    "Warrior_Charge_Hammer": {("OnParticle_Charge_Hammer", k) for k in (1, 2)},
    "Warrior_Whirlwind02": {("OnParticle_Whirlwind", 2), ("OnParticle_WhirlWind", 1)},
}
DUNGEON_CLIPS = [
    "Idle01",
    "Run01",
    "Attack01",
    "Attack02",
    "Attack03",
    "Kick01",
    "Unlock01",
    "Damage01",
    "Faint01",
    "Shiftweapon01",
    "Takemedicine01",
    "Death01",
    "Discursive01",
] + list(SKILLS)
VILLAGE_CLIPS = [f"{c}{s}" for s in ("", "_wandao", "_weapon0306") for c in ("Idle02", "Run02", "Kick01")]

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
            rc = baker.run(cls.out, os.path.join(cls.tmp, "stamps"), only=["characters/hero", "audio/fx", "audio/hero"])
        assert rc == 0, "the hero did not bake"
        with open(os.path.join(cls.out, MODEL), "rb") as f:
            cls.hero = gltf.Loaded(f.read())
        cls.names = [n["name"] for n in cls.hero.nodes]
        with open(os.path.join(cls.out, VILLAGE), "rb") as f:
            cls.village = gltf.Loaded(f.read())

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
        kinds = {os.path.basename(p)[3:-4] for p in pieces}
        wanted = {f"{k}_warrior_0001" for k in ("helmet", "epaulet", "plastron", "gloves", "boots", "offhand")}
        wanted |= {f"mainhand_warrior_{s}" for s in ("0101", "0301", "0401")}  # a sword, an axe, a hammer
        self.assertTrue(wanted <= kinds, wanted - kinds)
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

    def events(self, clip, model=None):
        return (model or self.hero).clips[clip]["extras"]["events"]

    def test_clips_and_wrap_modes(self):
        wraps = {name: a["extras"]["wrap"] for name, a in self.hero.clips.items()}
        expected = dict.fromkeys(DUNGEON_CLIPS, "once")
        expected.update({"Idle01": "loop", "Run01": "loop", "Unlock01": "loop", "Faint01": "loop", "Death01": "hold"})
        expected["Discursive01"] = "loop"
        self.assertEqual(wraps, expected)
        self.assertEqual(set(self.village.clips), set(VILLAGE_CLIPS))

    def test_every_skill_enters_and_leaves_the_skill_and_strikes_inside_it(self):
        for clip, steps in SKILLS.items():
            with self.subTest(clip):
                length = self.hero.clip_length(clip)
                events = self.events(clip)
                named = lambda f: [e for e in events if e["function"] == f]  # noqa: E731
                self.assertEqual([e["time"] for e in named("OnSkillNumbStart")], [0.0])
                self.assertEqual(len(named("OnSkillNumbEnd")), 1)
                self.assertAlmostEqual(named("OnSkillNumbEnd")[0]["time"], length, delta=1 / 60)
                hits = named("OnSkillHit")
                self.assertEqual(sorted({e["int"] for e in hits}), steps)
                self.assertTrue(all(0 < e["time"] < length for e in hits))

    def test_skill_movement_comes_in_pairs_and_lunges_where_the_hero_takes_off(self):
        for clip in SKILLS:
            with self.subTest(clip):
                times = lambda f: [e["time"] for e in self.events(clip) if e["function"] == f]  # noqa: E731
                starts, ends = times("OnSkillMoveStart"), times("OnSkillMoveEnd")
                self.assertEqual(len(starts), len(ends))
                self.assertTrue(all(a < b for a, b in zip(starts, ends)))
                moving = clip.startswith(("Warrior_Charge", "Warrior_Whirlwind"))
                self.assertEqual(bool(starts), moving)
                self.assertEqual(bool(times("OnSkillLerpStart")), clip in LUNGES)

    def test_effect_events_match_their_skill(self):
        for clip, wanted in PARTICLES.items():
            with self.subTest(clip):
                got = {
                    (e["function"], e.get("int")) for e in self.events(clip) if e["function"].startswith("OnParticle")
                }
                self.assertEqual(got, wanted)

    def test_actions_carry_their_events_inside_the_clip(self):
        cases = [  # model, clip, event
            (None, "Kick01", "OnAttackHit"),
            (None, "Kick01", "OnAttackTrail"),
            (None, "Shiftweapon01", "OnPlayerAttack_ChangeWeapon"),
            (None, "Takemedicine01", "OnPlayerAttack_TakeMedicine"),
        ] + [
            ("village", k, e)
            for k in ("Kick01", "Kick01_wandao", "Kick01_weapon0306")
            for e in ("OnKick", "OnKickOver")
        ]
        for model, clip, event in cases:
            with self.subTest(clip=clip, event=event, model=model):
                m = self.village if model else self.hero
                t = [e["time"] for e in self.events(clip, m) if e["function"] == event]
                self.assertEqual(len(t), 1)
                self.assertTrue(0 < t[0] <= m.clip_length(clip))
        kick = {e["function"]: e["time"] for e in self.events("Kick01", self.village)}
        self.assertLess(kick["OnKick"], kick["OnKickOver"])

    def test_the_dead_hero_ends_lying_on_the_ground(self):
        end = self.hero.clip_length("Death01")
        head = self.world("Death01", end, "Bip01 Head")
        pelvis = self.world("Death01", end, "Bip01 Pelvis")
        self.assertLess(head[1], 0.45)
        self.assertLess(pelvis[1], 0.35)
        self.assertGreater(min(head[1], pelvis[1]), 0.0)

    def test_a_whirlwind_ends_facing_where_it_began(self):
        for clip in ("Warrior_Whirlwind01", "Warrior_Whirlwind02", "Warrior_Whirlwind03"):
            with self.subTest(clip):
                m = self.hero.world_matrices(clip, self.hero.clip_length(clip))[self.names.index("Bip01")]
                np.testing.assert_allclose(m[:3, 2], (0, 0, 1), atol=0.02)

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
        for clip in (
            "Idle01",
            "Attack01",
            "Attack02",
            "Attack03",
            "Warrior_DemonSlash",
            "Warrior_ShieldBreak",
            "Warrior_DefenseHit",
        ):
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
                # The file is written half turned, its front at -z: back, in the game, is the file's +z.
                speeds.append((b[2] - a[2]) / dt)
        self.assertGreater(len(speeds), 5)
        np.testing.assert_allclose(speeds, RUN_SPEED, rtol=0.1)

    def test_the_sword_is_held_by_the_hand_alone(self):
        doc = self.hero.doc
        node = next(n for n in self.hero.nodes if n["name"] == "SM_mainhand_warrior_0101")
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
