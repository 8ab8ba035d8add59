"""The damage numbers write the evasion word as "#$$, so the damage font's cells for those three
characters must hold the letters M, I and S."""

import io
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

import numpy as np
from PIL import Image

import kit_path  # noqa: F401
from kit import baker


class DamageFontTest(unittest.TestCase):
    def test_the_evasion_word_draws_miss(self):
        tmp = tempfile.mkdtemp()
        try:
            out = os.path.join(tmp, "assets")
            with redirect_stdout(io.StringIO()):
                self.assertEqual(baker.run(out, os.path.join(tmp, "stamps"), only=["fonts"]), 0)
            with open(os.path.join(out, "Fonts/OrvekFont_EnemyHurt_cfg.txt")) as f:
                head, widths = f.readline().split(), [float(w) for w in f.readline().split()]
            tex_w, _, cell_w, cell_h = (int(v) for v in head[:4])
            image = np.asarray(Image.open(os.path.join(out, "Fonts/OrvekFont_EnemyHurt.png")).convert("RGBA"))

            def cell(ch):
                k = ord(ch) - 32
                cols = tex_w // cell_w
                x, y = (k % cols) * cell_w, (k // cols) * cell_h
                return image[y : y + cell_h, x : x + cell_w], widths[k]

            for stand_in, letter in (('"', "M"), ("#", "I"), ("$", "S")):
                with self.subTest(stand_in):
                    (a, wa), (b, wb) = cell(stand_in), cell(letter)
                    self.assertEqual(wa, wb)
                    np.testing.assert_array_equal(a, b)
            self.assertNotEqual(cell("%")[1], cell("M")[1])  # the rest of the font is untouched
        finally:
            shutil.rmtree(tmp)


if __name__ == "__main__":
    unittest.main()
