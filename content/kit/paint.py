"""Painting: SVG drawn through cairosvg, a shelf atlas packer, and outlined bitmap fonts.

Images are PIL RGBA with straight alpha. Bitmap fonts are a grid of equal cells from the blank
(code 32) upward, read row by row from the top left; each glyph sits at the left of its cell,
`pad` pixels in, so that its outline fits.
"""

import io
import os
from dataclasses import dataclass, field

import cairosvg
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/vollkorn"
FEATURES = ["lnum"]  # lining figures: numbers stand as tall as capitals


def svg(text, width, height):
    """An SVG document (a string) drawn at width x height pixels."""
    png = cairosvg.svg2png(bytestring=text.encode(), output_width=width, output_height=height)
    return Image.open(io.BytesIO(png)).convert("RGBA")


def radial(size, stops, gamma=1.0):
    """A round soft spot: stops are (radius 0..1, (r, g, b, a)) from the centre out, in 0..255."""
    y, x = np.mgrid[0:size, 0:size] + 0.5
    r = np.hypot(x - size / 2, y - size / 2) / (size / 2)
    r = r**gamma
    rs = np.array([s[0] for s in stops])
    cols = np.array([s[1] for s in stops], dtype=np.float64)
    out = np.stack([np.interp(r, rs, cols[:, i]) for i in range(4)], axis=-1)
    return Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8), "RGBA")


@dataclass
class Placed:
    name: str
    x: int
    y: int
    w: int
    h: int


def pack(images: dict, width=512, padding=2):
    """Packs named images on shelves, tallest first; returns the atlas and where each went.

    Rectangles are in pixels from the top left; `uv_rect` turns them into the game's bottom-left uv.
    """
    order = sorted(images, key=lambda n: (-images[n].height, -images[n].width, n))
    x = y = shelf = 0
    placed = {}
    for n in order:
        im = images[n]
        if im.width + 2 * padding > width:
            raise ValueError(f"{n} is wider than the atlas")
        if x + im.width + padding * 2 > width:
            x, y, shelf = 0, y + shelf, 0
        placed[n] = Placed(n, x + padding, y + padding, im.width, im.height)
        x += im.width + padding * 2
        shelf = max(shelf, im.height + padding * 2)
    height = 1
    while height < y + shelf:
        height *= 2
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for n, p in placed.items():
        atlas.paste(images[n], (p.x, p.y))
    return atlas, placed


def uv_rect(p: Placed, atlas_w, atlas_h):
    """(u, v, width, height) in 0..1 with v counted from the bottom, as the game samples textures."""
    return (p.x / atlas_w, 1 - (p.y + p.h) / atlas_h, p.w / atlas_w, p.h / atlas_h)


@dataclass
class BitmapFont:
    image: Image.Image
    cell_w: int
    cell_h: int
    pad: int  # the x offset the game adds twice to every width
    widths: list  # drawn width of each character from code 32, outline excluded
    # Pixels of a glyph's ink that reach back over the letter before it (the tail of a j) and on over the letter
    # after it (the hook of an f), outside its advance; empty where no glyph has any.
    overhangs: list = field(default_factory=list)

    def metrics_3d(self):
        """Metrics as the 3D text reads them: texture and cell sizes and the x offset, then widths."""
        head = [self.image.width, self.image.height, self.cell_w, self.cell_h, self.pad]
        return " ".join(map(str, head)) + "\n" + " ".join(_num(w) for w in self.widths) + "\n"

    def metrics_ui(self, y_offset=0):
        """Metrics as the screens' text reads them: the same with a y offset as a sixth integer."""
        head = [
            self.image.width,
            self.image.height,
            self.cell_w,
            self.cell_h,
            self.pad,
            y_offset,
        ]
        text = " ".join(map(str, head)) + "\n" + " ".join(_num(w) for w in self.widths) + "\n"
        if any(left or right for left, right in self.overhangs):
            text += " ".join(str(left) for left, _ in self.overhangs) + "\n"
            text += " ".join(str(right) for _, right in self.overhangs) + "\n"
        return text


def _num(w):
    return str(int(w)) if float(w).is_integer() else f"{w:.1f}"


def _glyph(font, ch, origin, cell_h, pad, outline, fill, edge, shadow, width):
    """One character on a transparent strip `width` wide, its pen at x = origin: the face with its outline and,
    below it, a soft shadow."""

    def face(onto, at, fill_rgba, edge_rgba):
        ImageDraw.Draw(onto).text(
            at, ch, font=font, fill=fill_rgba, stroke_width=outline, stroke_fill=edge_rgba, features=FEATURES
        )
        return onto

    glyph = Image.new("RGBA", (width, cell_h), (0, 0, 0, 0))
    if shadow:
        dark = edge + (150,)
        sh = face(Image.new("RGBA", (width, cell_h), (0, 0, 0, 0)), (origin + shadow[0], pad + shadow[1]), dark, dark)
        glyph = Image.alpha_composite(glyph, sh.filter(ImageFilter.GaussianBlur(1.2)))
    return face(glyph, (origin, pad), fill + (255,), edge + (255,))


INK_ALPHA = 24  # below this a pixel of the soft shadow may be cut off at a glyph's edge


def bitmap_font(
    size=28,
    chars=None,
    face="Vollkorn-Bold.ttf",
    outline=3,
    fill=(255, 255, 255),
    edge=(34, 20, 12),
    tex_w=512,
    shadow=True,
    tight=False,
):
    """Renders characters 32 upward in a grid: a light face with a dark outline and a soft drop shadow.

    By default each glyph sits `pad` pixels into its cell and its width is the face's own advance, so a reader
    that adds the x offset twice leaves both outline margins between two letters. A `tight` font is set for
    such readers: each glyph's ink, outline included, starts at its cell's left edge and its advance (width plus
    twice the x offset) is that ink's width, so neighbouring outlines meet; the x offset is then what two margins
    add to a letter on average, so that a reader which takes both back out still spaces letters by the face's
    own advances. Ink that a letter's shape throws past its own place in the line (the hook of an f, the tail of
    a j) is left out of its advance and kept as an overhang, so that the next letter tucks under it as the face
    sets it instead of standing a hook's width off."""
    chars = chars or "".join(chr(c) for c in range(32, 127))
    if chars[0] != " ":
        raise ValueError("a bitmap font starts with the blank")
    font = ImageFont.truetype(os.path.join(FONT_DIR, face), size)
    ascent, descent = font.getmetrics()
    pad = outline + 1
    natural = [font.getlength(ch, features=FEATURES) for ch in chars]
    cell_h = ascent + descent + 2 * pad
    drop = ((0, 2) if tight else (1, 2)) if shadow else None
    if tight:
        margin = 2 * size
        glyphs, advances, overhangs = [], [], []
        for ch, nat in zip(chars, natural):
            strip = _glyph(font, ch, margin, cell_h, pad, outline, fill, edge, drop, 2 * margin + 2 * size)
            ink = np.nonzero(np.asarray(strip)[:, :, 3].max(axis=0) > INK_ALPHA)[0]
            if ch == " " or not len(ink):
                glyphs.append(None)
                advances.append(round(nat))
                overhangs.append((0, 0))
                continue
            start, end = int(ink.min()), int(ink.max()) + 1
            glyphs.append(strip.crop((start, 0, end, cell_h)))
            # The face's own place for the letter, its outline round it; ink well beyond that is overhang (a pixel
            # either way is the rounding of the face's advance).
            left, right = margin - outline - start, end - (margin + round(nat) + outline)
            left, right = (left if left > 1 else 0), (right if right > 1 else 0)
            overhangs.append((left, right))
            advances.append(end - start - left - right)
        # The offset is at most half the narrowest letter's advance, so that no letter's advance goes below 0 once
        # both are taken out. The blank has no ink and is given its margins back below, so it sets no bound: in a
        # small face its bare advance would halve the offset and loosen every word.
        spread = [a - n for a, n, g in zip(advances, natural, glyphs) if g is not None]
        narrowest = min(a for a, g in zip(advances, glyphs) if g is not None)
        x_offset = int(max(0, min(round(sum(spread) / len(spread) / 2), narrowest // 2)))
        cell_w = max(a + left + right for a, (left, right) in zip(advances, overhangs)) + 2
    else:
        cell_w = int(np.ceil(max(natural))) + 2 * pad + 2
    cols = tex_w // cell_w
    rows = -(-len(chars) // cols)
    tex_h = 1
    while tex_h < rows * cell_h:
        tex_h *= 2
    img = Image.new("RGBA", (tex_w, tex_h), (0, 0, 0, 0))
    for k, ch in enumerate(chars):
        cx, cy = (k % cols) * cell_w, (k // cols) * cell_h
        if tight:
            if glyphs[k] is not None:
                img.alpha_composite(glyphs[k].crop((0, 0, min(glyphs[k].width, cell_w), cell_h)), (cx, cy))
        else:
            img.alpha_composite(_glyph(font, ch, pad, cell_h, pad, outline, fill, edge, drop, cell_w), (cx, cy))
    if tight:
        return BitmapFont(img, cell_w, cell_h, x_offset, [a - 2 * x_offset for a in advances], overhangs)
    return BitmapFont(img, cell_w, cell_h, pad, [round(w) for w in natural])
