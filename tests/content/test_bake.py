"""The bake over a small content tree of its own: incremental, named failures, safe paths."""

import io
import json
import os
import shutil
import tempfile
import textwrap
import unittest
from contextlib import redirect_stderr, redirect_stdout

import kit_path  # noqa: F401
from kit import baker

GOOD = """
def bake(out):
    out.text("Things/{name}.txt", "{text}")
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.content = os.path.join(self.root, "content")
        self.out = os.path.join(self.root, "assets")
        self.stamps = os.path.join(self.root, "stamps")
        os.makedirs(os.path.join(self.content, "things"))
        os.makedirs(os.path.join(self.content, "other"))
        self.write("things/a.py", GOOD.format(name="A", text="one"))
        self.write("other/b.py", GOOD.format(name="B", text="two"))
        self.write("things/helper.py", "SIZE = 3\n")

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        with open(os.path.join(self.content, rel), "w") as f:
            f.write(textwrap.dedent(text))

    def bake(self, **kw):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            kw.setdefault("jobs", 2)
            rc = baker.run(self.out, self.stamps, content=self.content, **kw)
        return rc, out.getvalue(), err.getvalue()

    def read(self, rel):
        with open(os.path.join(self.out, rel)) as f:
            return f.read()

    def test_only_changed_sources_are_baked_again(self):
        self.assertEqual(self.bake()[:2], (0, "bake: 2 sources, 2 baked, 0 up to date\n"))
        self.assertEqual(self.read("Things/A.txt"), "one")
        self.assertEqual(self.bake()[1], "bake: 2 sources, 0 baked, 2 up to date\n")
        self.write("things/a.py", GOOD.format(name="A", text="uno"))
        self.assertEqual(self.bake()[1], "bake: 2 sources, 1 baked, 1 up to date\n")
        self.assertEqual(self.read("Things/A.txt"), "uno")

    def test_a_helper_beside_a_source_counts_as_its_source(self):
        self.bake()
        self.write("things/helper.py", "SIZE = 4\n")
        self.assertEqual(self.bake()[1], "bake: 2 sources, 1 baked, 1 up to date\n")

    def test_a_source_is_baked_again_when_a_module_it_imports_from_another_folder_changes(self):
        # Folders without an __init__.py, and one worker that loads the module for the other source first.
        os.makedirs(os.path.join(self.content, "shared", "deep"))
        self.write("shared/deep/sizes.py", "SIZE = 3\n")
        uses = "def bake(out):\n    from shared.deep import sizes\n    out.text('Things/{}.txt', str(sizes.SIZE))\n"
        self.write("things/a.py", uses.format("A"))
        self.write("other/b.py", uses.format("B"))
        self.bake(jobs=1)
        self.assertEqual(self.read("Things/A.txt"), "3")
        self.write("shared/deep/sizes.py", "SIZE = 4\n")
        self.assertEqual(self.bake(jobs=1)[1], "bake: 2 sources, 2 baked, 0 up to date\n")
        self.assertEqual((self.read("Things/A.txt"), self.read("Things/B.txt")), ("4", "4"))

    def test_a_source_is_baked_again_only_for_the_kit_modules_it_loaded(self):
        self.write("things/a.py", "def bake(out):\n    from kit import palette\n    out.text('Things/A.txt', 'x')\n")
        self.write("other/b.py", "def bake(out):\n    from kit import music\n    out.text('Things/B.txt', 'x')\n")
        self.bake(jobs=1)  # one worker bakes both, the other source first
        with open(os.path.join(self.stamps, "things.a.json")) as f:
            stamp = json.load(f)
        self.assertIn("palette.py", stamp["kit"])
        self.assertNotIn("music.py", stamp["kit"], "loaded by the other source in the same worker")
        digests = baker.kit_file_digests()
        digests["palette.py"] = "changed"
        file = os.path.join(self.content, "things", "a.py")
        self.assertNotEqual(stamp["hash"], baker.source_hash(file, self.content, stamp["kit"], digests))
        digests = baker.kit_file_digests()
        digests["music.py"] = "changed"
        self.assertEqual(stamp["hash"], baker.source_hash(file, self.content, stamp["kit"], digests))

    def test_a_deleted_output_is_made_again_and_a_dropped_one_removed(self):
        self.bake()
        os.remove(os.path.join(self.out, "Things", "B.txt"))
        self.assertEqual(self.bake()[1], "bake: 2 sources, 1 baked, 1 up to date\n")
        self.assertTrue(os.path.exists(os.path.join(self.out, "Things", "B.txt")))
        self.write("other/b.py", GOOD.format(name="C", text="three"))
        self.bake()
        self.assertFalse(os.path.exists(os.path.join(self.out, "Things", "B.txt")))

    def test_a_removed_source_takes_its_files_with_it(self):
        self.bake()
        os.remove(os.path.join(self.content, "other", "b.py"))
        self.assertEqual(self.bake()[1], "bake: 1 sources, 0 baked, 1 up to date\n")
        self.assertFalse(os.path.exists(os.path.join(self.out, "Things", "B.txt")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "Things", "A.txt")))

    def test_a_failing_source_fails_the_bake_and_is_named(self):
        self.write("things/a.py", "def bake(out):\n    raise ValueError('the tree has no trunk')\n")
        rc, _, err = self.bake()
        self.assertEqual(rc, 1)
        self.assertIn(os.path.join("content", "things", "a.py"), err)
        self.assertIn("the tree has no trunk", err)
        self.assertEqual(self.bake()[0], 1, "a failed source is tried again, not stamped")

    def test_paths_that_leave_the_assets_folder_are_refused(self):
        for bad in ("../escape.txt", "/abs.txt", "a//b.txt", "a/./b.txt", "a\\\\b.txt"):
            with self.subTest(bad):
                self.write("things/a.py", f"def bake(out):\n    out.text({bad!r}, 'x')\n")
                rc, _, err = self.bake()
                self.assertEqual(rc, 1)
                self.assertIn("bad asset path", err)
        self.assertFalse(os.path.exists(os.path.join(self.root, "escape.txt")))

    def test_two_sources_writing_one_file_is_an_error(self):
        self.write("other/b.py", GOOD.format(name="A", text="two"))
        rc, _, err = self.bake()
        self.assertEqual(rc, 1)
        self.assertIn("Things/A.txt", err)

    def test_a_crashing_worker_fails_the_bake_instead_of_hanging(self):
        self.write("things/a.py", "import os\ndef bake(out):\n    os._exit(3)\n")
        rc, _, err = self.bake()
        self.assertEqual(rc, 1)
        self.assertIn("crashed", err)


class PictureTest(unittest.TestCase):
    def test_a_picture_is_written_in_the_smallest_form_that_holds_it_exactly(self):
        import numpy as np
        from PIL import Image

        rng = np.random.default_rng(5)
        grey = rng.integers(0, 256, (32, 32, 1))
        few = np.array([[255, 0, 0, 255], [0, 90, 200, 128], [10, 10, 10, 0]])[rng.integers(0, 3, (32, 32))]
        cases = {  # RGBA pixels, the form written
            "grey": (np.concatenate([grey.repeat(3, 2), np.full((32, 32, 1), 255)], 2), "L"),
            "grey with alpha": (np.concatenate([grey.repeat(3, 2), rng.integers(0, 256, (32, 32, 1))], 2), "LA"),
            "three colours": (few, "P"),
            "opaque colour": (np.concatenate([rng.integers(0, 256, (32, 32, 3)), np.full((32, 32, 1), 255)], 2), "RGB"),
            "colour with alpha": (rng.integers(0, 256, (32, 32, 4)), "RGBA"),
        }
        for name, (pixels, mode) in cases.items():
            with self.subTest(name):
                image = Image.fromarray(pixels.astype("u1"), "RGBA")
                small = baker.compact_png(image)
                self.assertEqual(small.mode, mode)
                buf = io.BytesIO()
                small.save(buf, format="PNG")
                back = np.asarray(Image.open(io.BytesIO(buf.getvalue())).convert("RGBA"))
                np.testing.assert_array_equal(back, pixels)


if __name__ == "__main__":
    unittest.main()
