"""The baked monsters, checked against what their controllers ask of them: every clip a state or
skill plays, the events that deal their damage, attack clips that fit the attack recovery, skill
clips that fit their running times, moves and effects switched on and back off, sounds that exist,
and deaths that fall."""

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

STATES = [
    "Idle01",
    "Walk01",
    "Run01",
    "CombatStandby01",
    "Walk_Left01",
    "Walk_Right01",
    "Damage01",
    "Faint01",
    "Death01",
]
ROAMER = STATES + ["Idle02"]  # the families that idle a second way when no hero is near

# name: (model, states, attack recovery, attack events in order, skills)
# skill: clip -> (running time, events it must call, [functions switched on then off])
MONSTERS = {
    "goblin": (
        "FBX/Character/Goblin/Goblin_Model.glb",
        ROAMER,
        0.6,
        ["OnHit_Attack"],
        {
            "Skill_BuckJump": (1.5, ["OnSkillLerp", "OnSkillHit_BuckJump"], []),
            "Skill_SteelShield": (2.0, ["OnSkillParticle_SteelShield"], []),
        },
    ),
    "archer": (
        "FBX/Character/GoblinArcher/GoblinArcher_Model.glb",
        ROAMER,
        0.6,
        ["OnHit_Attack_ForGoblinArcher"],
        {},
    ),
    "boar": (
        "FBX/Character/Boar/Boar_Model.glb",
        STATES,
        0.6,
        ["OnAttackLerp", "OnHit_Attack"],
        {"Skill_Smash": (5.8, ["OnSkillHit_Smash"], ["OnSkillMove_Smash", "OnSkillParticle_Smash"])},
    ),
    "slime": (
        "FBX/Character/Slime/Slime_Model.glb",
        ROAMER,
        0.6,
        ["OnHit_Attack"],
        {
            "Skill_PoisonBreath": (3.5, ["OnSkillHit_PoisonBreath"], ["OnSkillParticle_PoisonBreath"]),
            "Skill_Sacrifice": (5.0, ["OnSkillHit_Sacrifice", "OnSkillOver_Sacrifice"], []),
        },
    ),
    "maggot": (
        "FBX/Character/Maggot/Maggot_Model.glb",
        ROAMER,
        0.6,
        ["OnAttackLerp", "OnHit_Attack"],
        {"Skill_Spray": (1.2, ["OnSkillHit_Spray", "OnSkillParticle_Spray"], [])},
    ),
    "giant": (
        "FBX/Character/Giant/Giant_Model.glb",
        ROAMER,
        2.3,
        ["OnHit_Attack"],
        {
            "Skill_MaulBarrage": (
                5.2,
                ["OnSkillHit_MaulBarrage", "OnSkillParticle_MaulBarrage"],
                ["OnSkillMove_MaulBarrage"],
            ),
            "Skill_Smash": (3.0, ["OnSkillHit_Smash"], ["OnSkillMove_Smash"]),
            "Skill_StunAttack": (3.0, ["OnSkillHit_StunAttack"], []),
        },
    ),
}

GIANT_BOSS = (
    STATES,
    2.3,
    ["OnHit_Attack"],
    {
        "Skill_MaulBarrage": (
            5.2,
            ["OnSkillHit_MaulBarrage", "OnSkillParticle_MaulBarrage"],
            ["OnSkillMove_MaulBarrage"],
        ),
        "Skill_Smash": (3.0, ["OnSkillHit_Smash"], ["OnSkillMove_Smash", "OnSkillParticle_Smash"]),
        "Skill_StunAttack": (3.0, ["OnSkillHit_StunAttack", "OnSkillParticle_StunAttack"], []),
    },
)
CHIEFTAIN = (
    STATES,
    0.6,
    ["OnHit_Attack"],
    {
        "Skill_Prink": (2.5, ["OnSkillHit_Prink"], []),
        "Skill_Roar": (4.0, ["OnSkillHit_Roar"], ["OnSkillParticle_Roar"]),
        "Skill_Wind": (5.5, ["OnSkillHit_Wind"], ["OnSkillMove_Wind", "OnSkillParticle_Wind"]),
    },
)


SLIME_KING = (
    STATES,
    0.6,
    ["OnHit_Attack"],
    {f"Skill_{b}": (3.5, [f"OnSkillHit_{b}"], [f"OnSkillParticle_{b}"]) for b in ("PoisonBreath", "MagmaBreath")},
)


# The ancient slime takes its skills' running times from its clips, so only their events are checked.
BOSSES = {
    "GuardianUnholy": ("FBX/Character/GiantBoss/GuardianUnholy_Model.glb", *GIANT_BOSS),
    "GuardianAnnihilator": ("FBX/Character/GiantBoss/GuardianAnnihilator_Model.glb", *GIANT_BOSS),
    "GoblinBoss": ("FBX/Character/GoblinBoss/GoblinBoss_Model.glb", *CHIEFTAIN),
    "GoblinBossTorch": ("FBX/Character/GoblinBoss/GoblinBossTorch_Model.glb", *CHIEFTAIN),
    "SkeletonBoss": (
        "FBX/Character/SkeletonBoss/SkeletonBoss_Model.glb",
        STATES,
        3.0,
        ["OnHit_Attack"],
        {
            "Skill_RoundAttack": (2.6, ["OnSkillHit_RoundAttack", "OnSkillParticle_RoundAttack"], []),
            "Skill_Hold": (6.0, ["OnSkillParticle_Hold"], []),
            "Skill_HoldAttack": (1.3, ["OnSkillHit_Hold", "OnSkillParticle_Hold"], []),
            "Skill_Roar": (2.9, ["OnSkillHit_Roar", "OnSkillParticle_Roar"], []),
            "Skill_RoarAttack": (2.0, ["OnBuffAttackHit_Roar", "OnSkillParticle_Roar"], []),
        },
    ),
    "SlimeBossVirulent": ("FBX/Character/SlimeBoss/SlimeBossVirulent_Model.glb", *SLIME_KING),
    "SlimeBossFiery": ("FBX/Character/SlimeBoss/SlimeBossFiery_Model.glb", *SLIME_KING),
    "AncientSlime": (
        "FBX/Character/AncientSlime/AncientSlime_Model.glb",
        STATES,
        None,
        ["OnHit_Attack"],
        {
            "SkillAtomiser": (
                None,
                ["OnBeginLaunchAtomiser", "OnSkillHitAtomiser", "OnEndLaunchAtomiser"],
                [("OnSkillParticleAtomiser", 0, 1)],
            ),
            "SkillPoisonCloud": (None, ["OnLaunchPoisonousBall"], []),
            "SkillSprint": (None, ["OnBeginSprint", "OnSkillHitSprint", "OnEndSprint"], []),
        },
    ),
}
ALL = {**MONSTERS, **BOSSES}

# The spawner creates a monster from its template and expects its controller on the root.
CONTROLLERS = {
    "Goblin/Goblin_pfb": "Orvek_EnemyCom_Small_Goblin",
    "GoblinArcher/GoblinArcher_pfb": "Orvek_EnemyCom_Small_GoblinArcher",
    "Boar/Boar_pfb": "Orvek_EnemyCom_Small_Boar",
    "Slime/Slime_pfb": "Orvek_EnemyCom_Small_Slime",
    "Maggot/Maggot_pfb": "Orvek_EnemyCom_Small_Maggot",
    "Giant/Giant_pfb": "Orvek_EnemyCom_Small_Giant",
    "GiantBoss/GuardianUnholy_pfb": "Orvek_EnemyCom_Huge_GiantBoss",
    "GiantBoss/GuardianAnnihilator_pfb": "Orvek_EnemyCom_Huge_GiantBoss",
    "GoblinBoss/GoblinBoss_pfb": "Orvek_EnemyCom_Huge_GoblinBoss",
    "GoblinBoss/GoblinBossTorch_pfb": "Orvek_EnemyCom_Huge_GoblinBoss",
    "SkeletonBoss/SkeletonBoss_pfb": "Orvek_EnemyCom_Huge_SkeletonBoss",
    "SlimeBoss/SlimeBossVirulent_pfb": "Orvek_EnemyCom_Huge_SlimeBoss",
    "SlimeBoss/SlimeBossFiery_pfb": "Orvek_EnemyCom_Huge_SlimeBoss",
    "AncientSlime/AncientSlime_pfb": "Orvek_EnemyCom_Huge_AncientSlime",
}
# The families' elemental variants: the family's controller over a recoloured copy of its model.
VARIANTS = {"Goblin": ("Fire", "Frost"), "GoblinArcher": ("Storm", "Fire"), "Boar": ("Frost", "Storm")}
VARIANTS |= {"Slime": ("Fire", "Frost"), "Maggot": ("Venom", "Storm"), "Giant": ("Frost", "Fire")}
CONTROLLERS |= {f"{f}/{f}{e}_pfb": CONTROLLERS[f"{f}/{f}_pfb"] for f, elements in VARIANTS.items() for e in elements}

# Templates the controllers create by path; each must exist and some must carry a component.
TEMPLATES = {
    "FBX/Character/GoblinArcher/Arrow_pfb.json": "Orvek_S_Parabola_Arrow",
    "FBX/Character/Maggot/Venom_pfb.json": "Orvek_S_Parabola_Arrow",
    "FBX/Character/Treasurebox/Treasurebox_pfb.json": "Orvek_S_AutoDetectionTreasureForAward",
    "FBX/Character/Treasurebox/QuestBox_pfb.json": "Orvek_S_AutoDetectionTreasureForQuest",
    "Prefabs/magic ball/magic ball_pfb.json": None,
    "Prefabs/Crystal/Crystal_pfb.json": "Orvek_Crystal",
    "Prefabs/AncientSlime/PoisonBall_Green_pfb.json": "Orvek_PoisonousBall",
    "Prefabs/attack/attack_01.json": None,
    "Prefabs/blood/blood_02.json": None,
    "Prefabs/mainbuff/qualm/qualm_pfb.json": None,
    "Prefabs/boar_skill/boar_skill_pfb.json": None,
    "Prefabs/slime/king/king_pfb.json": None,
    "Prefabs/slime/burst/burst_pfb.json": None,
    "Prefabs/maggot/maggot_2/maggot_2_pfb.json": None,
    "Prefabs/boss_attack/boss_attack_pfb.json": None,
    "Prefabs/boxLight/boxlight_pfb.json": None,
}

# The sparks every monster keeps from its start and bursts on each blow it takes.
HIT_SPARKS = ["Prefabs/attack/attack_01", "Prefabs/blood/blood_02"]
HIT_SPARKS += [f"Prefabs/add magic attck/{e}/{e}_pfb" for e in ("fire", "ice", "flash", "toxin")]

# Events whose order the controllers rely on: the first must come before the second.
ORDER = [
    ("OnSkillLerp", "OnSkillHit_BuckJump"),
    ("OnSkillHit_Sacrifice", "OnSkillOver_Sacrifice"),
    ("OnBeginSprint", "OnEndSprint"),
    ("OnBeginLaunchAtomiser", "OnEndLaunchAtomiser"),
]

SMALL_TRIANGLES = 800
BOSS_TRIANGLES = 4000
READ_TIME = 0.5  # a boss winds up at least this long before anything it does can hurt
HITS = ("OnHit_Attack", "OnSkillHit", "OnBuffAttackHit", "OnLaunchPoisonousBall")


def functions(clip):
    return [e["function"] for e in clip["extras"]["events"]]


class MonsterTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.out = os.path.join(cls.tmp, "assets")
        # The stun stars and the chest light are the hero's effects, which monsters share.
        only = [
            "characters/monsters",
            "characters/bosses",
            "audio/monsters",
            "audio/fx",
            "effects/monsters",
            "effects/hero",
        ]
        with redirect_stdout(io.StringIO()):
            rc = baker.run(cls.out, os.path.join(cls.tmp, "stamps"), only=only)
        assert rc == 0, "the monsters did not bake"
        cls.models = {}
        for name, (path, *_rest) in ALL.items():
            with open(os.path.join(cls.out, path), "rb") as f:
                cls.models[name] = gltf.Loaded(f.read())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def test_every_clip_the_controller_plays_is_there(self):
        for name, (_, states, _, _, skills) in ALL.items():
            with self.subTest(name):
                clips = set(self.models[name].clips)
                self.assertTrue(set(states + ["Attack01"] + list(skills)) <= clips, sorted(clips))

    def test_the_attack_lands_within_its_recovery_and_the_clip_fits_it(self):
        for name, (_, _, recovery, order, _) in ALL.items():
            with self.subTest(name):
                m = self.models[name]
                recovery = recovery or m.clip_length("Attack01")
                clip = m.clips["Attack01"]
                events = [e for e in clip["extras"]["events"] if e["function"] in order]
                self.assertEqual([e["function"] for e in events], order)  # once each, in order
                self.assertLess(events[-1]["time"], recovery)
                self.assertGreater(events[-1]["time"], 0.2 * recovery)  # a wind-up comes first
                self.assertTrue(0.75 * recovery <= m.clip_length("Attack01") <= recovery + 0.01)

    def test_skills_fit_their_running_times_and_deal_their_hits_within_them(self):
        for name, (_, _, _, _, skills) in ALL.items():
            for skill, (timer, order, _) in skills.items():
                with self.subTest(name=name, skill=skill):
                    m = self.models[name]
                    timer = timer or m.clip_length(skill)
                    self.assertTrue(0.75 * timer <= m.clip_length(skill) <= timer + 0.01)
                    seen = functions(m.clips[skill])
                    for f in order:
                        self.assertIn(f, seen)
                    for before, after in ORDER:
                        if before in seen:
                            self.assertLess(seen.index(before), seen.index(after))
                    for e in m.clips[skill]["extras"]["events"]:
                        if e["function"].startswith("OnSkillHit") or e["function"].startswith("OnSkillOver"):
                            self.assertLess(e["time"], timer)

    def test_moves_and_effects_come_in_on_off_pairs(self):
        for name, (_, _, _, _, skills) in ALL.items():
            for skill, (timer, _, paired) in skills.items():
                for entry in paired:
                    function, off = (entry, 0) if isinstance(entry, str) else (entry[0], entry[2])
                    with self.subTest(name=name, skill=skill, function=function):
                        clip = self.models[name].clips[skill]
                        events = [e for e in clip["extras"]["events"] if e["function"] == function]
                        offs = [e["int"] == off for e in events]
                        self.assertTrue(offs and not offs[0] and offs[-1], offs)  # switched on first, off last
                        self.assertNotIn((True, True), list(zip(offs, offs[1:])))
                        self.assertLess(events[-1]["time"], timer or self.models[name].clip_length(skill))

    def test_the_volley_throws_every_kind_of_poison(self):
        events = self.models["AncientSlime"].clips["SkillPoisonCloud"]["extras"]["events"]
        kinds = {e["int"] for e in events if e["function"] == "OnLaunchPoisonousBall"}
        self.assertEqual(kinds, {0, 1, 2})

    def test_a_boss_can_be_read_before_it_hurts(self):
        for name, m in ((n, self.models[n]) for n in BOSSES):
            for clip, a in m.clips.items():
                for e in a["extras"]["events"]:
                    if e["function"].startswith(HITS):
                        with self.subTest(name=name, clip=clip, event=e["function"]):
                            self.assertGreaterEqual(e["time"], READ_TIME)

    def test_every_sound_a_clip_asks_for_exists(self):
        for name, m in self.models.items():
            for clip, a in m.clips.items():
                for e in a["extras"]["events"]:
                    if e["function"] == "PlayAudio":
                        with self.subTest(name=name, clip=clip, sound=e["string"]):
                            path = os.path.join(self.out, "SoundEvent", e["string"] + ".json")
                            self.assertTrue(os.path.exists(path))
                            with open(path) as f:
                                variants = json.load(f)["components"][1]["fields"]["m_AudioClips"]
                            self.assertTrue(all(os.path.exists(os.path.join(self.out, c)) for c in variants))

    def test_deaths_fall_and_stay_down(self):
        for name, m in self.models.items():
            with self.subTest(name):
                self.assertIn(m.clips["Death01"]["extras"]["wrap"], ("hold", "once"))
                tris_start = m.triangles("Death01", 0.0)[0].reshape(-1, 3)
                tris_end = m.triangles("Death01", m.clip_length("Death01"))[0].reshape(-1, 3)
                self.assertLess(tris_end[:, 1].max(), tris_start[:, 1].max())
                self.assertGreater(tris_end[:, 1].min(), -0.1)  # on the ground, not through it

    def test_monsters_keep_to_their_triangle_budgets(self):
        for name, m in self.models.items():
            with self.subTest(name):
                budget = BOSS_TRIANGLES if name in BOSSES else SMALL_TRIANGLES
                count = len(m.triangles(None)[0])
                self.assertLessEqual(count, 1.3 * budget)
                if name in BOSSES:  # a boss fills the screen: near its budget, not a small monster blown up
                    self.assertGreaterEqual(count, 0.85 * budget)

    def test_each_monster_template_carries_its_controller_over_its_model(self):
        for path, controller in CONTROLLERS.items():
            with self.subTest(path):
                with open(os.path.join(self.out, "FBX/Character", path + ".json")) as f:
                    doc = json.load(f)
                self.assertEqual([c["type"] for c in doc["components"]], [controller])
                self.assertTrue(os.path.exists(os.path.join(self.out, doc["template"] + ".glb")))

    def test_the_templates_the_controllers_create_exist(self):
        for path, component in TEMPLATES.items():
            with self.subTest(path):
                with open(os.path.join(self.out, path)) as f:
                    doc = json.load(f)
                if component:
                    self.assertIn(component, [c["type"] for c in doc.get("components", [])])

    def test_the_hit_sparks_stay_dark_until_a_blow_bursts_them(self):
        for path in HIT_SPARKS:
            with self.subTest(path):
                with open(os.path.join(self.out, path + ".json")) as f:
                    doc = json.load(f)
                emitters = [c for o in _objects(doc) for c in o.get("components", []) if c["type"] == "ParticleEmitter"]
                self.assertTrue(emitters)
                for e in emitters:
                    self.assertFalse(e["fields"]["emit"])  # a burst on request only

    def test_a_chest_rests_shut_until_the_hero_opens_it(self):
        # A model's first clip plays when it is made: a chest must not open, drop and vanish by itself.
        for name in ("Treasurebox", "QuestBox"):
            with self.subTest(name):
                with open(os.path.join(self.out, f"FBX/Character/Treasurebox/{name}_Model.glb"), "rb") as f:
                    chest = gltf.Loaded(f.read())
                first = next(iter(chest.clips))
                self.assertNotEqual(first, "Open01")
                self.assertEqual(chest.clips[first]["extras"]["events"], [])
                self.assertIn("Open01", chest.clips)
                shut = chest.triangles(None)[0].reshape(-1, 3)
                for t in (0.0, chest.clip_length(first)):
                    np.testing.assert_allclose(chest.triangles(first, t)[0].reshape(-1, 3), shut, atol=1e-5)


def _objects(doc):
    yield doc
    for child in doc.get("children", []):
        yield from _objects(child)


if __name__ == "__main__":
    unittest.main()
