"""The 64 x 64 icons of the 2D screens: rune stones under both folders the game reads them from, the
small attribute and currency signs, the weapon skills, the passive skills (full and dimmed), and the
items, rendered from their own models in a three-quarter view (potions are painted)."""

from PIL import ImageEnhance

from kit import paint

from . import pieces2d as p
from .atlases2d import ATTR_ICONS
from .runes2d import ELEMENTS, rune_svg

USES = ["characters/hero"]

ICON = 64

SIGNS = {
    "attack": ("ap", "#f0e0c0"),
    "hitpoint": ("hp", "#ff5a4a"),
    "defence": ("dp", "#b9b3a6"),
    "strength": ("stg", "#ffb347"),
    "agility": ("agi", "#7cf0a0"),
    "intellect": ("ntl", "#b48cff"),
    "firedefence": ("fd", "#ff7a2a"),
    "icedefence": ("id", "#8fe0ff"),
    "lightdefence": ("ld", "#fff27a"),
    "poisondefence": ("pd", "#8be04a"),
}

SKILLS = {
    "Warrior_LeapAttack": "M0.2 0.8 Q0.3 0.2 0.6 0.3 L0.8 0.15 L0.75 0.45 L0.55 0.4 Q0.4 0.45 0.35 0.8",
    "Warrior_DemonSlash": "M0.15 0.8 Q0.5 0.7 0.85 0.15 M0.2 0.6 Q0.45 0.5 0.7 0.15",
    "Warrior_Charge": "M0.15 0.5 H0.6 M0.45 0.3 L0.75 0.5 L0.45 0.7 M0.15 0.35 H0.35 M0.15 0.65 H0.35",
    "Warrior_Whirlwind": "M0.5 0.5 m-0.3 0 a0.3 0.3 0 1 0 0.3 -0.3 M0.5 0.5 m-0.15 0 a0.15 0.15 0 1 1 0.15 0.15",
    "Warrior_Slam": "M0.5 0.15 V0.6 M0.3 0.45 L0.5 0.65 L0.7 0.45 M0.15 0.85 H0.85 M0.25 0.75 L0.15 0.65 M0.75 0.75 L0.85 0.65",
    "Warrior_ShieldBreak": "M0.5 0.12 L0.82 0.24 Q0.82 0.66 0.5 0.88 Q0.18 0.66 0.18 0.24 Z M0.5 0.12 L0.42 0.45 L0.58 0.55 L0.5 0.88",
    "Warrior_DefenceHit": "M0.5 0.12 L0.82 0.24 Q0.82 0.66 0.5 0.88 Q0.18 0.66 0.18 0.24 Z M0.35 0.5 H0.65",
}
SKILL_NAMES = list(SKILLS) + ["Warrior_Whirlwind01", "Warrior_Whirlwind02", "Warrior_Whirlwind03"]

PASSIVES = {
    "Toughness": ("hp", "#ff5a4a"),
    "Shield Proficiency": ("dp", "#b9b3a6"),
    "Alchemy Lore": ("pd", "#d8343a"),
    "Axe Proficiency": ("ap", "#ffb347"),
    "Blunt Weapon Proficiency": ("stg", "#c7842f"),
    "Sword Proficiency": ("ap", "#dfe6ea"),
    "Resolution": ("ntl", "#4fc3ff"),
    "Bloodlust": ("fd", "#ff3a3a"),
    "Rage": ("fd", "#ff8a1a"),
    "Shield Bash": ("dp", "#f2b92c"),
    "Arcane Fervor": ("ntl", "#b48cff"),
}


def emblem(glyph, face=("#5b3a22", "#2a160a"), s=ICON):
    body = (
        f'<rect x="2" y="2" width="{s - 4}" height="{s - 4}" rx="{s * 0.16}" fill="url(#f)" stroke="#c7842f" '
        f'stroke-width="{s * 0.05}"/><g transform="translate({s * 0.16} {s * 0.16}) scale({s * 0.68})">{glyph}</g>'
    )
    return p.doc(s, s, body, p.grad("f", face[0], face[1]))


def skill_glyph(path):
    return (
        f'<path d="{path}" fill="none" stroke="#2a160a" stroke-width="0.16" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="{path}" fill="none" stroke="#ffe6a8" stroke-width="0.08" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def save(out, path, image):
    out.png(path + ".png", image)
    out.material(path + "_M.json", shader="UI", texture=path + ".png", cull="none")


def dimmed(image):
    grey = ImageEnhance.Color(image).enhance(0.1)
    return ImageEnhance.Brightness(grey).enhance(0.55)


# Items rendered from their models.


def bake(out):
    for kind, (name, _, _) in ELEMENTS.items():
        for level in range(1, 13):
            image = paint.svg(rune_svg(kind, level, ICON), ICON, ICON)
            save(out, f"UI/Stone/stone_{name}_lv{level}", image)
            save(out, f"UI/Icons_hd/Stone/stone_{name}_lv{level}", image)
    for sign, (glyph, color) in SIGNS.items():
        svg = p.doc(32, 32, f'<g transform="translate(2 2) scale(28)">{ATTR_ICONS[glyph](color)}</g>')
        save(out, f"UI/Icons_hd/Stone/stone_sign_{sign}", paint.svg(svg, 32, 32))
    gem = '<path d="M6 12 L12 5 H20 L26 12 L16 28 Z" fill="#7fe0ff" stroke="#1a3a6a" stroke-width="2" stroke-linejoin="round"/>'
    coin = '<circle cx="16" cy="16" r="12" fill="#f2b92c" stroke="#7a4a0e" stroke-width="2.5"/><circle cx="16" cy="16" r="7" fill="none" stroke="#fff2a8" stroke-width="1.5"/>'
    save(out, "UI/Icons_hd/Stone/stone_sign_diamond", paint.svg(p.doc(32, 32, gem), 32, 32))
    save(out, "UI/Icons_hd/Stone/stone_sign_gold", paint.svg(p.doc(32, 32, coin), 32, 32))
    for name in SKILL_NAMES:
        path = SKILLS.get(name, SKILLS["Warrior_Whirlwind"])
        image = paint.svg(emblem(skill_glyph(path), face=("#3f5f86", "#16243a")), ICON, ICON)
        save(out, f"UI/Icons_hd/Skill/{name}", image)
    for name, (glyph, color) in PASSIVES.items():
        image = paint.svg(emblem(ATTR_ICONS[glyph](color)), ICON, ICON)
        save(out, f"UI/Icons_hd/PassiveSkill/{name}", image)
        save(out, f"UI/Icons_hd/PassiveSkill/{name}_d", dimmed(image))
