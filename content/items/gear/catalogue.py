"""Every piece of equipment the warrior can find, buy or win: the thirteen suits, the special
pieces, the shields, the weapons of the three families and the potions, each with its level and
the look its mesh is built from. The equipment atlas, the meshes and the icons all read this list."""

from dataclasses import dataclass, field

KINDS = ("helmet", "epaulet", "plastron", "gloves", "boots")


@dataclass
class Suit:
    number: str
    stem: str  # the suit's name as its pieces carry it
    lv: int  # level of the first variant; the second is two levels on
    main: str  # enamel or cloth
    trim: str  # metal edges and bands
    accent: str  # spikes, plumes, gems
    helmet: str  # round, tall, pointed, skull, crown, open
    crest: str  # what grows on the helmet: horns, ridge, plume, wings, crest, blades
    shoulders: str  # spikes, plates, bones, blades, feathers
    element: str = ""  # the resistance the suit leans to
    names: tuple = ()

    def piece_names(self):
        if self.names:
            return self.names
        owner = f"{self.stem}'s"
        return (f"{owner} Helmet", f"{owner} Spaulders", f"{owner} Breastguard", f"{owner} Gauntlets", f"{owner} Boots")


def _late(stem, shoulders="Spaulders", possessive=True):
    o = f"{stem}'s" if possessive else stem
    return (f"{o} Helmet", f"{o} {shoulders}", f"{o} Breastplate", f"{o} Gauntlets", f"{o} Greaves")


# Weakest first; each stands out by palette and outline, richer with level.
SUITS = [
    Suit("0001", "Guardian", 3, "#1f8a86", "#c7842f", "#efe3c4", "round", "horns", "spikes"),
    Suit("0006", "Giant", 6, "#7a5a3a", "#a8a8a0", "#d8c070", "tall", "ridge", "plates", "pd"),
    Suit("0005", "Valor", 9, "#b8322a", "#e6b448", "#f4f0e6", "round", "plume", "plates", "fd"),
    Suit("0003", "Bone", 12, "#4a3a30", "#8a6a48", "#e4d8b4", "skull", "horns", "bones", "pd"),
    Suit("0015", "Royal", 18, "#2a4aa8", "#f2c14e", "#f4f0e6", "crown", "plume", "plates", "id"),
    Suit("0013", "Mithril", 21, "#b8c8d8", "#5a88c0", "#ffffff", "tall", "wings", "plates", "id"),
    Suit("0014", "Paladin", 24, "#e8e0c8", "#d8a030", "#3a6ac8", "round", "crest", "plates", "ld", _late("Paladin")),
    Suit("0023", "Gladiator", 27, "#a86a2a", "#e6b448", "#c8402a", "open", "crest", "spikes", "fd", _late("Gladiator")),
    Suit(
        "0017",
        "Terror",
        30,
        "#3a2a3a",
        "#a02020",
        "#e8e0c8",
        "pointed",
        "horns",
        "spikes",
        "fd",
        _late("Terror", "Plate"),
    ),
    Suit("0024", "Revenant", 33, "#2f5a50", "#8ac8a0", "#d8f0e0", "skull", "ridge", "bones", "pd", _late("Revenant")),
    Suit(
        "0025",
        "Bladed",
        36,
        "#505a68",
        "#d8e0e8",
        "#e04030",
        "tall",
        "blades",
        "blades",
        "ld",
        _late("Bladed", possessive=False),
    ),
    Suit(
        "0026",
        "Vengeful",
        39,
        "#6a1a2a",
        "#e8b048",
        "#ff8040",
        "crown",
        "horns",
        "blades",
        "fd",
        _late("Vengeful", possessive=False),
    ),
    # Its five pieces together give more than any level's gear: it waits beyond the last quest.
    Suit("0012", "Orphic", 42, "#5a3a9a", "#d8b040", "#8ae0ff", "pointed", "wings", "feathers", "ld"),
]


@dataclass
class Piece:
    """One named item that is not part of a suit: a special piece, a shield or a weapon."""

    serial: str
    name: str
    lv: int
    look: dict = field(default_factory=dict)  # the mesh maker's parameters
    skill: str = ""  # weapons: skill name and level range, as "Warrior_Slam 1_2"
    stone: str = ""  # weapons: the rune they come with
    extra: dict = field(default_factory=dict)  # stats beyond the level's


# The special pieces: each one's effect is the game's, announced on its card.
SPECIALS = [
    Piece("gloves_warrior_0002", "Brawler's Wraps", 8, dict(main="#8a4a2a", trim="#e0c080", accent="#c8402a")),
    Piece("plastron_warrior_0002", "Rock Hide", 10, dict(main="#807868", trim="#5a5040", accent="#a0d060")),
    Piece("gloves_warrior_0011", "Alchemist's Gloves", 12, dict(main="#3a7a5a", trim="#c8b070", accent="#d040a0")),
    Piece("boots_warrior_0007", "Kicking Boots", 14, dict(main="#a05a2a", trim="#d8d0c0", accent="#f0a020")),
    Piece("gloves_warrior_0010", "Midas Gloves", 15, dict(main="#e8b830", trim="#fff0a0", accent="#ffffff")),
    Piece(
        "helmet_warrior_0008",
        "Cursed Crown",
        20,
        dict(main="#4a2a5a", trim="#c8a040", accent="#80ff60", helmet="crown", crest="horns"),
    ),
    Piece("plastron_warrior_0009", "Heartstone Vest", 22, dict(main="#8a2a3a", trim="#d8c8b0", accent="#ff4060")),
    Piece(
        "helmet_warrior_0007",
        "Executioner's Hood",
        35,
        dict(main="#2a2a2a", trim="#808080", accent="#c02020", helmet="pointed", crest="none"),
    ),
]

SHIELDS = [
    Piece("offhand_warrior_0001", "Guardian's Shield", 3),  # drawn with the hero
    Piece(
        "offhand_warrior_0002", "Iron Kite Shield", 8, dict(shape="kite", face="#3a6ac8", rim="#a8b0b8", boss="#e6b448")
    ),
    Piece(
        "offhand_warrior_0003", "Oaken Tower", 14, dict(shape="tower", face="#8a5a2e", rim="#6a6a6a", boss="#c8c8c8")
    ),
    Piece(
        "offhand_warrior_0108", "Mirage Shield", 18, dict(shape="round", face="#40b0c8", rim="#e0f0ff", boss="#ffffff")
    ),
    Piece(
        "offhand_warrior_0004", "Mithril Aegis", 22, dict(shape="round", face="#b8c8d8", rim="#5a88c0", boss="#ffffff")
    ),
    Piece(
        "offhand_warrior_0005",
        "Paladin's Bulwark",
        27,
        dict(shape="tower", face="#e8e0c8", rim="#d8a030", boss="#3a6ac8"),
    ),
    Piece(
        "offhand_warrior_0110",
        "Thornback Shield",
        30,
        dict(shape="spiked", face="#4a6a2a", rim="#303028", boss="#d8ccaa"),
    ),
    Piece(
        "offhand_warrior_0006",
        "Dragonscale Shield",
        34,
        dict(shape="kite", face="#a02020", rim="#e8b048", boss="#ff8040"),
    ),
    Piece(
        "offhand_warrior_0007", "Vengeful Ward", 40, dict(shape="spiked", face="#6a1a2a", rim="#e8b048", boss="#ff8040")
    ),
]


def _w(serial, name, lv, skill, stone="", **look):
    return Piece(f"mainhand_warrior_{serial}", name, lv, look, skill, stone)


# Swords (01 straight, 02 broad and curved), axes (03), blunt weapons (04 hammers, 10 clubs, 11).
WEAPONS = [
    _w("0101", "Iron Sword", 1, "Warrior_LeapAttack 1_1"),  # drawn with the hero
    _w(
        "0102", "Soldier's Blade", 6, "Warrior_LeapAttack 1_2", length=1.1, width=0.12, blade="#d8e0e8", guard="#8a8a8a"
    ),
    _w(
        "0103",
        "Jungle Cutter",
        11,
        "Warrior_DemonSlash 1_2",
        "stone_poison_lv1",
        length=1.0,
        width=0.16,
        blade="#c8d8c0",
        guard="#5a8a3a",
        leaf=True,
    ),
    _w(
        "0104",
        "Knight's Longsword",
        16,
        "Warrior_Charge_Sword 2_3",
        length=1.25,
        width=0.12,
        blade="#e8eef4",
        guard="#e6b448",
    ),
    _w(
        "0106",
        "Emberbrand",
        21,
        "Warrior_DemonSlash 2_3",
        "stone_fire_lv2",
        length=1.15,
        width=0.15,
        blade="#f0c0a0",
        guard="#c8402a",
        teeth=True,
    ),
    _w(
        "0107",
        "Frostfang",
        26,
        "Warrior_LeapAttack 2_3",
        "stone_ice_lv3",
        length=1.2,
        width=0.14,
        blade="#c0e8ff",
        guard="#4a88c8",
    ),
    _w(
        "0108",
        "Sunsteel Edge",
        31,
        "Warrior_Charge_Sword 3_3",
        "stone_light_lv3",
        length=1.25,
        width=0.16,
        blade="#fff4c0",
        guard="#f2c14e",
    ),
    _w(
        "0109",
        "Venomspine",
        36,
        "Warrior_DemonSlash 3_3",
        "stone_poison_lv4",
        length=1.2,
        width=0.13,
        blade="#c0f0a0",
        guard="#5a2a6a",
        teeth=True,
    ),
    _w(
        "0110",
        "Kingsblade",
        40,
        "Warrior_Charge_Sword 3_3",
        "stone_light_lv5",
        length=1.35,
        width=0.17,
        blade="#ffffff",
        guard="#f2c14e",
    ),
    _w(
        "0111",
        "Vengeance",
        43,
        "Warrior_DemonSlash 3_3",
        "stone_fire_lv6",
        length=1.4,
        width=0.18,
        blade="#ffd0b0",
        guard="#6a1a2a",
        teeth=True,
    ),
    _w(
        "0201",
        "Goblin Cleaver",
        4,
        "Warrior_Charge 1_2",
        curve=0.12,
        length=0.95,
        width=0.2,
        blade="#c8c0b0",
        guard="#8a5a2e",
    ),
    _w(
        "0202",
        "Broad Falchion",
        10,
        "Warrior_ShieldBreak 1_2",
        curve=0.18,
        length=1.05,
        width=0.22,
        blade="#d8e0e8",
        guard="#c7842f",
    ),
    _w(
        "0203",
        "Reaver's Scimitar",
        16,
        "Warrior_DemonSlash 1_3",
        "stone_fire_lv1",
        curve=0.3,
        length=1.1,
        width=0.18,
        blade="#e8d8c8",
        guard="#a02020",
    ),
    _w(
        "0204",
        "Tidecutter",
        22,
        "Warrior_ShieldBreak 2_3",
        "stone_ice_lv2",
        curve=0.22,
        length=1.15,
        width=0.22,
        blade="#b0e0f0",
        guard="#2a6a8a",
    ),
    _w(
        "0205",
        "Desert Moon",
        28,
        "Warrior_Charge 2_3",
        "stone_light_lv3",
        curve=0.35,
        length=1.15,
        width=0.2,
        blade="#fff0d0",
        guard="#f2c14e",
    ),
    _w(
        "0206",
        "Grim Cleaver",
        34,
        "Warrior_ShieldBreak 3_3",
        "stone_poison_lv4",
        curve=0.15,
        length=1.2,
        width=0.26,
        blade="#b0b8a8",
        guard="#3a2a3a",
    ),
    _w(
        "0207",
        "Dragon's Tooth",
        40,
        "Warrior_DemonSlash 3_3",
        "stone_fire_lv5",
        curve=0.3,
        length=1.3,
        width=0.24,
        blade="#ffe0c0",
        guard="#c8402a",
    ),
    _w("0301", "Woodcutter's Axe", 2, "Warrior_Whirlwind 1_1"),  # drawn with the hero
    _w("0302", "Bearded Axe", 7, "Warrior_Whirlwind 1_2", length=1.0, head=1.1, blade="#c8d0d8", haft="#8a5a2e"),
    _w(
        "0303",
        "Goblin Chopper",
        12,
        "Warrior_Charge_Axe 1_3",
        "stone_poison_lv1",
        length=0.9,
        head=1.25,
        blade="#a8a090",
        haft="#5e3a1c",
        double=False,
        notch=True,
    ),
    _w(
        "0304",
        "Twin Moon Axe",
        17,
        "Warrior_Whirlwind 2_3",
        length=1.05,
        head=1.0,
        blade="#d8e0e8",
        haft="#3a2a20",
        double=True,
    ),
    _w(
        "0305",
        "Emberhew",
        22,
        "Warrior_ShieldBreak 2_3",
        "stone_fire_lv2",
        length=1.1,
        head=1.25,
        blade="#f0b890",
        haft="#5e3a1c",
        double=False,
    ),
    _w(
        "0306",
        "Giant's Greataxe",
        27,
        "Warrior_Charge_Axe 3_3",
        length=1.3,
        head=1.6,
        blade="#b8b8b0",
        haft="#6a4a2a",
        double=True,
    ),
    _w(
        "0307",
        "Frost Reaver",
        32,
        "Warrior_Whirlwind 3_3",
        "stone_ice_lv3",
        length=1.15,
        head=1.3,
        blade="#c0e8ff",
        haft="#2a4a6a",
        double=True,
    ),
    _w(
        "0308",
        "Thunderbite",
        37,
        "Warrior_Charge_Axe 3_3",
        "stone_light_lv4",
        length=1.15,
        head=1.35,
        blade="#fff4c0",
        haft="#3a3a4a",
        double=False,
        notch=True,
    ),
    _w(
        "0309",
        "Plaguecleaver",
        41,
        "Warrior_Whirlwind 3_3",
        "stone_poison_lv5",
        length=1.2,
        head=1.4,
        blade="#b0e090",
        haft="#3a2a3a",
        double=True,
    ),
    _w(
        "0310",
        "Worldsplitter",
        44,
        "Warrior_Charge_Axe 3_3",
        "stone_fire_lv6",
        length=1.3,
        head=1.55,
        blade="#ffd0a0",
        haft="#6a1a2a",
        double=True,
    ),
    _w("0401", "Oak Maul", 2, "Warrior_Slam 1_1"),  # drawn with the hero
    _w("0402", "Iron Mace", 7, "Warrior_Slam 1_2", length=0.85, head="flanged", metal="#a8b0b8", haft="#5e3a1c"),
    _w(
        "0403",
        "Stonebreaker",
        12,
        "Warrior_LeapAttack 1_3",
        length=0.95,
        head="block",
        metal="#8a8a80",
        haft="#6a4a2a",
        size=1.2,
    ),
    _w(
        "0404",
        "Morning Star",
        17,
        "Warrior_Charge_Hammer 2_3",
        "stone_fire_lv1",
        length=0.9,
        head="spiked",
        metal="#b8c0c8",
        haft="#3a2a20",
    ),
    _w(
        "0405",
        "Frostmaul",
        22,
        "Warrior_Slam 2_3",
        "stone_ice_lv2",
        length=1.0,
        head="block",
        metal="#c0e0f0",
        haft="#2a4a6a",
        size=1.3,
    ),
    _w(
        "0406",
        "Warden's Hammer",
        27,
        "Warrior_LeapAttack 2_3",
        "stone_light_lv3",
        length=1.0,
        head="block",
        metal="#e8e0c8",
        haft="#d8a030",
        size=1.2,
    ),
    _w(
        "0408",
        "Skullcrusher",
        32,
        "Warrior_Charge_Hammer 3_3",
        "stone_poison_lv3",
        length=1.0,
        head="spiked",
        metal="#8a8078",
        haft="#3a2a3a",
        size=1.3,
    ),
    _w(
        "0409",
        "Giantsbane",
        36,
        "Warrior_Slam 3_3",
        "stone_fire_lv4",
        length=1.1,
        head="block",
        metal="#a86a2a",
        haft="#5e3a1c",
        size=1.5,
    ),
    _w(
        "0410",
        "Earthshaker",
        40,
        "Warrior_Charge_Hammer 3_3",
        "stone_light_lv5",
        length=1.15,
        head="flanged",
        metal="#d8e0e8",
        haft="#6a1a2a",
        size=1.5,
    ),
    _w(
        "0411",
        "Doomhammer",
        44,
        "Warrior_Slam 3_3",
        "stone_ice_lv6",
        length=1.2,
        head="block",
        metal="#505a68",
        haft="#e04030",
        size=1.6,
    ),
    _w("1001", "Knotted Club", 5, "Warrior_Slam 1_2", length=0.9, head="club", metal="#8a5a2e", haft="#6a4022"),
    _w(
        "1002",
        "Ironwood Club",
        20,
        "Warrior_LeapAttack 2_3",
        "stone_poison_lv2",
        length=1.05,
        head="club",
        metal="#5a4030",
        haft="#3a2a1a",
        size=1.3,
    ),
    _w(
        "1101",
        "Thunder Maul",
        25,
        "Warrior_Slam 2_3",
        "stone_light_lv3",
        length=1.05,
        head="totem",
        metal="#8a5a2e",
        haft="#5e3a1c",
        size=1.3,
    ),
]

POTIONS = [
    Piece("bottle_blood_0001", "Small Healing Potion", 1, dict(glass="#e04050", size=0.8), extra=dict(hp=200)),
    Piece("bottle_blood_0002", "Healing Potion", 4, dict(glass="#d02040", size=1.0), extra=dict(hp=500)),
    Piece("bottle_blood_0003", "Greater Healing Potion", 10, dict(glass="#c01060", size=1.15), extra=dict(hp=1200)),
    Piece("bottle_blood_0004", "Troll's Draught", 26, dict(glass="#a020a0", size=1.25), extra=dict(hp=2500)),
    Piece("bottle_blood_0005", "Elixir of the Heights", 38, dict(glass="#f0a020", size=1.35), extra=dict(hp=4200)),
]
TOKEN = "coin_slot_0001"

# Icons the item screens paint or render themselves: the warrior's own first gear, the shops' potions and
# the token. Everything else brings its icon with it.
ICONS_ELSEWHERE = {f"{k}_warrior_0000" for k in ("helmet", "plastron", "boots")}
ICONS_ELSEWHERE |= {f"{k}_warrior_0001" for k in KINDS + ("offhand",)}
ICONS_ELSEWHERE |= {"mainhand_warrior_0101", "mainhand_warrior_0301", "mainhand_warrior_0401", TOKEN}
ICONS_ELSEWHERE |= {f"bottle_blood_000{n}" for n in (1, 2, 3)}

# The special pieces whose wearer carries a glow, by the bone it hangs from: the game's paths.
HEAD = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 Head"
EFFECTS = {
    "offhand_warrior_0110": ["Prefabs/blink/offhand/offhand_warrior_0110/offhand_warrior_0110"],
    "helmet_warrior_0008": ["Prefabs/blink/helmet/helmet_warrior_0008/helmet_warrior_0008"],
    "helmet_warrior_0024": ["Prefabs/blink/helmet/helmet_warrior_0024/helmet_warrior_0024"],
    "plastron_warrior_0024": ["Prefabs/blink/plastron/plastron_warrior_0024/plastron_warrior_0024"],
    "gloves_warrior_0010": ["Prefabs/blink/gloves/gloves_warrior_0010/gloves_warrior_0010_l/gloves_warrior_0010_l"],
    "boots_warrior_0007": [
        "Prefabs/blink/boots/boots_warrior_0007/boots_warrior_0007_l/boots_warrior_0007_l",
        "Prefabs/blink/boots/boots_warrior_0007/boots_warrior_0007_r/boots_warrior_0007_r",
    ],
}

# Weapons that borrow another's rune glow; every other weapon has its own.
GLOW_OF = {
    "0106": "0101",
    "0107": "0102",
    "0108": "0103",
    "0109": "0104",
    "0110": "0111",
    "0205": "0201",
    "0206": "0201",
    "0207": "0202",
    "0307": "0301",
    "0308": "0301",
    "0309": "0302",
    "0310": "0305",
    "0408": "0401",
    "0409": "0403",
    "0410": "0403",
    "1002": "1001",
}
RUNES = ("fire", "ice", "light", "poison")


def family(serial):
    """sword, broadsword, axe or blunt, by the weapon's number."""
    n = serial.rsplit("_", 1)[1]
    return {"01": "sword", "02": "broadsword", "03": "axe"}.get(n[:2], "blunt")


# What one variant gives at its level, by kind: a base and a rise per level.
RISE = {
    "helmet": dict(dp=(3, 2.2), hp=(20, 14)),
    "epaulet": dict(dp=(2, 1.6), stg=(1, 0.9)),
    "plastron": dict(dp=(5, 3.6), hp=(40, 24)),
    "gloves": dict(dp=(1.5, 1.2), agi=(1, 0.8)),
    "boots": dict(dp=(2, 1.4), agi=(1, 0.5), hp=(10, 8)),
    "offhand": dict(dp=(6, 3.2), hp=(20, 10)),
}


def stats(kind, lv, element="", boost=1.0):
    out = {k: round((a + b * lv) * boost, 1) for k, (a, b) in RISE.get(kind, {}).items()}
    if element:
        out[element] = round(2 + 0.5 * lv, 1)
    return out


def attack(lv, fam, boost=1.0):
    """A weapon's attack range at its level: axes swing wide, blunt weapons hit steady."""
    low, high = 6 + 2.6 * lv, 12 + 4.0 * lv
    spread = {"axe": (0.85, 1.2), "blunt": (1.05, 0.95), "broadsword": (0.95, 1.08)}.get(fam, (1.0, 1.0))
    return (round(low * spread[0] * boost, 1), round(high * spread[1] * boost, 1))


def price(lv, kind):
    scale = {"plastron": 1.6, "offhand": 1.4, "mainhand": 2.0}.get(kind, 1.0)
    return int(round((20 + 9 * lv * lv) * scale, -1))
