"""The monster atlas as the spawner and the compendium read it: kinds numbered from Monster1 with no gap,
every number the spawner reads present and parsable, whole-number resistances, every creature and boss
model standing in it, and weights that leave an archer room to shoot."""

import math
import unittest
import xml.etree.ElementTree as ET

from baked import Baked

NUMBERS = ["walkSpeed", "runSpeed", "hpOffset", "hpCoef", "strengthOffset", "strengthCoef", "agilityOffset"]
NUMBERS += ["agilityCoef", "intellectOffset", "intellectCoef", "defenceOffset", "defenceCoef", "physique"]
WEIGHTS = ["holdRate", "leftMoveRate", "rightMoveRate", "randomMoveRate"]
RESISTANCES = ["fireDef", "iceDef", "lightDef", "poisionDef"]
ANCIENT = ["moveSpeedWalk", "moveSpeedRun", "useSkill01Rate", "useSkill02Rate", "useSkill03Rate"]
ANCIENT += ["deathDisappearedTotalTime", "moveSpeedPoisonCloud", "moveSpeedSprint"]

# Every model a wave may name, with its body size: small below 0.5, middle below 0.7, huge beyond.
MODELS = {
    "Goblin/Goblin_pfb": "small",
    "GoblinArcher/GoblinArcher_pfb": "small",
    "Boar/Boar_pfb": "small",
    "Slime/Slime_pfb": "small",
    "Maggot/Maggot_pfb": "small",
    "Giant/Giant_pfb": "middle",
    "GoblinBoss/GoblinBoss_pfb": "huge",
    "GoblinBoss/GoblinBossTorch_pfb": "huge",
    "SlimeBoss/SlimeBossVirulent_pfb": "huge",
    "SlimeBoss/SlimeBossFiery_pfb": "huge",
    "SkeletonBoss/SkeletonBoss_pfb": "huge",
    "AncientSlime/AncientSlime_pfb": "huge",
    "GiantBoss/GuardianUnholy_pfb": "huge",
    "GiantBoss/GuardianAnnihilator_pfb": "huge",
}
# The regular families' elemental variants, each on its family's body recoloured toward the element it resists.
ELEMENT_OF = {"Fire": "fireDef", "Frost": "iceDef", "Storm": "lightDef", "Venom": "poisionDef"}
VARIANTS = {"Goblin": ("Fire", "Frost"), "GoblinArcher": ("Storm", "Fire"), "Boar": ("Frost", "Storm")}
VARIANTS |= {"Slime": ("Fire", "Frost"), "Maggot": ("Venom", "Storm"), "Giant": ("Frost", "Fire")}
VARIANT_OF = {f"{f}/{f}{e}_pfb": (f"{f}/{f}_pfb", e) for f, elements in VARIANTS.items() for e in elements}
MODELS |= {variant: MODELS[family] for variant, (family, _) in VARIANT_OF.items()}


def body(physique):
    return "small" if physique < 0.5 else "middle" if physique < 0.7 else "huge"


def stats(kind, lv):
    """Hit points and attack power (without the spawner's random tenth) of a kind at a level."""
    a = {k: float(v) for k, v in kind.attrib.items() if k not in ("kindAndName", "mainAttribute")}
    stg = a["strengthOffset"] + a["strengthCoef"] * (lv - 1)
    main = {"strength": stg, "agility": a["agilityOffset"] + a["agilityCoef"] * (lv - 1)}
    main["intellect"] = a["intellectOffset"] + a["intellectCoef"] * (lv - 1)
    hp = a["physique"] * (a["hpOffset"] + lv * (lv - 1) + (lv + stg) * a["hpCoef"])
    return hp, 2 * main[kind.get("mainAttribute")] * (1 + 0.5 * math.floor(0.1 * lv))


class MonsterAtlasTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        baked = Baked("tables")
        cls.atlas = ET.fromstring(baked.text("Tables/MonsterAtlas.xml"))
        baked.remove()

    def test_kinds_are_numbered_from_one_without_a_gap(self):
        names = [k.tag for k in self.atlas]
        self.assertEqual(names, [f"Monster{n}" for n in range(1, len(names) + 1)])

    def test_every_kind_reads_as_the_spawner_and_the_compendium_read_it(self):
        for kind in self.atlas:
            with self.subTest(kind.tag):
                self.assertIn(kind.get("kindAndName"), MODELS)
                self.assertIn(kind.get("mainAttribute"), ("strength", "agility", "intellect"))
                for attribute in NUMBERS + WEIGHTS:
                    self.assertGreaterEqual(float(kind.get(attribute)), 0, attribute)
                for attribute in RESISTANCES:
                    value = kind.get(attribute)
                    self.assertRegex(value, r"^\d+$", attribute)  # the compendium reads whole numbers
                    self.assertLess(int(value), 99)
                self.assertEqual(body(float(kind.get("physique"))), MODELS[kind.get("kindAndName")])
                self.assertGreater(float(kind.get("runSpeed")), float(kind.get("walkSpeed")))
                self.assertLessEqual(sum(float(kind.get(w)) for w in WEIGHTS), 1)
                if kind.get("kindAndName").startswith("AncientSlime/"):
                    for attribute in ANCIENT:
                        self.assertGreater(float(kind.get(attribute)), 0, attribute)

    def test_every_creature_and_boss_has_a_kind(self):
        self.assertEqual({k.get("kindAndName") for k in self.atlas}, set(MODELS))

    def test_each_elemental_variant_stands_on_its_own_coloured_body_and_resists_its_element(self):
        kinds = {k.get("kindAndName"): k for k in self.atlas}
        self.assertEqual(set(VARIANT_OF) - set(kinds), set())  # every coloured body is used
        for model, (family, element) in VARIANT_OF.items():
            with self.subTest(model):
                k = kinds[model]
                self.assertEqual(max(RESISTANCES, key=lambda r: int(k.get(r))), ELEMENT_OF[element])
                self.assertGreaterEqual(int(k.get(ELEMENT_OF[element])), 50)
                self.assertEqual(float(k.get("physique")), float(kinds[family].get("physique")))

    def test_an_archer_leaves_room_to_shoot_from_afar(self):
        for kind in self.atlas:
            if kind.get("kindAndName").startswith("GoblinArcher/"):
                with self.subTest(kind.tag):
                    self.assertLess(sum(float(kind.get(w)) for w in WEIGHTS), 0.9)

    def test_monsters_grow_with_their_level_and_bosses_outlast_regulars(self):
        for kind in self.atlas:
            with self.subTest(kind.tag):
                curve = [stats(kind, lv) for lv in (1, 9, 10, 20, 30, 40, 45)]
                for (hp0, ap0), (hp1, ap1) in zip(curve, curve[1:]):
                    self.assertGreater(hp1, hp0)
                    self.assertGreater(ap1, ap0)
                # A first-level monster cannot fell a new hero (208 hit points) in fewer than three blows.
                self.assertLess(stats(kind, 1)[1] * 1.1, 208 / 3)
        small = max(stats(k, 40)[0] for k in self.atlas if body(float(k.get("physique"))) != "huge")
        boss = min(stats(k, 40)[0] for k in self.atlas if body(float(k.get("physique"))) == "huge")
        self.assertGreater(boss, 4 * small)


if __name__ == "__main__":
    unittest.main()
