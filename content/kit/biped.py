"""The two-legged skeleton the game's heroes use, with its bone names, built from a few proportions.

Facing +z in model space: the left side is +x. The props hang from the root and follow the hands
in every clip, as the equipment and effect code expects them at "Bip01/Bip01 Prop1".
"""

from dataclasses import dataclass

import numpy as np

from .pose import follow
from .rig import Skeleton


@dataclass
class Proportions:
    hip: float = 0.68  # height of the hip joints
    hip_width: float = 0.11  # half distance between the hip joints
    knee: float = 0.37
    ankle: float = 0.09
    toe: float = 0.13  # ankle to toe, forward
    spine: float = 0.80
    chest: float = 0.98
    neck: float = 1.24
    head: float = 1.31  # the head bone's head: the top of the neck
    top: float = 1.73
    shoulder: float = 1.19  # height of the shoulder joints
    shoulder_width: float = 0.27  # half distance between the shoulder joints
    elbow: tuple = (0.43, 0.99, -0.03)  # left elbow in the rest pose (x, y, z)
    wrist: tuple = (0.55, 0.80, 0.02)
    hand: float = 0.13  # wrist to knuckles along the forearm


def side(name, s):
    return name.replace(" L ", f" {s} ")


def mirror_name(name):
    if " L " in name:
        return name.replace(" L ", " R ")
    if " R " in name:
        return name.replace(" R ", " L ")
    return name


def biped(p: Proportions = Proportions()):
    sk = Skeleton()
    sk.add("Bip01", None, (0, p.hip + 0.02, 0), (0, p.spine, 0))
    sk.add("Bip01 Pelvis", "Bip01", (0, p.hip + 0.02, 0), (0, p.spine, 0))
    sk.add("Bip01 Spine", "Bip01 Pelvis", (0, p.spine, 0), (0, p.chest, 0))
    for s, x in (("L", 1), ("R", -1)):
        hx = x * p.hip_width
        sk.add(f"Bip01 {s} Thigh", "Bip01 Spine", (hx, p.hip, 0), (hx, p.knee, 0.01))
        sk.add(f"Bip01 {s} Calf", f"Bip01 {s} Thigh", (hx, p.knee, 0.01), (hx, p.ankle, 0))
        sk.add(
            f"Bip01 {s} Foot",
            f"Bip01 {s} Calf",
            (hx, p.ankle, 0),
            (hx, 0.03, p.toe * 0.6),
        )
        sk.add(
            f"Bip01 {s} Toe0",
            f"Bip01 {s} Foot",
            (hx, 0.03, p.toe * 0.6),
            (hx, 0.03, p.toe * 1.2),
        )
    sk.add("Bip01 Spine1", "Bip01 Spine", (0, p.chest, 0), (0, p.neck, 0))
    sk.add("Bip01 Neck", "Bip01 Spine1", (0, p.neck, 0), (0, p.head, 0))
    sk.add("Bip01 Head", "Bip01 Neck", (0, p.head, 0), (0, p.top - 0.1, 0.02))
    for s, x in (("L", 1), ("R", -1)):
        m = np.array((x, 1, 1))
        sh = np.array((p.shoulder_width, p.shoulder, 0)) * m
        el = np.array(p.elbow) * m
        wr = np.array(p.wrist) * m
        tip = wr + (wr - el) / np.linalg.norm(wr - el) * p.hand
        sk.add(f"Bip01 {s} Clavicle", "Bip01 Neck", (x * 0.06, p.shoulder + 0.02, 0), sh)
        sk.add(f"Bip01 {s} UpperArm", f"Bip01 {s} Clavicle", sh, el)
        sk.add(f"Bip01 {s} Forearm", f"Bip01 {s} UpperArm", el, wr)
        sk.add(f"Bip01 {s} Hand", f"Bip01 {s} Forearm", wr, tip)
    grip = lambda s, x: np.array(p.wrist) * (x, 1, 1) + (np.array(p.wrist) - p.elbow) * (x, 1, 1) * 0.45
    sk.add("Bip01 Prop1", "Bip01", grip("R", -1))
    sk.add("Bip01 Prop2", "Bip01", grip("L", 1))
    return sk


def held_props():
    """Constraints that keep the weapon prop in the right hand and the off-hand prop in the left."""
    return [
        follow("Bip01 Prop1", "Bip01 R Hand"),
        follow("Bip01 Prop2", "Bip01 L Hand"),
    ]
