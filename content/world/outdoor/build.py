"""Bakes an outdoor plan into its scene: the scenery model, the walkable collider, and the scene
document with walls, exits, arrivals, homes, mud, clouds, sun, the hero, the spawner with its
tables and the camera rig that follows him, wired as in the first jungle."""

import numpy as np

from effects.hero.looks import flow
from kit import shade
from kit.gltf import Model
from kit.mesh import merge
from kit.scene import LIGHT_DIRECTIONAL, component, footing, hero_hud, obj, ref, scene, write_scene_sets
from kit.creature import spawner
from world.jungle01 import hero_prefab

from . import dressing, ground
from .biomes import BIOMES
from .dungeon import GATE_DEPTH, WALL_DEPTH, yaw_of, yaw_of_edge

RIG = "Prefabs/Camera/CameraRig_pfb"
SILL = "Sill_"  # a gate's sill, named for its exit: the hero and his autopilot walk on over it


def waves(plan):
    """The wave file the map's spawner reads: who waits here, quest by quest (content/quests)."""
    return f"Tables/Waves/{plan.stem}"


CLOUD_TAGS = {"green": "tagGreenCloud", "purple": "tagPurpleCloud", "red": "tagRedCloud"}
CLOUD_COLOURS = {"green": (0.55, 0.95, 0.25), "purple": (0.7, 0.4, 1.0), "red": (1.0, 0.35, 0.2)}


def file_space(mesh):
    return mesh.mirrored(2)


def folder(plan):
    return f"FBX/World/{plan.stem}"


def bake_plan(out, plan):
    plan.check()
    d = dressing.dress(plan)
    drawn = ground.drawn(plan)
    corners = drawn.tris.reshape(-1, 3)
    centres = [(x, 0, z) for x, z, _ in d.shadows]
    shadow = shade.ground_shadow(corners, centres, [r for _, _, r in d.shadows], 0.45)
    drawn.colors = drawn.colors * shadow.reshape(-1, 3, 1)
    material = f"{folder(plan)}/{plan.stem}_M"
    scenery = Model(f"{plan.stem}_Scenery")
    water = ground.water(plan)
    if water is not None:
        drawn = ground.above_water(drawn)
    scenery.add("Ground", file_space(drawn), skinned=False, material=material, static=True)
    if water is not None:
        scenery.add("Water", file_space(water), skinned=False, material=material, static=True)
    scenery.add_scenery("Dressing", d.parts, material)
    out.glb(f"{folder(plan)}/{plan.stem}_Scenery.glb", scenery)
    out.material(material + ".json", shader="Lit")
    walk = ground.walkable(plan)
    collider = f"{folder(plan)}/{plan.stem}_Ground_Collider"
    out.glb(
        collider + ".glb",
        Model(f"{plan.stem}_Ground_Collider").add("Walkable", file_space(walk), skinned=False, material=material),
    )
    write_scene_sets(out, plan.name, lambda classic: document(plan, classic))
    out.note(
        f"{plan.stem}: ground {len(drawn)}, dressing {sum(len(p) for p in d.parts)}, walkable {len(walk)} triangles"
    )


def box_wall(name, x, z, length, yaw, depth=WALL_DEPTH, height=5.0, footed=False):
    """A wall from a metre below the feet to well above the head; `footed` for one that stands on the walkable
    ground (a landmark, an obstacle), which would otherwise let the hero walk through."""
    collider = component("BoxCollider", center=[0.0, height / 2 - 1.0, 0.0], size=[length, height, depth])
    children = [footing(length, depth)] if footed else []
    return obj(name, collider, layer="Wall", position=(x, 0, z), rotation=(0, yaw, 0), children=children)


def port(plan, name):
    _, along, width, normal = plan.gate(name)
    centre = plan.exit_mid(name) + normal * (GATE_DEPTH / 2 - 0.1)
    return obj(
        name,
        component("BoxCollider", center=[0.0, 1.5, 0.0], size=[width, 5.0, GATE_DEPTH]),
        id=name,
        layer="Port",
        position=(float(centre[0]), 0, float(centre[1])),
        rotation=(0, yaw_of_edge(along), 0),
    )


def arrival(plan, name):
    (x, z), forward = plan.arrival(name)
    return obj(f"Arrival_{name}", position=(x, plan.y_at(x, z), z), rotation=(0, yaw_of(forward), 0))


def hazards(plan):
    out = []
    for i, (x, z, rx, rz) in enumerate(plan.slurry, 1):
        y = plan.y_at(x, z)  # its top a little above the floor: the hero's ray meets it before the ground
        out.append(
            obj(
                f"Slurry_{i:02d}",
                component("BoxCollider", center=[0.0, -0.04, 0.0], size=[2 * rx, 0.2, 2 * rz]),
                layer="Slurry",
                position=(x, y, z),
            )
        )
    for i, (kind, x, z, r) in enumerate(plan.clouds, 1):
        y = plan.y_at(x, z)
        if kind == "red":  # a red cloud lies under the floor on the mud's layer: it slows whoever stands in it
            box = component("BoxCollider", center=[0.0, -0.5, 0.0], size=[2 * r, 0.9, 2 * r])
            layer = "Slurry"
        else:
            box = component("BoxCollider", center=[0.0, -0.3, 0.0], size=[2 * r, 1.0, 2 * r])
            layer = "PoisonousCloud"
        rgb = CLOUD_COLOURS[kind]
        # Glows about as wide as the cloud's own radius, faint enough that the many over its middle keep the
        # cloud's colour rather than adding up to white, with the ground and bones still seen through them. Their
        # count stays: every glow draws on the game's one generator of chance.
        haze = flow(
            "Haze",
            [(*rgb, 0.0), (*rgb, 0.5), (*rgb, 0.38), (*rgb, 0.0)],
            int(10 + 4 * r * r),
            (2.0, 3.2),
            (1.0, 1.7),
            speed=(0.15, 0.05, 0.15),
            up=0.12,
            spread=(r * 0.7, 0.2, r * 0.7),
            texture="Glow",
        )
        haze["position"] = [0.0, 0.5, 0.0]
        out.append(obj(f"Cloud_{i:02d}", box, layer=layer, tag=CLOUD_TAGS[kind], position=(x, y, z), children=[haze]))
    return out


def document(plan, classic=False):
    """The scene; in the classic set the hero carries the first-generation HUD instead of making his own."""
    b = BIOMES[plan.biome]
    walls = [box_wall(f"Wall_{i + 1:02d}", *w) for i, w in enumerate(plan.walls())]
    walls += [box_wall(f"{SILL}{port}", *w) for port, *w in plan.sills()]
    for i, (_, x, z, r, _) in enumerate([plan.landmark] + plan.obstacles):
        if r <= 0:
            continue  # flat dressing, walked over
        name = "Wall_Landmark" if i == 0 else f"Wall_Obstacle_{i:02d}"
        walls.append(box_wall(name, x, z, 2 * r, 0, depth=2 * r, height=7, footed=True))
    sun = obj(
        "Sun",
        component("Light", type=LIGHT_DIRECTIONAL, color=[*b.sun, 1], intensity=1.15),
        position=(0, 10, 0),
        rotation=(50, 150, 0),
    )
    (sx, sz), forward = plan.arrival(plan.spawn_port)
    spawn, facing = (sx, plan.y_at(sx, sz), sz), (0, yaw_of(forward), 0)
    objects = [
        sun,
        obj(f"{plan.stem}_Scenery", template=f"{folder(plan)}/{plan.stem}_Scenery"),
        obj("Ground", component("MeshCollider", mesh=f"{folder(plan)}/{plan.stem}_Ground_Collider"), layer="Ground"),
        obj("Walls", children=walls),
        *[port(plan, name) for name in sorted(plan.gates)],
        obj("Arrivals", children=[arrival(plan, name) for name in sorted(plan.gates)]),
        obj("PlayerSpawn", position=spawn, rotation=facing),
        obj(
            "Player",
            component("Orvek_PlayerCom_Warrior", cameraParentObj=ref("rig")),
            *hero_hud(classic),
            id="hero",
            template=hero_prefab.PREFAB,
            position=spawn,
            rotation=facing,
        ),
        spawner(
            "Orvek_EnemyWaveController",
            waves(plan),
            children=[obj(f"Home{i + 1:02d}", position=(x, plan.y_at(x, z), z)) for i, (x, z) in enumerate(plan.homes)],
            portObjs=[ref(name) for name in sorted(plan.gates)],
            playerObj=ref("hero"),
        ),
        obj("Hazards", children=hazards(plan)),
        obj("CameraRig", component("Orvek_S_Camera", followToTrs=ref("hero")), id="rig", template=RIG, position=spawn),
    ]
    fog = b.fog
    return scene(plan.name, objects, ambient=b.ambient, fog=fog, fog_start=20, fog_end=46, clear=(*fog, 1))
