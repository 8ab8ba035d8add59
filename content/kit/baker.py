"""The bake: finds every content module with a `bake(out)` function and runs the changed ones in
parallel, each writing its files through an `Output` into the assets folder.

A module is baked again when its folder, a folder it names as used, or a kit or content module that its last bake
loaded changes (a stamp per module holds the hash and those lists), or when one of its files has gone: a change to the
music kit leaves the models alone, and a change to the jungle's plants rebakes every map that imported them. Writes are
atomic and skipped when the bytes are unchanged.
"""

import hashlib
import importlib
import io
import json
import multiprocessing
from concurrent.futures import ProcessPoolExecutor, as_completed
from concurrent.futures.process import BrokenProcessPool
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
        if not rel or rel.startswith("/") or "\\" in rel or any(p in ("", ".", "..") for p in rel.split("/")):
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
        self.text(rel, json_text(obj) + "\n")

    def glb(self, rel, model):
        from .gltf import to_glb

        self.bytes(rel, to_glb(model))

    def material(self, rel, **fields):
        from .scene import material

        self.json(rel, material(**fields))

    def png(self, rel, image):
        buf = io.BytesIO()
        compact_png(image).save(buf, format="PNG", optimize=False, compress_level=9)
        self.bytes(rel, buf.getvalue())

    def wav(self, rel, samples, rate=44100):
        from .sound import wav_bytes

        self.bytes(rel, wav_bytes(samples, rate))

    def ogg(self, rel, samples, rate=44100):
        from .sound import ogg_bytes

        self.bytes(rel, ogg_bytes(samples, rate))

    def effect(self, rel, samples, rate=44100):
        """A one-shot sound as Vorbis. Three milliseconds of silence go before it: the encoder smears a sharp
        onset a little way back, and that then falls on silence instead of the first sample."""
        import numpy as np

        x = np.asarray(samples, dtype=np.float64)
        self.ogg(rel, np.concatenate([np.zeros((128,) + x.shape[1:]), x]), rate)

    def note(self, text):
        self.notes.append(text)


def compact_png(image):
    """The same pixels in the smallest PNG form that holds them exactly: grey where red, green and blue agree,
    without alpha where all is opaque, a palette where there are at most 256 colours. Readers that ask for RGBA
    get back what was drawn."""
    from PIL import Image
    import numpy as np

    a = np.asarray(image.convert("RGBA"))
    opaque = bool((a[..., 3] == 255).all())
    if (a[..., 0] == a[..., 1]).all() and (a[..., 1] == a[..., 2]).all():
        return Image.fromarray(a[..., 0] if opaque else np.ascontiguousarray(a[..., [0, 3]]), "L" if opaque else "LA")
    flat = a.reshape(-1, 4).view("<u4").ravel()
    colours, index = np.unique(flat, return_inverse=True)
    if len(colours) <= 256:
        rgba = colours.view("u1").reshape(-1, 4)
        out = Image.fromarray(index.reshape(a.shape[:2]).astype("u1"), "P")
        out.putpalette(rgba[:, :3].ravel().tolist())
        if not opaque:
            out.info["transparency"] = bytes(rgba[:, 3].tolist())
        return out
    return Image.fromarray(np.ascontiguousarray(a[..., :3]), "RGB") if opaque else Image.fromarray(a, "RGBA")


def json_text(obj, indent=0):
    """JSON with one key a line, but short lists of numbers (positions, colours) kept on one line."""
    pad = " " * indent
    if isinstance(obj, dict):
        if not obj:
            return "{}"
        items = [f"{pad} {json.dumps(k, ensure_ascii=False)}: {json_text(v, indent + 1)}" for k, v in obj.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(obj, list):
        if all(isinstance(v, (int, float, bool)) or v is None for v in obj) and len(obj) <= 16:
            return json.dumps(obj)
        if not obj:
            return "[]"
        return "[\n" + ",\n".join(pad + " " + json_text(v, indent + 1) for v in obj) + "\n" + pad + "]"
    return json.dumps(obj, ensure_ascii=False)


def discover(content=CONTENT):
    """Content modules with a bake function, as (module name, file), in a stable order."""
    found = []
    for dirpath, dirnames, filenames in os.walk(content):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS and not d.startswith("."))
        if dirpath == content:
            continue
        for f in sorted(filenames):
            if not f.endswith(".py"):
                continue
            full = os.path.join(dirpath, f)
            with open(full, encoding="utf-8") as fh:
                if "\ndef bake(" not in "\n" + fh.read():
                    continue
            rel = os.path.relpath(full, content)[:-3]
            found.append((rel.replace(os.sep, "."), full))
    return found


def _tree_hash(h, folder, recurse, content):
    for dirpath, dirnames, filenames in os.walk(folder):
        dirnames[:] = sorted(d for d in dirnames if d != "__pycache__") if recurse else []
        for f in sorted(filenames):
            if f.endswith((".pyc", ".part")):
                continue
            full = os.path.join(dirpath, f)
            h.update(os.path.relpath(full, content).encode())
            with open(full, "rb") as fh:
                h.update(fh.read())


def source_hash(
    module_file, content=CONTENT, kit_files=None, kit_digests=None, local=None, reads=(), read_digests=None
):
    """The module's own folder (its helpers, SVGs), the folders it names in a line
    `USES = ["characters/monsters/giant", ...]` (the kin it is built from), the content modules of other folders
    in `reads` that its last bake imported (paths relative to the content folder), and the kit modules in
    `kit_files` (paths relative to the kit), or the whole kit when that is not known. `local` is the first part,
    if already taken."""
    h = hashlib.sha256()
    h.update((local or local_hash(module_file, content)).encode())
    if reads and read_digests is None:
        read_digests = content_file_digests(content)
    for rel in sorted(reads):
        h.update(rel.encode())
        h.update(read_digests.get(rel, "gone").encode())
    if kit_files is None:
        _tree_hash(h, KIT, True, content)
        return h.hexdigest()
    digests = kit_digests if kit_digests is not None else kit_file_digests()
    for rel in sorted(set(kit_files) | _ALWAYS_KIT):
        h.update(rel.encode())
        h.update(digests.get(rel, "gone").encode())
    return h.hexdigest()


def local_hash(module_file, content=CONTENT):
    h = hashlib.sha256()
    _tree_hash(h, os.path.dirname(module_file), False, content)
    for folder in _uses(module_file):
        full = os.path.normpath(os.path.join(content, folder))
        if os.path.commonpath([full, content]) == content and os.path.isdir(full):
            _tree_hash(h, full, False, content)
    return h.hexdigest()


# What every bake runs through, whether or not the module names it.
_ALWAYS_KIT = {"__init__.py", "baker.py"}


def kit_file_digests():
    """Each kit source's hash, by its path relative to the kit."""
    digests = {}
    for dirpath, dirnames, filenames in os.walk(KIT):
        dirnames[:] = sorted(d for d in dirnames if d != "__pycache__")
        for f in sorted(filenames):
            if f.endswith(".py"):
                full = os.path.join(dirpath, f)
                with open(full, "rb") as fh:
                    digests[os.path.relpath(full, KIT)] = hashlib.sha256(fh.read()).hexdigest()
    return digests


def content_file_digests(content=CONTENT):
    """Each content module's hash, by its path relative to the content folder; the kit is apart."""
    digests = {}
    for dirpath, dirnames, filenames in os.walk(content):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS and not d.startswith("."))
        for f in sorted(filenames):
            if f.endswith(".py"):
                full = os.path.join(dirpath, f)
                with open(full, "rb") as fh:
                    digests[os.path.relpath(full, content).replace(os.sep, "/")] = hashlib.sha256(fh.read()).hexdigest()
    return digests


def _forget_content_modules(content):
    """Drops the kit and content modules that an earlier bake in this worker loaded, so that the kit modules loaded
    afterwards are the ones this bake uses. Folders without an `__init__.py` go too: such a package keeps its
    submodules as attributes, and `from world.jungle import plants` would take the earlier bake's module from it
    unseen."""
    roots = tuple(os.path.abspath(p) + os.sep for p in (KIT, content))

    def ours(mod):
        f = getattr(mod, "__file__", None)
        places = [f] if f else list(getattr(mod, "__path__", None) or [])
        return any(os.path.abspath(p).startswith(roots) for p in places)

    # All are judged before any goes: a folder package finds its places through its parent's.
    for name in [name for name, mod in list(sys.modules.items()) if ours(mod)]:
        del sys.modules[name]


def _kit_modules_loaded():
    found = set()
    for mod in list(sys.modules.values()):
        f = getattr(mod, "__file__", None)
        if f and os.path.abspath(f).startswith(KIT + os.sep):
            found.add(os.path.relpath(os.path.abspath(f), KIT))
    return sorted(found)


def _content_modules_loaded(module_file, content):
    """The content modules outside the module's own folder that its bake imported, relative to the content folder:
    a map that builds its trees with the jungle's plants depends on them whether or not it names their folder."""
    own = os.path.dirname(os.path.abspath(module_file))
    found = set()
    for mod in list(sys.modules.values()):
        f = getattr(mod, "__file__", None)
        if not f:
            continue
        f = os.path.abspath(f)
        if f.startswith(content + os.sep) and not f.startswith(KIT + os.sep) and os.path.dirname(f) != own:
            found.add(os.path.relpath(f, content).replace(os.sep, "/"))
    return sorted(found)


def _uses(module_file):
    with open(module_file, encoding="utf-8") as f:
        for line in f:
            if line.startswith("USES = ["):
                return [u.strip().strip("\"'") for u in line.split("[", 1)[1].split("]")[0].split(",") if u.strip()]
    return []


def _bake_one(args):
    name, file, out_root, content = args
    out = Output(out_root, os.path.relpath(file, os.path.dirname(content)))
    try:
        for path in (os.path.dirname(KIT), content):
            if path not in sys.path:
                sys.path.insert(0, path)
        _forget_content_modules(content)
        mod = importlib.import_module(name)
        mod.bake(out)
        return name, out.files, out.notes, None, _kit_modules_loaded(), _content_modules_loaded(file, content)
    except Exception as e:  # the message names the source; the traceback shows where
        tb = traceback.format_exc(limit=-4)
        return (
            name,
            out.files,
            out.notes,
            f"{out.source}: {type(e).__name__}: {e}\n{tb}",
            None,
            None,
        )


def run(out_root, stamps, jobs=None, force=False, only=None, verbose=False, content=CONTENT):
    modules = discover(content)
    if only:
        modules = [m for m in modules if any(o in m[1] for o in only)]
    os.makedirs(stamps, exist_ok=True)
    if not only:
        _forget_removed_sources(out_root, stamps, {name for name, _ in modules})
    todo, previous, local = [], {}, {}
    digests = kit_file_digests()  # taken before baking, like the sources' own hashes
    read_digests = content_file_digests(content)
    for name, file in modules:
        local[name] = local_hash(file, content)
        stamp = os.path.join(stamps, name + ".json")
        old = None
        if os.path.exists(stamp):
            with open(stamp) as fh:
                old = json.load(fh)
        fresh = (
            old
            and "kit" in old
            and "reads" in old
            and old.get("hash")
            == source_hash(file, content, old["kit"], digests, local[name], old["reads"], read_digests)
        )
        fresh = fresh and all(os.path.exists(os.path.join(out_root, *f.split("/"))) for f in old["files"])
        if force or not fresh:
            todo.append((name, file, out_root, content))
            previous[name] = old["files"] if old else []
            if os.path.exists(stamp):
                os.remove(stamp)
    tty = sys.stdout.isatty()
    failures, notes = [], []
    if todo:
        ctx = multiprocessing.get_context("fork")
        with ProcessPoolExecutor(max_workers=min(len(todo), jobs or os.cpu_count() or 2), mp_context=ctx) as pool:
            futures = {pool.submit(_bake_one, job): job for job in todo}
            for i, fut in enumerate(as_completed(futures), 1):
                try:
                    name, files, mod_notes, err, kit_files, reads = fut.result()
                except BrokenProcessPool:  # a worker died outright (a crash in a native library)
                    job = futures[fut]
                    failures.append(f"{os.path.relpath(job[1], os.path.dirname(content))}: the bake process crashed")
                    continue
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
                    failures.append(f"{name}: writes {clash[0]}, which {old_files[clash[0]]} also writes")
                    continue
                for gone in sorted(set(previous[name]) - set(files)):  # no longer made: not left to mislead
                    full = os.path.join(out_root, *gone.split("/"))
                    if os.path.exists(full):
                        os.remove(full)
                with open(stamp + ".part", "w") as f:
                    stamp_hash = source_hash(
                        futures[fut][1], content, kit_files, digests, local[name], reads, read_digests
                    )
                    json.dump({"hash": stamp_hash, "files": files, "kit": kit_files, "reads": reads}, f)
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
    print(f"bake: {len(modules)} sources, {len(todo)} baked, {len(modules) - len(todo)} up to date")
    return 0


def _forget_removed_sources(out_root, stamps, names):
    """A source that is gone takes its baked files with it, so nothing stale is shipped."""
    for f in sorted(os.listdir(stamps)):
        if not f.endswith(".json") or f[:-5] in names:
            continue
        with open(os.path.join(stamps, f)) as fh:
            files = json.load(fh).get("files", [])
        for rel in files:
            full = os.path.join(out_root, *rel.split("/"))
            if os.path.exists(full):
                os.remove(full)
        os.remove(os.path.join(stamps, f))


def _claimed_files(stamps, exclude):
    owners = {}
    for f in sorted(os.listdir(stamps)):
        if f.endswith(".json") and f[:-5] != exclude:
            with open(os.path.join(stamps, f)) as fh:
                for path in json.load(fh).get("files", []):
                    owners[path] = f[:-5]
    return owners
