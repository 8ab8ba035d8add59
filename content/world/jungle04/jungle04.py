"""Orvek_Scene_Jungle04, the falls: the hero comes in from the east under the cliffs, crosses a
wide glade where a waterfall tumbles off a mossy crag, and leaves by the north gate toward the
deep jungle."""

from world.outdoor import build
from world.outdoor.dungeon import Plan

USES = ["world/outdoor", "world/jungle", "world/jungle01", "effects/hero"]

PLAN = Plan(
    number="04",
    biome="jungle",
    outline=[
        (-11.0, 11.0),
        (11.0, 11.0),
        (12.0, 4.0),
        (12.5, -2.4),
        (12.5, -7.6),
        (10.0, -12.0),
        (3.0, -14.0),
        (2.6, -16.0),
        (2.6, -21.2),
        (-2.6, -21.2),
        (-2.6, -16.0),
        (-6.0, -13.0),
        (-12.0, -9.0),
        (-13.0, -2.0),
        (-12.0, 5.0),
    ],
    gates={"port1": 3, "port2": 8},
    spawn_port="port1",
    landmark=("falls", -8.0, -4.0, 2.4, 70),
    path=[(14.0, -5.0), (6.0, -4.0), (1.0, -1.0), (-1.0, -8.0), (0.0, -14.0), (0.0, -24.0)],
    slurry=[(4.0, 7.0, 2.0, 1.3)],
)


def bake(out):
    build.bake_plan(out, PLAN)
