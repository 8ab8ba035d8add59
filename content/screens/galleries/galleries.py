"""Show-room scenes of the two UI toolkits: the 2D controls built in code, a screen built from a description
document with its animations, and the mesh toolkit's buttons, slider, paged scroll and texts. One atlas of carved
wood, riveted iron and parchment serves all three; the fonts are Vollkorn bold with a dark outline."""

from kit import paint
from kit.boards import IRON, WOOD, button_svg
from kit.scene import CLEAR_SOLID_COLOR, component, material, obj, ref, scene

# Outside the folders whose names the content check resolves: some fields here hold name prefixes.
HERE = "Galleries/"
INK = "#2a160a"
PARCHMENT = ("#f1dfb4", "#d9bf86")

# (x, y, w, h) in the 512 x 512 atlas, y down; the HD atlas has every number doubled.
CELLS = {
    "panel": (0, 0, 256, 160),
    "button_up": (256, 0, 128, 48),
    "button_down": (384, 0, 128, 48),
    "button_off": (256, 48, 128, 48),
    "ring": (0, 160, 160, 160),
    "knob": (160, 160, 64, 64),
    "wheel": (224, 160, 128, 128),
    "crate": (352, 160, 96, 96),
    "gem": (448, 160, 64, 64),
    "plank": (0, 320, 512, 64),
}


def _panel_svg(w, h):
    r = h * 0.08
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">
  <rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{r}" fill="{WOOD[2]}"/>
  <rect x="{h * 0.07}" y="{h * 0.07}" width="{w - h * 0.14}" height="{h - h * 0.14}" rx="{r * 0.6}"
        fill="{PARCHMENT[0]}" stroke="{PARCHMENT[1]}" stroke-width="{h * 0.03}"/>
  {''.join(f'<circle cx="{x}" cy="{y}" r="{h * 0.03}" fill="{IRON[0]}" stroke="{IRON[1]}"/>'
           for x in (h * 0.035, w - h * 0.035) for y in (h * 0.035, h - h * 0.035))}
</svg>"""


def _plank_svg(w, h):
    light, mid, dark = WOOD
    grain = "".join(
        f'<path d="M0 {h * f} Q {w / 2} {h * (f + 0.08)} {w} {h * f}" stroke="{dark}" stroke-opacity="0.4" '
        f'stroke-width="1.5" fill="none"/>'
        for f in (0.25, 0.5, 0.75)
    )
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{light}"/>
  <stop offset="1" stop-color="{mid}"/></linearGradient></defs>
  <rect width="{w}" height="{h}" fill="url(#g)"/>{grain}
  <rect y="{h - 4}" width="{w}" height="4" fill="{dark}"/></svg>"""


def _round_svg(size, face, rim, spokes=0, stud=False):
    c = size / 2
    lines = "".join(
        f'<line x1="{c}" y1="{c}" x2="{c + c * 0.8 * __import__("math").cos(k * 6.2832 / spokes)}" '
        f'y2="{c + c * 0.8 * __import__("math").sin(k * 6.2832 / spokes)}" stroke="{INK}" stroke-width="{size * 0.05}"/>'
        for k in range(spokes)
    )
    mark = f'<circle cx="{size * 0.82}" cy="{c}" r="{size * 0.07}" fill="#c0392b" stroke="{INK}"/>' if spokes else ""
    studs = f'<circle cx="{c}" cy="{c}" r="{size * 0.12}" fill="{IRON[0]}" stroke="{IRON[1]}"/>' if stud else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {size} {size}">
  <circle cx="{c}" cy="{c}" r="{c - 2}" fill="{face}" stroke="{rim}" stroke-width="{size * 0.06}"/>
  {lines}{mark}{studs}</svg>"""


def _crate_svg(s):
    light, mid, dark = WOOD
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {s} {s}">
  <rect x="2" y="2" width="{s - 4}" height="{s - 4}" fill="{mid}" stroke="{dark}" stroke-width="{s * 0.06}"/>
  <path d="M{s * 0.1} {s * 0.1} L{s * 0.9} {s * 0.9} M{s * 0.9} {s * 0.1} L{s * 0.1} {s * 0.9}" stroke="{light}"
        stroke-width="{s * 0.08}"/>
  {''.join(f'<circle cx="{x}" cy="{y}" r="{s * 0.05}" fill="{IRON[0]}" stroke="{IRON[1]}"/>'
           for x in (s * 0.12, s * 0.88) for y in (s * 0.12, s * 0.88))}</svg>"""


def _gem_svg(s):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {s} {s}">
  <polygon points="{s / 2},{s * 0.05} {s * 0.95},{s * 0.4} {s / 2},{s * 0.95} {s * 0.05},{s * 0.4}" fill="#3fa7d6"
           stroke="{INK}" stroke-width="{s * 0.05}"/>
  <polygon points="{s / 2},{s * 0.05} {s * 0.7},{s * 0.4} {s / 2},{s * 0.95} {s * 0.3},{s * 0.4}" fill="#9fdcf5"/></svg>"""


def atlas(scale):
    from PIL import Image

    img = Image.new("RGBA", (512 * scale, 512 * scale), (0, 0, 0, 0))
    art = {
        "panel": lambda w, h: _panel_svg(w, h),
        "button_up": lambda w, h: button_svg("", w, h, False),
        "button_down": lambda w, h: button_svg("", w, h, True),
        "button_off": lambda w, h: button_svg("", w, h, False).replace(WOOD[0], "#8d8478").replace(WOOD[1], "#6d665d"),
        "ring": lambda w, h: _round_svg(w, "#6d4a2a", IRON[1], stud=True),
        "knob": lambda w, h: _round_svg(w, WOOD[0], WOOD[2], stud=True),
        "wheel": lambda w, h: _round_svg(w, WOOD[1], IRON[1], spokes=6),
        "crate": lambda w, h: _crate_svg(w),
        "gem": lambda w, h: _gem_svg(w),
        "plank": lambda w, h: _plank_svg(w, h),
    }
    for name, (x, y, w, h) in CELLS.items():
        piece = paint.svg(art[name](w, h), w * scale, h * scale)
        img.alpha_composite(piece, (x * scale, y * scale))
    return img


def _font_files(out, name, size):
    font = paint.bitmap_font(size=size, outline=max(2, size // 9), tex_w=512 if size < 40 else 1024)
    out.png(f"{HERE}{name}.png", font.image)
    out.text(f"{HERE}{name}_cfg.txt", font.metrics_ui())
    return font


def rui_font_fields(font, scale):
    """The mesh toolkit's character table from a bitmap font: one entry per character from the blank up."""
    w, h = font.image.size
    cols = w // font.cell_w
    chars, sizes, uvs, metrics = "", [], [], []
    for k, width in enumerate(font.widths):
        x, y = (k % cols) * font.cell_w, (k // cols) * font.cell_h
        chars += chr(32 + k)
        sizes.append([font.cell_w * scale, font.cell_h * scale])
        uvs.append([x / w, 1 - y / h, (x + font.cell_w) / w, 1 - (y + font.cell_h) / h])
        metrics.append([-font.pad * scale, width * scale, 0])
    return dict(
        fontName="GalleryFont",
        textureFile=f"{HERE}Font_hd.png",
        lineHeight=font.cell_h * scale,
        chars=chars,
        charSizes=sizes,
        charUVs=uvs,
        charMetrics=metrics,
    )


def backdrop():
    return obj(
        "Backdrop",
        component(
            "Camera",
            orthographic=True,
            depth=-1,
            cullingMask=0,
            clearFlags=CLEAR_SOLID_COLOR,
            backgroundColor=[0.23, 0.15, 0.09, 1],
        ),
    )


SCREEN_DOC = """<Screen>
  <UIElem>
    <!-- the board; this comment takes id 0 -->
    <UIImage name="board" rect="0, 0, 480, 320" enable="false">
      <Texture material="Atlas" rect="0, 0, 256, 160"/>
    </UIImage>
    <UIImage name="plank" rect="0, 280, 480, 40" enable="false">
      <Texture material="Atlas" rect="0, 320, 512, 64"/>
    </UIImage>
    <UIText name="title" rect="20, 284, 440, 30" align="center" fontHD="Font" chargap="-2" color="255, 241, 204, 255">
      A screen from its description
    </UIText>
    <UIButton type="click" name="play" rect="40, 20, 90, 32">
      <Normal material="Atlas" rect="256, 0, 128, 48"/>
      <Press material="Atlas" rect="384, 0, 128, 48"/>
      <Disable material="Atlas" rect="256, 48, 128, 48"/>
    </UIButton>
    <UIText name="playLabel" rect="40, 24, 90, 24" align="center" fontHD="Font" chargap="-2" enable="false"
            color="255, 241, 204, 255">Play</UIText>
    <UIButton type="click" name="stop" rect="350, 20, 90, 32">
      <Normal material="Atlas" rect="256, 0, 128, 48"/>
      <Press material="Atlas" rect="384, 0, 128, 48"/>
    </UIButton>
    <UIText name="stopLabel" rect="350, 24, 90, 24" align="center" fontHD="Font" chargap="-2" enable="false"
            color="255, 241, 204, 255">Stop</UIText>
    <UIImage name="crate" rect="60, 150, 48, 48"><Texture material="Atlas" rect="352, 160, 96, 96"/></UIImage>
    <UIImage name="wheel" rect="210, 130, 64, 64"><Texture material="Atlas" rect="224, 160, 128, 128"/></UIImage>
    <UIImage name="gem" rect="380, 150, 32, 32"><Texture material="Atlas" rect="448, 160, 64, 64"/></UIImage>
    <UIText name="note" rect="40, 70, 400, 50" fontHD="Font" chargap="-2" color="42, 22, 10, 255" linegap="2">
      The crate slides and comes back, the wheel turns, the gem pulses, and this text fades.
    </UIText>
  </UIElem>
  <UIAnimation>
    <Animation name="slide" control_id="crate"><Translate time="1" offset="60, 0" restore="true" reverse="true"/></Animation>
    <Animation name="spin" control_id="wheel"><Rotate time="2" angle="360"/></Animation>
    <Animation name="pulse" control_id="gem"><Scale time="0.5" range="1" loop="true" reverse="true"/></Animation>
    <Animation name="fade" control_id="note"><Alpha time="1.5" range="-0.8"/></Animation>
  </UIAnimation>
</Screen>
"""


def frame(name):
    x, y, w, h = CELLS[name]
    return [x / 512, 1 - y / 512, (x + w) / 512, 1 - (y + h) / 512], [w, h]


def rui_scene():
    names = list(CELLS)
    uvs, sizes = zip(*(frame(n) for n in names))
    atlas_fields = dict(
        hd=True,
        textureFilesHD=[f"{HERE}Atlas_hd.png"],
        frameNamesHD=names,
        frameAtlasHD=[0] * len(names),
        frameSizesHD=[[s[0] / 2, s[1] / 2] for s in sizes],
        frameUVsHD=list(uvs),
        material=f"{HERE}Mesh_M",
    )

    def sprite(name, frame_name, position, scale=(1, 1, 1), static=True, kind="RUIMeshSprite", **extra):
        return obj(
            name,
            component(kind, frameName=frame_name, material=f"{HERE}Mesh_M", Static=static, **extra),
            position=position,
            scale=scale,
        )

    def text(name, words, position, kind="RUIMeshText", **extra):
        return obj(
            name,
            component("RUIRect"),
            component(kind, fontName="GalleryFont", material=f"{HERE}Mesh_M", text=words, **extra),
            position=position,
        )

    def click(name, position, label):
        return obj(
            name,
            component("RUIButtonClick", size=[64, 24], frameNormal=ref(f"{name}_up"), framePressed=ref(f"{name}_down")),
            children=[
                obj(
                    "up",
                    component("RUIMeshSprite", frameName="button_up", material=f"{HERE}Mesh_M"),
                    id=f"{name}_up",
                    position=(0, 0, 2),
                ),
                obj(
                    "down",
                    component("RUIMeshSprite", frameName="button_down", material=f"{HERE}Mesh_M"),
                    id=f"{name}_down",
                    position=(0, 0, 2),
                    active=False,
                ),
                text("label", label, (0, 0, 1), horizontalAlignment=2, verticalAlignment=2),
            ],
            position=position,
        )

    items = [
        sprite(
            f"item{i}",
            ["crate", "gem", "wheel", "knob"][i % 4],
            (-80 + 80 * i, -10, 0),
            static=False,
            kind="RUIMeshSpriteClip",
            clip=ref("window", "RUIRect"),
        )
        for i in range(9)
    ]
    panel = obj(
        "Panel",
        component("RUIGalleryPanel"),
        children=[
            click("ok", (-200, 100, 0), "Ok"),
            obj(
                "knob",
                component("RUIButtonSlider", size=[32, 32], sliderRect=ref("track", "RUIRect")),
                children=[sprite("face", "knob", (0, 0, 1))],
                position=(80, 100, 0),
            ),
            obj(
                "scroll",
                component(
                    "RUIScroll",
                    size=[240, 80],
                    scrollObject=ref("row"),
                    pageX=[-480, -240, 0],
                    rangeXMin=-480,
                    rangeXMax=0,
                    borderXMin=-560,
                    borderXMax=80,
                ),
                position=(0, -10, 0),
            ),
        ],
    )
    control = obj(
        "RUIControl",
        component("RUIControlManager"),
        children=[
            sprite("board", "panel", (0, 0, 60), scale=(4.4, 3.9, 1)),
            sprite("plank", "plank", (0, 140, 50), scale=(1.2, 1.2, 1)),
            text("title", "The mesh toolkit", (0, 140, 40), horizontalAlignment=2, verticalAlignment=2),
            obj("track", component("RUIRect", rect=[-100, 0, 200, 0]), id="track", position=(80, 100, 5)),
            obj("window", component("RUIRect", rect=[-120, -40, 240, 80]), id="window", position=(0, -10, 5)),
            obj("row", children=items, id="row", position=(0, 0, 10)),
            text(
                "story",
                "Swipe the row:\\nit pages\\nfrom stop to stop.",
                (-230, 60, 30),
                kind="RUIMeshTextClip",
                clip=ref("textbox", "RUIRect"),
                color=[0.16, 0.09, 0.04, 1],
            ),
            obj("textbox", component("RUIRect", rect=[-10, -60, 140, 50]), id="textbox", position=(-230, 60, 5)),
            text(
                "status",
                "Status",
                (0, -120, 30),
                horizontalAlignment=3,
                verticalAlignment=2,
                color=[0.16, 0.09, 0.04, 1],
                Static=False,
            ),
            panel,
        ],
    )
    root = obj(
        "GalleryRUI",
        component("RUI", landscape=True, layer=12, depth=3),
        children=[obj("RUICamera"), control],
        position=(5000.4, 0, 0),
    )
    assets = obj("GalleryAtlas", component("RUITexture", **atlas_fields), component("RUIFont", **RUI_FONT))
    return scene("Gallery_MeshToolkit", [backdrop(), assets, root])


RUI_FONT = {}


def bake(out):
    for scale, suffix in ((1, ""), (2, "_hd")):
        out.png(f"{HERE}Atlas{suffix}.png", atlas(scale))
    for path, texture in (
        (f"{HERE}Atlas_M.json", f"{HERE}Atlas.png"),
        (f"{HERE}Atlas_hd_M.json", f"{HERE}Atlas_hd.png"),
        (f"{HERE}Font_M.json", f"{HERE}Font.png"),
        (f"{HERE}Font_hd_M.json", f"{HERE}Font_hd.png"),
    ):
        # 2D layers draw in order without a depth test.
        doc = material(shader="UI", texture=texture, cull="none", queue=4000)
        doc["material"]["depthTest"] = False
        out.json(path, doc)
    # The mesh toolkit's quads sort back to front.
    out.material(f"{HERE}Mesh_M.json", shader="UI", texture=f"{HERE}Atlas_hd.png", cull="none")
    _font_files(out, "Font", 22)
    hd = _font_files(out, "Font_hd", 44)
    out.text(f"{HERE}ScreenDoc.txt", SCREEN_DOC)
    RUI_FONT.update(rui_font_fields(hd, 0.3))
    out.json(
        "scenes/Gallery_LegacyControls.json",
        scene(
            "Gallery_LegacyControls",
            [backdrop(), obj("Gallery", component("UIGallery", atlas=f"{HERE}Atlas_M", font=f"{HERE}Font"))],
        ),
    )
    out.json(
        "scenes/Gallery_XmlScreen.json",
        scene(
            "Gallery_XmlScreen",
            [
                backdrop(),
                obj(
                    "Gallery",
                    component(
                        "UIGalleryXml", m_ui_cfgxml=f"{HERE}ScreenDoc", m_ui_material_path=HERE, m_font_path=HERE
                    ),
                ),
            ],
        ),
    )
    out.json("scenes/Gallery_MeshToolkit.json", rui_scene())
