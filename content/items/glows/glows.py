"""The rune glows that a weapon carries while it holds a rune, one for each weapon that does not
borrow another's and each of the four runes; and the glows of the special pieces whose wearer
shows them (the thorn shield, the cursed crown, the revenant's helm and breastplate, the midas
gloves and the kicking boots). All are steady additive flows on their holder."""

from effects.hero.looks import fade, flow
from items.gear.catalogue import EFFECTS, GLOW_OF, RUNES, WEAPONS
from kit.scene import obj, template

USES = ["effects/hero", "items/gear"]

RUNE_COLOURS = {
    "fire": (1.0, 0.45, 0.12),
    "ice": (0.45, 0.8, 1.0),
    "light": (1.0, 0.92, 0.45),
    "poison": (0.5, 1.0, 0.3),
}
PIECE_COLOURS = {
    "offhand_warrior_0110": (0.6, 0.9, 0.3),
    "helmet_warrior_0008": (0.5, 1.0, 0.35),
    "helmet_warrior_0024": (0.55, 1.0, 0.75),
    "plastron_warrior_0024": (0.55, 1.0, 0.75),
    "gloves_warrior_0010": (1.0, 0.82, 0.3),
    "boots_warrior_0007": (1.0, 0.6, 0.2),
}


def rune_glow(rune, length):
    """Motes rising off the blade along its length, the rune's colour: a thick core, a thin haze."""
    rgb = RUNE_COLOURS[rune]
    along = (0.0, length / 2, 0.0)
    sparks = flow(
        "sparks",
        fade(rgb),
        22,
        (0.35, 0.6),
        (0.08, 0.16),
        speed=(0.1, 0.1, 0.1),
        up=0.3,
        spread=(0.05, length / 2, 0.05),
        texture="Star",
    )
    haze = flow(
        "haze",
        fade(rgb, 0.5),
        10,
        (0.5, 0.8),
        (0.25, 0.4),
        speed=(0.05, 0.05, 0.05),
        up=0.1,
        spread=(0.06, length / 2, 0.06),
    )
    for part in (sparks, haze):
        part["position"] = list(along)
    return obj("glow", children=[sparks, haze])


def piece_glow(rgb, size=0.25):
    motes = flow(
        "motes", fade(rgb), 14, (0.4, 0.7), (0.06, 0.14), speed=(0.12, 0.12, 0.12), up=0.25, spread=size, texture="Star"
    )
    haze = flow("haze", fade(rgb, 0.45), 6, (0.6, 0.9), (0.2, 0.35), speed=(0.04, 0.04, 0.04), up=0.05, spread=size)
    return obj("glow", children=[motes, haze])


def bake(out):
    lengths = {w.serial.rsplit("_", 1)[1]: w.look.get("length", 1.0) for w in WEAPONS}
    own = sorted(n for n in lengths if n not in GLOW_OF)
    for number in own:
        for rune in RUNES:
            path = f"Prefabs/blink/mainhand/mainhand_warrior_{number}/{rune}/{rune}_pfb"
            root = dict(rune_glow(rune, lengths[number]), name=f"{rune}_pfb")
            out.json(path + ".json", template(root))
    for serial, paths in EFFECTS.items():
        for path in paths:
            root = dict(piece_glow(PIECE_COLOURS[serial]), name=path.rsplit("/", 1)[1])
            out.json(path + ".json", template(root))
