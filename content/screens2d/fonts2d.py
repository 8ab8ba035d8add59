"""The fonts that only the 2D screens use, at the size the screens draw them (their "_hd" twins, as the
screens always run at twice the design scale). Each cell is no taller than the text boxes the screens
set them in, since text is cut to its box: item and attribute lines are 32 pixels high, the detail
panel's lines 38. The faces are cream on a dark outline; the detail lines are yellow for skills, light
for worn suit parts and a muted parchment for the rest."""

from kit import paint

EDGE = (34, 20, 12)

# name: (point size, face colour)
FONTS = {
    "OrvekFont03": (19, (255, 241, 204)),
    "EquipDesc_Title": (17, (255, 241, 204)),
    "EquipDesc_Detail": (18, (200, 184, 150)),
    "EquipDesc_DetailYellow": (18, (255, 214, 84)),
    "EquipDesc_DetailLight": (18, (170, 255, 190)),
}


def bake(out):
    for name, (size, fill) in FONTS.items():
        font = paint.bitmap_font(size=size, outline=2, fill=fill, edge=EDGE, tex_w=512)
        hd = f"Fonts/{name}_hd"
        out.png(hd + ".png", font.image)
        out.text(hd + "_cfg.txt", font.metrics_ui())
        out.material(hd + "_M.json", shader="Text", texture=hd + ".png", cull="none")
        out.note(f"{name}_hd: cells {font.cell_w}x{font.cell_h}")
