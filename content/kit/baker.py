"""The bake: finds every content module with a `bake(out)` function and runs the changed ones in
parallel, each writing its files through an `Output` into the assets folder.

A module is baked again when its folder or the kit changes (a stamp per module holds the hash),
or when one of its files has gone. Writes are atomic and skipped when the bytes are unchanged.
"""

import hashlib
import importlib
import io
import json
import multiprocessing
import os
import sys
import traceback

KIT = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(KIT)
SKIP_DIRS = {"kit", "__pycache__"}


class BakeError(Exception):
    pass


class Output:
    """Where a content module writes: every path is relative to the assets folder and stays in it."""

    def __init__(self, root, source):
        self.root = os.path.abspath(root)
        self.source = source
        self.files = []
        self.notes = []

    def path(self, rel):
        if (
            not rel
            or rel.startswith("/")
            or "\\" in rel
            or any(p in ("", ".", "..") for p in rel.split("/"))
        ):
            raise BakeError(f"{self.source}: bad asset path {rel!r}")
        if rel in self.files:
            raise BakeError(f"{self.source}: writes {rel} twice")
        self.files.append(rel)
        return os.path.join(self.root, *rel.split("/"))

    def bytes(self, rel, data: bytes):
        full = self.path(rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        if os.path.exists(full) and open(full, "rb").read() == data:
            return
        tmp = full + ".part"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, full)

    def text(self, rel, s: str):
        self.bytes(rel, s.encode("utf-8"))

    def json(self, rel, obj):
        self.text(rel, json.dumps(obj, indent=1, ensure_ascii=False) + "\n")

    def glb(self, rel, model):
        from .gltf import to_glb

        self.bytes(rel, to_glb(model))

    def material(self, rel, **fields):
        from .scene import material

        self.json(rel, material(**fields))

    def png(self, rel, image):
        buf = io.BytesIO()
        image.save(buf, format="PNG", optimize=False, compress_level=9)
        self.bytes(rel, buf.getvalue())

    def wav(self, rel, samples, rate=44100):
        from .sound import wav_bytes

        self.bytes(rel, wav_bytes(samples, rate))

    def ogg(self, rel, samples, rate=44100):
        from .sound import ogg_bytes

        self.bytes(rel, ogg_bytes(samples, rate))

    def note(self, text):
        self.notes.append(text)


def discover():
    """Content modules with a bake function, as (module name, file), in a stable order."""
    found = []
    for dirpath, dirnames, filenames in os.walk(CONTENT):
        dirnames[:] = sorted(
            d for d in dirnames if d not in SKIP_DIRS and not d.startswith(".")
        )
        if dirpath == CONTENT:
            continue
        for f in sorted(filenames):
            if not f.endswith(".py"):
                continue
            full = os.path.join(dirpath, f)
            with open(full, encoding="utf-8") as fh:
                if "\ndef bake(" not in "\n" + fh.read():
                    continue
            rel = os.path.relpath(full, CONTENT)[:-3]
            found.append((rel.replace(os.sep, "."), full))
    return found


def _tree_hash(h, folder, recurse):
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames[:] = (
            sorted(d for d in dirnames if d != "__pycache__") if recurse else []
        )
        for f in sorted(filenames):
            if f.endswith((".pyc", ".part")):
                continue
            full = os.path.join(dirpath, f)
            h.update(os.path.relpath(full, CONTENT).encode())
            h.update(open(full, "rb").read())


def source_hash(module_file):
    """The module's own folder (its helpers, SVGs) and the whole kit."""
    h = hashlib.sha256()
    _tree_hash(h, os.path.dirname(module_file), recurse=False)
    _tree_hash(h, KIT, recurse=True)
    return h.hexdigest()


def _bake_one(args):
    name, file, out_root = args
    out = Output(out_root, os.path.relpath(file, os.path.dirname(CONTENT)))
    try:
        if CONTENT not in sys.path:
            sys.path.insert(0, CONTENT)
        mod = importlib.import_module(name)
        mod.bake(out)
        return name, out.files, out.notes, None
    except Exception as e:  # the message names the source; the traceback shows where
        tb = traceback.format_exc(limit=-4)
        return (
            name,
            out.files,
            out.notes,
            f"{out.source}: {type(e).__name__}: {e}\n{tb}",
        )


def run(out_root, stamps, jobs=None, force=False, only=None, verbose=False):
    modules = discover()
    if only:
        modules = [m for m in modules if any(o in m[1] for o in only)]
    os.makedirs(stamps, exist_ok=True)
    todo, hashes = [], {}
    for name, file in modules:
        hashes[name] = source_hash(file)
        stamp = os.path.join(stamps, name + ".json")
        old = json.load(open(stamp)) if os.path.exists(stamp) else None
        fresh = old and old.get("hash") == hashes[name]
        fresh = fresh and all(
            os.path.exists(os.path.join(out_root, *f.split("/"))) for f in old["files"]
        )
        if force or not fresh:
            todo.append((name, file, out_root))
            if os.path.exists(stamp):
                os.remove(stamp)
    tty = sys.stdout.isatty()
    failures, notes = [], []
    if todo:
        ctx = multiprocessing.get_context("fork")
        with ctx.Pool(processes=min(len(todo), jobs or os.cpu_count() or 2)) as pool:
            for i, (name, files, mod_notes, err) in enumerate(
                pool.imap_unordered(_bake_one, todo), 1
            ):
                if tty:
                    print(f"\r\033[Kbake [{i}/{len(todo)}] {name}", end="", flush=True)
                if err:
                    failures.append(err)
                    continue
                notes += mod_notes
                stamp = os.path.join(stamps, name + ".json")
                old_files = _claimed_files(stamps, exclude=name)
                clash = sorted(set(files) & set(old_files))
                if clash:
                    failures.append(
                        f"{name}: writes {clash[0]}, which {old_files[clash[0]]} also writes"
                    )
                    continue
                with open(stamp + ".part", "w") as f:
                    json.dump({"hash": hashes[name], "files": files}, f)
                os.replace(stamp + ".part", stamp)
        if tty:
            print("\r\033[K", end="")
    if verbose:
        for n in notes:
            print("  " + n)
    if failures:
        for f in failures:
            print("bake failed: " + f.rstrip(), file=sys.stderr)
        return 1
    print(
        f"bake: {len(modules)} sources, {len(todo)} baked, {len(modules) - len(todo)} up to date"
    )
    return 0


def _claimed_files(stamps, exclude):
    owners = {}
    for f in sorted(os.listdir(stamps)):
        if f.endswith(".json") and f[:-5] != exclude:
            for path in json.load(open(os.path.join(stamps, f))).get("files", []):
                owners[path] = f[:-5]
    return owners
