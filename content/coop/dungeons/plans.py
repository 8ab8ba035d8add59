"""The five co-op dungeons as outdoor plans: one closed ground each, since a co-op mission is one scene
(the ways out are not shared between the players) and ends only when its quest balls are in. Each has its
own landmark; the floor inside the walls is level, so that an aid kit set down anywhere lies flat. The
three heroes arrive side by side near the camera's edge, facing north.

Besides the four outdoor looks there is a fifth, the crypt of the skeleton king: indigo stone, bone and
cold blue flame."""

import numpy as np

from kit.mesh import box, merge
from world.jungle import plants
from world.outdoor import dressing, props
from world.outdoor.biomes import BIOMES, Biome
from world.outdoor.dungeon import HOME_CLEARANCE, Plan, edge_distance, inside, ring


class NetPlan(Plan):
    """An outdoor plan with no gate, named as a co-op dungeon, and level inside its edge."""

    @property
    def name(self):
        return f"Orvek_Scene_Net_Jungle{int(self.number) - 20:02d}"

    @property
    def stem(self):
        return f"Net_Jungle{int(self.number) - 20:02d}"

    def height(self, x, z):
        x, z = np.asarray(x, float), np.asarray(z, float)
        return np.where(inside(x, z, self.outline), 0.0, super().height(x, z))

    def arrival(self, port):
        """With no gate, the heroes come in at the first spawn, facing north."""
        if port in self.gates:
            return super().arrival(port)
        return self.spawns()[0], (0.0, -1.0)

    def find_homes(self, count):
        """Spots well spread over the open ground, clear of walls and of the heroes' arrival; the first is
        the farthest from it, where a boss keeps out of reach of the start."""
        x0, x1, z0, z1 = self.extent()
        xs, zs = np.meshgrid(np.arange(x0, x1, 0.5), np.arange(z0, z1, 0.5), indexing="ij")
        x, z = xs.ravel(), zs.ravel()
        ok = inside(x, z, self.outline) & (edge_distance(x, z, self.outline) > HOME_CLEARANCE + 1.0)
        for _, ox, oz, r, _ in [self.landmark] + self.obstacles:
            ok &= np.hypot(x - ox, z - oz) > HOME_CLEARANCE + r * 1.42 + 0.5
        for sx, sz in self.spawns():
            ok &= np.hypot(x - sx, z - sz) > 7.0
        cand = np.stack([x[ok], z[ok]], axis=1)
        sx, sz = self.spawns()[0]
        picked = [cand[np.argmax(np.hypot(cand[:, 0] - sx, cand[:, 1] - sz))]]
        while len(picked) < count:
            d = np.min([np.hypot(cand[:, 0] - p[0], cand[:, 1] - p[1]) for p in picked], axis=0)
            picked.append(cand[np.argmax(d)])
        return [(round(float(px), 2), round(float(pz), 2)) for px, pz in picked]

    def spawns(self):
        """Where the three heroes come in: abreast, a few steps inside the south edge, facing north."""
        cx, _ = self.centre()
        z = self.south_z() - 5.0
        return [(round(float(cx + dx), 2), round(z, 2)) for dx in (0.0, 2.0, -2.0)]


# The crypt --------------------------------------------------------------------------------------------------

CRYPT_STONE = "#4a4a6e"


def _crypt_column(seed):
    return props.column(seed, 3.4 + (seed % 2) * 0.6, broken=seed % 3 == 0, stone=CRYPT_STONE)


def _tomb(seed):
    """A lidded stone coffin, its lid a little askew."""
    rng = np.random.default_rng(seed)
    body = box((0.9, 0.6, 1.9), 0.05, "#3c3c5a").paint("#3c3c5a", 0.06, seed).move(0, 0.3, 0)
    lid = box((1.0, 0.14, 2.0), 0.04, "#5a5a80").paint("#5a5a80", 0.06, seed + 1)
    lid = lid.turn(y=float(rng.uniform(-12, 12))).move(float(rng.uniform(-0.08, 0.08)), 0.67, 0)
    return merge(body, lid)


def _cold_brazier(seed):
    """A brazier burning with the crypt's cold blue flame."""
    return props.tinted(props.brazier(1.1 + 0.2 * (seed % 2)), "#3a7aff", 0.75)


def _crypt_crag(seed):
    return props.crag(seed, 3.0, 4.4, "#3a3a58", "#4a4a6a")


def _bones(seed):
    return props.bones(seed)


def _slate(seed):
    return props.tinted(props.slate(seed, 0.4), "#5a5a80", 0.4)


def _pale_tuft(seed):
    return props.tinted(plants.tuft(seed), "#7a8aa0", 0.6)


def bone_throne():
    """The skeleton king's seat: a stepped dais of indigo stone, a high-backed throne flanked by two
    columns, cold flames at the foot of the steps and bones strewn before it."""
    steps = merge(
        box((6.0, 0.25, 4.0), 0.05, "#3a3a58").paint("#3a3a58", 0.05, 2).move(0, 0.125, 0),
        box((4.4, 0.25, 2.8), 0.05, "#46466a").paint("#46466a", 0.05, 3).move(0, 0.375, -0.3),
    )
    seat = merge(
        box((1.6, 0.6, 1.2), 0.06, "#5a5a80").paint("#5a5a80", 0.05, 4).move(0, 0.8, -0.6),
        box((1.8, 2.6, 0.35), 0.08, "#5a5a80").paint("#5a5a80", 0.05, 5).move(0, 1.8, -1.2),
        box((0.3, 0.5, 1.2), 0.05, "#6a6a90").paint("#6a6a90", 0.05, 6).move(0.9, 1.3, -0.6),
        box((0.3, 0.5, 1.2), 0.05, "#6a6a90").paint("#6a6a90", 0.05, 7).move(-0.9, 1.3, -0.6),
        props.bones(17).scaled(0.8).move(0, 3.1, -1.2),
    )
    return merge(
        steps,
        seat,
        props.column(31, 4.2, broken=False, stone=CRYPT_STONE).move(2.4, 0.25, -1.2),
        props.column(32, 4.2, broken=False, stone=CRYPT_STONE).move(-2.4, 0.25, -1.2),
        _cold_brazier(1).move(1.9, 0.25, 1.4),
        _cold_brazier(2).move(-1.9, 0.25, 1.4),
        props.bones(5).move(0.8, 0.25, 1.6),
        props.bones(6).move(-1.1, 0.25, 1.8),
    )


def giant_head():
    """A giant king's head, three men tall, half sunk in the slate, with a brazier burning at each cheek."""
    return merge(
        props.carved_head(4.8),
        props.brazier(1.5).move(-3.0, 0, 1.6),
        props.brazier(1.5).move(3.0, 0, 1.6),
    )


BIOMES.setdefault(
    "crypt",
    Biome(
        "crypt",
        ("#3e4058", "#4c4a66"),
        "#2c2c44",
        ("#8a8498", "#7a7488"),
        "#5a5a78",
        (0.22, 0.24, 0.38),
        (0.34, 0.36, 0.52),
        (0.72, 0.78, 1.0),
        "cliff",
        tall=[(_crypt_column, 4), (_crypt_crag, 3)],
        low=[(_bones, 1), (_slate, 1), (_cold_brazier, 1)],
        floor=[(_pale_tuft, 260, 0.5), (_slate, 120, 0.0), (_bones, 50, 0.8), (_tomb, 8, 1.6)],
        crag="#3a3a58",
        crag_top="#4a4a6a",
    ),
)
dressing.LANDMARKS.setdefault("bone_throne", bone_throne)
dressing.LANDMARKS.setdefault("giant_head", giant_head)


# The dungeons -----------------------------------------------------------------------------------------------


def _plan(number, biome, outline, landmark, path, obstacles=()):
    return NetPlan(
        number=number, biome=biome, outline=outline, gates={}, landmark=landmark, path=path, obstacles=list(obstacles)
    )


PLANS = [
    # The boar meadow: a wide glade round one great tree, where a herd grazes.
    _plan(
        "21",
        "jungle",
        ring(0.0, -3.0, 16.0, 13.5, 14, turn=10, wobble=0.06, seed=3),
        ("great_tree", 9.5, -3.0, 1.2, 0),
        [(0.0, 8.0), (3.0, 2.0), (5.5, -6.0), (0.0, -11.0), (-6.0, -6.0), (-3.5, 2.0), (0.0, 8.0)],
    ),
    # The goblin camp: three huts round a fire, totems at the edge of a clearing.
    _plan(
        "22",
        "jungle",
        ring(0.0, -3.0, 15.0, 13.0, 12, turn=0, wobble=0.08, seed=5),
        ("hut_ring", -11.0, 1.5, 3.6, 20),
        [(0.0, 8.0), (0.0, 0.0), (-6.0, -8.0), (0.0, -13.0), (6.0, -8.0), (0.0, 0.0)],
        obstacles=[("crag", -10.0, -11.0, 1.4, 30)],
    ),
    # The giants' stamping ground: broken columns and a huge carved head above a slate plain.
    _plan(
        "23",
        "heights",
        ring(0.0, -4.0, 16.0, 13.0, 10, turn=18, wobble=0.05, seed=7),
        ("giant_head", 11.5, -6.0, 3.0, 0),
        [(0.0, 7.0), (-2.0, -2.0), (0.0, -8.5)],
        obstacles=[
            ("broken_column", -9.0, 3.0, 0.7, 0),
            ("broken_column", 9.5, 2.5, 0.7, 50),
            ("brazier", -3.0, -12.0, 0.5, 0),
        ],
    ),
    # The ancient slime's sink: toadstools round a bubbling pool in the poisonous marsh.
    _plan(
        "24",
        "poison",
        ring(0.0, -3.5, 14.0, 13.0, 12, turn=5, wobble=0.07, seed=9),
        ("fungus_ring", -10.0, -3.0, 2.6, 0),
        [(0.0, 6.0), (0.0, -4.5)],
        obstacles=[("ribcage", 10.0, 3.0, 1.0, 60)],
    ),
    # The crypt of the skeleton king: his throne at the north end, tombs and columns all round.
    _plan(
        "25",
        "crypt",
        ring(0.0, -5.0, 13.0, 15.0, 10, turn=0, wobble=0.04, seed=11),
        ("bone_throne", 0.0, -17.0, 2.8, 0),
        [(0.0, 6.0), (0.0, -9.0)],
        obstacles=[("column", -8.0, 2.0, 0.7, 0), ("column", 8.0, 2.0, 0.7, 0)],
    ),
]
BY_SCENE = {p.name: p for p in PLANS}
