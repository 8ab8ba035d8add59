"""The game's bitmap fonts: Vollkorn Bold, every character from the blank to the tilde, each with a dark
outline and a soft drop shadow so that it reads over any picture.

Most faces are cream or white; white ones are tinted by the text that uses them (damage numbers turn
red, heals green). Gold amounts are drawn in gold, speech in dark ink edged with cream so that it sits
on the parchment of the speech bubble, and equipment that cannot be worn in a muted red. Three fonts
have an "_hd" twin for the 2D screens, sized so that a cell fits the text boxes those screens cut their
text to (30, 36 and 44 pixels); the 3D text scales by cell, so it reads the twins at the same size. In
the twins "@" is a gold coin and "$" a blue crystal, the signs of the two currencies. Every metrics
file carries six integers on its first line (texture and cell sizes, the x offset, and a y offset of 0), which both
the 3D text and the screens' text read. The glyphs are set tight (see `paint.bitmap_font`): the 3D text, which lays
each glyph's advance edge to edge, sets neighbouring outlines touching, and the screens' text, which takes the two
x offsets back out of every advance, spaces letters much as the face itself does.
"""

from PIL import Image

from kit import paint
from kit.scene import material

CREAM = (255, 241, 204)
WHITE = (255, 255, 255)
GOLD = (255, 206, 84)
INK = (58, 36, 20)
EDGE = (34, 20, 12)
PAPER_EDGE = (250, 236, 200)
MUTED_RED = (214, 104, 88)
SPRING = (190, 240, 140)

# name: (point size, face colour, outline colour)
FONTS = {
    "OrvekFont01": (22, CREAM, EDGE),
    "OrvekFont02": (26, CREAM, EDGE),
    "OrvekFont06": (30, CREAM, EDGE),
    "OrvekFont_C_UI": (36, CREAM, EDGE),
    "OrvekFont_Mission": (40, CREAM, EDGE),
    "OrvekFont_EnemyHurt": (40, WHITE, EDGE),
    "OrvekFont_C_Dialog": (28, INK, PAPER_EDGE),
    "OrvekFont_Gold": (36, GOLD, EDGE),
    "OrvekFont_Common": (36, WHITE, EDGE),
    "OrvekFont_C_EquipEnable": (32, SPRING, EDGE),
    "OrvekFont_C_EquipDisable": (32, MUTED_RED, EDGE),
}
HD_TWINS = {"OrvekFont01": 17, "OrvekFont02": 21, "OrvekFont06": 26}  # name: point size

# The damage numbers write the evasion word as "#$$: in their font those three cells hold M, I and S.
STAND_INS = {"OrvekFont_EnemyHurt": {'"': "M", "#": "I", "$": "S"}}

# Speech is set with a fixed cell size (0.82 of the bubble's units in the stories, 0.78 over villagers) on lines
# 0.6 to 0.8 apart, so its cells are wider than they are tall: a glyph stays at the left of its cell, and the
# text's scale (cell size over cell width) sets lines as tall as their spacing allows.
WIDE_CELLS = {"OrvekFont_C_Dialog": 1.45}

# Ink on parchment needs no shadow and only a hairline of paper round it, so its letters sit closer. Like the
# speech bubble's board, which draws in the queue before it, it draws over the scenery.
ON_PAPER = {"OrvekFont_C_Dialog"}
# That hairline and the face's own bearings leave about this many pixels of bare paper either side of a letter's
# ink. They are its x offset, as an outline is on the other fonts, so that speech, set like the boards' text with
# the offsets taken out of its gaps, sits as close as their letters do.
PAPER_MARGIN = 2

# The faces of the 2D screens, whose text is wrapped to its boxes by these widths; its letters stand a little apart,
# so their outlines never meet across a blank, and it keeps the face's own word space. The 3D HUD writes only
# numbers in them.
IN_2D_SCREENS = {"OrvekFont01", "OrvekFont02", "OrvekFont06"}


def outline(size):
    """A dark edge thick enough to read over a picture, thin enough that letters set close still stand apart."""
    return max(2, round(size / 13))


def faces():
    for name, (size, fill, edge) in FONTS.items():
        yield name, size, fill, edge
        if name in HD_TWINS:
            yield name + "_hd", HD_TWINS[name], fill, edge


def bake(out):
    for name, size, fill, edge in faces():
        swaps = STAND_INS.get(name, {})
        chars = "".join(swaps.get(chr(c), chr(c)) for c in range(32, 127))
        font = paint.bitmap_font(
            size=size,
            chars=chars,
            outline=1 if name in ON_PAPER else outline(size),
            fill=fill,
            edge=edge,
            tex_w=512 if size < 40 else 1024,
            shadow=name not in ON_PAPER,
            tight=True,
        )
        if name in ON_PAPER:
            font.pad = PAPER_MARGIN
            font.widths = [w - 2 * PAPER_MARGIN for w in font.widths]
        roomy_blank(font, edge_of_board_text(name, size))
        if name in WIDE_CELLS:
            font = widened(font, round(WIDE_CELLS[name] * font.cell_h))
        if name.endswith("_hd"):
            currency_signs(font)
        out.png(f"Fonts/{name}.png", font.image)
        out.text(f"Fonts/{name}_cfg.txt", font.metrics_ui())
        face = material(
            shader="Text", texture=f"Fonts/{name}.png", cull="none", queue=4001 if name in ON_PAPER else None
        )
        face["material"]["depthTest"] = name not in ON_PAPER  # over the bubble's board and the scenery
        out.json(f"Fonts/{name}_M.json", face)


def edge_of_board_text(name, size):
    """The pixels of outline that the boards' letters throw past their faces' advances on either side; none for
    the 2D screens' faces, and none for ink on paper, whose hairline leaves its letters apart."""
    if name.removesuffix("_hd") in IN_2D_SCREENS or name in ON_PAPER:
        return 0
    return outline(size)


def roomy_blank(font, edge):
    """A blank has no ink, so the tight form leaves it its bare face advance less the two margins that every
    reader adds or takes out: it would read as half a space. It gets those margins back, and the `edge` pixels of
    outline that the letters either side throw into it: the boards set letters at their faces' advances, where
    neighbouring outlines meet, and without those pixels the outlines meet across a word space too and words run
    together. With them, the bare ground between two words' outlines is the face's own word space."""
    font.widths[0] += 2 * font.pad + 2 * edge


def widened(font, cell_w, tex_w=1024):
    """The same glyphs in wider cells, each still at its cell's left edge."""
    old_cols = font.image.width // font.cell_w
    cols = tex_w // cell_w
    rows = -(-len(font.widths) // cols)
    tex_h = 1
    while tex_h < rows * font.cell_h:
        tex_h *= 2
    image = Image.new("RGBA", (tex_w, tex_h), (0, 0, 0, 0))
    for k in range(len(font.widths)):
        sx, sy = (k % old_cols) * font.cell_w, (k // old_cols) * font.cell_h
        glyph = font.image.crop((sx, sy, sx + font.cell_w, sy + font.cell_h))
        image.paste(glyph, ((k % cols) * cell_w, (k // cols) * font.cell_h))
    return paint.BitmapFont(image, cell_w, font.cell_h, font.pad, font.widths, font.overhangs)


def currency_signs(font):
    """Paints the "@" cell as a gold coin and the "$" cell as a crystal, each as wide as a capital."""
    from PIL import ImageDraw

    cols = font.image.width // font.cell_w
    side = min(int(font.cell_h * 0.62), font.cell_w - 4)
    for ch in "@$":
        k = ord(ch) - 32
        x0, y0 = (k % cols) * font.cell_w, (k // cols) * font.cell_h
        font.image.paste((0, 0, 0, 0), (x0, y0, x0 + font.cell_w, y0 + font.cell_h))
        d = ImageDraw.Draw(font.image)
        left, top = x0 + 1, y0 + (font.cell_h - side) // 2 + font.cell_h // 14
        box = (left, top, left + side, top + side)
        if ch == "@":
            d.ellipse(box, fill=(242, 185, 44, 255), outline=EDGE + (255,), width=max(2, side // 9))
            inner = side // 4
            d.ellipse(
                (left + inner, top + inner, left + side - inner, top + side - inner),
                outline=(255, 242, 168, 255),
                width=max(1, side // 14),
            )
        else:
            m = side / 2
            pts = [
                (left + m * 0.2, top + m * 0.7),
                (left + m * 0.6, top + m * 0.15),
                (left + m * 1.4, top + m * 0.15),
                (left + m * 1.8, top + m * 0.7),
                (left + m, top + side),
            ]
            d.polygon(pts, fill=(127, 224, 255, 255), outline=(26, 58, 106, 255), width=max(2, side // 10))
        font.widths[k] = side + 3 - 2 * font.pad  # its advance: the sign and a pixel either side
        if font.overhangs:
            font.overhangs[k] = (0, 0)
