"""Orvek_Scene_Jungle08, the fungus wood: toadstools taller than a giant crowd a dim glade, and a purple haze hangs in the hollows."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -4.0, 12.0, 14.0, 10, turn=5, wobble=0.1, seed=8)
PLAN = Plan(
    number="08",
    biome="poison",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("fungus", 6.0, -9.0, 1.6, 0),
    obstacles=[("fungus", -6.0, -13.0, 1.4, 0)],
    slurry=[],
    clouds=[("purple", -5.0, -2.0, 1.8), ("purple", 4.0, 3.5, 1.4)],
)


def bake(out):
    build.bake_plan(out, PLAN)
