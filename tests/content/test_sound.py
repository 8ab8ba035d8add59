import io
import unittest

import numpy as np
import soundfile

import kit_path  # noqa: F401
from kit import music, sound


class SoundTest(unittest.TestCase):
    def test_normalise_sets_the_peak_and_refuses_silence(self):
        x = sound.normalize(5 * np.sin(np.linspace(0, 100, 4000)), -3)
        self.assertAlmostEqual(np.abs(x).max(), 10 ** (-3 / 20), places=6)
        with self.assertRaises(ValueError):
            sound.normalize(np.zeros(100))

    def test_level_matches_loudness_and_keeps_peaks_below_the_limit(self):
        quiet = 0.01 * sound.tone(300, 0.4)
        spiky = sound.mix(0.2 * sound.noise(0.4, seed=1), np.r_[np.zeros(100), 3.0, np.zeros(100)])
        for x in (quiet, spiky):
            y = sound.level(x, loudness=-14, peak_db=-1)
            self.assertLessEqual(np.abs(y).max(), 10 ** (-1 / 20) + 1e-9)
        self.assertAlmostEqual(sound.loudness_db(sound.level(quiet, -14)), -14, places=3)

    def test_clipping_samples_are_refused_when_writing(self):
        with self.assertRaises(ValueError):
            sound.wav_bytes(np.array([0.0, 1.5, -0.2]))

    def test_ogg_is_the_same_every_time_and_decodes(self):
        x = sound.normalize(sound.tone(440, 0.5), -6)
        a, b = sound.ogg_bytes(x), sound.ogg_bytes(x)
        self.assertEqual(a, b)
        y, rate = soundfile.read(io.BytesIO(a))
        self.assertEqual(rate, 44100)
        self.assertAlmostEqual(len(y) / rate, 0.5, places=2)

    def test_ogg_page_checksum_matches_the_bitwise_definition(self):
        def reference(data):
            crc = 0
            for byte in data:
                crc ^= byte << 24
                for _ in range(8):
                    crc = ((crc << 1) ^ 0x04C11DB7) & 0xFFFFFFFF if crc & 0x80000000 else (crc << 1) & 0xFFFFFFFF
            return crc

        for data in (b"", b"OggS", bytes(range(256)) * 3):
            self.assertEqual(sound._ogg_crc(data), reference(data))

    def test_wav_round_trips_at_16_bits(self):
        x = sound.normalize(sound.noise(0.1, seed=2), -1)
        y, rate = soundfile.read(io.BytesIO(sound.wav_bytes(x)))
        np.testing.assert_allclose(y, x, atol=1 / 32768 + 1e-6)


class LoopTest(unittest.TestCase):
    def test_a_folded_tail_makes_the_loop_join(self):
        rate = 1000
        body = np.sin(np.arange(4000) / rate * 2 * np.pi * 5)
        tail = np.exp(-np.arange(500) / 100.0) * 0.3
        rendered = np.concatenate([body, tail])
        loop = music.fold_tail(rendered, 4000)
        self.assertEqual(len(loop), 4000)
        np.testing.assert_allclose(loop[:500], body[:500] + tail)
        np.testing.assert_allclose(loop[500:], body[500:])


if __name__ == "__main__":
    unittest.main()
