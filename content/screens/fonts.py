"""The game's bitmap fonts: Vollkorn Bold, a cream face with a dark outline, in both metrics forms."""

from kit import paint

# name: (point size, which reader's metrics)
FONTS = {
    "OrvekFont01": (22, "ui"),
    "OrvekFont01_hd": (44, "ui"),
    "OrvekFont02": (26, "ui"),
    "OrvekFont02_hd": (52, "ui"),
    "OrvekFont_EnemyHurt": (40, "3d"),
    # The boards' 3D texts: dialogs and counters, the quest panel and credits, the HUD's mission counter.
    "OrvekFont_C_UI": (40, "3d"),
    "OrvekFont_Mission": (40, "3d"),
    "OrvekFont06": (44, "3d"),
    "OrvekFont06_hd": (88, "3d"),
}


def bake(out):
    for name, (size, form) in FONTS.items():
        font = paint.bitmap_font(size=size, outline=max(2, size // 9), tex_w=512 if size < 40 else 1024)
        out.png(f"Fonts/{name}.png", font.image)
        out.text(f"Fonts/{name}_cfg.txt", font.metrics_ui() if form == "ui" else font.metrics_3d())
        out.material(f"Fonts/{name}_M.json", shader="Text", texture=f"Fonts/{name}.png", cull="none")
