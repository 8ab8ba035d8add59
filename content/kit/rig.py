"""Skeletons as named bones with rest positions, and skin weights by bone segments.

Bones rest unrotated, so a bone's local rest transform is just its offset from its parent and a
pose is a rotation per bone about its own head. A bone's segment runs from its head to its tail.
"""

from dataclasses import dataclass

import numpy as np

from .mesh import Mesh


@dataclass
class Bone:
    name: str
    parent: str | None
    head: np.ndarray  # rest position in model space
    tail: np.ndarray  # end of the segment that skin weights measure against


class Skeleton:
    def __init__(self):
        self.bones: list[Bone] = []
        self.index: dict[str, int] = {}

    def add(self, name, parent, head, tail=None):
        head = np.asarray(head, dtype=np.float64)
        tail = head if tail is None else np.asarray(tail, dtype=np.float64)
        if parent is not None and parent not in self.index:
            raise ValueError(f"bone {name!r} names an unknown parent {parent!r}")
        self.index[name] = len(self.bones)
        self.bones.append(Bone(name, parent, head, tail))
        return name

    def __getitem__(self, name) -> Bone:
        return self.bones[self.index[name]]

    def children(self, name):
        return [b.name for b in self.bones if b.parent == name]

    def local_offset(self, name):
        b = self[name]
        return b.head - (self[b.parent].head if b.parent else 0)


def _segment_distance(p, a, b):
    ab = b - a
    L = float(ab @ ab)
    t = np.zeros(len(p)) if L < 1e-12 else np.clip((p - a) @ ab / L, 0, 1)
    return np.linalg.norm(p - (a + t[:, None] * ab), axis=1)


def skin_weights(mesh: Mesh, skel: Skeleton, blend=0.05):
    """Four joints and weights per corner, from the distance to each allowed bone's segment.

    Near a joint both segments are about equally near, so the weights cross over smoothly within
    `blend` of it and the limb bends without tearing. Faces bound to one bone are rigid.
    """
    p = mesh.tris.reshape(-1, 3)
    joints = np.zeros((len(p), 4), dtype=np.uint16)
    weights = np.zeros((len(p), 4))
    groups: dict[tuple, list[int]] = {}
    for f, bs in enumerate(mesh.binds):
        groups.setdefault(bs, []).append(f)
    for bs, faces in groups.items():
        if not bs:
            raise ValueError("a skinned mesh has faces bound to no bone")
        faces = np.array(faces)
        corner = (faces[:, None] * 3 + np.arange(3)).reshape(-1)
        q = p[corner]
        ids = [skel.index[b] for b in bs]
        d = np.stack(
            [_segment_distance(q, skel.bones[i].head, skel.bones[i].tail) for i in ids],
            axis=1,
        )
        w = np.exp(-(((d - d.min(axis=1, keepdims=True)) / blend) ** 2))
        order = np.argsort(-w, axis=1, kind="stable")[:, :4]
        wk = np.take_along_axis(w, order, axis=1)
        wk[wk < 0.02] = 0
        wk /= wk.sum(axis=1, keepdims=True)
        k = order.shape[1]
        joints[corner, :k] = np.where(wk > 0, np.array(ids)[order], 0)  # unused slots name joint 0
        weights[corner, :k] = wk
    return joints, weights
