"""The contact sheet's camera and renderer keep the game's conventions: the play camera looks
toward -z from above, screen right is -x, models are mirrored from glTF once."""

import os
import tempfile
import unittest

import numpy as np

import kit_path  # noqa: F401
from kit import contact_sheet, gltf, mesh, raster
from kit.rig import Skeleton


def red_marker_column(img):
    red = (img[:, :, 0] > 150) & (img[:, :, 1] < 80) & (img[:, :, 2] < 80)
    ys, xs = np.nonzero(red)
    return (xs.mean(), ys.mean()) if len(xs) else None


class CameraTest(unittest.TestCase):
    def render_box_at(self, where):
        box = mesh.box((0.6, 0.6, 0.6), color="#ff0000").move(*where)
        n = box.normals()
        cam = raster.Camera.play((0, 0, 0), 8.0, size=(120, 120))
        return raster.render(box.tris, box.colors, n, cam, background=(0.2, 0.8, 0.2), supersample=1)

    def test_screen_right_is_minus_x_and_far_is_up(self):
        cases = {(-2, 0, 0): "right", (2, 0, 0): "left", (0, 0, -3): "up", (0, 0, 3): "down"}
        for where, side in cases.items():
            with self.subTest(where=where):
                x, y = red_marker_column(self.render_box_at(where))
                got = {"right": x > 70, "left": x < 50, "up": y < 50, "down": y > 70}[side]
                self.assertTrue(got, f"box at {where} drawn at {x:.0f}, {y:.0f}")

    def test_hidden_faces_lose_to_nearer_ones(self):
        near = mesh.box((1, 1, 1), color="#ff0000").move(0, 0, 2)
        far = mesh.box((3, 3, 0.2), color="#0000ff").move(0, 0, -2)
        both = mesh.merge(near, far)  # the far plate comes last, so only depth keeps the box in front
        cam = raster.Camera.play((0, 0, 0), 8.0, size=(100, 100))
        img = raster.render(both.tris, both.colors, both.normals(), cam, supersample=1)
        self.assertIsNotNone(red_marker_column(img))

    def test_a_character_faces_the_camera_and_a_prop_when_turned_round(self):
        # Built facing +z with a red nose: a rigged model is seen nose-on at the sheet's default turn, as the game
        # stands it; an unrigged prop is written as built and needs half a turn.
        head = mesh.merge(
            mesh.box((1, 1, 1), color="#dddddd"), mesh.box((0.3, 0.3, 0.3), color="#ff0000").move(0, 0.1, 0.6)
        )
        sk = Skeleton()
        sk.add("Bip01", None, (0, 0, 0), (0, 0.5, 0))
        for rig, front_yaw in ((sk, 0.0), (None, 180.0)):
            with self.subTest(rigged=rig is not None):
                model = gltf.Model("Head", rig).add("Head", head.bind("Bip01") if rig else head, material="M")
                with tempfile.TemporaryDirectory() as tmp:
                    path = os.path.join(tmp, "head.glb")
                    with open(path, "wb") as f:
                        f.write(gltf.to_glb(model))
                    front = np.array(contact_sheet.sheet(path, None, 1, 120, 4.0, front_yaw))
                    back = np.array(contact_sheet.sheet(path, None, 1, 120, 4.0, front_yaw + 180))
                self.assertIsNotNone(red_marker_column(front[:100]))
                self.assertIsNone(red_marker_column(back[:100]))


if __name__ == "__main__":
    unittest.main()
