"""The campaign's maps and quests checked as the game will meet them: each map link's both ends exist
(scenes, exits and arrangements), every arrival, monster, chest and crystal stands on ground the hero
can walk to from the way in, each aim can be met with what the waves put down, the bosses stand in
the boss grounds out of reach of the way in, the maps keep the rules a dungeon needs, every piece
can be had from some mission or the shop, and the panel's words agree with the aims and the level order."""

import os
import re
import unittest
import xml.etree.ElementTree as ET

import numpy as np

from baked import Baked, components
from kit import gltf

MAPS = [f"{n:02d}" for n in range(2, 14)]
SOURCES = ["world/layers", "world/jungle01", "world/outdoor", "quests", "tables", "coop/fight"]
SOURCES += [f"world/jungle{n}" for n in MAPS]
BOSSES = {f"Monster{n}" for n in range(7, 15)}
BOSS_GROUNDS = {"Orvek_Scene_Jungle01", "Orvek_Scene_Jungle02", "Orvek_Scene_Jungle03"}
HERO_RADIUS = 0.5
CELL = 0.5


def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def numbers(text):
    return [float(v) for v in text.split(",")]


class Map:
    """A baked outdoor map: its objects, walls and the cells of its walkable ground, and which of those
    the hero reaches from an arrival."""

    def __init__(self, baked, name):
        self.name = name
        self.doc = baked.json(f"scenes/{name}.json")
        self.objects = {o["name"]: o for o in walk(self.doc["objects"])}
        mesh = components(self.objects["Ground"])["MeshCollider"]["mesh"]
        with open(baked.path(mesh + ".glb"), "rb") as f:
            tris, _, _ = gltf.Loaded(f.read()).triangles()
        self.ground = tris * (1, 1, -1)  # the loader mirrors z into game space
        centres = self.ground.mean(axis=1)
        self.cells = {(int(np.floor(x / CELL)), int(np.floor(z / CELL))): y for x, y, z in centres}
        walls = [o for o in self.objects.values() if o.get("layer") == "Wall"]
        # a gate's sill holds the monsters; the hero walks on over it, since the ground runs on under it
        self.sills = [o for o in walls if o["name"].startswith("Sill_")]
        self.walls = [o for o in walls if o not in self.sills]
        self.reached = None

    def on_ground(self, x, z):
        return (int(np.floor(x / CELL)), int(np.floor(z / CELL))) in self.cells

    def in_box(self, o, x, z, grow=0.0, y=0.5):
        box = components(o)["BoxCollider"]
        yaw = np.radians(o.get("rotation", [0, 0, 0])[1])
        dx, dz = x - o["position"][0], z - o["position"][2]
        local = (dx * np.cos(yaw) - dz * np.sin(yaw), y - o["position"][1], dx * np.sin(yaw) + dz * np.cos(yaw))
        return all(abs(local[i] - box["center"][i]) <= box["size"][i] / 2 + (grow if i != 1 else 0) for i in range(3))

    def flood(self, x, z, walls, radius):
        """The ground's cells reached from (x, z) by a body of `radius` that the `walls` hold."""
        start = (int(np.floor(x / CELL)), int(np.floor(z / CELL)))
        seen, todo = {start}, [start]
        while todo:
            i, j = todo.pop()
            for n in ((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)):
                if n in seen or n not in self.cells:
                    continue
                if any(self.in_box(w, (n[0] + 0.5) * CELL, (n[1] + 0.5) * CELL, radius) for w in walls):
                    continue
                seen.add(n)
                todo.append(n)
        return seen

    def reach_from(self, x, z):
        """Where the hero walks, his body kept clear of every wall but the sills."""
        self.reached = self.flood(x, z, self.walls, HERO_RADIUS)

    def reachable(self, x, z, reached=None):
        reached = self.reached if reached is None else reached
        i, j = int(np.floor(x / CELL)), int(np.floor(z / CELL))
        return any((i + di, j + dj) in reached for di in (-1, 0, 1) for dj in (-1, 0, 1))


class CampaignTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        baked = Baked(*SOURCES)
        cls.maps = {f"Orvek_Scene_Jungle{n}": Map(baked, f"Orvek_Scene_Jungle{n}") for n in MAPS}
        for m in cls.maps.values():
            spawn = m.objects["PlayerSpawn"]["position"]
            m.reach_from(spawn[0], spawn[2])
        cls.waves = {n: ET.fromstring(baked.text(f"Tables/Waves/Jungle{n[-2:]}.xml")) for n in cls.maps}
        cls.quests = {}
        for name in [f"TutorQuest_{n}" for n in (1, 2)] + [f"MainQuest_{n}" for n in range(2, 10)]:
            cls.quests[name] = ET.fromstring(baked.text(f"Quests/{name}.xml"))
        for name in [f"SideQuest_{n}" for n in range(1, 34)] + ["CrystalQuest_1"]:
            cls.quests[name] = ET.fromstring(baked.text(f"Quests/{name}.xml"))
        for n in range(1, 6):
            cls.quests[f"NetworkQuest_{n}"] = ET.fromstring(baked.text(f"Quests/NetworkQuest_{n}.xml"))
        cls.atlas = {e.tag for e in ET.fromstring(baked.text("Tables/MonsterAtlas.xml"))}
        cls.drop_lists = {e.tag: e for e in ET.fromstring(baked.text("Tables/DropAtlas.xml"))}
        cls.drops = set(cls.drop_lists)
        cls.fielded = set()  # the drop lists that some mission's monsters, chests and bosses carry, solo or co-op
        for wave in ["Tables/Waves/" + f for f in sorted(os.listdir(baked.path("Tables/Waves")))] + [
            "Tables/Coop/NetworkWaves.xml",
            "Tables/Coop/NetworkLobbyWaves.xml",
        ]:
            cls.fielded |= {e.get("dropList") for e in ET.fromstring(baked.text(wave)).iter() if e.get("dropList")}
        cls.sold = {
            g.get("serial") for g in ET.fromstring(baked.text("Tables/ShopTable.xml")).iter() if g.get("serial")
        }
        cls.equipment = {e.tag for e in ET.fromstring(baked.text("Tables/EquipmentAtlas.xml"))}
        cls.pictures = {
            q: (
                baked.exists(f"FBX/Map/MINIMAP/MAP01/QuestAimAtlas/MAT_{q}.json"),
                baked.exists(f"UI/Element/MAT_{q}.json"),
            )
            for q in cls.quests
        }
        baked.remove()

    def solo(self):
        return {k: v for k, v in self.quests.items() if not k.startswith("NetworkQuest_")}

    def arrangement(self, scene, quest, dispose):
        root = self.waves.get(scene)
        node = root.find(quest) if root is not None else None
        return node.find(dispose) if node is not None else None

    def links(self, quest):
        return list(quest.find("MapLink"))

    # Links -----------------------------------------------------------------------------------------

    def test_each_link_has_both_ends(self):
        for name, quest in self.solo().items():
            keys = set()
            for link in self.links(quest):
                a = link.attrib
                with self.subTest(name, link=link.tag):
                    key = (a["frommapkey"], a["frommap"], a["fromport"])
                    self.assertNotIn(key, keys, "a key is linked twice")
                    keys.add(key)
                    for scene, port in ((a["frommap"], a["fromport"]), (a["tomap"], a["toport"])):
                        if scene == "Orvek_UI_Map":
                            continue
                        self.assertIn(scene, self.maps)
                        self.assertEqual(self.maps[scene].objects[port].get("layer"), "Port")
                    if a["tomap"] != "Orvek_UI_Map":
                        self.assertIsNotNone(self.arrangement(a["tomap"], name, a["mapdispose"]))
            with self.subTest(name):
                starts = [l for l in self.links(quest) if l.get("frommap") == "Orvek_UI_Map"]
                self.assertEqual(len(starts), 1)
                # every exit of a map the mission goes through leads somewhere, so none is a hole
                for scene in {l.get("tomap") for l in self.links(quest)} - {"Orvek_UI_Map"}:
                    ports = {o for o, v in self.maps[scene].objects.items() if v.get("layer") == "Port"}
                    linked = {l.get("fromport") for l in self.links(quest) if l.get("frommap") == scene}
                    self.assertEqual(ports, linked, scene)

    def test_the_hero_arrives_on_reachable_ground_facing_away_from_the_exit(self):
        for name, quest in self.solo().items():
            for link in self.links(quest):
                if link.get("tomap") == "Orvek_UI_Map":
                    continue
                m = self.maps[link.get("tomap")]
                x, _, z = numbers(link.get("standposition"))
                fx, _, fz = numbers(link.get("forward"))
                port = m.objects[link.get("toport")]["position"]
                with self.subTest(name, link=link.tag):
                    self.assertTrue(m.reachable(x, z), (x, z))
                    self.assertGreater(np.hypot(x - port[0], z - port[2]), 1.5)
                    self.assertLess(fx * (port[0] - x) + fz * (port[2] - z), 0)

    # Waves -----------------------------------------------------------------------------------------

    def placed(self, scene, node):
        """(what, kind, x, z, attributes) of everything an arrangement puts down."""
        out = []
        for group in node:
            if group.tag == "items":
                out += [("chest", e.get("kind"), *numbers(e.get("position"))[::2], e.attrib) for e in group]
            elif group.tag == "forever":
                out += [("monster", e.get("kind"), *numbers(e.get("position"))[::2], e.attrib) for e in group]
            elif group.tag == "crystal":
                for e in group:
                    out.append(("crystal", e.tag, *numbers(e.get("pos"))[::2], e.attrib))
                    out += [
                        ("monster", g.get("kind"), *numbers(g.get("position"))[::2], g.attrib)
                        for g in e.find("monster")
                    ]
            elif group.tag == "arena":
                for wave in group:
                    out += [
                        ("arena", g.get("kind"), *numbers(g.get("position"))[::2], dict(g.attrib, wave=wave.tag))
                        for g in wave
                    ]
        return out

    def test_every_spawn_stands_on_ground_the_hero_reaches(self):
        for scene, root in self.waves.items():
            m = self.maps[scene]
            for quest in root:
                for node in quest:
                    for what, kind, x, z, a in self.placed(scene, node):
                        with self.subTest(scene, quest=quest.tag, what=what, at=(x, z)):
                            self.assertTrue(m.reachable(x, z))
                            if what != "crystal":
                                self.assertTrue(a.get("dropList") in self.drops, a.get("dropList"))
                            if what in ("monster", "arena"):
                                self.assertIn(kind, self.atlas)

    def on_the_way(self, name, quest):
        """What the arrangements of the quest's maps put down, map by map, the way on followed once."""
        for link in self.links(quest):
            if (
                link.get("tomap") == "Orvek_UI_Map"
                or link.get("frommap") != "Orvek_UI_Map"
                and link.get("tomapkey") < link.get("frommapkey")
            ):
                continue
            yield self.placed(link.get("tomap"), self.arrangement(link.get("tomap"), name, link.get("mapdispose")))

    def test_each_aim_can_be_met(self):
        for name, quest in self.solo().items():
            aim = quest.find("QuestAim")[0]
            targets, number = set(aim.get("target").split("|")), int(aim.get("number"))
            self.assertEqual(aim.get("kind"), "Collection")
            items, reviving = 0, False
            for placed in self.on_the_way(name, quest):
                for what, kind, x, z, a in placed:
                    if what == "crystal" or what in ("monster", "arena") and kind in targets:
                        items += 1
                        reviving |= float(a.get("reliveTime", -1)) > 0
            with self.subTest(name):
                # a ball in flight is lost on leaving a map: more targets than asked, or targets that stand again,
                # none of them wanted more than four times, so that the hero does not wait on revivals
                self.assertGreaterEqual(
                    items * (4 if reviving else 1), number + (0 if reviving else 1), (items, number)
                )

    def test_the_kill_star_asks_no_more_than_can_fall_before_the_aim_is_met(self):
        # The last quest item ends the mission, so on one way through the maps the hero fells at most the monsters
        # that drop none, and the targets whose items he needs; more where those others stand again. An arena
        # draws one of its waves.
        for name, quest in self.solo().items():
            aim = quest.find("QuestAim")[0]
            targets, number = set(aim.get("target").split("|")), int(aim.get("number"))
            kills = int(quest.find("QuestReward").find("conditions").get("kills"))
            others, endless = 0, False
            for placed in self.on_the_way(name, quest):
                waves = {}
                for what, kind, x, z, a in placed:
                    if what not in ("monster", "arena") or kind in targets:
                        continue
                    if what == "arena":
                        waves[a.get("wave")] = waves.get(a.get("wave"), 0) + 1
                    elif float(a.get("reliveTime", -1)) > 0:
                        endless = True
                    else:
                        others += 1
                others += max(waves.values(), default=0)
            with self.subTest(name):
                self.assertTrue(endless or kills <= others + number, (kills, others, number))

    def test_bosses_wait_in_the_boss_grounds_out_of_reach_of_the_way_in(self):
        seen = set()
        for name, quest in self.solo().items():
            for link in self.links(quest):
                scene = link.get("tomap")
                if scene == "Orvek_UI_Map":
                    continue
                x0, _, z0 = numbers(link.get("standposition"))
                for what, kind, x, z, a in self.placed(scene, self.arrangement(scene, name, link.get("mapdispose"))):
                    if kind in BOSSES:
                        seen.add(kind)
                        with self.subTest(name, boss=kind):
                            self.assertIn(scene, BOSS_GROUNDS)
                            self.assertGreater(
                                np.hypot(x - x0, z - z0), float(a["alertRadius"]) + float(a["moveRadius"]) + 3
                            )
        # the skeleton and the ancient slime each have a quest of their own
        self.assertTrue({"Monster11", "Monster12"} <= seen)

    # Maps ------------------------------------------------------------------------------------------

    def test_maps_keep_the_dungeon_rules(self):
        tags = set()
        for scene, m in self.maps.items():
            with self.subTest(scene):
                walk_y = np.array(list(m.cells.values()))
                self.assertLess(walk_y.max() - walk_y.min(), 0.5)  # loot is picked up within half a metre of height
                for home in m.objects["EnemySpawner"]["children"]:
                    x, _, z = home["position"]
                    self.assertTrue(m.reachable(x, z))
                    for a in np.radians(np.arange(0, 360, 15)):
                        self.assertFalse(any(m.in_box(w, x + 4 * np.sin(a), z + 4 * np.cos(a)) for w in m.walls))
                spawner = components(m.objects["EnemySpawner"])["Orvek_EnemyWaveController"]
                self.assertEqual(spawner["waveXml"], f"Tables/Waves/{scene[-8:]}")
                ports = [o for o in m.objects.values() if o.get("layer") == "Port"]
                self.assertGreaterEqual(len(ports), 2)
                for port in ports:  # ground runs right up to every exit, so the hero walks into it
                    x, _, z = port["position"]
                    self.assertTrue(m.reachable(x, z), port["name"])
                # A monster that chased the hero into a way out would stand where he reaches it only by stepping
                # into the gate: its walk, held by the walls and sills alone, reaches no exit.
                x, _, z = m.objects["EnemySpawner"]["children"][0]["position"]
                walked = m.flood(x, z, m.walls + m.sills, 0.0)
                self.assertEqual(len(m.sills), len(ports))
                for port in ports:
                    self.assertFalse(m.reachable(port["position"][0], port["position"][2], walked), port["name"])
            for hazard in m.objects["Hazards"].get("children", []):
                box = components(hazard)["BoxCollider"]
                top = hazard["position"][1] + box["center"][1] + box["size"][1] / 2
                ground = m.cells.get(
                    (int(np.floor(hazard["position"][0] / CELL)), int(np.floor(hazard["position"][2] / CELL)))
                )
                tag = hazard.get("tag", "Untagged")
                tags.add(tag if hazard["name"].startswith("Cloud") else "slurry")
                with self.subTest(scene, hazard=hazard["name"]):
                    self.assertIsNotNone(ground)
                    if tag == "tagRedCloud":  # under the floor on the mud's layer: it slows, the mud's rule does not
                        self.assertEqual(hazard["layer"], "Slurry")
                        self.assertLess(top, ground)
                    elif tag in ("tagGreenCloud", "tagPurpleCloud"):
                        self.assertEqual(hazard["layer"], "PoisonousCloud")
                    else:  # mud lies above the floor, so the downward ray meets it first
                        self.assertEqual(hazard["layer"], "Slurry")
                        self.assertGreater(top, ground)
        self.assertEqual(tags, {"slurry", "tagRedCloud", "tagGreenCloud", "tagPurpleCloud"})

    # Items -----------------------------------------------------------------------------------------

    def test_every_piece_can_be_had_from_a_mission_or_the_shop(self):
        # A piece whose level no fielded drop list reaches, and that no reward chest or shop names, never comes to
        # hand. The co-op missions count: the pieces above the last quest's level drop in their hardest rooms.
        had = set(self.sold)
        for name in self.fielded:
            had |= {e.get("name") for e in self.drop_lists[name] if e.tag == "equip"}
        for quest in self.quests.values():
            had |= {e.get("name") for e in quest.find("QuestReward").iter() if e.tag.startswith("equip")}
        self.assertEqual(sorted(self.equipment - had), [])

    # Words and order -------------------------------------------------------------------------------

    def test_words_agree_with_the_aims_and_the_level_order(self):
        levels = {}
        for name, quest in self.quests.items():
            text = quest.find("QuestText")
            aim = quest.find("QuestAim")[0]
            with self.subTest(name):
                self.assertEqual(text.get("amount"), f"x {aim.get('number')}")
                self.assertTrue(all(len(line) <= 56 for line in text.find("description").text.split("\n")))
                self.assertTrue(all(self.pictures[name]))
                for star in range(4):
                    for entry in quest.find("QuestReward").find(f"star_{star}"):
                        self.assertFalse(entry.tag.startswith("exp"))  # the result board's chest pays no experience
                        if entry.tag.startswith("equip"):
                            self.assertIn(entry.get("name"), self.equipment)
                # The chest gives the first equipable entry whose share of the roll is hit, so a piece listed
                # after a sure potion would never come.
                for star in (2, 3):
                    hit, piece = 0.0, 0.0
                    for entry in quest.find("QuestReward").find(f"star_{star}"):
                        if entry.tag.startswith("equip"):
                            share = max(0.0, min(1.0, hit + float(entry.get("prob"))) - hit)
                            hit += share
                            piece += share if not entry.get("name").startswith("bottle_") else 0
                    self.assertGreater(piece, 0.2, f"star_{star}")
            levels[name] = int(re.search(r"\d+", text.get("level")).group())
        main = [levels[f"MainQuest_{n}"] for n in range(2, 10)]
        self.assertEqual(main, sorted(main))
        self.assertEqual((levels["MainQuest_3"], levels["MainQuest_4"]), (7, 10))
        self.assertGreaterEqual(levels["MainQuest_9"], 38)
        pools = [(range(1, 5), 1, 8), (list(range(5, 12)) + [31], 9, 18), (list(range(12, 22)) + [32], 19, 28)]
        pools.append((list(range(22, 31)) + [33], 29, 45))
        for numbers_, low, high in pools:
            for n in numbers_:
                with self.subTest(f"SideQuest_{n}"):
                    self.assertTrue(low <= levels[f"SideQuest_{n}"] <= high)


if __name__ == "__main__":
    unittest.main()
