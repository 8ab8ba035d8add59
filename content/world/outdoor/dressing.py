"""What stands and lies on an outdoor map: rows of trees, cliffs or fungi along every walled edge
(only low plants on the edge nearest the camera), the far country thick enough to hide the end of
the world, the way on beyond each gate, the floor's tufts and stones off the path, the landmark
and the obstacles."""

import numpy as np

from kit import dressing as kit_dressing
from kit import shade
from kit.mesh import blob, box, merge, seen_from_above
from world.jungle import plants

from . import props
from .biomes import BIOMES

SMALL = dict(ground=0.0, height=0.5, ground_dark=0.6, occlusion=0.3, radius=0.1)
TALL = dict(ground=0.0, height=4.0, ground_dark=0.5, occlusion=0.4, radius=0.3)


def falls():
    """A mossy crag with a waterfall down its face into a foaming pool; the water is not shaded."""
    rock = props.crag(11, 4.0, 4.4, "#8c8272", "#5f8f36")
    fall = props.waterfall(3.8, 2.2)
    fall = fall.move(0, 0, 2.2)
    return rock, merge(fall, props.pool(6, 1.6, "#5fb0d0").move(0, 0, 3.4))


def hut_ring():
    """Three goblin huts round a fire pit: the camp."""
    huts = [
        props.hut(3 + i)
        .turn(y=180 + 120 * i)
        .move(2.6 * np.sin(np.radians(120 * i)), 0, 2.6 * np.cos(np.radians(120 * i)))
        for i in range(3)
    ]
    fire = props.brazier(0.4).move(0, 0, 0)
    return merge(*huts, fire)


def column_ring():
    """Broken columns round a great brazier: where the giants kept their fire."""
    cols = [
        props.column(20 + i, 3.4, broken=i % 2 == 0).move(2.4 * np.sin(a), 0, 2.4 * np.cos(a))
        for i, a in enumerate(np.linspace(0, 2 * np.pi, 6, endpoint=False))
    ]
    return merge(*cols, props.brazier(1.6).scaled(1.4))


def fungus_ring():
    """Giant toadstools round a bubbling pool."""
    caps = ("#9a4ac8", "#c84a9a", "#6a4ac8")
    shrooms = [
        props.fungus(30 + i, 2.2 + 0.6 * (i % 2), caps[i % 3]).move(2.3 * np.sin(a), 0, 2.3 * np.cos(a))
        for i, a in enumerate(np.linspace(0.3, 2 * np.pi + 0.3, 5, endpoint=False))
    ]
    return merge(*shrooms, props.pool(9, 1.3))


def throne():
    """A giant king's stone head behind two braziers, on a dais of slate."""
    dais = box((5.0, 0.3, 3.0), 0.06, "#5a5a64").paint("#5a5a64", 0.06, 3).move(0, 0.15, 0)
    return merge(
        dais,
        props.carved_head(2.6).move(0, 0.3, -0.3),
        props.brazier(1.3).move(-2.0, 0.3, 1.0),
        props.brazier(1.3).move(2.0, 0.3, 1.0),
    )


def boardwalk():
    """Old planks over a channel of black peat water, reeds along its banks."""
    reeds = [
        props.reeds(60 + i).move(s * rng_x, 0, z)
        for i, (s, rng_x, z) in enumerate(((-1, 1.7, -3.2), (1, 1.8, -1.4), (-1, 1.9, 1.0), (1, 1.7, 2.9)))
    ]
    channel = props.mud(17, 1.0, "#3a4636").scaled(1.45, 1, 4.5)
    return merge(props.boardwalk(8.0), *reeds), channel


LANDMARKS = {
    "falls": falls,
    "hut_ring": hut_ring,
    "column_ring": column_ring,
    "fungus_ring": fungus_ring,
    "throne": throne,
    "ribcage": lambda: props.ribcage(1.6),
    "carved_head": lambda: props.carved_head(),
    "brazier": lambda: props.brazier(),
    "column": lambda: props.column(7, 3.4, broken=False),
    "broken_column": lambda: props.column(8, 3.4, broken=True),
    "fungus": lambda: props.fungus(5, 3.0),
    "pool": lambda: props.pool(4, 1.6),
    "shrine": lambda: props.shrine(1.3),
    "stilt_hut": lambda: props.stilt_hut(),
    "hut": lambda: props.hut(3),
    "dead_tree": lambda: props.dead_tree(9, 5.5),
    "drowned_tree": lambda: (
        props.drowned_tree(),
        merge(
            blob(1.45, detail=1, lumpiness=0.0, seed=7, squash=(1.1, 0.01, 1.0)).paint("#3f6a66", 0.05, 7),
            *[
                props.lily(50 + i).scaled(0.7).move(np.sin(i * 2.1) * 0.95, 0.02, np.cos(i * 2.1) * 0.9)
                for i in range(3)
            ]
        ),
    ),
    "great_tree": lambda: plants.tree(seed=21, height=7.0).scaled(1.5),
    "crag": lambda: props.crag(13, 2.6, 3.6, "#6a6a74", "#7a6a4a"),
    "boardwalk": boardwalk,
    "pond": lambda: merge(
        props.pool(12, 2.0, "#4a7a68"),
        *[props.lily(40 + i).move(np.sin(i) * 1.2, 0.06, np.cos(i * 1.3) * 1.0) for i in range(5)]
    ),
}


class Dresser(kit_dressing.Dresser):
    """A map's dresser, seeded by its number, which picks its biome's makers by their weights."""

    def __init__(self, plan, seed=11):
        super().__init__(plan.y_at, seed + int(plan.number))
        self.plan = plan

    def pick(self, makers):
        weights = np.array([w for _, w in makers], float)
        return makers[int(self.rng.choice(len(makers), p=weights / weights.sum()))][0]


def clear_of_gates(plan, x, z):
    return plan.beyond_gate(x, z, half=1.4) > 1.2 and not plan.in_gate_corridor(x, z, beyond=3, within=2.5)


def edges(d):
    plan, b, rng = d.plan, BIOMES[d.plan.biome], d.rng
    gated = set(plan.gates.values())
    for i in range(len(plan.outline)):
        if i in gated:
            continue
        a, _, e, length, normal = plan.edge(i)
        along = e / length
        near_camera = normal[1] > 0.6
        for s in np.arange(0.0, length, 2.0):
            p = a + along * s
            if near_camera:
                for _ in range(2):
                    q = p + normal * rng.uniform(0.6, 1.4) + along * rng.uniform(-0.8, 0.8)
                    if clear_of_gates(plan, *q):
                        d.put(
                            d.variant(d.pick(b.low), int(rng.integers(4)), **SMALL), q[0], q[1], rng.uniform(0.6, 0.9)
                        )
                continue
            for row, (near, far) in enumerate(((1.7, 2.6), (4.0, 6.0), (7.5, 10.0))):
                if rng.uniform() < 0.85:
                    q = p + normal * rng.uniform(near, far) + along * rng.uniform(-0.7, 0.7)
                    if not clear_of_gates(plan, *q):
                        continue
                    d.put(
                        d.variant(d.pick(b.tall), int(rng.integers(5)), far=row > 0, **TALL),
                        q[0],
                        q[1],
                        rng.uniform(0.9, 1.3) + 0.1 * row,
                    )
                    d.shadows.append((q[0], q[1], 2.0))
            q = p + normal * rng.uniform(0.3, 0.9)  # the wall's foot: low growth where the ground ends
            if clear_of_gates(plan, *q):
                d.put(d.variant(d.pick(b.low), int(rng.integers(4)), **SMALL), q[0], q[1], rng.uniform(1.0, 1.5))
    x0, x1, z0, z1 = plan.extent()
    south = plan.south_z()
    if b.edge == "water":  # lily pads on the water beyond the edge
        for _ in range(int(len(plan.outline) * 10)):
            i = int(rng.integers(len(plan.outline)))
            a, _, e, length, normal = plan.edge(i)
            q = a + e * rng.uniform() + normal * rng.uniform(1.2, 7.0)
            if clear_of_gates(plan, *q) and normal[1] < 0.9:
                d.parts.append(props.lily(int(rng.integers(1000))).turn(y=rng.uniform(0, 360)).move(q[0], -0.21, q[1]))
    for _ in range(90):  # the far country
        x, z = rng.uniform(x0 + 2, x1 - 2), rng.uniform(z0 + 2, south - 2)
        if plan.inside_of(x, z) or plan.edge_distance_of(x, z) < 6 or not clear_of_gates(plan, x, z):
            continue
        d.put(d.variant(d.pick(b.tall), int(rng.integers(5)), far=True, **TALL), x, z, rng.uniform(1.1, 1.5))


def beyond_gates(d):
    """The path runs on past each gate between its own rows, so an exit reads as a way on."""
    plan, b, rng = d.plan, BIOMES[d.plan.biome], d.rng
    for port in plan.gates:
        mid, along, width, normal = plan.gate(port)
        for k in np.arange(3.0, 16.0, 2.5):
            for s in (-1, 1):
                q = mid + normal * k + along * s * (width / 2 + rng.uniform(1.2, 2.6))
                if normal[1] > 0.6 and k > 4:
                    continue  # nothing tall toward the camera
                far = k > 6  # behind the first pair the rows stand one behind another
                d.put(
                    d.variant(d.pick(b.tall), int(rng.integers(5)), far=far, **TALL), q[0], q[1], rng.uniform(0.8, 1.1)
                )
        gate = seen_from_above(shade.bake(props.gate(width, **GATE_LOOK[plan.biome]), **TALL))
        yaw = float(np.degrees(np.arctan2(-normal[0], -normal[1])))  # the gate's front faces the ground
        at = plan.exit_mid(port)
        d.put(gate, at[0], at[1], 1.0, yaw=yaw, sink=0.0)


GATE_LOOK = {
    "jungle": dict(),
    "swamp": dict(post="#4a3a28", lintel="#6a5a3a", banner="#5a7a3a"),
    "poison": dict(post="#3a2a3a", lintel="#5a4a5a", banner="#8a3ac8"),
    "heights": dict(post="#5a5a64", lintel="#7a7a84", banner="#a0522d", cap="#e8a040"),
}


def floor(d):
    plan, b, rng = d.plan, BIOMES[d.plan.biome], d.rng
    o = np.array(plan.outline, float)
    x0, z0 = o.min(0) - 1.5
    x1, z1 = o.max(0) + 1.5
    area = (x1 - x0) * (z1 - z0) / 860.0  # the first jungle's floor, for the counts
    blocked = [(x, z, max(r * 1.42, 1.0) + 0.6) for _, x, z, r, _ in [plan.landmark] + plan.obstacles]
    blocked += [(x, z, max(rx, rz)) for x, z, rx, rz in plan.slurry]
    for make, count, margin in b.floor:
        placed, tries, clump = 0, 0, None
        while placed < count * area and tries < count * 40:
            tries += 1
            if clump is not None and rng.uniform() < 0.5:
                x, z = clump + rng.normal(0, 0.4, size=2)
            else:
                x, z = rng.uniform(x0, x1), rng.uniform(z0, z1)
            clump = np.array((x, z))
            if not plan.inside_of(x, z) and plan.edge_distance_of(x, z) > 1.5:
                continue
            if plan.path_distance(x, z) < 1.1 + margin and rng.uniform() > 0.15:
                continue
            if any(np.hypot(x - bx, z - bz) < r + 0.4 for bx, bz, r in blocked):
                continue
            if plan.in_gate_corridor(x, z, beyond=3, within=1.5):
                continue
            d.put(d.variant(make, int(rng.integers(6)), **SMALL), x, z, rng.uniform(0.8, 1.25))
            placed += 1


def landmarks(d):
    plan = d.plan
    for maker, x, z, r, yaw in [plan.landmark] + plan.obstacles:
        made = LANDMARKS[maker]()
        solid, flat = made if isinstance(made, tuple) else (made, None)
        if len(solid):
            d.put(seen_from_above(shade.bake(solid, **TALL)), x, z, 1.0, yaw=yaw, sink=0.05)
        if flat is not None:
            d.put(flat, x, z, 1.0, yaw=yaw, sink=0.0)
        d.shadows.append((x, z, max(r, 1.0) * 1.6))
    for x, z, rx, rz in plan.slurry:
        mud = props.mud(abs(int(x * 10 + z)), 1.0, BIOME_MUD[plan.biome]).scaled(rx * 0.9, 1, rz * 0.9)
        d.parts.append(draped(plan, mud.move(x, 0, z), 0.035))
    for kind, x, z, r in plan.clouds:
        stain = props.mud(abs(int(x * 7 + z)), 1.0, STAIN[kind]).scaled(r * 0.8, 1, r * 0.8)
        d.parts.append(draped(plan, stain.move(x, 0, z), 0.03))


def draped(plan, flat, lift):
    """A flat patch laid over the ground's ripples, so that the ground nowhere shows through it."""
    out = flat.copy()
    out.tris[..., 1] += plan.height(out.tris[..., 0], out.tris[..., 2]) + lift
    return out


BIOME_MUD = {"jungle": "#6a5236", "swamp": "#4a3a24", "poison": "#3a2a30", "heights": "#5a4030"}
STAIN = {"green": "#4a6a2a", "purple": "#4a2a5a", "red": "#6a2a1a"}


def dress(plan):
    d = Dresser(plan)
    edges(d)
    beyond_gates(d)
    floor(d)
    landmarks(d)
    return d
