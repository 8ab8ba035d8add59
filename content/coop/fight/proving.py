"""A small co-op dungeon to fight in, "Orvek_Scene_Net_Proving", on the first jungle's ground: the
members arrive side by side at its south end and the room's wave node fills the clearing. Its
spawner reads the co-op wave document; the dungeon's controller makes the avatars."""

from kit.scene import LIGHT_DIRECTIONAL, component, obj, ref, scene
from world.jungle01 import jungle01, plan

from . import templates

USES = ["world/jungle01"]
NAME = "Orvek_Scene_Net_Proving"
ARRIVALS = [(-1.6, 0.0, 9.5), (0.0, 0.0, 10.0), (1.6, 0.0, 9.5)]  # by rank of user id


def document():
    walls = [jungle01.box_wall(f"Wall_{i + 1:02d}", *w) for i, w in enumerate(plan.walls())]
    tx, tz = plan.TOTEM
    walls.append(
        jungle01.box_wall("Wall_Totem", tx, tz, 2 * plan.TOTEM_RADIUS, 0, depth=2 * plan.TOTEM_RADIUS, height=7)
    )
    # The gate leads nowhere in co-op: a wall closes it.
    walls.append(jungle01.box_wall("Wall_Gate", 0, plan.GATE_Z - 0.5, 6.0, 0))
    arrivals = [
        obj(f"PlayerSpawn{i + 1}", id=f"spawn{i}", position=p, rotation=(0, 180, 0)) for i, p in enumerate(ARRIVALS)
    ]
    objects = [
        obj(
            "Sun",
            component("Light", type=LIGHT_DIRECTIONAL, color=[1.0, 0.9, 0.72, 1], intensity=1.15),
            position=(0, 10, 0),
            rotation=(50, 150, 0),
        ),
        obj("Jungle01_Scenery", template=jungle01.SCENERY),
        obj("Ground", component("MeshCollider", mesh=jungle01.COLLIDER), layer="Ground"),
        obj("Walls", children=walls),
        obj("Arrivals", children=arrivals),
        # The game's clock normally comes from the entry scene; a game started here by a script has none yet.
        obj("Timer", component("Orvek_TimerInstance")),
        obj(
            "NetworkUnderground",
            component(
                "Orvek_NetworkUnderground",
                playerTemplate=templates.AVATAR,
                playerLocations=[ref(f"spawn{i}") for i in range(len(ARRIVALS))],
            ),
        ),
        templates.spawner(),
    ]
    return scene(
        NAME, objects, ambient=(0.42, 0.5, 0.46), fog=jungle01.FOG, fog_start=20, fog_end=46, clear=(*jungle01.FOG, 1)
    )


def bake(out):
    out.json(f"scenes/{NAME}.json", document())
