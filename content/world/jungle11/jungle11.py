"""Orvek_Scene_Jungle11, the pass: a long climb between crags toward a huge carved head that watches the way north, a tumble of rock in the middle."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -5.0, 8.5, 17.0, 12, seed=11)
PLAN = Plan(
    number="11",
    biome="heights",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("carved_head", 2.0, -17.0, 1.9, 0),
    obstacles=[("crag", -3.5, -4.0, 1.5, 0)],
    slurry=[],
    clouds=[("red", 2.5, 3.0, 1.5)],
)


def bake(out):
    build.bake_plan(out, PLAN)
