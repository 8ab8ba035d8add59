"""Who waits in each outdoor map, quest by quest: the wave files "Tables/Waves/JungleNN.xml" that the
maps' spawners read, from the campaign's table. Under each quest, one arrangement per map it runs
through (the name its map link gives as "mapdispose"); under that the chests, the standing monsters,
the crystals and the arena waves.

Bands of two or three gather at the maps' homes. A boss takes the home farthest from the way in,
with a guard or two; crystals stand at homes of their own; arena waves gather near the middle.
"""

import xml.etree.ElementTree as ET

import numpy as np

from quests import campaign as c
from world.outdoor.dungeon import HOME_CLEARANCE, edge_distance, inside

USES = ["quests", "world/outdoor"] + [f"world/jungle{n:02d}" for n in range(2, 14)]

MAPS = [f"{n:02d}" for n in range(2, 14)]
CRYSTAL_CLEARANCE = 2.5  # metres from a crystal to the edge of the nearest cloud
STAND = 30.0  # seconds a crystal is held before it sends its ball, and five more a band of levels


def _pos(p, x, z):
    return f"{x:.2f}, {p.y_at(x, z):.2f}, {z:.2f}"


def _around(home, n, spread=1.5):
    hx, hz = home
    offsets = [(0, 0), (spread, 0.5), (-spread, 0.6), (0.4, spread), (-0.5, -spread)]
    return [(hx + dx, hz + dz) for dx, dz in offsets[:n]]


class Arrangement:
    def __init__(self, mission, index):
        self.m = mission
        self.index = index
        self.number = mission.maps[index]
        self.p = c.plan(self.number)
        self.last = index == len(mission.maps) - 1
        self.unit = 0
        self.chests, self.forever, self.crystals, self.waves = {}, [], {}, []

    def monster(self, kind, at, lv=None, revive=None, scale=1.0, stronger=None, radius=3.5, alert=7.0, drop=None):
        self.unit += 1
        lv = self.m.lv if lv is None else lv
        boss = kind in c.BOSSES
        if drop is None:
            drop = f"Boss_L{lv}" if boss else f"{c.FAMILY[kind]}_L{lv}"
        if revive is None:
            revive = c.REVIVE if kind in self.m.targets else -1
        element = c.ELEMENT.get(kind, -1)
        attributes = dict(
            kind=kind,
            lv=lv,
            bodyScale=scale,
            stronger=self.stronger(kind) if stronger is None else stronger,
            stoneIndex=element,
            stoneLevel=0 if element < 0 else 1 + lv // 10,  # the element adds a tenth at first, under half at 40
            position=_pos(self.p, *at),
            moveRadius=radius,
            alertRadius=alert,
            dropList=drop,
            reliveTime=revive,
        )
        return f"{kind}_{self.unit}", attributes

    def stronger(self, kind):
        """The mission's toughening; a giant, slow and heavy-handed, takes a fifth less of it."""
        return round(self.m.stronger * (0.8 if c.FAMILY.get(kind) == "Giant" else 1.0), 2)

    def homes(self):
        """The map's homes, the farthest from the way in first."""
        entry, _ = c.ports(self.m, self.index)
        (ex, ez), _ = self.p.arrival(entry)
        return sorted(self.p.homes, key=lambda h: -np.hypot(h[0] - ex, h[1] - ez))

    def build(self):
        m, homes = self.m, self.homes()
        free = list(homes)
        if self.last and m.boss:
            lair = free.pop(0)
            for k, boss in enumerate(m.boss):
                # a second boss shares the first one's lair, both out of reach of the way in
                home = (lair[0] + 2.5 * k, lair[1]) if k else lair
                big = boss == c.GIANT or boss not in c.BOSSES  # a regular kind made the quarry
                self.forever.append(
                    self.monster(
                        boss,
                        home,
                        lv=m.lv + 1,
                        revive=c.BOSS_REVIVE,
                        scale=1.3 if big else 1.0,
                        stronger=m.quarry / len(m.boss) ** 0.5 if big else m.lair,  # a pair shares it
                        radius=3.0,
                        alert=6.0,
                    )
                )
                for at in _around(home, 3, 2.4)[1:]:
                    self.forever.append(self.monster(m.foes[k % len(m.foes)], at))
        for k in range(self.crystal_share()):
            home = free.pop(self.clear_of_clouds(free))
            name = f"{self.p.stem}_{m.name}_Crystal{k + 1}"
            group = [
                self.monster(m.foes[(k + j) % len(m.foes)], at, revive=6.0)
                for j, at in enumerate(_around(home, 4, 2.2)[1:])
            ]
            self.crystals[name] = (home, group)
        if m.arena:
            centre = free.pop(-1) if free else homes[-1]
            for w in range(3):
                size = 4 + w
                self.waves.append(
                    [
                        self.monster(m.foes[(w + j) % len(m.foes)], at, revive=-1)
                        for j, at in enumerate(_around(centre, size, 1.8 + 0.2 * w))
                    ]
                )
        # thinnest by the way in, thickest far from it: the far homes come first in the list
        for k, home in enumerate(free):
            home = self.out_of_clouds(home)
            size = min(5, max(1, min(3, len(free) - k + (1 if self.index else 0) - 1)) + m.crowd)
            for j, at in enumerate(_around(home, size)):
                self.forever.append(self.monster(m.foes[(k + j) % len(m.foes)], at, alert=m.alert))
        for k in range(m.chests):
            home = homes[(k + 1) % len(homes)]
            cx, cz = self.p.centre()
            d = np.array((cx - home[0], cz - home[1]))
            d = d / (np.linalg.norm(d) or 1)
            x, z = home[0] + d[0] * 2.6, home[1] + d[1] * 2.6
            self.chests[f"{self.p.stem}_{m.name}_Chest{k + 1}"] = dict(
                kind="Treasurebox",
                name="Treasurebox",
                position=_pos(self.p, x, z),
                dropList=f"Chest_T{m.band}",
                unlockTime=1,
            )
        return self

    def clear_of_clouds(self, free):
        """The first of the free homes where a crystal's holder would not stand in a cloud, else the one
        whose nearest cloud is farthest."""

        for i, home in enumerate(free):
            if self.room(home) > CRYSTAL_CLEARANCE:
                return i
        return int(np.argmax([self.room(h) for h in free]))

    def out_of_clouds(self, home):
        """The home, or where its band gathers instead when it stands within the mission's `clear` of a cloud: the
        nearest open spot that far from every cloud, as clear of walls as any home."""
        if not self.m.clear or self.room(home) >= self.m.clear:
            return home
        x0, x1, z0, z1 = self.p.extent()
        xs, zs = np.meshgrid(np.arange(x0, x1, 0.25), np.arange(z0, z1, 0.25), indexing="ij")
        x, z = xs.ravel(), zs.ravel()
        ok = inside(x, z, self.p.outline) & (edge_distance(x, z, self.p.outline) > HOME_CLEARANCE + 1.0)
        for _, ox, oz, r, _ in [self.p.landmark] + self.p.obstacles:
            ok &= np.hypot(x - ox, z - oz) > HOME_CLEARANCE + r * 1.42 + 0.5
        for _, cx, cz, r in self.p.clouds:
            ok &= np.hypot(x - cx, z - cz) - r >= self.m.clear
        if not ok.any():
            return home
        best = np.argmin(np.where(ok, np.hypot(x - home[0], z - home[1]), np.inf))
        return (round(float(x[best]), 2), round(float(z[best]), 2))

    def room(self, home):
        """Metres from the home to the edge of the nearest cloud."""
        return min((np.hypot(home[0] - x, home[1] - z) - r for _, x, z, r in self.p.clouds), default=99.0)

    def crystal_share(self):
        total, maps = self.m.crystals, len(self.m.maps)
        return total // maps + (1 if self.index < total % maps else 0)

    def element(self, parent):
        node = ET.SubElement(parent, c.dispose(self.m, self.index))
        if self.chests:
            items = ET.SubElement(node, "items")
            for key, chest in self.chests.items():
                ET.SubElement(items, key, {k: _text(v) for k, v in chest.items()})
        if self.forever:
            group = ET.SubElement(node, "forever")
            for key, attributes in self.forever:
                ET.SubElement(group, key, {k: _text(v) for k, v in attributes.items()})
        if self.crystals:
            group = ET.SubElement(node, "crystal")
            for key, ((x, z), monsters) in self.crystals.items():
                crystal = ET.SubElement(
                    group, key, {"pos": _pos(self.p, x, z), "radius": "4", "time": _text(STAND + 5 * self.m.band)}
                )
                inner = ET.SubElement(crystal, "monster")
                for mk, attributes in monsters:
                    ET.SubElement(inner, mk, {k: _text(v) for k, v in attributes.items()})
        if self.waves:
            group = ET.SubElement(node, "arena")
            for w, monsters in enumerate(self.waves, 1):
                wave = ET.SubElement(group, f"wave_{w}")
                for mk, attributes in monsters:
                    attributes = {k: v for k, v in attributes.items() if k != "reliveTime"}
                    ET.SubElement(wave, mk, {k: _text(v) for k, v in attributes.items()})
        return node


def _text(v):
    if isinstance(v, float):
        return f"{v:g}"
    return str(v)


def arrangements():
    """Every (mission, map index) arrangement, built: the table's missions and the legs of the others."""
    return [Arrangement(m, i).build() for m in c.MISSIONS for i in range(len(m.maps))] + [
        Arrangement(m, i).build() for m, i in c.LEGS
    ]


def document(number, built):
    root = ET.Element(f"Jungle{number}Waves")
    quests = {}
    for a in built:
        if a.number != number:
            continue
        if a.m.name not in quests:
            quests[a.m.name] = ET.SubElement(root, a.m.name)
        a.element(quests[a.m.name])
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    built = arrangements()
    for number in MAPS:
        out.text(f"Tables/Waves/Jungle{number}.xml", document(number, built))
