"""The item screens' paintings as SVG: recessed frames, the padlock, the selection glow, the rubbish can, close
and exchange buttons, shop bars and tabs, the attribute and rune signs, the skill glyphs, the tip bubble and
its arrow, and the detail board's parchment."""

from kit.boards import INK, IRON, LABEL, WOOD
from screens.art import PARCH, _svg, label

GOLD = ("#fff1b8", "#f2b43c", "#a8561a")


def frame_tile(s=128):
    light, mid, dark = WOOD
    return _svg(
        s,
        s,
        f'<rect x="3" y="5" width="{s-6}" height="{s-6}" rx="{s*.14}" fill="{INK}" fill-opacity="0.6"/>'
        f'<rect x="3" y="3" width="{s-6}" height="{s-6}" rx="{s*.14}" fill="{light}" stroke="{dark}" stroke-width="4"/>'
        f'<rect x="{s*.1}" y="{s*.1}" width="{s*.8}" height="{s*.8}" rx="{s*.1}" fill="#3b2414" '
        f'stroke="#21130a" stroke-width="3"/>'
        f'<rect x="{s*.14}" y="{s*.14}" width="{s*.72}" height="{s*.3}" rx="{s*.08}" fill="#5a3a22" fill-opacity="0.5"/>',
    )


def lock_tile(s=128):
    return _svg(
        s,
        s,
        f'<rect x="{s*.06}" y="{s*.06}" width="{s*.88}" height="{s*.88}" rx="{s*.12}" fill="#1d120a" fill-opacity="0.82"/>'
        f'<path d="M{s*.36} {s*.5} v{-s*.1} a{s*.14} {s*.14} 0 0 1 {s*.28} 0 v{s*.1}" stroke="{IRON[0]}" '
        f'stroke-width="{s*.07}" fill="none"/>'
        f'<rect x="{s*.3}" y="{s*.48}" width="{s*.4}" height="{s*.3}" rx="{s*.05}" fill="#c9992e" stroke="{INK}" '
        f'stroke-width="4"/><circle cx="{s*.5}" cy="{s*.6}" r="{s*.045}" fill="{INK}"/>'
        f'<rect x="{s*.48}" y="{s*.6}" width="{s*.04}" height="{s*.1}" fill="{INK}"/>',
    )


def marker(s=128):
    return _svg(
        s,
        s,
        f'<rect x="{s*.05}" y="{s*.05}" width="{s*.9}" height="{s*.9}" rx="{s*.14}" fill="none" stroke="#fff0a0" '
        f'stroke-width="{s*.06}"/><rect x="{s*.02}" y="{s*.02}" width="{s*.96}" height="{s*.96}" rx="{s*.16}" '
        f'fill="none" stroke="#f2b43c" stroke-opacity="0.6" stroke-width="{s*.03}"/>',
    )


def can(hot, s=128):
    """A riveted iron bin; hot glows red as the place to throw an item."""
    rim = "#e24a2a" if hot else IRON[0]
    glow = f'<circle cx="{s/2}" cy="{s/2}" r="{s*.48}" fill="#ff5a2a" fill-opacity="0.35"/>' if hot else ""
    return (
        glow + f'<path d="M{s*.26} {s*.34} L{s*.32} {s*.86} Q{s*.5} {s*.92} {s*.68} {s*.86} L{s*.74} {s*.34} z" '
        f'fill="#5b524b" stroke="{INK}" stroke-width="5"/>'
        + "".join(
            f'<path d="M{s*x} {s*.42} L{s*(x + (0.02 if x > .5 else -0.02))} {s*.82}" stroke="#3a332e" stroke-width="5"/>'
            for x in (0.4, 0.5, 0.6)
        )
        + f'<rect x="{s*.2}" y="{s*.25}" width="{s*.6}" height="{s*.1}" rx="{s*.04}" fill="{rim}" stroke="{INK}" '
        f'stroke-width="5"/><rect x="{s*.42}" y="{s*.17}" width="{s*.16}" height="{s*.09}" rx="{s*.03}" '
        f'fill="{rim}" stroke="{INK}" stroke-width="4"/>'
    )


def can_atlas(s=128):
    """The bin at rest on the left half, glowing on the right: the screens slide the texture between them."""
    left = can(False, s)
    right = can(True, s)
    return _svg(2 * s, s, f"<g>{left}</g><g transform='translate({s} 0)'>{right}</g>")


def round_icon_button(glyph, rim=IRON, face=("#b57a43", "#7a4a22"), s=160):
    defs = (
        f'<linearGradient id="rim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{rim[0]}"/>'
        f'<stop offset="1" stop-color="{rim[1]}"/></linearGradient>'
        f'<radialGradient id="face" cx="0.4" cy="0.35" r="0.8"><stop offset="0" stop-color="{face[0]}"/>'
        f'<stop offset="1" stop-color="{face[1]}"/></radialGradient>'
    )
    body = (
        f'<circle cx="{s/2}" cy="{s/2+5}" r="{s*.46}" fill="{INK}" fill-opacity="0.55"/>'
        f'<circle cx="{s/2}" cy="{s/2}" r="{s*.46}" fill="url(#rim)"/>'
        f'<circle cx="{s/2}" cy="{s/2}" r="{s*.37}" fill="url(#face)"/>' + glyph(s)
    )
    return _svg(s, s, body, defs)


def close_button(s=160):
    return round_icon_button(
        lambda s: f'<path d="M{s*.35} {s*.35} L{s*.65} {s*.65} M{s*.65} {s*.35} L{s*.35} {s*.65}" stroke="{INK}" '
        f'stroke-width="{s*.13}" stroke-linecap="round"/><path d="M{s*.35} {s*.35} L{s*.65} {s*.65} M{s*.65} '
        f'{s*.35} L{s*.35} {s*.65}" stroke="#fff1cc" stroke-width="{s*.07}" stroke-linecap="round"/>',
        face=("#d8553a", "#7c1f12"),
        s=s,
    )


def crystal_glyph(cx, cy, r):
    return (
        f'<polygon points="{cx},{cy-r} {cx+r*.75},{cy-r*.2} {cx},{cy+r} {cx-r*.75},{cy-r*.2}" fill="#5fd3f0" '
        f'stroke="#1b4f6b" stroke-width="{r*.16}" stroke-linejoin="round"/>'
        f'<polygon points="{cx},{cy-r} {cx+r*.3},{cy-r*.2} {cx},{cy+r*.5} {cx-r*.3},{cy-r*.2}" fill="#c8f4ff" '
        f'fill-opacity="0.7"/>'
    )


def coin_glyph(cx, cy, r):
    return (
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#e0a526" stroke="#7a4a10" stroke-width="{r*.16}"/>'
        f'<circle cx="{cx}" cy="{cy}" r="{r*.62}" fill="none" stroke="#fff0a0" stroke-width="{r*.12}"/>'
    )


def exchange_button(w=300, h=120):
    """Crystals to gold: a small crystal, an arrow and a coin on an iron-rimmed plaque."""
    body = (
        f'<rect x="2" y="6" width="{w-4}" height="{h-8}" rx="{h*.3}" fill="{INK}" fill-opacity="0.55"/>'
        f'<rect x="2" y="2" width="{w-4}" height="{h-8}" rx="{h*.3}" fill="#2f5d73" stroke="{INK}" stroke-width="5"/>'
        f'<rect x="{h*.12}" y="{h*.12}" width="{w-h*.24}" height="{h-h*.32}" rx="{h*.24}" fill="#3f7f98"/>'
        + crystal_glyph(h * 0.55, h * 0.45, h * 0.28)
        + f'<path d="M{w*.38} {h*.45} h{w*.2} l-{w*.05} -{h*.12} M{w*.58} {h*.45} l-{w*.05} {h*.12}" '
        f'stroke="#fff1cc" stroke-width="{h*.08}" stroke-linecap="round" fill="none"/>'
        + coin_glyph(w - h * 0.55, h * 0.45, h * 0.27)
    )
    return _svg(w, h, body)


def gold_chain(w=40, h=160):
    return _svg(
        w,
        h,
        "".join(
            f'<rect x="{w*.2}" y="{i * h / 6}" width="{w*.6}" height="{h/5}" rx="{w*.3}" fill="none" '
            f'stroke="#c9992e" stroke-width="{w*.16}"/>'
            for i in range(6)
        ),
    )


def panel(w, h, title=None, tint="#e9d3a0"):
    """A parchment inset: where the backpack, the card and the lists lie."""
    body = (
        f'<rect x="4" y="8" width="{w-8}" height="{h-10}" rx="{min(w, h)*.06}" fill="{INK}" fill-opacity="0.45"/>'
        f'<rect x="4" y="4" width="{w-8}" height="{h-10}" rx="{min(w, h)*.06}" fill="{tint}" stroke="#7a5a2c" '
        f'stroke-width="6"/>'
        f'<rect x="{w*.02+6}" y="{h*.02+6}" width="{w*.96-12}" height="{h*.96-16}" rx="{min(w, h)*.05}" fill="none" '
        f'stroke="{PARCH[2]}" stroke-opacity="0.55" stroke-width="3" stroke-dasharray="10 7"/>'
    )
    if title:
        body += label(w / 2, h * 0.0 + 40, title, 34, fill="#6b2d12", outline=False)
    return _svg(w, h, body)


def plaque(text, w=420, h=100):
    light, mid, dark = WOOD
    return _svg(
        w,
        h,
        f'<rect x="2" y="6" width="{w-4}" height="{h-8}" rx="{h*.2}" fill="{INK}" fill-opacity="0.5"/>'
        f'<rect x="2" y="2" width="{w-4}" height="{h-8}" rx="{h*.2}" fill="{mid}" stroke="{dark}" stroke-width="5"/>'
        f'<rect x="{h*.12}" y="{h*.12}" width="{w-h*.24}" height="{h-h*.36}" rx="{h*.14}" fill="{PARCH[0]}" '
        f'stroke="{PARCH[2]}" stroke-width="4"/>'
        + label(w / 2, h * 0.62, text, h * 0.42, fill="#6b2d12", outline=False),
    )


def bar(w=560, h=110):
    """One good of the armour shop: a parchment strip with a recessed slot for its icon."""
    return _svg(
        w,
        h,
        f'<rect x="2" y="6" width="{w-4}" height="{h-8}" rx="{h*.16}" fill="{INK}" fill-opacity="0.45"/>'
        f'<rect x="2" y="2" width="{w-4}" height="{h-8}" rx="{h*.16}" fill="{PARCH[0]}" stroke="#7a5a2c" stroke-width="5"/>'
        f'<rect x="{h*.1}" y="{h*.1}" width="{h*.8}" height="{h*.76}" rx="{h*.12}" fill="#3b2414" stroke="#21130a" '
        f'stroke-width="3"/>',
    )


TAB_GLYPHS = {
    "sword": lambda s: f'<path d="M{s*.3} {s*.72} L{s*.66} {s*.28} L{s*.74} {s*.26} L{s*.72} {s*.34} L{s*.36} {s*.78} z" '
    f'fill="#e8e4da" stroke="{INK}" stroke-width="5"/><path d="M{s*.26} {s*.6} L{s*.42} {s*.76}" stroke="#c9992e" '
    f'stroke-width="10" stroke-linecap="round"/>',
    "hammer": lambda s: f'<rect x="{s*.46}" y="{s*.36}" width="{s*.08}" height="{s*.42}" fill="#8a5a2e" stroke="{INK}" '
    f'stroke-width="4"/><rect x="{s*.3}" y="{s*.22}" width="{s*.4}" height="{s*.2}" rx="{s*.04}" fill="#b9b3a6" '
    f'stroke="{INK}" stroke-width="5"/>',
    "axe": lambda s: f'<rect x="{s*.47}" y="{s*.22}" width="{s*.07}" height="{s*.56}" fill="#8a5a2e" stroke="{INK}" '
    f'stroke-width="4"/><path d="M{s*.53} {s*.26} Q{s*.8} {s*.3} {s*.76} {s*.52} Q{s*.62} {s*.44} {s*.53} {s*.46} z" '
    f'fill="#d8d2c4" stroke="{INK}" stroke-width="5"/>',
    "shield": lambda s: f'<path d="M{s*.5} {s*.24} L{s*.72} {s*.32} Q{s*.72} {s*.62} {s*.5} {s*.78} Q{s*.28} {s*.62} '
    f'{s*.28} {s*.32} z" fill="#3f6fa0" stroke="{INK}" stroke-width="5"/><path d="M{s*.5} {s*.3} V{s*.72}" '
    f'stroke="#c9992e" stroke-width="6"/>',
    "armour": lambda s: f'<path d="M{s*.34} {s*.26} L{s*.44} {s*.3} Q{s*.5} {s*.36} {s*.56} {s*.3} L{s*.66} {s*.26} '
    f'L{s*.76} {s*.42} L{s*.68} {s*.46} L{s*.66} {s*.76} L{s*.34} {s*.76} L{s*.32} {s*.46} L{s*.24} {s*.42} z" '
    f'fill="#a0714a" stroke="{INK}" stroke-width="5"/>',
}


def tab(glyph, w=150, h=120):
    light, mid, dark = WOOD
    body = (
        f'<path d="M4 {h} V{h*.22} Q4 6 {w*.2} 6 H{w*.8} Q{w-4} 6 {w-4} {h*.22} V{h} z" fill="{mid}" stroke="{dark}" '
        f'stroke-width="5"/>'
        f'<path d="M{w*.1} {h} V{h*.28} Q{w*.1} {h*.14} {w*.24} {h*.14} H{w*.76} Q{w*.9} {h*.14} {w*.9} {h*.28} V{h} z" '
        f'fill="{light}"/>'
        f'<g transform="translate({(w-h)/2} 4)">{TAB_GLYPHS[glyph](h)}</g>'
    )
    return _svg(w, h, body)


# Attribute signs of the card and the hero sheet.
def sign(kind, s=96):
    glyphs = {
        "attack": TAB_GLYPHS["sword"](s),
        "hitpoint": f'<path d="M{s*.5} {s*.8} C{s*.1} {s*.55} {s*.16} {s*.2} {s*.5} {s*.36} C{s*.84} {s*.2} {s*.9} '
        f'{s*.55} {s*.5} {s*.8} z" fill="#d8342a" stroke="{INK}" stroke-width="5"/>',
        "defence": TAB_GLYPHS["shield"](s),
        "strength": f'<path d="M{s*.3} {s*.7} V{s*.45} Q{s*.3} {s*.3} {s*.45} {s*.3} H{s*.65} Q{s*.75} {s*.3} '
        f'{s*.75} {s*.42} V{s*.7} z" fill="#e0a070" stroke="{INK}" stroke-width="5"/><path d="M{s*.4} {s*.3} V{s*.45} '
        f'M{s*.5} {s*.3} V{s*.45} M{s*.6} {s*.3} V{s*.45}" stroke="{INK}" stroke-width="4"/>',
        "agility": f'<path d="M{s*.24} {s*.62} Q{s*.4} {s*.2} {s*.78} {s*.3} Q{s*.5} {s*.4} {s*.46} {s*.74} z" '
        f'fill="#7fc45a" stroke="{INK}" stroke-width="5"/>',
        "intellect": f'<path d="M{s*.2} {s*.3} Q{s*.35} {s*.24} {s*.5} {s*.32} Q{s*.65} {s*.24} {s*.8} {s*.3} '
        f'V{s*.74} Q{s*.65} {s*.68} {s*.5} {s*.76} Q{s*.35} {s*.68} {s*.2} {s*.74} z" fill="#6a8fd8" stroke="{INK}" '
        f'stroke-width="5"/><path d="M{s*.5} {s*.32} V{s*.76}" stroke="{INK}" stroke-width="4"/>',
    }
    return _svg(s, s, glyphs[kind])


RUNES = {
    "fire": ("#ff7a2a", "#a3240e"),
    "ice": ("#9fe8ff", "#2a6f9a"),
    "light": ("#e79bff", "#6a2a9a"),
    "poison": ("#a8f05a", "#3f7a1a"),
    "blood": ("#ff5a6a", "#8a1020"),
}


def rune(kind, s=96):
    """A cut rune stone with its element's glyph."""
    a, b = RUNES[kind]
    glyph = {
        "fire": f'<path d="M{s*.5} {s*.3} Q{s*.64} {s*.46} {s*.58} {s*.58} Q{s*.66} {s*.54} {s*.62} {s*.68} Q{s*.5} '
        f'{s*.76} {s*.4} {s*.66} Q{s*.36} {s*.54} {s*.5} {s*.3} z" fill="#fff0a0"/>',
        "ice": f'<path d="M{s*.5} {s*.3} V{s*.72} M{s*.32} {s*.4} L{s*.68} {s*.62} M{s*.68} {s*.4} L{s*.32} {s*.62}" '
        f'stroke="#ffffff" stroke-width="{s*.05}" stroke-linecap="round"/>',
        "light": f'<path d="M{s*.54} {s*.28} L{s*.4} {s*.52} H{s*.52} L{s*.46} {s*.74} L{s*.62} {s*.46} H{s*.5} z" '
        f'fill="#fff6ff"/>',
        "poison": f'<circle cx="{s*.5}" cy="{s*.52}" r="{s*.14}" fill="#efffd0"/><circle cx="{s*.44}" cy="{s*.48}" '
        f'r="{s*.03}" fill="{b}"/><circle cx="{s*.56}" cy="{s*.48}" r="{s*.03}" fill="{b}"/>',
        "blood": "",
    }[kind]
    defs = (
        f'<radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff" stop-opacity="0.8"/>'
        f'<stop offset="0.35" stop-color="{a}"/><stop offset="1" stop-color="{b}"/></radialGradient>'
    )
    body = (
        f'<polygon points="{s*.5},{s*.08} {s*.86},{s*.3} {s*.86},{s*.7} {s*.5},{s*.92} {s*.14},{s*.7} {s*.14},{s*.3}" '
        f'fill="url(#g)" stroke="{INK}" stroke-width="{s*.05}" stroke-linejoin="round"/>' + glyph
    )
    return _svg(s, s, body, defs)


def ring(s=96):
    return _svg(s, s, f'<circle cx="{s/2}" cy="{s/2}" r="{s*.44}" fill="none" stroke="#ffffff" stroke-width="{s*.1}"/>')


SKILL_GLYPHS = {
    # Weapon skills.
    "Warrior_LeapAttack": ("#f0c04a", "M30 70 Q50 10 70 40 L62 44 L78 58 L58 56 L60 48 Q50 30 38 72 z"),
    "Warrior_Charge": ("#ff8a3a", "M20 55 H55 L50 40 L80 58 L50 76 L55 62 H20 z"),
    "Warrior_Whirlwind": ("#9fe8ff", "M50 22 A28 28 0 1 1 22 50 L32 50 A18 18 0 1 0 50 32 z"),
    "Warrior_Whirlwind01": ("#9fe8ff", "M50 22 A28 28 0 1 1 22 50 L32 50 A18 18 0 1 0 50 32 z"),
    "Warrior_Whirlwind02": ("#6fc8ff", "M50 22 A28 28 0 1 1 22 50 L32 50 A18 18 0 1 0 50 32 z"),
    "Warrior_Whirlwind03": ("#3f98ff", "M50 22 A28 28 0 1 1 22 50 L32 50 A18 18 0 1 0 50 32 z"),
    "Warrior_Slam": ("#e0a070", "M30 30 H70 V46 H56 V76 H44 V46 H30 z"),
    "Warrior_DemonSlash": ("#d84ae0", "M24 74 L70 22 L78 30 L32 80 z M40 78 L76 40 L80 48 L46 82 z"),
    "Warrior_ShieldBreak": ("#6a8fd8", "M50 20 L76 30 Q76 62 50 80 Q24 62 24 30 z M44 30 L56 50 L46 56 L58 74"),
    "Warrior_DefenceHit": ("#7fc45a", "M50 20 L76 30 Q76 62 50 80 Q24 62 24 30 z"),
    # Passive skills.
    "Toughness": ("#d8342a", "M50 78 C14 56 20 22 50 36 C80 22 86 56 50 78 z"),
    "ShieldProficiency": ("#6a8fd8", "M50 20 L76 30 Q76 62 50 80 Q24 62 24 30 z"),
    "AlchemyLore": ("#a8f05a", "M42 22 H58 V40 L74 72 Q76 80 66 80 H34 Q24 80 26 72 L42 40 z"),
    "AxeProficiency": ("#d8d2c4", "M46 20 H54 V80 H46 z M54 24 Q84 30 80 54 Q66 46 54 48 z"),
    "BluntProficiency": ("#b9b3a6", "M46 36 H54 V80 H46 z M30 20 H70 V40 H30 z"),
    "SwordProficiency": ("#e8e4da", "M28 74 L66 28 L76 24 L72 34 L34 80 z"),
    "Resolution": ("#f0c04a", "M50 18 L58 42 H82 L62 56 L70 80 L50 66 L30 80 L38 56 L18 42 H42 z"),
    "Bloodlust": ("#ff5a6a", "M50 18 Q70 48 66 62 A16 16 0 1 1 34 62 Q30 48 50 18 z"),
    "Rage": ("#ff7a2a", "M50 16 Q64 40 58 50 Q72 44 68 66 Q62 84 50 84 Q32 84 30 64 Q30 48 42 42 Q40 30 50 16 z"),
    "ShieldBash": ("#3f6fa0", "M40 20 L66 30 Q66 62 40 80 Q14 62 14 30 z M66 50 H86 M72 40 L86 50 L72 60"),
    "ArcaneFervor": ("#e79bff", "M50 14 L56 44 L86 50 L56 56 L50 86 L44 56 L14 50 L44 44 z"),
}


def skill_icon(name, s=128):
    colour, path = SKILL_GLYPHS[name]
    defs = (
        '<radialGradient id="bg" cx="0.5" cy="0.4" r="0.7"><stop offset="0" stop-color="#6b4426"/>'
        '<stop offset="1" stop-color="#2a160a"/></radialGradient>'
    )
    body = (
        f'<rect x="3" y="3" width="{s-6}" height="{s-6}" rx="{s*.16}" fill="url(#bg)" stroke="#c9992e" stroke-width="6"/>'
        f'<g transform="scale({s/100})"><path d="{path}" fill="{colour}" stroke="{INK}" stroke-width="4" '
        f'stroke-linejoin="round"/></g>'
    )
    return _svg(s, s, body, defs)


def bubble(w=520, h=150):
    """The tip bubble: a warm parchment cloud with an ink edge."""
    return _svg(
        w,
        h,
        f'<rect x="6" y="10" width="{w-12}" height="{h-16}" rx="{h*.3}" fill="{INK}" fill-opacity="0.45"/>'
        f'<rect x="6" y="6" width="{w-12}" height="{h-16}" rx="{h*.3}" fill="#fff6dc" stroke="#7a4a22" stroke-width="6"/>',
    )


def arrow(w=90, h=150):
    """Points down; its point is at the bottom middle."""
    return _svg(
        w,
        h,
        f'<path d="M{w*.5} {h-4} L{w-6} {h*.55} H{w*.68} V6 H{w*.32} V{h*.55} H6 z" fill="#f2b43c" stroke="{INK}" '
        f'stroke-width="6" stroke-linejoin="round"/>'
        f'<path d="M{w*.42} {h*.1} V{h*.6}" stroke="#fff1b8" stroke-width="6" stroke-linecap="round"/>',
    )


def glow(colour, s=128):
    return _svg(
        s,
        s,
        f'<defs><radialGradient id="g"><stop offset="0" stop-color="{colour}" stop-opacity="1"/>'
        f'<stop offset="0.5" stop-color="{colour}" stop-opacity="0.45"/><stop offset="1" stop-color="{colour}" '
        f'stop-opacity="0"/></radialGradient></defs><circle cx="{s/2}" cy="{s/2}" r="{s/2}" fill="url(#g)"/>',
    )


def detail_part(kind, w=480, h=60):
    """The detail board's parchment: its lower end, its stretched middle and its upper end."""
    a, b, c = PARCH
    if kind == "middle":
        return _svg(
            w,
            h,
            f'<rect x="6" y="0" width="{w-12}" height="{h}" fill="{a}"/><rect x="6" y="0" width="5" '
            f'height="{h}" fill="#7a5a2c"/><rect x="{w-11}" y="0" width="5" height="{h}" fill="#7a5a2c"/>',
        )
    if kind == "bottom":
        return _svg(
            w,
            h,
            f'<path d="M6 0 H{w-6} V{h*.4} Q{w-6} {h-6} {w-40} {h-6} H40 Q6 {h-6} 6 {h*.4} z" '
            f'fill="{a}" stroke="#7a5a2c" stroke-width="5"/>',
        )
    return _svg(
        w,
        h,
        f'<path d="M6 {h} V{h*.6} Q6 6 40 6 H{w-40} Q{w-6} 6 {w-6} {h*.6} V{h} z" fill="{a}" '
        f'stroke="#7a5a2c" stroke-width="5"/>',
    )


def info_button(s=128):
    return round_icon_button(lambda s: label(s / 2, s * 0.66, "i", s * 0.5), s=s)
