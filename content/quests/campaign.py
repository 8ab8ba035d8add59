"""The campaign's missions other than the first, as one table: each quest's level, the maps it runs
through, who waits there, what completes it and what it pays. The quest documents and the wave files
of the maps are both written from this table (`documents.py`, `dungeon_waves.py`).

Every mission is won by collecting quest items: a target monster drops one when it falls, and a
captured crystal sends one of its own. A ball in flight is lost when the hero leaves the map, so
targets come back a while after they fall, and there are always more of them than the aim asks.
A boss waits at the home farthest from where the hero comes in, out of his reach until he goes to it.
"""

import dataclasses
from dataclasses import dataclass, field
import importlib

import numpy as np

# Kinds of the monster atlas (content/tables/monsters.py), by what they are.
GOBLIN, ARCHER, BOAR, SLIME, MAGGOT, GIANT = "Monster1", "Monster2", "Monster3", "Monster4", "Monster5", "Monster6"
CHIEFTAIN, TORCH_CHIEFTAIN, VIRULENT_KING, FIERY_KING = "Monster7", "Monster8", "Monster9", "Monster10"
SKELETON, ANCIENT_SLIME, UNHOLY_GIANT, ANNIHILATOR = "Monster11", "Monster12", "Monster13", "Monster14"
FIRE_GOBLIN, FROST_GOBLIN, LIGHT_ARCHER, FIRE_ARCHER = "Monster15", "Monster16", "Monster17", "Monster18"
FROST_BOAR, LIGHT_BOAR, FIRE_SLIME, FROST_SLIME = "Monster19", "Monster20", "Monster21", "Monster22"
VENOM_MAGGOT, LIGHT_MAGGOT, FROST_GIANT, FIRE_GIANT = "Monster23", "Monster24", "Monster25", "Monster26"

BOSSES = {CHIEFTAIN, TORCH_CHIEFTAIN, VIRULENT_KING, FIERY_KING, SKELETON, ANCIENT_SLIME, UNHOLY_GIANT, ANNIHILATOR}
# The element a kind attacks with: the one it resists.
ELEMENT = {FIRE_GOBLIN: 0, FROST_GOBLIN: 1, LIGHT_ARCHER: 2, FIRE_ARCHER: 0, FROST_BOAR: 1, LIGHT_BOAR: 2}
ELEMENT |= {FIRE_SLIME: 0, FROST_SLIME: 1, VENOM_MAGGOT: 3, LIGHT_MAGGOT: 2, FROST_GIANT: 1, FIRE_GIANT: 0}
ELEMENT |= {TORCH_CHIEFTAIN: 0, VIRULENT_KING: 3, FIERY_KING: 0, SKELETON: 1, ANCIENT_SLIME: 3, ANNIHILATOR: 0}
FAMILY = {GOBLIN: "Goblin", FIRE_GOBLIN: "Goblin", FROST_GOBLIN: "Goblin", ARCHER: "Archer", LIGHT_ARCHER: "Archer"}
FAMILY |= {FIRE_ARCHER: "Archer", BOAR: "Boar", FROST_BOAR: "Boar", LIGHT_BOAR: "Boar", SLIME: "Slime"}
FAMILY |= {FIRE_SLIME: "Slime", FROST_SLIME: "Slime", MAGGOT: "Maggot", VENOM_MAGGOT: "Maggot", LIGHT_MAGGOT: "Maggot"}
FAMILY |= {GIANT: "Giant", FROST_GIANT: "Giant", FIRE_GIANT: "Giant"}

REVIVE = 25.0  # seconds before a fallen target stands again
BOSS_REVIVE = 60.0


@dataclass
class Mission:
    name: str
    lv: int
    maps: list  # scene numbers in the order the hero goes through them
    foes: list  # the atlas kinds that wait in the maps, in turn
    targets: tuple = ()  # the kinds whose deaths give quest items
    number: int = 0  # how many quest items win it
    kind: str = "hunt"  # hunt, gather, crystal, arena or boss: how it plays
    boss: tuple = ()  # boss kinds, in the last map
    crystals: int = 0  # crystals to capture, spread over the maps
    arena: bool = False  # the maps hold arena waves, one drawn each time the hero comes in
    chests: int = 1  # chests in each map
    stronger: float = 1.5  # hit points of the regular monsters, times (giants a fifth less)
    lair: float = 1.25  # hit points of a boss in its lair, times its atlas row's, so that it lasts a minute or more
    quarry: float = 12.0  # the same for a regular kind made the boss (a pair of them shares it)
    longer: float = 1.0  # the aim times this (after LONGER), where the mission would be over too soon
    crowd: int = 0  # monsters more in each band, where the maps would be cleared too soon
    alert: float = 6.0  # metres at which a band's monsters see the hero
    clear: float = 0.0  # metres kept from the bands' homes to the clouds' edges, so they do not stand in them
    bottles: int = 0  # potions that may be drunk for the potion star, where a boss's blows cost more (0: the band's)
    kills: int = 0  # monsters to fell for the kill star, where fewer can fall before the aim is met (0: 3 in 5)
    picture: str = ""  # the panel picture's motif (pictures.py)

    @property
    def band(self):
        return 1 + sum(self.lv >= b for b in (10, 19, 29, 37))


# Hunts and gatherings ask four and a half times as many as their rows say, so that a mission lasts two to six
# minutes.
LONGER = 4.5


# Quests whose amount and panel words stay as first written: the tutorial's two and the boat's.
AS_WRITTEN = {"TutorQuest_1", "TutorQuest_2", "MainQuest_3"}


def _m(name, lv, maps, foes, targets=None, number=0, **kw):
    if kw.get("kind", "hunt") in ("hunt", "gather", "arena") and number > 1 and name not in AS_WRITTEN:
        number = round(number * (1 if kw.get("kind") == "arena" else LONGER) * kw.get("longer", 1.0))
    return Mission(name, lv, maps, foes, tuple(targets if targets is not None else foes), number, **kw)


MISSIONS = [
    _m("TutorQuest_1", 1, ["04"], [BOAR, SLIME], number=10, picture="boar", chests=0, stronger=1.0),
    # every goblin carries a crate, and the third crate ends it: three of its ten are all that can fall
    _m("TutorQuest_2", 1, ["05"], [GOBLIN], number=3, kind="gather", picture="crate", chests=0, stronger=1.0, kills=3),
    _m("MainQuest_2", 4, ["06", "07"], [SLIME, MAGGOT], [SLIME], 8, picture="slime"),
    # the materials ride with two archers a map, far from the way in, so that seven of them lead through all three maps
    _m(
        "MainQuest_3",
        7,
        ["13", "06", "12"],
        [GOBLIN, ARCHER, GOBLIN, GOBLIN, GOBLIN, GOBLIN],
        [ARCHER],
        7,
        kind="gather",
        stronger=1.5,
        crowd=1,
        picture="boat",
    ),
    _m(
        "MainQuest_4",
        10,
        ["08", "03"],
        [MAGGOT, GOBLIN],
        [CHIEFTAIN],
        1,
        kind="boss",
        boss=(CHIEFTAIN,),
        lair=2.0,  # at 1.7 a hero a level short beat it in 45 s and the quest in under two minutes
        picture="letter",
    ),
    _m("MainQuest_5", 14, ["09", "08"], [VENOM_MAGGOT, SLIME], kind="crystal", crystals=5, number=4, picture="cloud"),
    _m(
        "MainQuest_6",
        19,
        ["09", "03"],
        [VENOM_MAGGOT, FROST_SLIME],
        [VIRULENT_KING],
        1,
        kind="boss",
        boss=(VIRULENT_KING,),
        lair=1.4,  # at 1.25 a hero two levels short, with an axe of 14, beat it in 39 s
        bottles=7,  # the king's blows and breath cost a hero of its level six to nine potions in a minute's fight
        picture="stone",
    ),
    _m(
        "MainQuest_7",
        25,
        ["10", "11", "02"],
        [FIRE_ARCHER, FIRE_GOBLIN, FIRE_GIANT],
        number=32,
        kind="arena",
        arena=True,
        longer=1.25,
        picture="trap",
    ),
    _m(
        "MainQuest_8",
        32,
        ["11", "10"],
        [FROST_GIANT, FIRE_GIANT, LIGHT_ARCHER],
        [FROST_GIANT, FIRE_GIANT],
        6,
        kind="gather",
        chests=2,
        stronger=1.3,  # the giants of the heights are met a few levels short
        longer=1.2,
        picture="relic",
    ),
    _m(
        "MainQuest_9",
        40,
        ["10", "11", "02"],
        [FIRE_GIANT, FROST_GIANT, FIRE_ARCHER],
        [UNHOLY_GIANT],
        1,
        kind="boss",
        boss=(UNHOLY_GIANT,),
        stronger=1.0,  # three maps of giants before the last of them
        lair=0.8,  # its blow, not its hit points, is what a hero short of its level cannot stand
        bottles=6,  # three maps of giants and the last of them cost a hero of its level five potions
        chests=2,
        picture="hoard",
    ),
    _m("SideQuest_1", 2, ["04", "06"], [BOAR, GOBLIN], [BOAR], 4, longer=1.3, stronger=1.2, crowd=-1, picture="boar"),
    _m("SideQuest_2", 3, ["05", "12"], [GOBLIN, BOAR], [GOBLIN], 4, kind="gather", longer=1.3, picture="log"),
    _m("SideQuest_3", 5, ["05", "12"], [GOBLIN, ARCHER], [GOBLIN], 8, picture="goblin"),
    _m("SideQuest_4", 7, ["12", "05"], [GOBLIN, SLIME], kind="crystal", crystals=5, number=4, picture="crystal"),
    _m("SideQuest_5", 9, ["04", "12"], [BOAR, FROST_BOAR, GOBLIN], [BOAR, FROST_BOAR], 10, picture="boar"),
    _m("SideQuest_6", 10, ["06", "13"], [MAGGOT, SLIME], [MAGGOT], 9, picture="maggot"),
    _m(
        "SideQuest_7",
        12,
        ["05", "03"],
        [GOBLIN, ARCHER, FIRE_GOBLIN],
        [CHIEFTAIN],
        1,
        kind="boss",
        boss=(CHIEFTAIN,),
        arena=True,
        crowd=2,  # a hero a level or two over it was at the chieftain in under two minutes
        # and beat it in under a minute: a level over, with a fresh hammer whose leap kept it reeling, in half a minute
        lair=2.8,
        # a fight of a minute and a half or two cost the campaigns' heroes, a level short in found gear, three to five
        # potions, one or two more in the waves before it
        bottles=5,
        picture="swords",
    ),
    _m(
        "SideQuest_8",
        13,
        ["12", "05"],
        [GOBLIN, ARCHER, FROST_GOBLIN],
        [GOBLIN, FROST_GOBLIN],
        8,
        kind="gather",
        longer=1.2,
        picture="flag",
    ),
    _m(
        "SideQuest_9",
        14,
        ["12", "10", "11"],
        [GOBLIN, ARCHER],
        [GIANT],
        1,
        kind="boss",
        boss=(GIANT,),
        crowd=2,
        # a giant of the hills at this level fell in half a minute at twelve, and at seventeen to a hero a level over
        quarry=32.0,
        bottles=3,  # a fight of a minute and a half costs a hero of its level up to three potions
        picture="giant",
    ),
    _m(
        "SideQuest_10",
        15,
        ["07", "13"],
        [LIGHT_ARCHER, LIGHT_BOAR, LIGHT_MAGGOT],
        number=10,
        stronger=1.3,
        picture="bolt",
    ),
    # a band that sees the hero from the next one's fight joins it, and four boars at once keep him reeling till he falls
    _m(
        "SideQuest_11",
        17,
        ["04", "12", "05"],
        [BOAR, FROST_BOAR, LIGHT_BOAR],
        number=12,
        stronger=1.15,
        alert=4.5,
        picture="boar",
    ),
    _m(
        "SideQuest_12",
        19,
        ["13", "06"],
        [MAGGOT, VENOM_MAGGOT, SLIME],
        [MAGGOT, VENOM_MAGGOT],
        8,
        kind="gather",
        longer=1.2,
        picture="plank",
    ),
    _m(
        "SideQuest_13",
        20,
        ["08", "09"],
        [FIRE_GOBLIN, FROST_GOBLIN, FIRE_SLIME, FROST_SLIME],
        number=10,
        longer=1.25,
        picture="mutant",
    ),
    _m(
        "SideQuest_14",
        21,
        ["10", "11"],
        [FIRE_ARCHER, FIRE_SLIME, FIRE_GOBLIN],
        number=10,
        stronger=1.0,  # fire arrows from every side
        picture="cloud",
    ),
    _m(
        "SideQuest_15",
        22,
        ["12", "05"],
        [GOBLIN, ARCHER, FROST_GOBLIN],
        [GOBLIN, FROST_GOBLIN],
        12,
        stronger=1.5,
        picture="shield",
    ),
    _m(
        "SideQuest_16",
        23,
        ["05", "07", "13"],
        [FROST_GOBLIN, FROST_BOAR],
        [FIRE_GOBLIN],
        1,
        kind="gather",
        boss=(FIRE_GOBLIN,),
        stronger=0.9,  # frost bands, whose blows slow the hero, cost a potion more than the third star allows
        alert=4.5,
        quarry=34.0,  # a goblin falls sooner than a giant: at 20 a hero a level or two over the quest's beat it in 30 s
        picture="ring",
    ),
    _m(
        "SideQuest_17",
        24,
        ["08", "09"],
        [SLIME, FIRE_SLIME, FROST_SLIME, MAGGOT],
        [SLIME, FIRE_SLIME, FROST_SLIME],
        8,
        kind="gather",
        longer=1.15,
        picture="mushroom",
    ),
    _m(
        "SideQuest_18",
        26,
        ["10", "02"],
        [FIRE_GOBLIN, FROST_BOAR, FIRE_GIANT],
        number=28,
        kind="arena",
        arena=True,
        longer=1.4,
        picture="swords",
    ),
    _m(
        "SideQuest_19",
        27,
        ["12", "04"],
        [ARCHER, LIGHT_ARCHER, FIRE_ARCHER],
        number=10,
        longer=1.15,
        picture="arrow",
    ),
    _m(
        "SideQuest_20",
        28,
        ["09", "03"],
        [VENOM_MAGGOT, SLIME],
        [VENOM_MAGGOT],
        6,
        kind="gather",
        longer=1.15,
        stronger=1.3,
        clear=3.5,  # the maggots gather beside the green clouds, not in them, where a fight would cost a potion a blow
        picture="flask",
    ),
    _m(
        "SideQuest_21",
        28,
        ["10", "11", "02"],
        [FIRE_GOBLIN, FIRE_ARCHER],
        [TORCH_CHIEFTAIN],
        1,
        kind="boss",
        boss=(TORCH_CHIEFTAIN,),
        # a tenth under the usual lair: a hero of its level in old found gear fought it for over three minutes
        lair=1.1,
        picture="wanted",
    ),
    _m(
        "SideQuest_22",
        29,
        ["10", "02"],
        [FIRE_SLIME, SLIME],
        [FIERY_KING],
        1,
        kind="boss",
        boss=(FIERY_KING,),
        crowd=1,
        # At 1.25 the king fell in under a minute to a hero of its level; at 2.0 it lasted 170 s against a campaign's
        # hero of its level in old found gear.
        lair=1.8,
        picture="crown",
    ),
    # the first quest whose boars strike with the attack of level 30: bands that charged in together felled the hero
    _m(
        "SideQuest_23",
        30,
        ["04", "05", "12"],
        [BOAR, FROST_BOAR, LIGHT_BOAR],
        number=12,
        stronger=1.1,  # at 1.3 a boar took seven blows from a hero a level short, and four of them felled him
        crowd=-1,  # three at once keep him reeling too, and outrun him when he steps back to drink
        longer=0.65,  # and the fewer boars stand again too slowly for fifty-four
        alert=4.0,
        picture="boar",
    ),
    _m(
        "SideQuest_24",
        31,
        ["12", "11", "10"],
        [FIRE_ARCHER, FIRE_GOBLIN],
        [FROST_GIANT, FIRE_GIANT],
        2,
        kind="boss",
        boss=(FROST_GIANT, FIRE_GIANT),
        # At twelve the pair fell in under a minute to a hero of its level; one met alone by a hero two levels
        # over fell in forty seconds at twenty-three.
        quarry=32.0,
        bottles=5,  # the two giants' blows over two or three minutes cost up to five potions
        picture="giant",
    ),
    _m(
        "SideQuest_25",
        32,
        ["08", "03"],
        [VENOM_MAGGOT, FROST_SLIME],
        [VIRULENT_KING, CHIEFTAIN],
        2,
        kind="boss",
        boss=(VIRULENT_KING, CHIEFTAIN),
        # The two fight side by side, and in the campaign the hero comes to them a level or three over the quest's:
        # at 0.9 they fell in 19 to 40 s. Their lair makes each last a minute or more, and a fight that long costs
        # a hero of the quest's level four to seven potions.
        lair=2.0,
        bottles=5,
        stronger=1.2,
        clear=3.5,
        picture="skull",
    ),
    _m(
        "SideQuest_26",
        34,
        ["09", "03"],
        [VENOM_MAGGOT, FIRE_SLIME],
        [ANCIENT_SLIME],
        1,
        kind="boss",
        boss=(ANCIENT_SLIME,),
        lair=1.4,  # at 1.25 a hero a level short in found gear beat it in 37 s
        # a minute or more of its blows cost the campaigns' heroes, a level short or over in found gear, five to eleven
        # potions, where the save's hero in the best gear of its level drinks two at most
        bottles=7,
        picture="slime",
    ),
    _m(
        "SideQuest_27",
        35,
        ["05", "12", "04"],
        [GOBLIN, FIRE_GOBLIN, FROST_GOBLIN, ARCHER],
        [GOBLIN, FIRE_GOBLIN, FROST_GOBLIN],
        14,
        longer=0.8,
        picture="goblin",
    ),
    _m(
        "SideQuest_28",
        40,
        ["07", "03"],
        [FROST_GOBLIN, FROST_SLIME],
        [SKELETON],
        3,
        kind="boss",
        boss=(SKELETON,),
        crystals=2,  # held a minute each at this level, before the skeleton
        lair=0.75,  # its blow after a roar kills outright, so a long fight is lost as often as won
        clear=3.5,
        picture="key",
    ),
    _m(
        "SideQuest_29",
        38,
        ["11", "02"],
        [FIRE_ARCHER, FIRE_GIANT],  # archers at the annihilator's side, not giants
        [ANNIHILATOR],
        1,
        kind="boss",
        boss=(ANNIHILATOR,),
        stronger=1.0,  # its fire giants' blows are the heaviest of the regular kinds
        lair=0.65,  # the toughest boss, and its guards the heaviest hands: its blows cost the most potions
        picture="giant",
    ),
    _m(
        "SideQuest_30",
        36,
        ["13", "07"],
        [FIRE_SLIME, FROST_SLIME, LIGHT_MAGGOT],
        [FIRE_SLIME, FROST_SLIME],
        10,
        kind="gather",
        picture="flask",
    ),
    _m("SideQuest_31", 16, ["08", "09"], [VENOM_MAGGOT, MAGGOT], [VENOM_MAGGOT], 8, picture="maggot"),
    _m("SideQuest_32", 25, ["06", "07", "13"], [SLIME, FIRE_SLIME, FROST_SLIME], number=15, picture="slime"),
    _m(
        "SideQuest_33",
        40,
        ["04", "12", "05", "11"],
        [LIGHT_ARCHER, FIRE_ARCHER, FROST_BOAR, LIGHT_BOAR],
        number=16,
        stronger=1.3,
        longer=0.8,  # seventy-two took up to seven minutes
        alert=4.5,  # the boars strike with the attack of level 40
        picture="arrow",
    ),
    _m(
        "CrystalQuest_1",
        1,
        ["04"],
        [SLIME],  # a new hero held in a crystal cannot step out of a boar's charge
        kind="crystal",
        crystals=5,
        number=4,  # three of four were held in two minutes and a few seconds
        chests=0,
        stronger=1.0,  # the guards stand again every six seconds round a hero of its level
        picture="crystal",
    ),
]
BY_NAME = {m.name: m for m in MISSIONS}

# The first mission's swamps beyond the first jungle, where the goblins carried most of the lost goods. Its document
# (main_quest_1.py) and the first jungle's waves (world/jungle01/waves.py) are written by hand; only the swamps' waves
# come from the table, as the legs (mission, map index) below. The bands are a head smaller than the table's, since a
# new player meets them with the tutorial's sword and no habit of drinking, and they see him later, so that one band
# comes at a time. The goblins of the first two swamps stay down, so that a hero who has beaten them goes on; those
# of the last stand again, so that the goods can always be found.
FIRST_MISSION = Mission(
    "MainQuest_1", 2, ["01", "06", "07", "13"], [SLIME, SLIME, GOBLIN], (GOBLIN,), 8, stronger=2.0, crowd=-1, alert=4.0
)
LEGS = [(dataclasses.replace(FIRST_MISSION, targets=()), 1), (dataclasses.replace(FIRST_MISSION, targets=()), 2)]
LEGS.append((dataclasses.replace(FIRST_MISSION, stronger=1.5), 3))  # met last, by a hero worn down


# The co-op missions run in the co-op dungeons, which the co-op content makes; these are their names.
NETWORK = [
    ("NetworkQuest_1", 3, "Orvek_Scene_Net_Jungle01", [BOAR, FROST_BOAR], 20, "boar"),
    ("NetworkQuest_2", 10, "Orvek_Scene_Net_Jungle02", [GOBLIN, FIRE_GOBLIN, FROST_GOBLIN], 30, "goblin"),
    ("NetworkQuest_3", 24, "Orvek_Scene_Net_Jungle03", [GIANT, FROST_GIANT, FIRE_GIANT], 3, "giant"),
    ("NetworkQuest_4", 38, "Orvek_Scene_Net_Jungle04", [ANCIENT_SLIME], 1, "slime"),
    ("NetworkQuest_5", 40, "Orvek_Scene_Net_Jungle05", [SKELETON], 1, "skull"),
]


def plan(number):
    return importlib.import_module(f"world.jungle{number}.jungle{number}").PLAN


def scene(number):
    return f"Orvek_Scene_Jungle{number}"


def dispose(mission, index):
    return f"{mission.name}_{mission.maps[index]}"


def ports(mission, index):
    """The way in and the way on of the mission's index-th map: the first map is entered by its
    spawn exit, the others by the exit that is not the previous map's way on."""
    p = plan(mission.maps[index])
    names = sorted(p.gates)
    entry = p.spawn_port if index == 0 else names[0]
    onward = next(n for n in names if n != entry)
    return entry, onward
