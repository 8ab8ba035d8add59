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
    landmark=("shrine", -5.5, -6.5, 2.4, 20),
    obstacles=[],
    slurry=[(-7.0, 2.0, 2.5, 1.5), (7.0, 2.5, 2.0, 2.0)],
    clouds=[],
)


def bake(out):
    build.bake_plan(out, PLAN)
