import unittest

import numpy as np

import kit_path  # noqa: F401
from kit import mesh, shade
from kit.palette import rgb


def closed_and_outward(m):
    """Every edge is shared by exactly two faces walking it in opposite directions, and the
    volume by the divergence theorem is positive: the shape is closed with faces pointing out."""
    edges = {}
    for t in np.round(m.tris, 6):
        for a, b in ((0, 1), (1, 2), (2, 0)):
            key = (tuple(t[a]), tuple(t[b]))
            edges[key] = edges.get(key, 0) + 1
    closed = all(edges.get((b, a), 0) == n for (a, b), n in edges.items())
    volume = np.einsum("ij,ij->i", m.tris[:, 0], np.cross(m.tris[:, 1], m.tris[:, 2])).sum() / 6
    return closed, volume


class ShapesTest(unittest.TestCase):
    def test_solids_are_closed_and_face_outward(self):
        shapes = {
            "lathe": mesh.lathe([(0.0, 0.0), (0.3, 0.1), (0.25, 0.8), (0.0, 1.0)], sides=9),
            "lathe open ends": mesh.lathe([(0.2, 0.0), (0.3, 0.5), (0.1, 1.0)], sides=6),
            "loft bent": mesh.loft(
                [((0, 0, 0), 0.1, 0.1), ((0.1, 0.3, 0), 0.08, 0.1), ((0.4, 0.5, 0.1), 0.05, 0.05)], sides=8, power=3
            ),
            "bevelled box": mesh.box((1, 0.5, 0.3), bevel=0.05),
            "blob": mesh.blob(0.5, detail=2, lumpiness=0.3, seed=3),
            "extrusion": mesh.extrude([(0, 0), (1, 0), (1.2, 1), (0, 1)], 0.2, bevel=0.02),
            "mirrored box": mesh.box((1, 0.5, 0.3), bevel=0.05).move(0.7, 0, 0).mirrored(0),
            "displaced lathe": mesh.lathe([(0.0, 0.0), (0.3, 0.1), (0.3, 0.8), (0.0, 1.0)], sides=8).displaced(0.03),
            # Edges split on one side only would open cracks: a refined shape stays closed.
            "refined box": mesh.refined(mesh.box((1, 0.5, 0.3), bevel=0.05), 300),
            "refined twice": mesh.refined(mesh.lathe([(0.0, 0.0), (0.3, 0.1), (0.25, 0.8), (0.0, 1.0)], sides=9), 900),
        }
        for name, m in shapes.items():
            with self.subTest(name):
                closed, volume = closed_and_outward(m)
                self.assertTrue(closed, "has open or doubled edges")
                self.assertGreater(volume, 0, "faces point inward")

    def test_refining_comes_near_its_target_and_keeps_colours_bones_and_floor(self):
        base = mesh.lathe([(0.2, 0.0), (0.3, 0.5), (0.0, 1.0)], sides=7).paint("#c04020").bind("Bip01 Spine")
        for target in (100, 400, 1500):
            with self.subTest(target):
                m = mesh.refined(base, target)
                self.assertTrue(0.7 * target <= len(m) <= target)
                self.assertEqual(set(m.binds), {("Bip01 Spine",)})
                self.assertTrue(np.allclose(m.colors.mean(axis=(0, 1)), rgb("#c04020"), rtol=0.05))
                self.assertGreaterEqual(m.tris[..., 1].min(), 0.0)

    def test_mirror_rename_moves_bone_sets_to_the_other_side(self):
        left = mesh.box((0.1, 0.1, 0.1)).move(0.3, 0, 0).bind("Bip01 L Hand")
        right = left.mirror_rename(lambda b: b.replace(" L ", " R "))
        self.assertLess(right.tris[:, :, 0].max(), 0)
        self.assertEqual(set(right.binds), {("Bip01 R Hand",)})

    def test_paint_varies_faces_slightly_around_the_colour(self):
        m = mesh.blob(1, detail=1).paint("#4080c0", jitter=0.05, seed=1)
        cols = m.colors[:, 0]
        self.assertGreater(np.ptp(cols[:, 2]), 0.005)
        np.testing.assert_allclose(cols.mean(axis=0), rgb("#4080c0"), rtol=0.06)


class ShadingTest(unittest.TestCase):
    def test_corners_near_the_ground_and_in_creases_are_darker(self):
        post = mesh.box((0.2, 2, 0.2)).move(0, 1, 0)
        ground = mesh.box((3, 0.1, 3)).move(0, -0.05, 0)
        lit = shade.bake(mesh.merge(post, ground), ground=0, height=2, radius=0.3)
        post_part = lit.tris[: len(post)]
        post_cols = lit.colors[: len(post)]
        low = post_part[:, :, 1] < 0.05
        high = post_part[:, :, 1] > 1.95
        self.assertLess(post_cols[low].mean(), post_cols[high].mean() * 0.8)


if __name__ == "__main__":
    unittest.main()
