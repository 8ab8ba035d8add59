"""The HUD templates as the hero finds them: in the village only the buttons that act there (the attack button
talks, kicks and opens), and in a dungeon every one the hero's commands need, each named as the HUD reacts to it
and bound to a key."""

import unittest

import kit_path  # noqa: F401
from screens import hud

DUNGEON_ONLY = {"weaponChange", "skill", "bloodBottle", "key", "aidkit"}
EVERYWHERE = {"attack", "equip", "passiveSkill", "pause", "wheelCollider"}


def names(o):
    yield o["name"]
    for c in o.get("children", ()):
        yield from names(c)


class HudTemplatesTest(unittest.TestCase):
    def test_each_shape_holds_the_buttons_of_its_place(self):
        for shape in hud.HALF_WIDTH:
            for village in (False, True):
                _, root = hud.hud(shape, village)
                held = set(names(root))
                self.assertLessEqual(EVERYWHERE, held, (shape, village))
                if village:
                    self.assertFalse(DUNGEON_ONLY & held, shape)
                else:
                    self.assertLessEqual(DUNGEON_ONLY, held, shape)

    def test_every_key_presses_a_button_the_template_holds(self):
        for shape in hud.HALF_WIDTH:
            for village in (False, True):
                _, root = hud.hud(shape, village)
                fields = root["components"][0]["fields"]
                held = set(names(root))
                for binding in fields["keyFingers"]:
                    self.assertIn(binding.split(":")[1], held, (shape, village, binding))


if __name__ == "__main__":
    unittest.main()
