"""Orvek_Scene_Jungle03, the rotten heart: a sink of violet mud ringed by giant toadstools round a bubbling pool, green fumes over the bones and a purple haze that eats at armour. A boss ground."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -3.0, 13.0, 13.0, 11, wobble=0.06, seed=3)
PLAN = Plan(
    number="03",
    biome="poison",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("fungus_ring", -7.0, -10.0, 3.6, 0),
    obstacles=[],
    slurry=[],
    clouds=[("green", 7.0, -8.0, 1.8), ("purple", -7.5, 4.0, 1.5), ("green", 2.0, 5.5, 1.2)],
)


def bake(out):
    build.bake_plan(out, PLAN)
