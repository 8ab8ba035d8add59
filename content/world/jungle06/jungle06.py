"""Orvek_Scene_Jungle06, the long crossing: a strip of firm ground through the reeds, old boardwalk laid over the worst of the mud, a fisher's hut on stilts by the north gate."""

from world.outdoor import build
from world.outdoor.dungeon import Plan, facing, ring

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

OUTLINE = ring(0.0, -4.0, 9.5, 16.5, 12, seed=6)
PLAN = Plan(
    number="06",
    biome="swamp",
    outline=OUTLINE,
    gates={"port1": facing(OUTLINE, (1, 0)), "port2": facing(OUTLINE, (0, -1))},
    landmark=("stilt_hut", -4.0, -13.5, 2.0, 10),
    obstacles=[("boardwalk", 1.0, 0.5, 0.0, 0)],
    slurry=[(3.0, -6.0, 2.4, 1.5), (-3.0, 6.0, 2.0, 1.2), (2.5, 8.5, 1.6, 1.2)],
    clouds=[],
)


def bake(out):
    build.bake_plan(out, PLAN)
