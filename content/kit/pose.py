"""Poses and clips: rotation keys per bone with easing, root motion keys, events and wrap modes.

A clip is written as a handful of key poses; `sample` turns it into per-frame bone rotations and
translations, and constraints (a prop held in a hand, a foot kept on the ground) run on each frame.
"""

from dataclasses import dataclass, field

import numpy as np

from . import mathx
from .rig import Skeleton

EASES = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "in": lambda t: t * t * t,  # slow start: a wind-up letting go
    "out": lambda t: 1 - (1 - t) ** 3,  # fast start, settling: a strike
    "step": lambda t: 0.0,
}


@dataclass
class Event:
    time: float
    function: str
    value: object = None  # at most one int, float, string or bool

    def as_json(self):
        e = {"time": round(float(self.time), 4), "function": self.function}
        if isinstance(self.value, bool):
            e["bool"] = self.value
        elif isinstance(self.value, int):
            e["int"] = self.value
        elif isinstance(self.value, float):
            e["float"] = self.value
        elif isinstance(self.value, str):
            e["string"] = self.value
        return e


@dataclass
class Clip:
    name: str
    length: float
    wrap: str = "once"  # once, loop or hold
    fps: int = 60  # the game steps at 60 a second; fast swings need every step keyed
    rot: dict = field(default_factory=dict)  # bone -> [(time, quat, ease)]
    move: dict = field(default_factory=dict)  # bone -> [(time, offset, ease)]
    aims: dict = field(default_factory=dict)  # bone -> [(time, (direction, front), ease)]
    events: list = field(default_factory=list)
    procedures: list = field(default_factory=list)  # f(clip time, pose) run after the keys

    def key(self, time, pose: dict, ease="smooth"):
        """A key pose: bone name -> Euler degrees (x, y, z) relative to rest."""
        for bone, euler in pose.items():
            self.rot.setdefault(bone, []).append((time, mathx.quat_euler(euler), ease))
            self.rot[bone].sort(key=lambda k: k[0])
        return self

    def shift(self, time, bone, offset, ease="smooth"):
        """A key of a bone's offset from its rest position (root bob, a lunge, a crouch)."""
        self.move.setdefault(bone, []).append((time, np.asarray(offset, dtype=np.float64), ease))
        self.move[bone].sort(key=lambda k: k[0])
        return self

    def aim(self, time, pose: dict, ease="smooth"):
        """A key that points bones in model space: bone -> (direction, front).

        The bone's segment points along `direction`; the side that faces forward (+z) at rest turns
        toward `front`. Arms and weapons read best written this way ("blade up behind the shoulder").
        """
        for bone, (d, f) in pose.items():
            v = (_unit(d), _unit(f))
            self.aims.setdefault(bone, []).append((time, v, ease))
            self.aims[bone].sort(key=lambda k: k[0])
        return self

    def event(self, time, function, value=None):
        if not 0 <= time <= self.length + 1e-9:
            raise ValueError(f"{self.name}: event {function} at {time} s lies outside the clip")
        self.events.append(Event(time, function, value))
        return self

    def then(self, procedure):
        self.procedures.append(procedure)
        return self

    def times(self):
        n = max(1, int(round(self.length * self.fps)))
        return np.linspace(0, self.length, n + 1)


def _track(keys, t, lerp, length, loop):
    if t <= keys[0][0] and not loop:
        return keys[0][1]
    if t >= keys[-1][0]:
        if not loop or len(keys) == 1:
            return keys[-1][1]
        t0, v0, _ = keys[-1]
        t1, v1, e = keys[0][0] + length, keys[0][1], keys[0][2]
        return lerp(v0, v1, EASES[e]((t - t0) / max(t1 - t0, 1e-9)))
    if t < keys[0][0]:
        t0, v0 = keys[-1][0] - length, keys[-1][1]
        t1, v1, e = keys[0]
        return lerp(v0, v1, EASES[e]((t - t0) / max(t1 - t0, 1e-9)))
    for (t0, v0, _), (t1, v1, e) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            return lerp(v0, v1, EASES[e]((t - t0) / max(t1 - t0, 1e-9)))
    return keys[-1][1]


class Pose:
    """Local rotations and offsets of every bone, with forward kinematics."""

    def __init__(self, skel: Skeleton):
        self.skel = skel
        self.rot = {b.name: np.array([1.0, 0, 0, 0]) for b in skel.bones}
        self.off = {b.name: np.zeros(3) for b in skel.bones}

    def local(self, name):
        return mathx.trs(self.skel.local_offset(name) + self.off[name], self.rot[name])

    def world(self):
        out = {}
        for b in self.skel.bones:
            m = self.local(b.name)
            out[b.name] = m if b.parent is None else out[b.parent] @ m
        return out

    def world_of(self, name):
        chain = []
        while name is not None:
            chain.append(name)
            name = self.skel[name].parent
        m = np.eye(4)
        for n in reversed(chain):
            m = m @ self.local(n)
        return m

    def set_world_rotation(self, name, q_world):
        parent = self.skel[name].parent
        pq = mathx.matrix_quat(self.world_of(parent)[:3, :3]) if parent else np.array([1.0, 0, 0, 0])
        inv = pq * np.array([1, -1, -1, -1])
        self.rot[name] = mathx.quat_mul(inv, q_world)


def pose_at(clip: Clip, skel: Skeleton, t: float) -> Pose:
    pose = Pose(skel)
    loop = clip.wrap == "loop"
    for bone, keys in clip.rot.items():
        pose.rot[bone] = _track(keys, t, mathx.quat_slerp, clip.length, loop)
    for bone, keys in clip.move.items():
        pose.off[bone] = _track(keys, t, lambda a, b, u: a + (b - a) * u, clip.length, loop)
    for b in skel.bones:  # parents first, so a child's aim sees its parent's final pose
        if b.name in clip.aims:
            d, f = _track(clip.aims[b.name], t, _lerp_dirs, clip.length, loop)
            rest = b.tail - b.head
            pose.set_world_rotation(b.name, _aim_keep_twist(rest, d, f))
    for proc in clip.procedures:
        proc(t, pose)
    return pose


def _unit(v):
    return mathx.normalize(np.asarray(v, dtype=np.float64))


def _slerp_dir(a, b, u):
    d = float(np.clip(np.dot(a, b), -1, 1))
    th = np.arccos(d)
    if th < 1e-5:
        return a
    if th > np.pi - 1e-3:  # opposite directions: turn through any perpendicular
        perp = _unit(np.cross(a, (0.0, 1.0, 0.0) if abs(a[1]) < 0.9 else (1.0, 0.0, 0.0)))
        return _unit(np.cos(u * np.pi) * a + np.sin(u * np.pi) * perp)
    return (np.sin((1 - u) * th) * a + np.sin(u * th) * b) / np.sin(th)


def _lerp_dirs(a, b, u):
    return (_slerp_dir(a[0], b[0], u), _slerp_dir(a[1], b[1], u))


def follow(prop, holder):
    """Keeps `prop` (a bone parented elsewhere) at its rest offset from `holder`, as a held weapon."""

    def run(_t, pose: Pose):
        skel = pose.skel
        rest = mathx.trs(skel[prop].head - skel[holder].head)
        target = pose.world_of(holder) @ rest
        parent = pose.world_of(skel[prop].parent)
        local = np.linalg.inv(parent) @ target
        pose.rot[prop] = mathx.matrix_quat(local[:3, :3])
        pose.off[prop] = local[:3, 3] - skel.local_offset(prop)

    return run


def two_bone_ik(upper, lower, end, target_fn, pole=(0, 0, 1)):
    """Bends upper and lower bones so that `end` reaches target_fn(t) (model space), knee toward `pole`.

    Used to plant feet: a planted foot's target stays still on the ground while the body moves.
    """

    def run(t, pose: Pose):
        target = np.asarray(target_fn(t), dtype=np.float64)
        skel = pose.skel
        a = pose.world_of(upper)[:3, 3]
        l1 = np.linalg.norm(skel[lower].head - skel[upper].head)
        l2 = np.linalg.norm(skel[end].head - skel[lower].head)
        d = target - a
        dist = np.clip(np.linalg.norm(d), 1e-4, (l1 + l2) * 0.999)
        dirn = mathx.normalize(d)
        cos_a = np.clip((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1, 1)
        side = mathx.normalize(np.asarray(pole, dtype=np.float64) - dirn * (np.dot(pole, dirn)))
        knee = a + dirn * np.cos(np.arccos(cos_a)) * l1 + side * np.sin(np.arccos(cos_a)) * l1
        rest_u = skel[lower].head - skel[upper].head
        rest_l = skel[end].head - skel[lower].head
        pose.set_world_rotation(upper, _aim_keep_twist(rest_u, knee - a, side))
        pose.set_world_rotation(lower, _aim_keep_twist(rest_l, target - knee, side))

    return run


def _aim_keep_twist(rest_dir, new_dir, pole):
    """A world rotation taking rest_dir to new_dir while the rest's forward (+z) turns toward `pole`."""
    x0 = mathx.normalize(np.cross(rest_dir, (0, 0, 1)))
    r0 = np.stack([x0, mathx.normalize(rest_dir), mathx.normalize(np.cross(x0, rest_dir))], axis=1)
    y1 = mathx.normalize(new_dir)
    x1 = mathx.normalize(np.cross(y1, pole))
    r1 = np.stack([x1, y1, mathx.normalize(np.cross(x1, y1))], axis=1)
    return mathx.matrix_quat(r1 @ r0.T)
