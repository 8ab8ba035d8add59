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


class GroundTest(unittest.TestCase):
    def test_two_level_ground_covers_its_rectangle_once_and_wide_cells_meet_fine_ones_without_a_crack(self):
        def height(x, z):
            return 0.3 * np.sin(1.7 * x) * np.cos(1.3 * z) + 0.1 * x

        def fine(x, z):  # the middle fine, the rest wide
            return np.hypot(x - 3, z - 3) < 1.5

        tris = mesh.two_level_grid(0, 6, 0, 6, 0.5, height, fine)
        e1, e2 = tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0]
        cross = np.cross(e1, e2)
        self.assertTrue((cross[:, 1] > 0).all(), "every face looks up")
        self.assertAlmostEqual(cross[:, 1].sum() / 2, 36.0, places=9)  # no hole, no overlap
        self.assertGreater(len(tris), 2 * 6 * 6)  # some fine cells (wide ones alone would be 72 faces)
        self.assertLess(len(tris), 2 * 12 * 12)
        # A corner that lies on another face's edge seen from above lies on that edge in height too.
        edges = {
            tuple(sorted((tuple(t[a]), tuple(t[b])))) for t in np.round(tris, 9) for a, b in ((0, 1), (1, 2), (2, 0))
        }
        corners = {tuple(p) for p in np.round(tris.reshape(-1, 3), 9)}
        for a, b in edges:
            a, b = np.array(a), np.array(b)
            for c in corners:
                c = np.array(c)
                d = b[[0, 2]] - a[[0, 2]]
                u = np.dot(c[[0, 2]] - a[[0, 2]], d) / np.dot(d, d)
                if 1e-6 < u < 1 - 1e-6 and np.linalg.norm(a[[0, 2]] + u * d - c[[0, 2]]) < 1e-9:
                    self.assertAlmostEqual(c[1], a[1] + u * (b[1] - a[1]), places=7)

    def test_the_camera_never_sees_buried_or_downward_faces_so_they_go(self):
        stone = mesh.blob(0.3, lumpiness=0.2, seed=4, points=20).move(0, 0.05, 0)
        seen = mesh.seen_from_above(stone, buried=0.0)
        self.assertLess(len(seen), len(stone))
        self.assertTrue((seen.normals()[:, 1] > -0.96).all())
        self.assertTrue((seen.tris[:, :, 1].max(axis=1) > 0.0).all())
        kept = {tuple(np.round(t, 9).ravel()) for t in seen.tris}
        for t, n in zip(stone.tris, stone.normals()):  # what stands above the ground and faces out stays
            if t[:, 1].max() > 0.0 and n[1] > -0.96:
                self.assertIn(tuple(np.round(t, 9).ravel()), kept)

    def test_a_one_sided_strip_faces_its_normal_and_has_half_the_faces(self):
        pts, widths = [(0, 0, 0), (0.3, 0.2, 0), (0.6, 0.1, 0)], [0.02, 0.1, 0.0]
        both = mesh.strip(pts, widths, normal=(0, 1, 0))
        one = mesh.strip(pts, widths, normal=(0, 1, 0), sides=1)
        self.assertEqual(2 * len(one), len(both))
        self.assertTrue((one.normals()[:, 1] > 0).all())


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
