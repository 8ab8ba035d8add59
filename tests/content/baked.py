"""Bakes a few content sources into a scratch folder once per test module, and reads what they wrote."""

import io
import json
import os
import shutil
import tempfile
from contextlib import redirect_stdout

import kit_path  # noqa: F401
from kit import baker


class Baked:
    def __init__(self, *sources):
        self.tmp = tempfile.mkdtemp()
        self.root = os.path.join(self.tmp, "assets")
        with redirect_stdout(io.StringIO()):
            rc = baker.run(self.root, os.path.join(self.tmp, "stamps"), jobs=4, only=list(sources))
        if rc != 0:
            raise RuntimeError(f"the bake of {sources} failed")

    def path(self, rel):
        return os.path.join(self.root, *rel.split("/"))

    def exists(self, rel):
        return os.path.isfile(self.path(rel))

    def json(self, rel):
        with open(self.path(rel)) as f:
            return json.load(f)

    def text(self, rel):
        with open(self.path(rel), encoding="utf-8") as f:
            return f.read()

    def remove(self):
        shutil.rmtree(self.tmp)


def components(o):
    return {c["type"]: c.get("fields", {}) for c in o.get("components", [])}


def child(o, name):
    return next(c for c in o.get("children", []) if c["name"] == name)
