"""Orvek_Scene_Jungle09, the bone field: the ribs of some enormous beast arch out of the violet mud, and green poison seeps from the ground round them."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -3.0, 15.0, 11.0, 12, seed=9)
PLAN = Plan(
    number="09",
    biome="poison",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (-1, 0)), "port2": facing(OUTLINE, (1, 0))},
    landmark=("ribcage", -6.0, -8.0, 3.2, 90),
    obstacles=[],
    slurry=[],
    clouds=[("green", 6.0, -6.0, 1.8), ("green", 3.0, 4.0, 1.4)],
)


def bake(out):
    build.bake_plan(out, PLAN)
