"""Orvek_Scene_Jungle12, the old temple: a shrine of the forgotten jungle folk under a great tree, roots heaving the flagstones, a wallow of red mud by the east gate."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -4.0, 14.0, 12.0, 11, turn=8, seed=12)
PLAN = Plan(
    number="12",
    biome="jungle",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("shrine", -5.0, -10.0, 2.4, 15),
    obstacles=[("hut", 7.0, -3.0, 1.6, 200)],
    slurry=[(2.0, 4.0, 2.0, 1.3)],
    clouds=[],
)


def bake(out):
    build.bake_plan(out, PLAN)
