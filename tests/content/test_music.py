"""Every scene's music is a loop of 45 seconds or more that plays as soon as its object is made, fades in
and out by its two clips, joins without a click, and sits at the same loudness as the others."""

import unittest

import numpy as np
import soundfile

from baked import Baked, components

PIECES = """Menu HomeMap PaperMovie PaperMovie_08 PaperMovie_09 PaperMovie_10 BossMap_01 BossMap_02 Map_01 Map_02
Win Lose""".split()


class MusicTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baked = Baked("audio/music")
        cls.samples = {}
        for name in PIECES:
            clip = components(cls.baked.json(f"MusicEvent/{name}.json"))["AudioSource"]["clip"]
            cls.samples[name] = soundfile.read(cls.baked.path(clip), always_2d=True)

    @classmethod
    def tearDownClass(cls):
        cls.baked.remove()

    def test_music_plays_and_loops_on_creation_and_fades_by_its_clips(self):
        for name in PIECES:
            with self.subTest(name):
                parts = components(self.baked.json(f"MusicEvent/{name}.json"))
                source = parts["AudioSource"]
                self.assertTrue(source["loop"])
                self.assertTrue(source["playOnAwake"])
                self.assertEqual(parts["AudioManager"]["m_AudioClips"], [source["clip"]])
                anim = parts["Animation"]
                self.assertTrue(anim["playAutomatically"])
                self.assertEqual(anim["defaultClip"], "FadeIn")
                names = {self.baked.json(c + ".anim.json")["name"]: c for c in anim["clips"]}
                self.assertEqual(set(names), {"FadeIn", "FadeOut"})

    def test_fades_drive_the_source_volume_between_silence_and_full(self):
        clips = {}
        for c in components(self.baked.json("MusicEvent/Menu.json"))["Animation"]["clips"]:
            doc = self.baked.json(c + ".anim.json")
            clips[doc["name"]] = doc
        for name, (start, end) in (("FadeIn", ("silent", "loud")), ("FadeOut", ("loud", "silent"))):
            (curve,) = clips[name]["curves"]
            self.assertEqual((curve["path"], curve["property"]), ("", "volume"))
            first, last = curve["keys"][0][1], curve["keys"][-1][1]
            self.assertEqual(first == 0, start == "silent")
            self.assertEqual(last == 0, end == "silent")
            self.assertGreater(max(first, last), 0.3)
            self.assertEqual(clips[name]["wrap"], "once")

    def test_loops_are_long_join_cleanly_and_do_not_clip(self):
        for name, (x, rate) in self.samples.items():
            with self.subTest(name):
                self.assertEqual(rate, 44100)
                self.assertGreaterEqual(len(x) / rate, 45)
                self.assertLess(np.abs(x).max(), 10 ** (-0.5 / 20))
                steps = np.abs(np.diff(x, axis=0)).max(axis=1)
                self.assertLessEqual(np.abs(x[0] - x[-1]).max(), np.percentile(steps, 99.5))

    def test_pieces_share_one_loudness_and_never_fall_silent(self):
        levels = {}
        for name, (x, rate) in self.samples.items():
            levels[name] = 10 * np.log10(np.mean(x**2))
            bar = int(2 * rate)
            quietest = min(np.mean(x[i : i + bar] ** 2) for i in range(0, len(x) - bar, bar))
            self.assertGreater(10 * np.log10(quietest), levels[name] - 20, name)
        self.assertLess(max(levels.values()) - min(levels.values()), 3.0, levels)


if __name__ == "__main__":
    unittest.main()
