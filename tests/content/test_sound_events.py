"""Every sound the game asks for by name is there, plays through the random clip player, and is levelled
like the others: no clip reaches full scale, loudness sits within a few dB of one level, one-shots start
and end on silence and loops run from their end into their start without a click."""

import unittest

import numpy as np
import soundfile

from baked import Baked, components
from kit import sound

# What the sound kinds and the hero, screens and loot play, by the names they ask for.
EVENTS = """menu_close menu_click item_pickup_drug item_pickup_woodweapon item_pickup_weapon item_pickup_armor
item_put_drug item_put_woodweapon item_put_weapon item_put_armor menu_buy menu_discard menu_score1 menu_score2
menu_open menu_paper menu_enchantstart menu_enchantgood menu_enchantbad menu_pause menu_pause01 item_open_chest
item_slotstart item_slotloop item_slotstop01 item_slotstop02 fx_levelup char_warrior_faint01 fx_rewardbox1
fx_rewardbox2 fx_relive item_get_drug item_get_weapon char_warrior_unlock fx_blunt_hit_flesh
fx_sharp_hit_flesh""".split()
# Held by their caller for as long as a count or a spin lasts.
LOOPS = {"menu_score1", "item_slotloop"}
# Heard again and again in a fight or on a screen, so several takes.
REPEATED = {"menu_click", "fx_sharp_hit_flesh", "item_get_gold", "item_pickup_weapon", "item_put_armor"}
# The hero's own sounds, made and levelled with the hero's other sounds.
HEROS = {"fx_sharp_hit_flesh", "fx_blunt_hit_flesh", "fx_levelup", "fx_relive", "fx_rewardbox1", "fx_rewardbox2"}
HEROS |= {"char_warrior_faint01", "char_warrior_unlock"}
LEVEL = -15.0


def join_is_smooth(x):
    """The step from the last sample to the first is no bigger than the loud steps inside the sound."""
    steps = np.abs(np.diff(x))
    return abs(x[0] - x[-1]) <= np.percentile(steps, 99)


class SoundEventsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baked = Baked("audio/menu", "audio/items", "audio/fx", "audio/hero")

    @classmethod
    def tearDownClass(cls):
        cls.baked.remove()

    def event(self, name):
        doc = self.baked.json(f"SoundEvent/{name}.json")
        return components(doc)

    def clips(self, name):
        return self.event(name)["AudioManager"]["m_AudioClips"]

    def test_every_named_event_has_a_source_and_clips_that_exist(self):
        for name in EVENTS + ["item_get_gold"]:
            with self.subTest(name):
                parts = self.event(name)
                self.assertFalse(parts["AudioSource"]["playOnAwake"])
                self.assertEqual(parts["AudioSource"]["loop"], name in LOOPS)
                self.assertIn(parts["AudioSource"]["clip"], self.clips(name))
                for clip in self.clips(name):
                    self.assertTrue(self.baked.exists(clip), clip)

    def test_repeated_sounds_have_distinct_takes(self):
        for name in REPEATED:
            with self.subTest(name):
                takes = [soundfile.read(self.baked.path(c))[0] for c in self.clips(name)]
                self.assertGreaterEqual(len(takes), 3)
                for a, b in zip(takes, takes[1:]):
                    self.assertFalse(len(a) == len(b) and np.allclose(a, b))

    def test_levels_are_matched_and_nothing_clips(self):
        ours = [n for n in EVENTS if n not in HEROS] + ["item_get_gold"]
        for name in ours:
            for clip in self.clips(name):
                with self.subTest(clip):
                    x, rate = soundfile.read(self.baked.path(clip))
                    self.assertEqual(rate, 44100)
                    self.assertLess(np.abs(x).max(), 10 ** (-0.5 / 20))
                    self.assertLess(abs(sound.loudness_db(x) - LEVEL), 3.0)

    def test_one_shots_start_and_end_on_silence_and_loops_join(self):
        for name in [n for n in EVENTS if n not in HEROS] + ["fx_sharp_hit_flesh"]:
            for clip in self.clips(name):
                with self.subTest(clip):
                    x, _ = soundfile.read(self.baked.path(clip))
                    if name in LOOPS:
                        self.assertTrue(join_is_smooth(x))
                    else:
                        self.assertLess(max(abs(x[0]), abs(x[-1])), 2e-3)


if __name__ == "__main__":
    unittest.main()
