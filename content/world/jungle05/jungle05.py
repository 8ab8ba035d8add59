"""Orvek_Scene_Jungle05, the goblin camp: a broad glade trodden bare round three thatched huts and their fire, a mud wallow where the boars lie, a west gate and a north one."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -2.0, 15.0, 11.0, 10, turn=18, wobble=0.08, seed=5)
PLAN = Plan(
    number="05",
    biome="jungle",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (-1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("hut_ring", 7.0, -6.0, 3.9, 20),
    obstacles=[],
    slurry=[(-8.0, 4.0, 2.2, 1.4)],
    clouds=[],
)


def bake(out):
    build.bake_plan(out, PLAN)
