import os
import unittest

import numpy as np
from PIL import Image, ImageFont

import kit_path  # noqa: F401
from kit import paint


class FontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = paint.bitmap_font(size=20, outline=2, tex_w=256)

    def test_metrics_forms_have_five_and_six_integers_then_a_width_per_character(self):
        for text, count in ((self.font.metrics_3d(), 5), (self.font.metrics_ui(), 6)):
            with self.subTest(count=count):
                lines = text.split("\n")
                head = [int(v) for v in lines[0].split(" ")]
                self.assertEqual(len(head), count)
                self.assertEqual(
                    head[:5], [256, self.font.image.height, self.font.cell_w, self.font.cell_h, self.font.pad]
                )
                widths = lines[1].split(" ")
                self.assertEqual(len(widths), 95)
                self.assertTrue(all(w and float(w) >= 0 for w in widths))

    def test_each_glyph_lies_in_its_cell_within_its_drawn_width(self):
        f = self.font
        alpha = np.array(f.image)[:, :, 3]
        cols = f.image.width // f.cell_w
        for ch in "AW0g|":
            k = ord(ch) - 32
            x0, y0 = (k % cols) * f.cell_w, (k // cols) * f.cell_h
            cell = alpha[y0 : y0 + f.cell_h, x0 : x0 + f.cell_w]
            with self.subTest(ch):
                ink = np.nonzero(cell.max(axis=0) > 128)[0]
                self.assertGreater(len(ink), 0)
                self.assertLessEqual(ink.max(), f.widths[k] + 2 * f.pad)

    def test_the_blank_is_empty_and_has_a_width(self):
        f = self.font
        self.assertEqual(np.array(f.image)[: f.cell_h, : f.cell_w, 3].max(), 0)
        self.assertGreater(f.widths[0], 0)

    def test_a_tight_font_advances_each_glyph_by_its_ink_and_keeps_both_readers_close_to_the_face(self):
        tight = paint.bitmap_font(size=20, outline=2, tex_w=256, tight=True)
        alpha = np.array(tight.image)[:, :, 3]
        cols = tight.image.width // tight.cell_w
        for ch in "AWil.g":
            k = ord(ch) - 32
            x0, y0 = (k % cols) * tight.cell_w, (k // cols) * tight.cell_h
            ink = np.nonzero(alpha[y0 : y0 + tight.cell_h, x0 : x0 + tight.cell_w].max(axis=0) > paint.INK_ALPHA)[0]
            with self.subTest(ch):
                self.assertEqual(ink.min(), 0)  # the ink starts at the cell's edge
                self.assertEqual(ink.max() + 1, tight.widths[k] + 2 * tight.pad)  # and its advance ends with it
                self.assertGreaterEqual(tight.widths[k], 0)
        # Letters sit closer than in the plain font, and a reader that takes the two offsets back out of every
        # advance spaces a word much as the plain font's own widths do.
        word = [ord(c) - 32 for c in "Hamburgefonstiv"]
        plain = sum(self.font.widths[k] for k in word)
        self.assertLess(
            sum(tight.widths[k] + 2 * tight.pad for k in word),
            sum(self.font.widths[k] + 2 * self.font.pad for k in word),
        )
        self.assertLess(abs(sum(tight.widths[k] for k in word) - plain), 0.15 * plain)
        # So too in a small face, whose blank is narrower than two of its margins.
        face = ImageFont.truetype(os.path.join(paint.FONT_DIR, "Vollkorn-Bold.ttf"), 17)
        small = paint.bitmap_font(size=17, outline=2, tex_w=512, tight=True)
        own = sum(face.getlength(c, features=paint.FEATURES) for c in "Hamburgefonstiv")
        self.assertLess(abs(sum(small.widths[k] for k in word) - own), 0.15 * own)

    def test_a_hook_past_the_face_overhangs_the_next_letter_instead_of_pushing_it_away(self):
        tight = paint.bitmap_font(size=40, outline=3, tex_w=1024, tight=True)
        face = ImageFont.truetype(os.path.join(paint.FONT_DIR, "Vollkorn-Bold.ttf"), 40)
        alpha = np.array(tight.image)[:, :, 3]
        cols = tight.image.width // tight.cell_w
        for ch in "fno":
            k = ord(ch) - 32
            x0, y0 = (k % cols) * tight.cell_w, (k // cols) * tight.cell_h
            ink = np.nonzero(alpha[y0 : y0 + tight.cell_h, x0 : x0 + tight.cell_w].max(axis=0) > paint.INK_ALPHA)[0]
            left, right = tight.overhangs[k]
            with self.subTest(ch):
                # The readers take the two offsets out again: what is left is the face's own advance.
                self.assertLessEqual(abs(tight.widths[k] - face.getlength(ch, features=paint.FEATURES)), 1.5)
                self.assertEqual(ink.max() + 1, tight.widths[k] + 2 * tight.pad + left + right)
                self.assertEqual(right > 0, ch == "f")
        lines = tight.metrics_ui().split("\n")
        self.assertEqual(lines[3].split(" ")[ord("f") - 32], str(tight.overhangs[ord("f") - 32][1]))


class AtlasTest(unittest.TestCase):
    def test_packed_images_do_not_overlap_and_uvs_count_from_the_bottom(self):
        rng = np.random.default_rng(1)
        images = {
            f"i{k}": Image.new("RGBA", tuple(int(v) for v in rng.integers(8, 90, 2)), (255, 0, 0, 255))
            for k in range(30)
        }
        atlas, placed = paint.pack(images, width=256)
        cover = np.zeros((atlas.height, atlas.width), int)
        for p in placed.values():
            cover[p.y : p.y + p.h, p.x : p.x + p.w] += 1
        self.assertLessEqual(cover.max(), 1)
        self.assertEqual(cover.sum(), sum(i.width * i.height for i in images.values()))
        p = placed["i0"]
        u, v, w, h = paint.uv_rect(p, atlas.width, atlas.height)
        self.assertAlmostEqual(v + h, 1 - p.y / atlas.height)

    def test_svg_is_drawn_at_the_asked_size(self):
        im = paint.svg(
            '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10"><rect width="10" height="10" fill="#f00"/></svg>',
            40,
            20,
        )
        self.assertEqual(im.size, (40, 20))
        a = np.array(im)
        self.assertEqual(tuple(a[10, 5, :3]), (255, 0, 0))
        self.assertEqual(a[10, 35, 3], 0)


if __name__ == "__main__":
    unittest.main()
