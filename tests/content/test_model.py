"""Skinned models: the glb writer, skin weights, poses and clips, read back as the game would."""

import json
import struct
import unittest

import numpy as np

import kit_path  # noqa: F401
from kit import gltf, mesh, pose
from kit.palette import rgb
from kit.pose import Clip
from kit.rig import Skeleton


def arm_rig():
    sk = Skeleton()
    sk.add("Root", None, (0, 0, 0), (0, 0.5, 0))
    sk.add("Upper", "Root", (0, 0.5, 0), (0, 1.0, 0))
    sk.add("Lower", "Upper", (0, 1.0, 0), (0, 1.5, 0))
    sk.add("Prop", "Root", (0, 1.5, 0))
    limb = mesh.loft([((0, 0.5 + 0.1 * i, 0), 0.08, 0.08) for i in range(11)], sides=6).bind("Upper", "Lower")
    return sk, limb


def bent(sk, degrees=90):
    c = Clip("Bend", 1.0, wrap="loop")
    c.key(0.0, {"Lower": (0, 0, 0)}, ease="linear")
    c.key(0.5, {"Lower": (0, 0, degrees)}, ease="linear")
    c.key(1.0, {"Lower": (0, 0, 0)}, ease="linear")
    c.then(pose.follow("Prop", "Lower"))
    c.event(0.5, "OnAttackHit")
    c.event(0.25, "PlayAudio", "fx_sword_swing")
    return c


def chunks(data):
    jlen = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20 : 20 + jlen])


class GlbTest(unittest.TestCase):
    def setUp(self):
        self.sk, self.limb = arm_rig()
        self.model = gltf.Model("Arm", self.sk).add("Limb", self.limb, material="Things/MAT_Limb")
        self.model.clips = [bent(self.sk)]
        self.data = gltf.to_glb(self.model)

    def test_same_model_gives_the_same_bytes(self):
        self.assertEqual(self.data, gltf.to_glb(self.model))

    def test_layout_follows_gltf(self):
        doc = chunks(self.data)
        self.assertEqual(struct.unpack_from("<III", self.data, 0), (0x46546C67, 2, len(self.data)))
        self.assertEqual(len(self.data) % 4, 0)
        names = [n["name"] for n in doc["nodes"]]
        self.assertEqual(names, ["Root", "Upper", "Lower", "Prop", "Limb"])
        # The root bone and the mesh are the scene's roots: the game hangs them under the file's object.
        self.assertEqual(doc["scenes"][0]["nodes"], [0, 4])
        prim = doc["meshes"][0]["primitives"][0]
        # Faces are flat, so the reader makes the normals; colours and weights are byte fractions.
        self.assertEqual(set(prim["attributes"]), {"POSITION", "COLOR_0", "JOINTS_0", "WEIGHTS_0"})
        for name in ("COLOR_0", "WEIGHTS_0"):
            acc = doc["accessors"][prim["attributes"][name]]
            self.assertEqual((acc["componentType"], acc.get("normalized")), (gltf.UBYTE, True))
        self.assertNotIn("indices", prim)
        self.assertEqual(doc["materials"][prim["material"]]["extras"], {"material": "Things/MAT_Limb"})
        pos = doc["accessors"][prim["attributes"]["POSITION"]]
        self.assertIn("min", pos)
        self.assertIn("max", pos)
        for v in doc["bufferViews"]:
            self.assertEqual(v["byteOffset"] % 4, 0)

    def test_a_coarse_take_is_written_beside_its_part_with_the_same_bones_and_its_distance(self):
        def build():
            return mesh.merge(
                self.limb, mesh.box((0.2, 0.2, 0.2), 0.04).move(0, 1.5, 0).bind("Lower"), mesh.blob(0.1).bind("Upper")
            )

        with mesh.coarse():
            far = build()
        near = build()
        self.assertLess(len(far), 0.7 * len(near))
        self.assertEqual({b for f in far.binds for b in f}, {b for f in near.binds for b in f})
        model = gltf.Model("Arm", self.sk).add("Limb", near, material="Things/MAT_Limb", far=far, far_from=10.5)
        doc = chunks(gltf.to_glb(model))
        self.assertEqual([m["name"] for m in doc["meshes"]], ["Limb", "Limb far"])
        limb = next(n for n in doc["nodes"] if n["name"] == "Limb")
        self.assertEqual((limb["mesh"], limb["extras"]), (0, {"farMesh": 1, "farFrom": 10.5}))
        self.assertIn("JOINTS_0", doc["meshes"][1]["primitives"][0]["attributes"])
        # Outside the coarse take, the same build is as fine as ever.
        self.assertEqual(len(build()), len(near))

    def test_inverse_bind_matrices_undo_the_rest_pose(self):
        loaded = gltf.Loaded(self.data)
        rest_world = loaded.world_matrices()
        skin = loaded.doc["skins"][0]
        ibm = gltf.accessor(loaded.doc, loaded.bin, skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
        for k, j in enumerate(skin["joints"]):
            np.testing.assert_allclose(rest_world[j] @ ibm[k], np.eye(4), atol=1e-6)

    def test_clip_extras_carry_wrap_and_events_in_time_order(self):
        extras = chunks(self.data)["animations"][0]["extras"]
        self.assertEqual(extras["wrap"], "loop")
        self.assertEqual(
            extras["events"],
            [
                {"time": 0.25, "function": "PlayAudio", "string": "fx_sword_swing"},
                {"time": 0.5, "function": "OnAttackHit"},
            ],
        )

    def test_weights_are_normalised_and_blend_only_near_the_joint(self):
        joints, weights = gltf.skin_weights(self.limb, self.sk)
        np.testing.assert_allclose(weights.sum(axis=1), 1, atol=1e-6)
        y = self.limb.tris.reshape(-1, 3)[:, 1]
        upper, lower = self.sk.index["Upper"], self.sk.index["Lower"]
        share_lower = np.where(joints == lower, weights, 0).sum(axis=1)
        self.assertTrue(np.all(share_lower[y < 0.75] < 0.01))
        self.assertTrue(np.all(share_lower[y > 1.25] > 0.99))
        at_joint = np.abs(y - 1.0) < 1e-6
        np.testing.assert_allclose(share_lower[at_joint], 0.5, atol=0.05)
        self.assertTrue(np.all(np.isin(joints[weights > 0], [upper, lower])))

    def test_a_bent_limb_stays_joined(self):
        loaded = gltf.Loaded(self.data)
        tris, _, _ = loaded.triangles("Bend", 0.5)
        rest = self.limb.tris.reshape(-1, 3)
        posed = tris.reshape(-1, 3)
        # Corners that share a rest position still share it when bent: no cracks open.
        keys = {}
        for r, p in zip(np.round(rest, 6), posed):
            keys.setdefault(tuple(r), []).append(p)
        spread = max(np.ptp(np.array(v), axis=0).max() for v in keys.values())
        self.assertLess(spread, 1e-5)
        # The far end has swung round by the bend: the tip of the limb points sideways.
        tip = posed[np.argmax(rest[:, 1])]
        self.assertLess(tip[1], 1.2)
        self.assertGreater(abs(tip[0]), 0.35)

    def test_prop_follows_its_holder(self):
        loaded = gltf.Loaded(self.data)
        names = [n["name"] for n in loaded.nodes]
        for t in (0.0, 0.3, 0.5):
            world = loaded.world_matrices("Bend", t)
            lower, prop = world[names.index("Lower")], world[names.index("Prop")]
            np.testing.assert_allclose(prop[:3, 3], (lower @ np.array((0, 0.5, 0, 1)))[:3], atol=1e-4)

    def test_a_rigged_model_is_written_half_turned_so_its_front_meets_its_objects_forward(self):
        # The game mirrors the file's z: what the kit builds at +z must be written at -z to come out in front.
        # A nose on the limb's front and a bend that swings the tip forward show that the pose turns with it.
        nose = mesh.box((0.05, 0.05, 0.05), 0, "#ff0000").move(0, 0.7, 0.2).bind("Upper")
        m = gltf.Model("Arm", self.sk).add("Limb", mesh.merge(self.limb, nose), material="Things/MAT_Limb")
        c = Clip("Reach", 1.0)
        c.key(0.0, {"Lower": (0, 0, 0)}, ease="linear")
        c.key(1.0, {"Lower": (90, 0, 0)}, ease="linear")  # about x: the tip swings toward +z as built
        m.clips = [c]
        loaded = gltf.Loaded(gltf.to_glb(m))
        built = mesh.merge(self.limb, nose).tris.reshape(-1, 3)
        posed = pose.pose_at(c, self.sk, 1.0).world()
        for t, kit_world in ((0.0, pose.pose_at(c, self.sk, 0.0).world()), (1.0, posed)):
            written = loaded.triangles(c.name, t)[0].reshape(-1, 3)
            expected = np.array([_skinned(p, b, self.sk, kit_world) for p, b in zip(built, _binds(m))])
            np.testing.assert_allclose(written, expected * (-1, 1, -1), atol=1e-4)
        tip = loaded.triangles(c.name, 1.0)[0].reshape(-1, 3)[np.argmax(built[:, 1])]
        self.assertLess(tip[2], -0.3)  # forward in the game is -z in the file

    def test_an_unrigged_prop_is_written_as_built(self):
        box = mesh.box((0.2, 0.2, 0.2), 0, "#00ff00").move(0, 0, 1)
        loaded = gltf.Loaded(gltf.to_glb(gltf.Model("Crate").add("Crate", box, skinned=False, material="M")))
        np.testing.assert_allclose(loaded.triangles()[0].reshape(-1, 3), box.tris.reshape(-1, 3), atol=1e-6)

    def test_scenery_writes_a_shape_placed_twice_once_and_draws_it_where_each_copy_stood(self):
        stone = mesh.box((0.4, 0.2, 0.6), 0, "#808080").move(0.3, 0.1, 0)
        bush = mesh.box((0.3, 0.5, 0.3), 0, "#20a020")
        parts = [
            gltf.Placed(stone, 1.5, 30, (1.0, 0.2, 2.0)),
            gltf.Placed(stone, 0.8, 200, (-3.0, 0.5, 4.0)),
            gltf.Placed(bush, 1.0, 10, (0.0, 0.0, -1.0)),  # placed once: merged with the loose ground
            mesh.box((4, 0.1, 4), 0, "#6a5236"),
        ]
        data = gltf.to_glb(gltf.Model("Patch").add_scenery("Dressing", parts, "M"))
        doc = chunks(data)
        self.assertEqual(len(doc["meshes"]), 2)
        holder = {c: n for n in doc["nodes"] for c in n.get("children", [])}
        for i, n in enumerate(doc["nodes"]):  # each shape is scenery itself or hangs under scenery
            if "mesh" in n:
                self.assertTrue((holder[i] if i in holder else n)["extras"]["static"])
        built = mesh.merge(*[p.placed() if isinstance(p, gltf.Placed) else p for p in parts])
        # The game mirrors z on loading, so the file holds the built patch mirrored.
        got = np.sort(np.round(gltf.Loaded(data).triangles()[0].mean(axis=1) * [1, 1, -1], 5), axis=0)
        want = np.sort(np.round(built.tris.mean(axis=1), 5), axis=0)
        np.testing.assert_allclose(got, want, atol=1e-4)


def _binds(model):
    part = model.parts[0]
    joints, weights = gltf.skin_weights(part.mesh, model.skeleton, part.blend)
    return list(zip(joints, gltf._weights8(weights) / 255.0))  # the weights as the file holds them


def _skinned(p, bind, sk, world):
    joints, weights = bind
    out = np.zeros(3)
    for j, w in zip(joints, weights):
        if w:
            b = sk.bones[j]
            local = np.append(p - b.head, 1.0)
            out += w * (world[b.name] @ local)[:3]
    return out


class LeanFilesTest(unittest.TestCase):
    def test_clip_keys_that_a_straight_line_predicts_are_dropped(self):
        t = np.linspace(0, 1, 61)[:, None]
        cases = {  # values, the keys that must stay
            "still": (np.zeros((61, 4)), [0, 60]),
            "straight": (np.hstack([t, 2 * t]), [0, 60]),
            "one corner": (np.minimum(t, 0.5) * np.ones((1, 3)), [0, 30, 60]),
        }
        for name, (values, keep) in cases.items():
            with self.subTest(name):
                self.assertEqual(gltf.lean_keys(values, 1e-4), keep)
        eased = np.hstack([np.sin(t * np.pi), t**3])
        keep = gltf.lean_keys(eased, 2e-3)
        self.assertLess(len(keep), 30)
        self.assertEqual((keep[0], keep[-1]), (0, 60))
        between = np.array([np.interp(np.arange(61), keep, eased[keep, k]) for k in range(2)]).T
        self.assertLessEqual(np.abs(between - eased).max(), 2e-3)

    def test_a_collider_is_written_as_shared_corners_without_colours_and_reads_back_whole(self):
        walk = mesh.height_grid(0, 2, 0, 2, 0.5, lambda x, z: 0.1 * x + 0 * z)
        data = gltf.to_glb(gltf.Model("Walk").add("Walkable", walk, skinned=False, material="M"))
        doc = chunks(data)
        prim = doc["meshes"][0]["primitives"][0]
        self.assertEqual(set(prim["attributes"]), {"POSITION"})
        self.assertEqual(doc["accessors"][prim["attributes"]["POSITION"]]["count"], 25)  # a corner a grid point
        tris, colours, _ = gltf.Loaded(data).triangles()
        np.testing.assert_allclose(np.sort(tris.reshape(-1, 3), axis=0), np.sort(walk.tris.reshape(-1, 3), axis=0))
        self.assertTrue((colours == 1).all())

    def test_scenery_corners_are_quantised_and_named_as_a_required_extension(self):
        ground = mesh.height_grid(
            -20, 20, -20, 20, 2.0, lambda x, z: 0.2 * np.sin(x) + 0 * z, colour=lambda c, n: rgb("#5b9e38")
        )
        data = gltf.to_glb(gltf.Model("Patch").add("Ground", ground, skinned=False, material="M", static=True))
        doc = chunks(data)
        self.assertEqual(doc["extensionsRequired"], ["KHR_mesh_quantization"])
        pos = doc["accessors"][doc["meshes"][0]["primitives"][0]["attributes"]["POSITION"]]
        self.assertEqual((pos["componentType"], pos["type"]), (gltf.USHORT, "VEC3"))
        self.assertEqual(doc["bufferViews"][pos["bufferView"]]["byteStride"], 8)
        tris, _, _ = gltf.Loaded(data).triangles()
        # 40 m across in 65,535 steps: under a millimetre off anywhere.
        np.testing.assert_allclose(tris.reshape(-1, 3), ground.tris.reshape(-1, 3), atol=1e-3)


class ClipTest(unittest.TestCase):
    def test_eases_start_at_zero_and_end_at_one(self):
        for name, f in pose.EASES.items():
            if name != "step":
                with self.subTest(name):
                    self.assertAlmostEqual(f(0.0), 0.0)
                    self.assertAlmostEqual(f(1.0), 1.0)

    def test_a_loop_returns_to_its_first_key_across_the_end(self):
        sk, _ = arm_rig()
        c = Clip("Sway", 1.0, wrap="loop")
        c.key(0.0, {"Upper": (0, 0, 0)}, ease="linear")
        c.key(0.5, {"Upper": (0, 0, 40)}, ease="linear")
        q_end = pose.pose_at(c, sk, 1.0).rot["Upper"]
        q_start = pose.pose_at(c, sk, 0.0).rot["Upper"]
        self.assertGreater(abs(np.dot(q_end, q_start)), 0.9999)
        mid = pose.pose_at(c, sk, 0.75).rot["Upper"]
        self.assertAlmostEqual(2 * np.degrees(np.arccos(min(1, abs(mid[0])))), 20, delta=0.5)

    def test_event_outside_the_clip_is_refused(self):
        with self.assertRaises(ValueError):
            Clip("Short", 0.4).event(0.5, "OnAttackHit")

    def test_two_bone_ik_reaches_a_target_in_reach(self):
        sk, _ = arm_rig()
        sk.add("Hand", "Lower", (0, 1.5, 0))
        c = Clip("Reach", 1.0)
        target = np.array((0.4, 0.9, 0.3))
        c.then(pose.two_bone_ik("Upper", "Lower", "Hand", lambda t: target, pole=(0, 0, 1)))
        p = pose.pose_at(c, sk, 0.0)
        np.testing.assert_allclose(p.world_of("Hand")[:3, 3], target, atol=1e-6)


if __name__ == "__main__":
    unittest.main()
