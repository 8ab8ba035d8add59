"""Orvek_Scene_Jungle13, the drowned grove: dead trees stand over a still pond of lily pads, and the mud sucks at the boots on the way across."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -3.0, 13.0, 12.0, 10, seed=13)
PLAN = Plan(
    number="13",
    biome="swamp",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (-1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("drowned_tree", 5.0, -8.0, 1.0, 0),
    obstacles=[("pond", -4.5, -9.5, 2.3, 0)],
    slurry=[(3.0, 3.0, 2.5, 1.5), (-3.5, 6.0, 1.8, 1.2)],
    clouds=[],
)


def bake(out):
    build.bake_plan(out, PLAN)
