"""The first jungle checked against what the hero's movement needs of a scene: ground that ends
where a wall stands, walls all round reaching below the feet, ground up to the exit, the arrival
away from it, and monsters' homes clear of the walls."""

import io
import json
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

import numpy as np

import kit_path  # noqa: F401
from kit import baker, gltf

SCENE = "scenes/Orvek_Scene_Jungle01.json"


def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def component(o, kind):
    return next((c for c in o.get("components", []) if c["type"] == kind), None)


class JungleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.out = os.path.join(cls.tmp, "assets")
        with redirect_stdout(io.StringIO()):
            rc = baker.run(
                cls.out, os.path.join(cls.tmp, "stamps"), only=["world/jungle01", "world", "characters/hero"]
            )
        assert rc == 0, "the jungle did not bake"
        with open(os.path.join(cls.out, SCENE)) as f:
            cls.scene = json.load(f)
        cls.objects = {o["name"]: o for o in walk(cls.scene["objects"])}
        with open(os.path.join(cls.out, "layers.json")) as f:
            cls.layers = json.load(f)
        mesh = component(cls.objects["Ground"], "MeshCollider")["fields"]["mesh"]
        with open(os.path.join(cls.out, mesh + ".glb"), "rb") as f:
            tris, _, _ = gltf.Loaded(f.read()).triangles()
        cls.ground = tris * (1, 1, -1)  # the loader mirrors z into game space
        cls.walls = [o for o in cls.objects.values() if o.get("layer") == "Wall"]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def ground_below(self, x, z):
        """The ground's height under a point, or None: a ray straight down against the collider."""
        t = self.ground
        best = None
        for a, b, c in t[(np.abs(t[:, :, 0].mean(1) - x) < 1) & (np.abs(t[:, :, 2].mean(1) - z) < 1)]:
            m = np.array([[b[0] - a[0], c[0] - a[0]], [b[2] - a[2], c[2] - a[2]]])
            if abs(np.linalg.det(m)) < 1e-12:
                continue
            u, v = np.linalg.solve(m, (x - a[0], z - a[2]))
            if u >= -1e-6 and v >= -1e-6 and u + v <= 1 + 1e-6:
                y = a[1] + u * (b[1] - a[1]) + v * (c[1] - a[1])
                best = y if best is None else max(best, y)
        return best

    def in_box(self, o, x, y, z):
        box = component(o, "BoxCollider")["fields"]
        yaw = np.radians(o["rotation"][1])
        dx, dz = x - o["position"][0], z - o["position"][2]
        local = (dx * np.cos(yaw) - dz * np.sin(yaw), y - o["position"][1], dx * np.sin(yaw) + dz * np.cos(yaw))
        return all(abs(local[i] - box["center"][i]) <= box["size"][i] / 2 for i in range(3))

    def test_named_layers_are_the_ones_the_hero_asks_for(self):
        for name in ("Ground", "Items", "Wall", "Port", "Slurry", "PoisonousCloud", "NPC"):
            self.assertIn(name, self.layers)
        self.assertFalse({8, 9, 10, 11, 13} & set(self.layers.values()))  # the sprite toolkit's own
        self.assertEqual(self.objects["Ground"]["layer"], "Ground")
        self.assertEqual(self.objects["port1"]["layer"], "Port")

    def test_ground_faces_up_for_the_downward_ray(self):
        n = np.cross(self.ground[:, 1] - self.ground[:, 0], self.ground[:, 2] - self.ground[:, 0])
        # in the left-handed game space a face seen from above winds clockwise: its right-handed normal points down
        self.assertTrue(np.all(n[:, 1] < 0))

    def test_where_the_ground_ends_a_wall_stands(self):
        # Walk out from the middle in every direction: the last ground is inside a wall, or at the gate.
        gate_hits = 0
        for angle in np.radians(np.arange(0, 360, 7.5)):
            d = np.array((np.sin(angle), np.cos(angle)))
            for start in ((0.0, 8.0), (0.0, -6.0)):
                last = None
                for r in np.arange(0, 40, 0.1):
                    x, z = np.array(start) + d * r
                    if self.ground_below(x, z) is None:
                        break
                    last = (x, z)
                x, z = last + d * 0.3
                walled = any(self.in_box(w, x, 0.5, z) for w in self.walls)
                at_gate = self.in_box(self.objects["port1"], x, 0.5, z)
                gate_hits += at_gate
                with self.subTest(angle=round(float(np.degrees(angle))), start=start):
                    self.assertTrue(walled or at_gate, (x, z))

        self.assertGreater(gate_hits, 0)

    def test_walls_and_the_exit_reach_below_the_feet_and_above_the_head(self):
        for o in self.walls + [self.objects["port1"]]:
            box = component(o, "BoxCollider")["fields"]
            with self.subTest(o["name"]):
                self.assertLess(o["position"][1] + box["center"][1] - box["size"][1] / 2, -0.5)
                self.assertGreater(o["position"][1] + box["center"][1] + box["size"][1] / 2, 2.5)

    def test_ground_runs_up_to_the_exit(self):
        port = self.objects["port1"]
        front = port["position"][2] + component(port, "BoxCollider")["fields"]["size"][2] / 2
        for x in (-2.0, 0.0, 2.0):
            with self.subTest(x=x):
                self.assertIsNotNone(self.ground_below(x, front + 0.05))

    def test_the_hero_arrives_on_ground_well_away_from_the_exit_facing_it(self):
        spawn = self.objects["PlayerSpawn"]
        x, _, z = spawn["position"]
        self.assertIsNotNone(self.ground_below(x, z))
        port = self.objects["port1"]["position"]
        self.assertGreater(np.hypot(x - port[0], z - port[2]), 1.5)
        self.assertEqual(spawn["rotation"][1] % 360, 180)  # forward -z, toward the gate

    def test_monster_homes_stand_on_ground_more_than_four_from_any_wall(self):
        homes = self.objects["EnemySpawner"]["children"]
        self.assertGreaterEqual(len(homes), 3)
        for home in homes:
            x, _, z = home["position"]
            with self.subTest(home["name"]):
                self.assertIsNotNone(self.ground_below(x, z))
                for angle in np.radians(np.arange(0, 360, 15)):
                    px, pz = x + 4 * np.sin(angle), z + 4 * np.cos(angle)
                    self.assertFalse(any(self.in_box(w, px, 0.5, pz) for w in self.walls), (px, pz))

    def test_no_fixed_aspect_on_the_play_camera(self):
        with open(os.path.join(self.out, "Prefabs/Camera/CameraRig_pfb.json")) as f:
            rig = json.load(f)
        cameras = [o for o in walk([rig]) if component(o, "Camera")]
        self.assertEqual(len(cameras), 1)
        for o in list(walk([rig])) + list(self.objects.values()):
            self.assertIsNone(component(o, "Orvek_Camera"), o["name"])
        rig_component = component(rig, "Orvek_S_Camera")["fields"]
        self.assertEqual(rig_component["cameraTrs"], {"ref": cameras[0]["id"]})


if __name__ == "__main__":
    unittest.main()
