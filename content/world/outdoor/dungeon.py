"""An outdoor dungeon from its plan: the dressed ground with its edges, gates and landmark as one
scenery model; the walkable ground's own collider; walls on every edge, a gate's edge a sill that
holds the monsters and not the hero; the exits, each with the spot where the hero arrives through
it; the monsters' homes; the mud and the clouds that slow, poison and drain him; the sun and the
camera rig. The scene has the first jungle's shape, so whatever wires a dungeon (the hero, the
spawner) wires these the same way.

Plans are in game space, metres: the play camera looks toward -z, so screen right is -x and the
south (+z) edge is the one nearest the camera, kept low. Meshes are composed in game space and
mirrored once on the way out, as the model loader mirrors z."""

from dataclasses import dataclass, field

import numpy as np

from kit import mathx

from .biomes import BIOMES

WALL_DEPTH = 1.2
WALL_OUT = 0.2  # the wall's middle lies this far outside the edge
GATE_DEPTH = 1.2
ARRIVAL = 3.2  # how far inside a gate the hero arrives through it
# How far out beyond its edge a gate on the east or west side stands, with its exit: the hero who arrives
# beside it sees it off to the side, where at the edge its near post rose through the corner of the picture.
SIDE_SETBACK = 2.5
HOME_CLEARANCE = 4.0  # monsters gather at least this far from any wall


@dataclass
class Plan:
    number: str  # "04" for Orvek_Scene_Jungle04
    biome: str
    outline: list  # the walkable ground's edge, (x, z) corners in order
    gates: dict  # exit name -> index of the outline edge it stands in (from corner i to i + 1)
    landmark: tuple  # (maker, x, z, radius of its wall, yaw)
    homes: list = field(default_factory=list)  # (x, z) where monsters gather; found when not given
    path: list = field(default_factory=list)  # the worn path's corners, (x, z); through the middle when not given
    home_count: int = 5
    obstacles: list = field(default_factory=list)  # (maker, x, z, radius, yaw), each walled
    slurry: list = field(default_factory=list)  # (x, z, half width, half depth): mud that slows
    clouds: list = field(default_factory=list)  # (green | purple | red, x, z, radius)
    spawn_port: str = "port1"  # the hero's default arrival is beside this exit

    def __post_init__(self):
        if not self.path:
            ends = []
            for port in sorted(self.gates):
                mid, _, _, normal = self.gate(port)
                (ax, az), _ = self.arrival(port)
                ends.append([tuple(mid + normal * 2.0), (ax, az)])
            middle = tuple(np.mean([e[1] for e in ends], axis=0) * 0.4 + self.centre() * 0.6)
            self.path = ends[0] + [middle] + (ends[1][::-1] if len(ends) > 1 else [])
        if not self.homes:
            self.homes = self.find_homes(self.home_count)

    def find_homes(self, count):
        """Spots well spread over the open ground, clear of walls and of the arrivals; the first is
        the one farthest from where the hero comes in, for a boss to keep out of his reach."""
        x0, x1, z0, z1 = self.extent()
        xs, zs = np.meshgrid(np.arange(x0, x1, 0.5), np.arange(z0, z1, 0.5), indexing="ij")
        x, z = xs.ravel(), zs.ravel()
        ok = inside(x, z, self.outline) & (edge_distance(x, z, self.outline) > HOME_CLEARANCE + 1.0)
        for _, ox, oz, r, _ in [self.landmark] + self.obstacles:  # a square wall reaches its corners
            ok &= np.hypot(x - ox, z - oz) > HOME_CLEARANCE + r * 1.42 + 0.5
        for port in self.gates:
            (ax, az), _ = self.arrival(port)
            ok &= np.hypot(x - ax, z - az) > 6.0  # not on top of the hero as he comes in
        cand = np.stack([x[ok], z[ok]], axis=1)
        assert len(cand), f"{self.name}: no room for monsters"
        (sx, sz), _ = self.arrival(self.spawn_port)
        picked = [cand[np.argmax(np.hypot(cand[:, 0] - sx, cand[:, 1] - sz))]]
        while len(picked) < count:
            d = np.min([np.hypot(cand[:, 0] - p[0], cand[:, 1] - p[1]) for p in picked], axis=0)
            picked.append(cand[np.argmax(d)])
        return [(round(float(px), 2), round(float(pz), 2)) for px, pz in picked]

    @property
    def name(self):
        return f"Orvek_Scene_Jungle{self.number}"

    @property
    def stem(self):
        return f"Jungle{self.number}"

    # Geometry -------------------------------------------------------------------------------------

    def edge(self, i):
        n = len(self.outline)
        a, b = np.array(self.outline[i], float), np.array(self.outline[(i + 1) % n], float)
        d = b - a
        length = float(np.linalg.norm(d))
        normal = np.array((d[1], -d[0])) / length
        if inside(*((a + b) / 2 + normal * 0.3), self.outline):
            normal = -normal
        return a, b, d, length, normal  # normal points out of the ground

    def gate(self, port):
        a, b, d, length, normal = self.edge(self.gates[port])
        mid = (a + b) / 2
        return mid, d / length, length, normal

    def setback(self, port):
        """How far beyond its edge the gate and its exit stand: the side gates' SIDE_SETBACK, else none."""
        _, _, _, normal = self.gate(port)
        return SIDE_SETBACK if abs(normal[0]) > abs(normal[1]) else 0.0

    def exit_mid(self, port):
        """The middle of the gate's arch and exit, out on the ground beyond its edge."""
        mid, _, _, normal = self.gate(port)
        return mid + normal * self.setback(port)

    def arrival(self, port):
        """Where the hero stands after coming in through an exit, and the way he faces: inward."""
        mid, _, _, normal = self.gate(port)
        p = mid - normal * ARRIVAL
        return (float(p[0]), float(p[1])), (float(-normal[0]), float(-normal[1]))

    def walls(self):
        """Each edge but the gates' as (centre x, centre z, length, yaw in degrees), astride the edge."""
        return mathx.wall_boxes(self.outline, WALL_OUT, skip=set(self.gates.values()))

    def sills(self):
        """Each gate's own edge as (exit name, centre x, centre z, length, yaw in degrees), walled as the others are:
        the ground runs on under the way out, so the hero walks on over it (a wall stops him only where the ground
        ends), while a monster's walk, a knock-back and a charge stop at it. A monster that chased him there would
        otherwise stand out in the way out, where he reaches it only by stepping into the gate."""
        out = []
        for port in sorted(self.gates):
            a, b, d, length, normal = self.edge(self.gates[port])
            centre = (a + b) / 2 + normal * WALL_OUT
            out.append((port, float(centre[0]), float(centre[1]), length + 0.9, yaw_of_edge(d)))
        return out

    def in_gate_corridor(self, x, z, beyond=0.6, within=0.1):
        """Points under a gate's exit: along the gate and from a little inside its edge to a little beyond its
        arch."""
        hit = np.zeros(np.broadcast(x, z).shape, dtype=bool)
        for port in self.gates:
            mid, along, width, normal = self.gate(port)
            u = (x - mid[0]) * along[0] + (z - mid[1]) * along[1]
            v = (x - mid[0]) * normal[0] + (z - mid[1]) * normal[1]
            hit |= (np.abs(u) < width / 2) & (v > -within) & (v < beyond + self.setback(port))
        return hit

    def beyond_gate(self, x, z, reach=14.0, half=1.0):
        """Points on the way out beyond a gate, for the path that runs on and the level ground under it."""
        best = np.full(np.broadcast(x, z).shape, np.inf)
        for port in self.gates:
            mid, along, width, normal = self.gate(port)
            u = (x - mid[0]) * along[0] + (z - mid[1]) * along[1]
            v = (x - mid[0]) * normal[0] + (z - mid[1]) * normal[1]
            lane = np.where((v > -0.5) & (v < reach), np.maximum(np.abs(u) - width * half / 2, 0), np.inf)
            best = np.minimum(best, lane)
        return best

    def path_distance(self, x, z):
        pts = [np.array(p, float) for p in self.path]
        best = np.full(np.broadcast(x, z).shape, np.inf)
        for a, b in zip(pts, pts[1:]):
            d = b - a
            u = np.clip(((x - a[0]) * d[0] + (z - a[1]) * d[1]) / (d @ d), 0, 1)
            best = np.minimum(best, np.hypot(x - (a[0] + u * d[0]), z - (a[1] + u * d[1])))
        return np.minimum(best, self.beyond_gate(x, z, half=0.0))

    def height(self, x, z):
        """Nearly flat inside (loot is picked up within half a metre of height); beyond the edge the
        ground rises into banks and cliffs, or sinks under water, but stays level under the gates."""
        x, z = np.asarray(x, float), np.asarray(z, float)
        biome = BIOMES[self.biome]
        ripple = 0.05 * np.sin(x * 0.55 + 0.4) * np.cos(z * 0.45) + 0.025 * np.sin(x * 1.6 + z * 1.2)
        out = ~inside(x, z, self.outline)
        d = edge_distance(x, z, self.outline)
        lane = np.clip(self.beyond_gate(x, z) / 2.5, 0, 1)  # 0 on the way out, 1 away from it
        south = np.clip((z - self.south_z() + 1.0) / 2.0, 0, 1)  # the camera's side stays low
        if biome.edge == "cliff":
            north = np.clip((-z + self.centre()[1] + 2.0) / 8.0, 0, 1)
            rise = (0.3 + 1.8 * north) * np.clip(d / 2.0, 0, 1) ** 1.5 * (1 + 0.9 * north * np.clip(d - 2, 0, 6))
            rise = rise * (1 - south) + 0.15 * np.clip(d / 2, 0, 1) * south
        else:
            rise = -0.7 * np.clip(d / 1.6, 0, 1) ** 1.2
        return ripple * (1 - 0.6 * (self.path_distance(x, z) < 1.2)) + np.where(out, rise * lane, 0)

    def centre(self):
        o = np.array(self.outline, float)
        return (o.min(0) + o.max(0)) / 2

    def south_z(self):
        return float(np.array(self.outline, float)[:, 1].max())

    def extent(self):
        o = np.array(self.outline, float)
        return (o[:, 0].min() - 22, o[:, 0].max() + 22, o[:, 1].min() - 26, o[:, 1].max() + 14)

    def inside_of(self, x, z):
        return bool(inside(x, z, self.outline))

    def edge_distance_of(self, x, z):
        return float(edge_distance(x, z, self.outline))

    def y_at(self, x, z):
        return float(self.height(x, z))

    def check(self):
        """The rules a plan must keep; the bake fails on a broken one."""
        for port in self.gates:
            (x, z), _ = self.arrival(port)
            assert inside(x, z, self.outline), f"{self.name}: the arrival at {port} is off the ground"
            for _, ox, oz, r, _ in [self.landmark] + self.obstacles:
                assert (
                    r <= 0 or max(abs(x - ox), abs(z - oz)) > r + 0.6
                ), f"{self.name}: the arrival at {port} is walled in"
        for x, z in self.homes:
            assert inside(x, z, self.outline), f"{self.name}: home {(x, z)} is off the ground"
            gap = edge_distance(x, z, self.outline) - WALL_OUT - WALL_DEPTH / 2
            assert gap > HOME_CLEARANCE, f"{self.name}: home {(x, z)} is {gap:.1f} from a wall"
            for _, ox, oz, r, _ in [self.landmark] + self.obstacles:
                if r > 0:
                    assert (
                        np.hypot(x - ox, z - oz) - r * 1.42 > HOME_CLEARANCE
                    ), f"{self.name}: home {(x, z)} is by a wall"


def yaw_of_edge(d):
    return float(np.degrees(np.arctan2(-d[1], d[0])))


def yaw_of(forward):
    return float(np.degrees(np.arctan2(forward[0], forward[1]))) % 360


def inside(x, z, outline):
    """Whether points lie inside the outline; works on arrays."""
    return mathx.inside_outline(x, z, outline)


def edge_distance(x, z, outline):
    """Distance from points to the outline's nearest edge."""
    return mathx.outline_distance(x, z, outline)


def ring(cx, cz, rx, rz, corners, turn=0.0, wobble=0.0, seed=1):
    """An outline round a centre, corners going clockwise seen from above, a little uneven."""
    rng = np.random.default_rng(seed)
    out = []
    for k in range(corners):
        a = np.radians(turn) + 2 * np.pi * k / corners
        f = 1 + rng.uniform(-wobble, wobble)
        out.append((round(cx + rx * f * np.cos(a), 2), round(cz + rz * f * np.sin(a), 2)))
    return out


def facing(outline, direction):
    """The edge whose outward side looks most nearly the given way, (x, z): where a gate goes."""
    n = len(outline)
    best, index = -2.0, 0
    for i in range(n):
        a, b = np.array(outline[i], float), np.array(outline[(i + 1) % n], float)
        d = b - a
        normal = np.array((d[1], -d[0])) / np.linalg.norm(d)
        if inside(*((a + b) / 2 + normal * 0.3), outline):
            normal = -normal
        score = normal @ (np.array(direction, float) / np.linalg.norm(direction))
        if score > best:
            best, index = score, i
    return index
