"""The atlases of the first-generation 2D screens, painted to the regions their code names: the frame
and cells (uiCommon), the message box and panels (uiCommon2), the HUD (uiMain), the hero sheet
(uiEquip), the passive skills, the titles of the chest, shops and enchanter, the quest boards, and the
rune stones (a 4 x 4 grid of 64-pixel cells, rows by level and columns by kind). Only the "_hd" twins
are made, at twice the standard size, since the game always runs the screens at that scale. A black
block texture is the HUD's fade cover."""

from PIL import Image

from kit import paint

from . import pieces2d as p
from .runes2d import rune_svg

SCALE = 2


class Atlas:
    def __init__(self, name, w=256, h=256):
        self.name, self.image = name, Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))

    def put(self, x, y, w, h, svg):
        tile = paint.svg(svg, int(w * SCALE), int(h * SCALE))
        self.image.alpha_composite(tile, (int(x * SCALE), int(y * SCALE)))

    def bake(self, out):
        out.png(f"UI/{self.name}_hd.png", self.image)
        out.material(f"UI/{self.name}_hd_M.json", shader="UI", texture=f"UI/{self.name}_hd.png", cull="none")


def common():
    a = Atlas("uiCommon")
    a.put(0, 0, 256, 90, p.wood(256, 90, planks=3, dark=True))
    a.put(0, 106, 64, 64, p.cell(64, icon=f'<g transform="translate(12 12) scale(40)">{p.icon_bin()}</g>'))
    a.put(64, 106, 64, 64, p.cell(64, icon=f'<g transform="translate(12 12) scale(40)">{p.icon_bin()}</g>'))
    a.put(64, 106, 64, 64, p.cell(64, glow="#ff7a3a"))
    a.put(0, 170, 256, 44, p.band(256, 44))
    a.put(0, 214, 256, 10, p.iron_strip(256, 10))
    a.put(0, 227, 29, 29, p.round_button(29, p.icon_cross()))
    a.put(29, 227, 29, 29, p.round_button(29, p.icon_cross(), pressed=True))
    a.put(58, 224, 44, 32, p.clasp(44, 32))
    a.put(102, 224, 26, 26, p.bracket(26))
    a.put(128, 224, 32, 32, p.cell(32))
    a.put(160, 224, 32, 32, p.cell(32, glow="#ffd54a"))
    a.put(192, 224, 32, 32, p.cell(32, glow="#7cf0a0"))
    return a


def common2():
    a = Atlas("uiCommon2")
    a.put(0, 146, 256, 110, p.parchment(256, 110))  # the billboard's body, clear of the dialog's pieces
    a.put(0, 0, 256, 10, p.iron_strip(256, 10))
    a.put(0, 10, 128, 64, p.parchment(128, 64))
    a.put(0, 90, 228, 8, p.iron_strip(228, 8, rivet_every=38))
    a.put(0, 99, 228, 6, p.doc(228, 6, '<rect width="228" height="6" fill="#2a1a0e" fill-opacity="0.92"/>'))
    a.put(
        228,
        90,
        20,
        30,
        p.doc(20, 30, '<path d="M2 0 H18 L10 28 Z" fill="#2a1a0e" stroke="#9a5a1c" stroke-width="1.5"/>'),
    )
    a.put(185, 119, 26, 26, p.bracket(26))
    a.put(128, 10, 61, 36, p.plank_button(61, 36, "YES"))
    a.put(189, 10, 61, 36, p.plank_button(61, 36, "NO"))
    a.put(128, 46, 61, 36, p.plank_button(61, 36, "OK"))
    a.put(
        189,
        46,
        61,
        36,
        p.doc(61, 36, '<rect x="1" y="1" width="59" height="32" rx="7" fill="#000" fill-opacity="0.3"/>'),
    )
    return a


def main():
    a = Atlas("uiMain")
    wheel = (
        '<circle cx="63.5" cy="63.5" r="62" fill="#2a160a" fill-opacity="0.45"/>'
        '<circle cx="63.5" cy="63.5" r="58" fill="none" stroke="#b9b3a6" stroke-width="4"/>'
        '<circle cx="63.5" cy="63.5" r="40" fill="none" stroke="#fff1cc" stroke-opacity="0.25" stroke-width="2"/>'
        + "".join(
            f'<path d="M63.5 {8} l-7 10 h14 z" fill="#fff1cc" fill-opacity="0.7" transform="rotate({r} 63.5 63.5)"/>'
            for r in (0, 90, 180, 270)
        )
    )
    a.put(0, 0, 127, 127, p.doc(127, 127, wheel))
    a.put(127, 0, 76, 76, p.round_button(76, p.icon_sword(), face=("#d0553a", "#7a2416")))
    knob = (
        '<circle cx="19" cy="20" r="17" fill="#2a160a" fill-opacity="0.5"/>'
        '<circle cx="19" cy="19" r="16" fill="url(#k)" stroke="#2b2623" stroke-width="1.5"/>'
        '<circle cx="15" cy="14" r="5" fill="#fff" fill-opacity="0.45"/>'
    )
    a.put(127, 76, 38, 38, p.doc(38, 38, knob, p.grad("k", "#e9e3d6", "#6d665c")))
    a.put(165, 76, 36, 36, p.round_button(36, p.icon_bag()))
    a.put(172, 112, 36, 36, p.round_button(36, p.icon_book()))
    a.put(138, 114, 34, 34, p.round_button(34, p.icon_pause()))
    a.put(208, 0, 48, 48, p.round_button(48, p.icon_potion()))
    # The skill button is a rim around the skill's own icon, which shows through its open middle.
    ring = (
        '<circle cx="24" cy="25.5" r="22" fill="none" stroke="#2a160a" stroke-opacity="0.5" stroke-width="6"/>'
        '<circle cx="24" cy="24" r="21" fill="none" stroke="url(#rim)" stroke-width="5"/>'
        '<circle cx="24" cy="24" r="23.2" fill="none" stroke="#2b2623" stroke-width="1"/>'
        '<circle cx="24" cy="24" r="18.6" fill="none" stroke="#2b2623" stroke-width="1"/>'
    )
    a.put(208, 48, 48, 48, p.doc(48, 48, ring, p.grad("rim", "#b9b3a6", "#4b4540")))
    a.put(208, 96, 48, 48, p.round_button(48, p.icon_swap()))
    a.put(208, 144, 48, 48, p.round_button(48, p.icon_key(), face=("#e0b04a", "#8a5a14")))
    # The HUD draws the frame over the portrait, its energy ring and count, so its dark fill leaves a round
    # window for them.
    frame = (
        '<path fill-rule="evenodd" fill="#2a160a" fill-opacity="0.78" d="M11 1 H127 A10 10 0 0 1 137 11 V44 '
        "A10 10 0 0 1 127 54 H11 A10 10 0 0 1 1 44 V11 A10 10 0 0 1 11 1 Z M27.5 7.5 A20 20 0 1 0 27.5 47.5 "
        'A20 20 0 1 0 27.5 7.5 Z"/>'
        '<rect x="1" y="1" width="136" height="53" rx="10" fill="none" stroke="#b9b3a6" stroke-width="2"/>'
        '<rect x="52" y="7" width="80" height="25" rx="5" fill="#120804"/>'
        '<rect x="50" y="34" width="58" height="10" rx="4" fill="#120804"/>'
    )
    a.put(0, 127, 138, 55, p.doc(138, 55, frame))
    a.put(
        0,
        182,
        74,
        21,
        p.doc(
            74,
            21,
            '<rect x="1" y="1" width="72" height="19" rx="5" fill="url(#h)"/>'
            '<rect x="4" y="3" width="66" height="5" rx="2" fill="#fff" fill-opacity="0.3"/>',
            p.grad("h", "#ff5a4a", "#a01818"),
        ),
    )
    a.put(
        0,
        203,
        52,
        6,
        p.doc(52, 6, '<rect width="52" height="6" rx="3" fill="url(#e)"/>', p.grad("e", "#fff39a", "#d59a16")),
    )
    portrait = (
        '<circle cx="21.5" cy="21.5" r="20" fill="#5b3a22" stroke="#b9b3a6" stroke-width="2"/>'
        '<path d="M8 36 Q21.5 22 35 36 Z" fill="#1f8a86"/><circle cx="21.5" cy="18" r="8" fill="#e8b98a"/>'
        '<path d="M12 16 Q21.5 2 31 16 L29 12 Q21.5 6 14 12 Z" fill="#9aa3a8" stroke="#2b2623" stroke-width="1"/>'
        '<circle cx="18.5" cy="18" r="1.3" fill="#2a160a"/><circle cx="24.5" cy="18" r="1.3" fill="#2a160a"/>'
    )
    a.put(0, 213, 43, 43, p.doc(43, 43, portrait))
    a.put(
        43,
        213,
        43,
        43,
        p.doc(
            43,
            43,
            '<circle cx="21.5" cy="21.5" r="19" fill="none" stroke="#4fc3ff" stroke-width="4"/>'
            '<circle cx="21.5" cy="21.5" r="19" fill="none" stroke="#fff" stroke-opacity="0.4" '
            'stroke-width="1"/>',
        ),
    )
    a.put(86, 221, 35, 35, p.round_button(35, p.icon_home(), face=("#6fbf5a", "#2c6a22")))
    for k in range(6):
        a.put(124 + 22 * k, 221, 22, 35, p.doc(22, 35, p.text(11, 28, str(k + 1), 26, fill="#9fe6ff")))
    panel = (
        '<rect x="1" y="1" width="107" height="27" rx="8" fill="#2a160a" fill-opacity="0.8" stroke="#c7842f" '
        'stroke-width="2"/>'
    )
    a.put(147, 192, 109, 29, p.doc(109, 29, panel))
    return a


def equip():
    a = Atlas("uiEquip")
    kinds = {0: "helmet", 1: "epaulet", 2: "plastron", 3: "gloves", 4: "offhand", 5: "boots", 6: "weapon"}
    silhouettes = {
        "helmet": "M6 22 Q6 6 16 6 Q26 6 26 22 H22 V16 H10 V22 Z",
        "epaulet": "M4 20 Q8 8 16 10 Q24 8 28 20 Q22 16 16 18 Q10 16 4 20 Z",
        "plastron": "M8 6 H24 L27 12 V26 H5 V12 Z",
        "gloves": "M10 26 V12 Q10 8 13 8 V5 H16 V8 H19 V5 H22 V12 Q24 14 22 20 L20 26 Z",
        "offhand": "M16 4 L26 8 Q26 22 16 28 Q6 22 6 8 Z",
        "boots": "M10 4 H18 V18 L26 22 V27 H10 Z",
        "weapon": "M7 25 L22 10 L26 6 L24 12 L9 27 Z M6 20 L12 26",
        "potion": "M13 5 H19 V11 Q26 14 25 20 Q24 27 16 27 Q8 27 7 20 Q6 14 13 11 Z",
    }

    def slot(name):
        return p.cell(32, icon=f'<path d="{silhouettes[name]}" fill="#c9a46a" fill-opacity="0.28" stroke="none"/>')

    for k, name in kinds.items():
        x, y = 32 * (k % 4), 32 * (k // 4)
        a.put(x, y, 32, 32, slot(name))
    a.put(192, 32, 32, 32, slot("weapon"))  # slot 8, read at -64 where the atlas repeats
    a.put(224, 32, 32, 32, slot("potion"))
    attrs = [
        ("#ff5a4a", "hp"),
        ("#7cf0a0", "agi"),
        ("#f0e0c0", "ap"),
        ("#b48cff", "ntl"),
        ("#b9b3a6", "dp"),
        ("#ffb347", "stg"),
        ("#ff7a2a", "fd"),
        ("#8fe0ff", "id"),
        ("#fff27a", "ld"),
        ("#8be04a", "pd"),
    ]
    for i, (color, key) in enumerate(attrs):
        x, y = 22 * (i % 5), 64 + 21 * (i // 5)
        a.put(x, y, 22, 21, p.doc(22, 21, f'<g transform="translate(1.5 1) scale(19)">{ATTR_ICONS[key](color)}</g>'))
    pillar = '<rect x="3" y="0" width="6" height="56" fill="url(#c)" stroke="#2b2623" stroke-width="1"/>' + "".join(
        f'<circle cx="6" cy="{y}" r="2" fill="#efe9dc"/>' for y in (3, 17, 31, 45)
    )
    a.put(110, 64, 12, 56, p.doc(12, 56, pillar, p.grad("c", "#b9b3a6", "#4b4540", vertical=False)))
    return a


def _glyph(path, color, fill="none"):
    return (
        f'<path d="{path}" fill="{fill}" stroke="#2a160a" stroke-width="0.2" stroke-linejoin="round" stroke-linecap="round"/>'
        f'<path d="{path}" fill="{fill}" stroke="{color}" stroke-width="0.11" stroke-linejoin="round" stroke-linecap="round"/>'
    )


ATTR_ICONS = {
    "hp": lambda c: _glyph(
        "M0.5 0.85 L0.15 0.5 Q0.05 0.2 0.3 0.18 Q0.45 0.18 0.5 0.32 Q0.55 0.18 0.7 0.18 Q0.95 0.2 0.85 0.5 Z", c, c
    ),
    "agi": lambda c: _glyph("M0.2 0.8 L0.5 0.5 L0.3 0.45 L0.8 0.15 L0.55 0.5 L0.75 0.55 Z", c, c),
    "ap": lambda c: _glyph("M0.18 0.82 L0.72 0.28 L0.84 0.16 L0.78 0.32 L0.26 0.84 Z M0.15 0.6 L0.4 0.85", c),
    "ntl": lambda c: _glyph("M0.5 0.12 L0.6 0.4 L0.88 0.5 L0.6 0.6 L0.5 0.88 L0.4 0.6 L0.12 0.5 L0.4 0.4 Z", c, c),
    "dp": lambda c: _glyph("M0.5 0.1 L0.85 0.22 Q0.85 0.68 0.5 0.9 Q0.15 0.68 0.15 0.22 Z", c, c),
    "stg": lambda c: _glyph(
        "M0.2 0.55 Q0.2 0.3 0.45 0.3 L0.5 0.15 H0.65 V0.35 Q0.85 0.45 0.8 0.7 Q0.7 0.88 0.45 0.85 Q0.22 0.8 0.2 0.55 Z",
        c,
        c,
    ),
    "fd": lambda c: _glyph(
        "M0.5 0.9 Q0.18 0.8 0.22 0.5 Q0.3 0.3 0.42 0.12 Q0.5 0.35 0.62 0.32 Q0.85 0.55 0.78 0.72 Q0.7 0.88 0.5 0.9 Z",
        c,
        c,
    ),
    "id": lambda c: _glyph("M0.5 0.1 V0.9 M0.15 0.3 L0.85 0.7 M0.85 0.3 L0.15 0.7", c),
    "ld": lambda c: _glyph("M0.58 0.08 L0.25 0.55 H0.48 L0.4 0.92 L0.76 0.42 H0.52 Z", c, c),
    "pd": lambda c: _glyph(
        "M0.5 0.12 Q0.8 0.5 0.78 0.66 Q0.74 0.88 0.5 0.88 Q0.26 0.88 0.22 0.66 Q0.2 0.5 0.5 0.12 Z", c, c
    ),
}


def passive_skill():
    a = Atlas("uiPassiveSkill")
    a.put(0, 0, 256, 10, p.iron_strip(256, 10))
    a.put(0, 10, 256, 44, p.band(256, 44))
    a.put(0, 54, 128, 64, p.wood(128, 64, planks=4, dark=True))
    socket = lambda fill, rim: p.doc(
        44,
        44,
        f'<circle cx="22" cy="22" r="20" fill="{fill}" stroke="{rim}" stroke-width="3"/>'
        '<circle cx="22" cy="22" r="15" fill="none" stroke="#000" stroke-opacity="0.35" stroke-width="2"/>',
    )
    a.put(
        128,
        54,
        44,
        44,
        p.doc(
            44,
            44,
            '<circle cx="22" cy="22" r="20" fill="#1a120c" fill-opacity="0.85" stroke="#4b4540" '
            'stroke-width="3"/><path d="M15 21 V16 Q15 10 22 10 Q29 10 29 16 V21" fill="none" '
            'stroke="#8a8378" stroke-width="2.5"/><rect x="13" y="20" width="18" height="14" rx="2" '
            'fill="#8a8378"/>',
        ),
    )
    a.put(172, 54, 44, 32, p.clasp(44, 32))
    a.put(216, 54, 26, 26, p.bracket(26))
    a.put(
        134, 98, 44, 44, p.doc(44, 44, '<circle cx="22" cy="22" r="20" fill="none" stroke="#c7842f" stroke-width="3"/>')
    )
    a.put(
        178,
        86,
        52,
        52,
        p.doc(
            52,
            52,
            '<circle cx="26" cy="26" r="23" fill="none" stroke="#ffd54a" stroke-width="4"/>'
            '<circle cx="26" cy="26" r="25" fill="none" stroke="#fff6c0" stroke-opacity="0.6" stroke-width="1.5"/>',
        ),
    )
    a.put(0, 118, 67, 33, p.plank_button(67, 33, "Learn"))
    a.put(67, 118, 67, 33, p.plank_button(67, 33, "Learn", pressed=True))
    a.put(0, 151, 67, 33, p.plank_button(67, 33, "Reset"))
    a.put(67, 151, 67, 33, p.plank_button(67, 33, "Reset", pressed=True))
    a.put(134, 142, 42, 15, p.doc(42, 15, p.text(21, 12, "Level", 12, fill="#ffd98a")))
    a.put(178, 138, 52, 13, p.doc(52, 13, p.text(26, 11, "Points", 11, fill="#ffd98a")))
    a.put(134, 157, 29, 29, p.round_button(29, p.icon_cross()))
    a.put(163, 157, 29, 29, p.round_button(29, p.icon_cross(), pressed=True))
    del socket
    return a


def title(name, words):
    a = Atlas(name)
    a.put(0, 0, 172, 32, p.doc(172, 32, p.text(86, 25, words, 24, fill="#ffe6a8")))
    return a


def armour_shop():
    a = title("uiArmorShop", "Armour Shop")
    row = (
        '<rect x="1" y="2" width="205" height="51" rx="8" fill="#3a2414" fill-opacity="0.75" stroke="#8a5a2e" stroke-width="2"/>'
        '<rect x="15" y="3" width="55" height="49" rx="6" fill="#1e120a"/>'
    )
    a.put(0, 32, 207, 55, p.doc(207, 55, row))
    a.put(
        0,
        87,
        207,
        55,
        p.doc(
            207,
            55,
            '<rect x="1" y="2" width="205" height="51" rx="8" fill="#ffd54a" fill-opacity="0.18" '
            'stroke="#ffd54a" stroke-width="3"/>',
        ),
    )
    return a


def quest():
    a = Atlas("uiQuest")
    a.put(
        0,
        0,
        205,
        76,
        p.doc(
            205,
            76,
            '<rect x="2" y="3" width="201" height="70" rx="10" fill="#f1deb0" stroke="#7a5a2c" ' 'stroke-width="3"/>',
        ),
    )
    a.put(
        205,
        0,
        50,
        40,
        p.doc(
            50,
            40,
            '<circle cx="25" cy="20" r="14" fill="#5aa04a" stroke="#2a160a" stroke-width="2"/>'
            '<circle cx="20" cy="17" r="2" fill="#2a160a"/><circle cx="30" cy="17" r="2" fill="#2a160a"/>',
        ),
    )
    a.put(62, 124, 137, 35, p.doc(137, 35, p.text(68, 27, "Quests", 26, fill="#ffe6a8")))
    a.put(0, 124, 62, 62, p.round_button(62, p.icon_book()))
    a.put(
        0,
        186,
        82,
        52,
        p.doc(
            82,
            52,
            '<rect x="4" y="14" width="74" height="34" rx="4" fill="#8a5a2e" stroke="#2a160a" '
            'stroke-width="2"/><rect x="4" y="8" width="74" height="12" rx="3" fill="#b07a43" '
            'stroke="#2a160a" stroke-width="2"/><rect x="36" y="8" width="10" height="40" fill="#f2b92c"/>',
        ),
    )
    a.put(82, 181, 78, 21, p.plank_button(78, 21, "Accept"))
    a.put(
        82,
        202,
        107,
        37,
        p.doc(
            107,
            37,
            '<rect x="3" y="3" width="101" height="31" rx="5" fill="none" stroke="#c0261c" '
            'stroke-width="4"/>' + p.text(53, 27, "ACCEPTED", 20, fill="#c0261c", outline=False),
        ),
    )
    return a


def quest2():
    a = Atlas("uiQuest2")
    a.put(0, 0, 213, 235, p.parchment(213, 235))
    return a


def stones():
    a = Atlas("uiStone")
    for i in range(12):
        a.put(64 * (i % 4), 64 * (i // 4), 64, 64, rune_svg(i % 4, i // 4 + 1, 64))
    return a


def bake(out):
    for atlas in (
        common(),
        common2(),
        main(),
        equip(),
        passive_skill(),
        title("uiStorage", "Storage Chest"),
        armour_shop(),
        title("uiItemShop", "Item Shop"),
        title("uiEnchant", "Enchanter"),
        quest(),
        quest2(),
        stones(),
    ):
        atlas.bake(out)
    out.png("Textures/blackBlock.png", Image.new("RGBA", (4, 4), (0, 0, 0, 255)))
    out.material("Textures/blackBlock_M.json", shader="UI", texture="Textures/blackBlock.png", cull="none")
