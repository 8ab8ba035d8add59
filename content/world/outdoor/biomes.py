"""The four outdoor looks: the jungle, the swamp, the poisonous swamp and the giants' heights.
Each names its ground and path colours, its light and fog, what stands along its edges, what lies
on its floor, and whether its edges rise into cliffs or sink into water."""

from dataclasses import dataclass, field

from world.jungle import plants

from . import props


@dataclass
class Biome:
    name: str
    grass: tuple  # two ground colours the patches blend between
    edge_ground: str  # the ground outside the walkable area
    path: tuple
    rock: str
    fog: tuple
    ambient: tuple
    sun: tuple
    edge: str  # "cliff": ground rises beyond the edge; "water": it sinks under a surface
    water: str = "#3f9ab0"
    tall: list = field(default_factory=list)  # (maker, weight): edge rows
    low: list = field(default_factory=list)  # (maker, weight): along the near (camera) edge and the wall's foot
    floor: list = field(default_factory=list)  # (maker, count, keep-off-path margin)
    patch: str = ""  # a third ground colour in broad patches, if any
    crag: str = "#8c8272"
    crag_top: str = "#5f8f36"


def _tree(seed, far=False):
    return plants.tree(seed=seed, height=4.2 + (seed % 3) * 0.7, far=far)


def _swamp_tree(seed, far=False):
    return props.dead_tree(seed, 3.4 + (seed % 3) * 0.6, "#5a4a3a", far=far)


def _olive_tree(seed, far=False):
    return props.tinted(plants.tree(seed=seed, height=3.6 + (seed % 3) * 0.5, far=far), "#7a8a3a", 0.45)


def _poison_tree(seed, far=False):
    return props.dead_tree(seed, 3.2 + (seed % 3) * 0.6, "#4a3a4a", far=far)


def _fungus(seed, far=False):
    caps = ("#9a4ac8", "#c84a9a", "#6a4ac8")
    return props.fungus(seed, 2.4 + (seed % 3) * 0.5, caps[seed % 3], coarse=far)


def _small_fungus(seed):
    return props.fungus(
        seed, 0.5 + (seed % 3) * 0.15, ("#9a4ac8", "#c84a9a", "#5ab04a")[seed % 3], coarse=True, small=True
    )


def _reeds(seed):
    return props.reeds(seed)


def _olive_bush(seed):
    return props.tinted(plants.bush(seed), "#7a8a3a", 0.5)


def _violet_bush(seed):
    return props.tinted(plants.bush(seed), "#7a4a8a", 0.5)


def _violet_tuft(seed):
    return props.tinted(plants.tuft(seed), "#8aa040", 0.5)


def _olive_tuft(seed):
    return props.tinted(plants.tuft(seed), "#9aa040", 0.45)


def _dry_tuft(seed):
    return props.tinted(plants.tuft(seed), "#b09050", 0.55)


def _crag(seed, far=False):
    return props.crag(seed, 3.0, 4.2, "#6a6a74", "#6a7a4a", far=far)


def _column(seed):
    return props.column(seed, 3.2, broken=seed % 3 != 0)


def _slate(seed):
    return props.slate(seed, 0.9)


def _brazier(seed):
    return props.brazier(1.1 + 0.2 * (seed % 2))


def _embers(seed):
    """A few dark stones with live coals between them: the heights' ash still smoulders."""
    return props.tinted(props.slate(seed, 0.3), "#ff6a20", 0.55)


def _stones(seed):
    return props.slate(seed, 0.4)


def _pebbles(seed):
    return props.slate(seed, 0.25)


def _flagstones(seed):
    return props.flagstones(seed)


def _rubble(seed):
    """A drum of a fallen column, half sunk on its side, with a chip knocked off it."""
    return props.rubble(seed)


def _bones(seed):
    return props.bones(seed)


def _lily(seed):
    return props.lily(seed)


JUNGLE = Biome(
    "jungle",
    ("#3a7f2c", "#5b9e38"),
    "#2f6428",
    ("#c99a58", "#b58348"),
    "#8c8272",
    (0.46, 0.62, 0.5),
    (0.42, 0.5, 0.46),
    (1.0, 0.9, 0.72),
    "cliff",
    tall=[(_tree, 6), (_crag, 1)],
    low=[(plants.fern, 1), (plants.broadleaf, 1), (plants.bush, 1)],
    floor=[
        (plants.tuft, 520, 0.5),
        (plants.flower, 200, 0.6),
        (plants.fern, 80, 0.9),
        (plants.stone, 80, 0.0),
        (plants.mushroom, 60, 0.7),
        (plants.broadleaf, 40, 1.4),
    ],
)

SWAMP = Biome(
    "swamp",
    ("#5a6a2c", "#748038"),
    "#4a4a28",
    ("#7a6040", "#6a5236"),
    "#6a6050",
    (0.52, 0.58, 0.48),
    (0.44, 0.48, 0.42),
    (0.95, 0.9, 0.75),
    "water",
    water="#4a6a58",
    tall=[(_swamp_tree, 3), (_olive_tree, 2)],
    low=[(_reeds, 3), (_olive_bush, 1)],
    floor=[
        (_olive_tuft, 520, 0.5),
        (_reeds, 120, 0.8),
        (plants.puddle, 14, 0.8),
        (plants.stone, 50, 0.0),
        (plants.mushroom, 40, 0.7),
        (_olive_bush, 25, 1.2),
        (plants.flower, 60, 0.6),
    ],
    patch="#5c5630",
    crag="#6a6050",
    crag_top="#6a7a3a",
)

POISON = Biome(
    "poison",
    ("#4a3a5a", "#5a4a6a"),
    "#3a2a40",
    ("#5a6a3a", "#4e5e34"),
    "#5a4a5a",
    (0.42, 0.36, 0.5),
    (0.4, 0.36, 0.46),
    (0.9, 0.85, 0.95),
    "water",
    water="#4e8a3a",
    tall=[(_fungus, 3), (_poison_tree, 2)],
    low=[(_small_fungus, 2), (_violet_bush, 1), (_bones, 1)],
    floor=[
        (_violet_tuft, 420, 0.5),
        (_small_fungus, 110, 0.7),
        (_bones, 45, 0.6),
        (plants.stone, 50, 0.0),
        (_violet_bush, 20, 1.2),
    ],
    crag="#5a4a5a",
    crag_top="#6a4a7a",
)

HEIGHTS = Biome(
    "heights",
    ("#6e6a56", "#86705a"),
    "#5a5a50",
    ("#9c6a46", "#88583a"),
    "#6a6a74",
    (0.6, 0.5, 0.44),
    (0.46, 0.42, 0.42),
    (1.0, 0.82, 0.62),
    "cliff",
    tall=[(_crag, 4), (_column, 1), (_brazier, 1)],
    low=[(_slate, 2), (_dry_tuft, 1), (_embers, 1)],
    floor=[
        (_dry_tuft, 360, 0.5),
        (_pebbles, 110, 0.2),
        (_stones, 14, 1.0),
        (_rubble, 12, 1.2),
        (_flagstones, 22, 0.0),
        (_embers, 30, 0.8),
        (plants.flower, 40, 0.6),
    ],
    patch="#6a6c76",
    crag="#6a6a74",
    crag_top="#7a6a4a",
)

BIOMES = {b.name: b for b in (JUNGLE, SWAMP, POISON, HEIGHTS)}
