"""Orvek_Scene_Jungle07, the sunken shrine: a ruined shrine of green stone rising out of the marsh, its idol still staring south over two sloughs of black mud."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -3.0, 14.0, 11.0, 9, turn=10, seed=7)
PLAN = Plan(
    number="07",
    biome="swamp",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (-1, 0)), "port2": facing(OUTLINE, (0, -1))},
    # In the west corner: it stands before the hero who comes in by the west gate, and out of the picture of one who
    # comes in by the north gate, where nearer the middle it stood over the buttons.
    landmark=("shrine", -10.5, -7.5, 2.4, 20),
    # Given rather than found, so that the shrine's place does not move where the monsters gather.
    homes=[(8.21, -2.34), (-3.79, 1.66), (1.71, -2.84), (5.21, -6.84), (1.21, 2.16)],
    obstacles=[],
    slurry=[(-7.0, 2.0, 2.5, 1.5), (7.0, 2.5, 2.0, 2.0)],
    clouds=[],
)


def bake(out):
    build.bake_plan(out, PLAN)
