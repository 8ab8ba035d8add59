"""Every font the game names reads by both text readers: six integers on the first line, a width for each
character from the blank to the tilde, and a grid of cells that fits the page it describes."""

import os
import unittest

import numpy as np
from PIL import Image, ImageFont

from baked import Baked
from kit import paint

FONTS = """OrvekFont_C_UI OrvekFont_Mission OrvekFont_EnemyHurt OrvekFont_C_Dialog OrvekFont_Gold OrvekFont_Common
OrvekFont_C_EquipEnable OrvekFont_C_EquipDisable OrvekFont01 OrvekFont01_hd OrvekFont02 OrvekFont02_hd OrvekFont06
OrvekFont06_hd""".split()
CHARACTERS = 126 - 32 + 1


class FontsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.baked = Baked("fonts")

    @classmethod
    def tearDownClass(cls):
        cls.baked.remove()

    def metrics(self, name):
        lines = self.baked.text(f"Fonts/{name}_cfg.txt").split("\n")
        head = lines[0].split(" ")
        return [int(v) for v in head], [float(v) for v in lines[1].split(" ")]

    def test_metrics_fit_the_page_and_cover_every_printable_character(self):
        for name in FONTS:
            with self.subTest(name):
                (tex_w, tex_h, cell_w, cell_h, x_offset, y_offset), widths = self.metrics(name)
                self.assertEqual(y_offset, 0)
                self.assertEqual(len(widths), CHARACTERS)
                material = self.baked.json(f"Fonts/{name}_M.json")["material"]
                self.assertEqual(material["shader"], "Text")
                page = Image.open(self.baked.path(material["texture"]))
                self.assertEqual(page.size, (tex_w, tex_h))
                per_row = tex_w // cell_w
                self.assertLessEqual(-(-CHARACTERS // per_row) * cell_h, tex_h)
                self.assertLessEqual(max(widths) + 2 * x_offset, cell_w)

    def test_a_glyph_is_drawn_inside_its_cell(self):
        (tex_w, _, cell_w, cell_h, _, _), widths = self.metrics("OrvekFont_EnemyHurt")
        page = Image.open(self.baked.path("Fonts/OrvekFont_EnemyHurt.png")).convert("RGBA").getchannel("A")
        per_row = tex_w // cell_w
        k = ord("A") - 32
        x, y = (k % per_row) * cell_w, (k // per_row) * cell_h
        self.assertGreater(page.crop((x, y, x + cell_w, y + cell_h)).getbbox()[2], 0)
        self.assertIsNone(page.crop((0, 0, cell_w, cell_h)).getbbox())  # the blank is empty

    def test_words_on_the_boards_stand_a_face_blank_apart_and_the_2d_screens_keep_the_blank(self):
        # A board lays each glyph's width and two x offsets, then a gap of minus two x offsets (its letters at
        # their faces' advances): the bare ground between the ink of "n n" should be the face's own blank.
        for name, size, two_d in (
            ("OrvekFont_Mission", 40, False),
            ("OrvekFont_C_UI", 36, False),
            ("OrvekFont_Common", 36, False),
            ("OrvekFont02_hd", 21, True),
            ("OrvekFont06", 30, True),
        ):
            with self.subTest(name):
                (tex_w, _, cell_w, cell_h, x_offset, _), widths = self.metrics(name)
                blank = ImageFont.truetype(os.path.join(paint.FONT_DIR, "Vollkorn-Bold.ttf"), size).getlength(" ")
                if two_d:
                    self.assertAlmostEqual(widths[0], blank, delta=0.5)
                    continue
                page = Image.open(self.baked.path(f"Fonts/{name}.png")).getchannel("A")
                k = ord("n") - 32
                x, y = (k % (tex_w // cell_w)) * cell_w, (k // (tex_w // cell_w)) * cell_h
                ink = np.nonzero(np.asarray(page.crop((x, y, x + cell_w, y + cell_h))).max(axis=0) > paint.INK_ALPHA)[0]
                pen = widths[k] + widths[0]  # each glyph's width and offsets, less the gap's two offsets
                self.assertAlmostEqual(pen + ink.min() - (ink.max() + 1), blank, delta=1.5)

    def test_speech_lines_at_the_bubble_spacing_do_not_overlap(self):
        (_, _, cell_w, cell_h, _, _), _ = self.metrics("OrvekFont_C_Dialog")
        cell_size, line_step = 0.82, 0.6  # what a story sets each speech line with, and three lines' spacing
        self.assertLess(cell_h * cell_size / cell_w, line_step)


if __name__ == "__main__":
    unittest.main()
