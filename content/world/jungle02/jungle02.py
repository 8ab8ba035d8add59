"""Orvek_Scene_Jungle02, the giant's throne: a round arena of slate where the giant king holds court under his own stone head, braziers burning at his feet, red ash drifting where the ground is broken. A boss ground."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -4.0, 14.0, 12.0, 12, turn=15)
PLAN = Plan(
    number="02",
    biome="heights",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (1, 0)), "port2": facing(OUTLINE, (-1, 0))},
    landmark=("throne", 0.0, -13.0, 2.8, 0),
    obstacles=[("broken_column", -8.5, 2.5, 0.7, 0), ("broken_column", 8.5, 2.5, 0.7, 40)],
    slurry=[],
    clouds=[("red", 7.5, -8.5, 1.6), ("red", -8.0, -9.0, 1.4)],
)


def bake(out):
    build.bake_plan(out, PLAN)
