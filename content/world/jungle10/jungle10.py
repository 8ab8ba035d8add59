"""Orvek_Scene_Jungle10, the giants' hearth: a ring of broken columns round a great brazier on a windswept shelf, hot ash in the cracks."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -4.0, 13.0, 12.0, 9, turn=20, seed=10)
PLAN = Plan(
    number="10",
    biome="heights",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("column_ring", -5.0, -9.0, 3.0, 0),
    obstacles=[],
    slurry=[],
    clouds=[("red", 8.0, 0.0, 1.8), ("red", -8.0, -9.0, 1.6)],
)


def bake(out):
    build.bake_plan(out, PLAN)
