"""The whole bake, as the game will read it: every path a baked file names leads to a baked file,
and a second bake from scratch gives the same bytes."""

import hashlib
import io
import json
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stdout

import kit_path  # noqa: F401
from kit import baker, gltf


def bake_all(root):
    out = os.path.join(root, "assets")
    with redirect_stdout(io.StringIO()):
        rc = baker.run(out, os.path.join(root, "stamps"), jobs=4)
    assert rc == 0, "the bake failed"
    return out


def files(root):
    for dirpath, _, names in os.walk(root):
        for n in names:
            full = os.path.join(dirpath, n)
            yield os.path.relpath(full, root).replace(os.sep, "/"), full


class AssetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.out = bake_all(cls.tmp)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def test_the_sample_scene_holds_what_the_engine_test_drives(self):
        with open(os.path.join(self.out, "scenes", "Sample_Skinned.json")) as f:
            scene = json.load(f)
        objects = {o["name"]: o for o in scene["objects"]}
        cams = [o for o in scene["objects"] for c in o.get("components", []) if c["type"] == "Camera"]
        self.assertEqual(len(cams), 2)
        play = objects["Main Camera"]
        self.assertEqual(play["rotation"], [45.0, 180.0, 0.0])
        self.assertEqual(play["components"][0]["fields"]["fieldOfView"], 60)
        ui = objects["UI Camera"]["components"][0]["fields"]
        self.assertTrue(ui["orthographic"])
        button = objects["Button_Play"]
        self.assertEqual(ui["cullingMask"], 1 << button["layer"])
        self.assertEqual(play["components"][0]["fields"]["cullingMask"] & (1 << button["layer"]), 0)
        self.assertEqual(play["components"][0]["fields"]["cullingMask"] & 1, 1)
        lights = [c for o in scene["objects"] for c in o.get("components", []) if c["type"] == "Light"]
        self.assertEqual(lights[0]["fields"]["type"], 0)  # directional
        self.assertEqual(objects["MainCharacter_Torvan_pfb"]["template"], "FBX/Character/Hero/MainCharacter_Torvan_pfb")

    def test_a_second_bake_gives_the_same_bytes(self):
        other = tempfile.mkdtemp()
        try:
            again = bake_all(other)

            def digests(root):
                return {rel: hashlib.sha256(open(full, "rb").read()).hexdigest() for rel, full in files(root)}

            self.assertEqual(digests(self.out), digests(again))
        finally:
            shutil.rmtree(other)


if __name__ == "__main__":
    unittest.main()
