"""A deterministic glTF 2.0 binary writer for our models, and a reader for the contact sheet and tests.

glTF is right-handed with y up and +z forward; models are built that way and the game mirrors z
when it loads them, which would leave a creature looking back over its object's shoulder. So a rigged
model (a character, its gear, a chest) is written half a turn about y: its built front, +z, comes out
along its object's forward in the game, and the scenes never turn a model to make up for it. Unrigged
props and scenery are written as built. The scene's roots are the skeleton's root bone and one node per mesh: the game
builds them under an object named after the file. Each material's extras name the material
resource it is drawn with; clips become animations whose extras carry the wrap mode and events.

Every face is flat, so no normals are written (a glTF reader makes flat ones); colours, skin weights and
joints are bytes, clip rotations 16-bit fractions, and corners are not indexed. Scenery is marked static
for the game to merge, and a shape set down many times is written once with a node per place.
"""

import json
import struct
from dataclasses import dataclass, field

import numpy as np

from . import mathx, palette
from .mesh import Mesh, merge
from .pose import Clip, pose_at
from .rig import Skeleton, skin_weights

FLOAT, SHORT, USHORT, UINT, UBYTE = 5126, 5122, 5123, 5125, 5121
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


@dataclass
class Part:
    name: str
    mesh: Mesh
    skinned: bool = True
    material: str | None = None  # the material resource this part is drawn with
    uvs: np.ndarray | None = None  # (F, 3, 2) texture coordinates, v from the bottom
    blend: float = 0.05  # metres over which skin weights cross between bones; jelly wants more
    layer: int | None = None  # the layer the game draws it on (screens' parts), else the default
    static: bool = False  # scenery that never moves, merged by the game with others of its material
    places: list | None = None  # (translation, quaternion (w, x, y, z), uniform scale) in file space, one node each
    far: Mesh | None = None  # a coarser take of a skinned part, drawn instead beyond far_from metres from the eye
    far_from: float = 0.0


@dataclass
class Placed:
    """A shared shape set down on the ground: scaled, turned `yaw` degrees about y, then moved to `at`.
    Dressers hand these to `Model.add_scenery`, which writes each shape once."""

    mesh: Mesh
    scale: float
    yaw: float
    at: tuple

    def __len__(self):
        return len(self.mesh)

    def placed(self):
        return self.mesh.scaled(self.scale).turn(y=self.yaw).move(*self.at)


def _file_space(mesh):
    """Scenery is built in the game's space; the game mirrors z when it loads a file."""
    return mesh.mirrored(2)


@dataclass
class Model:
    name: str
    skeleton: Skeleton | None = None
    parts: list = field(default_factory=list)
    clips: list = field(default_factory=list)

    def add(
        self,
        name,
        mesh,
        skinned=None,
        material=None,
        uvs=None,
        blend=0.05,
        layer=None,
        static=False,
        far=None,
        far_from=0.0,
    ):
        if not len(mesh):
            raise ValueError(f"{self.name}: part {name} has no triangles")
        if not material:
            raise ValueError(f"{self.name}: part {name} names no material")
        skinned = self.skeleton is not None if skinned is None else skinned
        self.parts.append(Part(name, mesh, skinned, material, uvs, blend, layer, static, far=far, far_from=far_from))
        return self

    def add_scenery(self, name, parts, material):
        """Static scenery from meshes in the game's space and `Placed` shapes: a shape placed more than once
        is written once with a node for each place, the rest merged into one part called `name`."""
        uses = {}
        for p in parts:
            if isinstance(p, Placed) and len(p):
                uses.setdefault(id(p.mesh), []).append(p)
        loose = []
        for p in parts:
            if not len(p):
                continue
            if isinstance(p, Placed):
                if len(uses[id(p.mesh)]) < 2:
                    loose.append(p.placed())
            else:
                loose.append(p)
        if loose:
            self.add(name, _file_space(merge(*loose)), skinned=False, material=material, static=True)
        shapes = [group for group in uses.values() if len(group) >= 2]
        for k, group in enumerate(shapes):
            places = []
            for p in group:
                x, y, z = p.at
                half = np.radians(-p.yaw) / 2  # a turn about y runs the other way once z is mirrored
                places.append(((x, y, -z), (np.cos(half), 0.0, np.sin(half), 0.0), p.scale))
            self.add(f"{name}_{k:02d}", _file_space(group[0].mesh), skinned=False, material=material, static=True)
            self.parts[-1].places = places
        return self

    def triangles(self):
        return sum(len(p.mesh) for p in self.parts)


def _short(v):
    """A number as short as it can be written and still read back as the same 32-bit float."""
    if isinstance(v, np.floating):
        return float(np.format_float_positional(np.float32(v), unique=True, trim="-"))
    return int(v)


class _Buffer:
    """The binary chunk. Vertex data gets a buffer view of its own; everything else (clip keys, bind poses,
    places) shares one view after it, each accessor at its offset there, which keeps the description short."""

    def __init__(self):
        self.data = bytearray()
        self.plain = bytearray()
        self.views = []
        self.accessors = []
        self.in_plain = []  # accessors that point into the shared view

    def add(self, array, component, count_type, target=None, minmax=False, normalized=False):
        array = np.ascontiguousarray(array)
        acc = {"componentType": component, "count": int(array.shape[0]), "type": TYPES[count_type]}
        if target:
            while len(self.data) % 4:
                self.data.append(0)
            self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes, "target": target})
            self.data += array.tobytes()
            acc = {"bufferView": len(self.views) - 1, **acc}
        else:
            while len(self.plain) % 4:
                self.plain.append(0)
            if self.plain:
                acc["byteOffset"] = len(self.plain)
            self.plain += array.tobytes()
            self.in_plain.append(len(self.accessors))
        if normalized:
            acc["normalized"] = True
        if minmax:
            flat = array.reshape(array.shape[0], -1)
            acc["min"] = [_short(v) for v in flat.min(axis=0)]
            acc["max"] = [_short(v) for v in flat.max(axis=0)]
        self.accessors.append(acc)
        return len(self.accessors) - 1

    def finish(self):
        """Lays the shared view after the vertex data; call once, before writing the file."""
        if not self.plain:
            return
        while len(self.data) % 4:
            self.data.append(0)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(self.plain)})
        self.data += self.plain
        for i in self.in_plain:
            self.accessors[i] = {"bufferView": len(self.views) - 1, **self.accessors[i]}

    def add_positions16(self, q):
        """Quantised corners: (N, 3) 16-bit integers, each padded to 8 bytes as vertex data must be aligned."""
        padded = np.zeros((len(q), 4), dtype="<u2")
        padded[:, :3] = q
        i = self.add(padded, USHORT, 4, ARRAY_BUFFER)
        self.views[-1]["byteStride"] = 8
        self.accessors[i]["type"] = "VEC3"
        self.accessors[i]["min"] = [int(v) for v in q.min(axis=0)]
        self.accessors[i]["max"] = [int(v) for v in q.max(axis=0)]
        return i


QUANTISED = "KHR_mesh_quantization"
INSTANCED = "EXT_mesh_gpu_instancing"


def _places(buf, places, quantised):
    """A shape's places as instance attributes: where, how turned and how large each copy stands, with the
    quantising undone inside each place (offset, then step)."""
    at = np.array([p[0] for p in places], dtype=np.float64)
    quats = np.array([p[1] for p in places], dtype=np.float64)  # (w, x, y, z)
    size = np.repeat(np.array([[float(p[2])] for p in places]), 3, axis=1)
    if quantised is not None:
        lo, step = quantised
        at = at + size[:, :1] * np.stack([mathx.quat_matrix(q) @ lo for q in quats])
        size = size * step
    return {
        "TRANSLATION": buf.add(_f32(at), FLOAT, 3),
        "ROTATION": buf.add(_f32(quats[:, [1, 2, 3, 0]]), FLOAT, 4),
        "SCALE": buf.add(_f32(size), FLOAT, 3),
    }


def _quantised(pos):
    """Scenery corners as 16-bit steps of their own box, with the offset and step (per axis) that bring them back:
    under a tenth of a millimetre a metre of shape, a third of the bytes."""
    lo, hi = pos.min(axis=0).astype(np.float64), pos.max(axis=0).astype(np.float64)
    step = np.maximum(hi - lo, 1e-6) / 65535
    q = np.clip(np.round((pos - lo) / step), 0, 65535).astype("<u2")
    return q, lo, step


def _f32(a):
    return np.asarray(a, dtype="<f4")


def _fraction8(a, seed):
    """Colours as bytes, rounded up or down at random in proportion to the remainder: where a shadow darkens
    slowly across many faces it then fades without steps."""
    rng = np.random.default_rng(seed)
    a = np.clip(np.asarray(a, dtype=np.float64), 0, 1) * 255
    return np.clip(np.floor(a + rng.uniform(0, 1, size=a.shape)), 0, 255).astype("u1")


def _weights8(w):
    """Weights as byte fractions that still add up to one: the largest takes what rounding left over."""
    q = np.round(np.clip(w, 0, 1) * 255).astype(np.int64)
    top = np.argmax(q, axis=1)
    q[np.arange(len(q)), top] += 255 - q.sum(axis=1)
    return q.astype("u1")


TURN = np.array((-1.0, 1.0, -1.0))  # half a turn about y, on points and directions


def _turned_quat(q):
    """A rotation (w, x, y, z) seen after half a turn about y: the same angle about the turned axis."""
    return q * np.array((1.0, -1.0, 1.0, -1.0))


def to_glb(model: Model) -> bytes:
    buf = _Buffer()
    nodes, roots = [], []
    skel = model.skeleton
    turn = TURN if skel else np.ones(3)
    bone_node = {}
    if skel:
        for b in skel.bones:
            node = {"name": b.name}
            off = skel.local_offset(b.name) * turn
            if np.any(off):
                node["translation"] = [float(v) for v in _f32(off)]
            bone_node[b.name] = len(nodes)
            nodes.append(node)
        for b in skel.bones:
            if b.parent:
                nodes[bone_node[b.parent]].setdefault("children", []).append(bone_node[b.name])
            else:
                roots.append(bone_node[b.name])

    meshes, materials, skins = [], [], []
    material_index = {}
    if skel and any(p.skinned for p in model.parts):
        ibm = np.stack([np.linalg.inv(mathx.trs(b.head * turn)).T for b in skel.bones])
        skins.append(
            {
                "name": model.name + "_skin",
                "inverseBindMatrices": buf.add(_f32(ibm).reshape(-1, 16), FLOAT, 16),
                "joints": [bone_node[b.name] for b in skel.bones],
                "skeleton": bone_node[skel.bones[0].name],
            }
        )

    def add_mesh(part, m, name):
        """Writes a part's mesh (or its far take); answers its index and how its corners were quantised."""
        pos = _f32(m.tris.reshape(-1, 3) * turn)
        # A shape with nothing but its form (a collider) is written as shared corners and no colours, which
        # a reader takes as white.
        bare = not part.skinned and part.uvs is None and bool(np.all(m.colors == 1.0))
        indices = None
        if bare:
            pos, indices = np.unique(pos, axis=0, return_inverse=True)
            indices = indices.reshape(-1).astype("<u2" if len(pos) < 65536 else "<u4")
        quantised = None
        if part.static and not part.skinned and len(pos):
            q, lo, step = _quantised(pos)
            quantised = (lo, step)
            attrs = {"POSITION": buf.add_positions16(q)}
        else:
            attrs = {"POSITION": buf.add(pos, FLOAT, 3, ARRAY_BUFFER, minmax=True)}
        if not bare:
            col = np.ones((len(pos), 4))
            col[:, :3] = m.colors.reshape(-1, 3)
            attrs["COLOR_0"] = buf.add(_fraction8(col, len(pos)), UBYTE, 4, ARRAY_BUFFER, normalized=True)
        if part.uvs is not None:
            uv = np.asarray(part.uvs, dtype=np.float64).reshape(-1, 2)
            attrs["TEXCOORD_0"] = buf.add(_f32(np.stack([uv[:, 0], 1 - uv[:, 1]], axis=1)), FLOAT, 2, ARRAY_BUFFER)
        if part.skinned:
            joints, weights = skin_weights(m, skel, part.blend)
            if len(skel.bones) <= 256:
                attrs["JOINTS_0"] = buf.add(joints.astype("u1"), UBYTE, 4, ARRAY_BUFFER)
            else:
                attrs["JOINTS_0"] = buf.add(joints.astype("<u2"), USHORT, 4, ARRAY_BUFFER)
            attrs["WEIGHTS_0"] = buf.add(_weights8(weights), UBYTE, 4, ARRAY_BUFFER, normalized=True)
        if part.material not in material_index:  # parts drawn with one material share its entry
            material_index[part.material] = len(materials)
            materials.append(
                {
                    "name": part.material.rsplit("/", 1)[-1],
                    "extras": {"material": part.material},
                    "pbrMetallicRoughness": {
                        "baseColorFactor": [1, 1, 1, 1],
                        "metallicFactor": 0,
                        "roughnessFactor": 1,
                    },
                }
            )
        prim = {"attributes": attrs, "material": material_index[part.material], "mode": 4}
        if indices is not None:
            kind = USHORT if indices.dtype == np.dtype("<u2") else UINT
            prim["indices"] = buf.add(indices, kind, 1, ELEMENT_ARRAY_BUFFER)
        meshes.append({"name": name, "primitives": [prim]})
        return len(meshes) - 1, quantised

    for part in model.parts:
        mesh_index, quantised = add_mesh(part, part.mesh, part.name)
        extras = {}
        if part.far is not None:
            extras["farMesh"] = add_mesh(part, part.far, part.name + " far")[0]
            extras["farFrom"] = part.far_from
        if part.layer is not None:
            extras["layer"] = part.layer
        if part.static:
            extras["static"] = True
        if part.places:  # the shape is written once, its places as instances that the game reads as nodes
            node = {"name": part.name, "mesh": mesh_index}
            if extras:
                node["extras"] = extras
            node["extensions"] = {INSTANCED: {"attributes": _places(buf, part.places, quantised)}}
            roots.append(len(nodes))
            nodes.append(node)
            continue
        node = {"name": part.name, "mesh": mesh_index}
        if part.skinned:
            node["skin"] = 0
        if quantised is not None:  # the node undoes the quantising: offset, then step
            lo, step = quantised
            if np.any(lo):
                node["translation"] = [round(float(v), 4) for v in lo]
            if np.any(step != 1):
                node["scale"] = [float(f"{v:.6g}") for v in step]
        if extras:
            node["extras"] = extras
        roots.append(len(nodes))
        nodes.append(node)

    animations = [_animation(c, skel, bone_node, buf) for c in model.clips]

    doc = {
        "asset": {"version": "2.0", "generator": "Skarnvale content kit"},
        "scene": 0,
        "scenes": [{"name": model.name, "nodes": roots}],
        "nodes": nodes,
    }
    if meshes:
        doc["meshes"] = meshes
        doc["materials"] = materials
    if skins:
        doc["skins"] = skins
    used = [QUANTISED] if any(p.static and not p.skinned for p in model.parts) else []
    if any(p.places for p in model.parts):
        used.append(INSTANCED)
    if used:
        doc["extensionsUsed"] = doc["extensionsRequired"] = used
    if animations:
        doc["animations"] = animations
    buf.finish()
    while len(buf.data) % 4:
        buf.data.append(0)
    doc["accessors"] = buf.accessors
    doc["bufferViews"] = buf.views
    doc["buffers"] = [{"byteLength": len(buf.data)}]
    js = json.dumps(doc, separators=(",", ":")).encode()
    js += b" " * ((4 - len(js) % 4) % 4)
    total = 12 + 8 + len(js) + 8 + len(buf.data)
    out = struct.pack("<III", 0x46546C67, 2, total)
    out += struct.pack("<II", len(js), 0x4E4F534A) + js
    out += struct.pack("<II", len(buf.data), 0x004E4942) + bytes(buf.data)
    return out


ROTATION_SLACK = 0.0025  # the most a dropped rotation key's quaternion components may stray, about 0.3 degrees
TRANSLATION_SLACK = 0.001  # metres


def lean_keys(values, slack):
    """The indices of the keys worth keeping: a key that the straight line between its kept neighbours predicts
    to within `slack` in every component is dropped. The first and the last always stay."""
    keep, a, n = [0], 0, len(values)
    while a < n - 1:
        e = a + 1
        while e + 1 < n:  # try to reach one key further
            u = (np.arange(a + 1, e + 1) - a)[:, None] / (e + 1 - a)
            line = values[a] * (1 - u) + values[e + 1] * u
            if np.abs(line - values[a + 1 : e + 1]).max() > slack:
                break
            e += 1
        keep.append(e)
        a = e
    return keep


def _animation(clip: Clip, skel: Skeleton, bone_node, buf):
    if skel is None:
        raise ValueError(f"clip {clip.name} needs a skeleton")
    times = clip.times()
    poses = [pose_at(clip, skel, t) for t in times]
    key_times = {}  # kept key indices -> their time accessor, shared by channels that keep the same keys

    def times_of(keep):
        key = tuple(keep)
        if key not in key_times:
            key_times[key] = buf.add(_f32(np.asarray(times)[keep]), FLOAT, 1, minmax=True)
        return key_times[key]

    samplers, channels = [], []
    for b in skel.bones:
        q = np.array([_turned_quat(p.rot[b.name]) for p in poses])
        for i in range(1, len(q)):  # keep neighbouring keys on the same hemisphere
            if np.dot(q[i], q[i - 1]) < 0:
                q[i] = -q[i]
        xyzw = np.concatenate([q[:, 1:], q[:, :1]], axis=1)
        keep = lean_keys(xyzw, ROTATION_SLACK)
        xyzw = np.round(np.clip(xyzw[keep], -1, 1) * 32767).astype("<i2")  # 16-bit fractions, as glTF allows
        samplers.append(
            {
                "input": times_of(keep),
                "output": buf.add(xyzw, SHORT, 4, normalized=True),
            }
        )
        channels.append(
            {
                "sampler": len(samplers) - 1,
                "target": {"node": bone_node[b.name], "path": "rotation"},
            }
        )
        off = np.array([p.off[b.name] for p in poses])
        if np.abs(off).max() > 1e-7:
            tr = (off + skel.local_offset(b.name)) * TURN
            keep = lean_keys(tr, TRANSLATION_SLACK)
            samplers.append(
                {
                    "input": times_of(keep),
                    "output": buf.add(_f32(tr[keep]), FLOAT, 3),
                }
            )
            channels.append(
                {
                    "sampler": len(samplers) - 1,
                    "target": {"node": bone_node[b.name], "path": "translation"},
                }
            )
    events = sorted(clip.events, key=lambda e: e.time)
    return {
        "name": clip.name,
        "samplers": samplers,
        "channels": channels,
        "extras": {"wrap": clip.wrap, "events": [e.as_json() for e in events]},
    }


# Reading, for the contact sheet and the tests


def read_glb(data: bytes):
    magic, version, total = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67 or version != 2 or total != len(data):
        raise ValueError("not a glTF 2.0 binary")
    jlen, _ = struct.unpack_from("<II", data, 12)
    doc = json.loads(data[20 : 20 + jlen])
    blen, _ = struct.unpack_from("<II", data, 20 + jlen)
    binary = data[28 + jlen : 28 + jlen + blen]
    return doc, binary


def accessor(doc, binary, i):
    acc = doc["accessors"][i]
    view = doc["bufferViews"][acc["bufferView"]]
    dtype = {FLOAT: "<f4", SHORT: "<i2", USHORT: "<u2", UINT: "<u4", UBYTE: "u1"}[acc["componentType"]]
    width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[acc["type"]]
    start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
    size = np.dtype(dtype).itemsize
    stride = view.get("byteStride", size * width)
    if stride != size * width:  # interleaved or padded elements: take each one's first `width` components
        rows = np.frombuffer(binary, dtype="u1", count=(acc["count"] - 1) * stride + size * width, offset=start)
        rows = np.lib.stride_tricks.as_strided(rows, (acc["count"], size * width), (stride, 1))
        a = np.ascontiguousarray(rows).view(dtype).reshape(-1)
    else:
        a = np.frombuffer(binary, dtype=dtype, count=acc["count"] * width, offset=start)
    if acc.get("normalized"):
        a = np.maximum(a / float(np.iinfo(a.dtype).max), -1.0)
    return a.reshape(acc["count"], width) if width > 1 else a


def _with_places(doc, binary):
    """The document with each instanced shape's places made nodes under it, as the game reads them."""
    nodes = [dict(n) for n in doc["nodes"]]
    for i in range(len(doc["nodes"])):
        ext = nodes[i].get("extensions", {}).get(INSTANCED)
        if not ext:
            continue
        attrs = ext["attributes"]
        got = {k: accessor(doc, binary, attrs[k]) for k in ("TRANSLATION", "ROTATION", "SCALE") if k in attrs}
        group = nodes[i]
        mesh = group.pop("mesh")
        group["children"] = list(group.get("children", []))
        for k in range(len(next(iter(got.values())))):
            node = {"name": f"{group['name']}_{k:03d}", "mesh": mesh}
            for key, field in (("TRANSLATION", "translation"), ("ROTATION", "rotation"), ("SCALE", "scale")):
                if key in got:
                    node[field] = [float(v) for v in got[key][k]]
            group["children"].append(len(nodes))
            nodes.append(node)
    return {**doc, "nodes": nodes}


class Loaded:
    """A baked model, posed by its own animations: triangles in model space with colours and normals."""

    def __init__(self, data: bytes):
        self.doc, self.bin = read_glb(data)
        self.doc = _with_places(self.doc, self.bin)
        self.nodes = self.doc["nodes"]
        self.parent = {c: i for i, n in enumerate(self.nodes) for c in n.get("children", [])}
        self.clips = {a["name"]: a for a in self.doc.get("animations", [])}

    def clip_length(self, name):
        a = self.clips[name]
        return float(max(accessor(self.doc, self.bin, s["input"]).max() for s in a["samplers"]))

    def _locals(self, clip=None, t=0.0):
        loc = []
        for n in self.nodes:
            loc.append(
                [
                    np.array(n.get("translation", [0, 0, 0]), float),
                    np.array(n.get("rotation", [0, 0, 0, 1]), float),
                    np.array(n.get("scale", [1, 1, 1]), float),
                ]
            )
        if clip:
            a = self.clips[clip]
            for ch in a["channels"]:
                s = a["samplers"][ch["sampler"]]
                times = accessor(self.doc, self.bin, s["input"])
                vals = accessor(self.doc, self.bin, s["output"])
                i = int(np.clip(np.searchsorted(times, t) - 1, 0, len(times) - 2)) if len(times) > 1 else 0
                u = 0.0 if len(times) < 2 else float(np.clip((t - times[i]) / max(times[i + 1] - times[i], 1e-9), 0, 1))
                v = vals[i] if len(times) < 2 else vals[i] * (1 - u) + vals[i + 1] * u
                slot = 0 if ch["target"]["path"] == "translation" else 1
                if slot == 1:
                    v = v / np.linalg.norm(v)
                loc[ch["target"]["node"]][slot] = np.array(v, float)
        return loc

    def world_matrices(self, clip=None, t=0.0):
        loc = self._locals(clip, t)
        out = [None] * len(self.nodes)

        def world(i):
            if out[i] is None:
                tr, (x, y, z, w), sc = loc[i]
                m = mathx.trs(tr, (w, x, y, z), sc)
                out[i] = m if i not in self.parent else world(self.parent[i]) @ m
            return out[i]

        for i in range(len(self.nodes)):
            world(i)
        return out

    def triangles(self, clip=None, t=0.0):
        """(F, 3, 3) positions, (F, 3, 3) linear colours and (F, 3) normals, posed."""
        world = self.world_matrices(clip, t)
        tris, cols = [], []
        for i, n in enumerate(self.nodes):
            if "mesh" not in n:
                continue
            prim = self.doc["meshes"][n["mesh"]]["primitives"][0]
            at = prim["attributes"]
            p = accessor(self.doc, self.bin, at["POSITION"]).astype(float)
            c = accessor(self.doc, self.bin, at["COLOR_0"]).astype(float)[:, :3] if "COLOR_0" in at else np.ones_like(p)
            if "skin" in n:
                skin = self.doc["skins"][n["skin"]]
                ibm = accessor(self.doc, self.bin, skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
                mats = np.stack([world[j] @ ibm[k] for k, j in enumerate(skin["joints"])])
                jo = accessor(self.doc, self.bin, at["JOINTS_0"]).astype(int)
                we = accessor(self.doc, self.bin, at["WEIGHTS_0"]).astype(float)
                blend = np.einsum("vk,vkij->vij", we, mats[jo])
                p = np.einsum("vij,vj->vi", blend[:, :3, :3], p) + blend[:, :3, 3]
            else:
                p = mathx.transform_points(world[i], p)
            idx = accessor(self.doc, self.bin, prim["indices"]).astype(int) if "indices" in prim else np.arange(len(p))
            tris.append(p[idx].reshape(-1, 3, 3))
            cols.append(c[idx].reshape(-1, 3, 3))
        if not tris:
            return np.zeros((0, 3, 3)), np.zeros((0, 3, 3)), np.zeros((0, 3))
        t3 = np.concatenate(tris)
        n3 = mathx.normalize(np.cross(t3[:, 1] - t3[:, 0], t3[:, 2] - t3[:, 0]))
        return t3, np.concatenate(cols), n3


def srgb_preview(linear):
    return palette.linear_to_srgb(linear)
