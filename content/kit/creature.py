"""Monster bodies and motion: skeletons for the body plans beyond the biped (four legs, a blob, a
worm), a chunky humanoid body to dress, and clips written as a few beats with their events.

A beat is a full pose: bone -> Euler degrees (x, y, z) relative to rest, or bone -> (direction,
front) aimed in model space, and "root" -> the root bone's offset, "@bone" -> that bone's offset. Bones a beat leaves out rest, so
a strike reads as its wind-up, its contact and its follow-through and nothing else.
"""

from dataclasses import dataclass, replace

import numpy as np

from . import biped, mathx, shade
from .mesh import blob, box, coarse, hull, lathe, loft, merge, refined
from .palette import rgb, shift
from .pose import Clip
from .rig import Skeleton

ROOT = "Bip01"


# Clips from beats


def beats(name, length, keys, wrap="once", events=(), skel=None):
    """A clip from (time, pose, ease) beats; `events` are (time, function[, value])."""
    c = Clip(name, length, wrap=wrap)
    eulers, aims, moved = set(), set(), set()
    for _, p, _ in keys:
        for bone, v in p.items():
            if bone.startswith("@"):
                moved.add(bone[1:])
            elif bone != "root":
                (aims if _is_aim(v) else eulers).add(bone)
    for t, p, ease in keys:
        c.key(t, {b: p.get(b, (0, 0, 0)) for b in sorted(eulers)}, ease=ease)
        c.shift(t, ROOT, p.get("root", (0, 0, 0)), ease=ease)
        for b in sorted(moved):
            c.shift(t, b, p.get("@" + b, (0, 0, 0)), ease=ease)
        if aims:
            c.aim(t, {b: p.get(b) or _rest_aim(skel, b) for b in sorted(aims)}, ease=ease)
    for e in events:
        c.event(*e)
    c.events.sort(key=lambda e: e.time)
    return c


def _is_aim(v):
    return len(v) == 2 and hasattr(v[0], "__len__")


def _rest_aim(skel, bone):
    b = skel[bone]
    return (tuple(b.tail - b.head), (0, 0, 1))


def cycle(name, length, pose_at, steps=8, wrap="loop", events=(), skel=None):
    """A looping clip sampled from pose_at(phase in 0..1) at even steps, linear between them."""
    keys = [(length * i / steps, pose_at(i / steps), "linear") for i in range(steps + 1)]
    return beats(name, length, keys, wrap=wrap, events=events, skel=skel)


def blend(a, b, u):
    """A pose between two poses (Euler bones and root only)."""
    out = {}
    for k in set(a) | set(b):
        va = np.asarray(a.get(k, (0, 0, 0)), dtype=float)
        vb = np.asarray(b.get(k, (0, 0, 0)), dtype=float)
        out[k] = tuple(va + (vb - va) * u)
    return out


def add(*poses):
    """Poses summed bone by bone: a stance plus a lean plus a breath."""
    out = {}
    for p in poses:
        for k, v in p.items():
            out[k] = tuple(np.asarray(out.get(k, (0, 0, 0)), dtype=float) + v)
    return out


def retimed(clip, length):
    """The clip played faster or slower to last `length` seconds, keys and events alike."""
    k = length / clip.length
    for tracks in (clip.rot, clip.move, clip.aims):
        for bone, keys in tracks.items():
            tracks[bone] = [(t * k, v, e) for t, v, e in keys]
    for e in clip.events:
        e.time = round(e.time * k, 4)
    clip.length = length
    return clip


def on_off(function, start, end):
    """A pair of events that switch a move or an effect on and back off."""
    return [(start, function, 1), (end, function, 0)]


def with_props(clip):
    for p in biped.held_props():
        clip.then(p)
    return clip


# Skeletons


def scaled_proportions(k, **changes):
    """The biped's proportions scaled by k, then changed."""
    p = biped.Proportions()
    fields = {f: getattr(p, f) for f in p.__dataclass_fields__}
    fields = {f: (tuple(np.asarray(v) * k) if isinstance(v, tuple) else v * k) for f, v in fields.items()}
    fields.update(changes)
    return replace(p, **fields)


def quadruped(hip=0.55, shoulder=0.55, length=0.9, hip_width=0.16, neck=(0, 0.7, 0.6), head=(0, 0.62, 0.85)):
    """A four-legged skeleton facing +z: hind legs on the thighs, forelegs on the arms."""
    sk = Skeleton()
    back, front = -length / 2, length / 2
    sk.add(ROOT, None, (0, hip, back), (0, shoulder, front))
    sk.add("Bip01 Pelvis", ROOT, (0, hip, back), (0, hip, 0))
    sk.add("Bip01 Spine", "Bip01 Pelvis", (0, hip, back * 0.3), (0, shoulder, front))
    sk.add("Bip01 Spine1", "Bip01 Spine", (0, shoulder, front * 0.6), neck)
    sk.add("Bip01 Neck", "Bip01 Spine1", neck, head)
    sk.add("Bip01 Head", "Bip01 Neck", head, np.asarray(head) + (0, -0.05, 0.3))
    sk.add("Bip01 Tail", "Bip01 Pelvis", (0, hip + 0.05, back - 0.05), (0, hip - 0.2, back - 0.2))
    for s, x in (("L", 1), ("R", -1)):
        hx = x * hip_width
        sk.add(f"Bip01 {s} Thigh", "Bip01 Pelvis", (hx, hip, back), (hx, hip * 0.5, back + 0.03))
        sk.add(f"Bip01 {s} Calf", f"Bip01 {s} Thigh", (hx, hip * 0.5, back + 0.03), (hx, 0.06, back))
        sk.add(f"Bip01 {s} Foot", f"Bip01 {s} Calf", (hx, 0.06, back), (hx, 0.0, back + 0.06))
        sk.add(f"Bip01 {s} UpperArm", "Bip01 Spine1", (hx, shoulder, front), (hx, shoulder * 0.5, front))
        sk.add(f"Bip01 {s} Forearm", f"Bip01 {s} UpperArm", (hx, shoulder * 0.5, front), (hx, 0.06, front))
        sk.add(f"Bip01 {s} Hand", f"Bip01 {s} Forearm", (hx, 0.06, front), (hx, 0.0, front + 0.06))
    return sk


SIDES = {"L": (1, 0, 0), "R": (-1, 0, 0), "F": (0, 0, 1), "B": (0, 0, -1)}


def blob_rig(radius=0.5, height=0.8):
    """A jelly: the root on the ground, a core, a crown that sinks to squash it and four sides
    that push out as it does. Skin weights blend between them, so the jelly bulges smoothly."""
    sk = Skeleton()
    sk.add(ROOT, None, (0, 0, 0), (0, height * 0.2, 0))
    sk.add("Bip01 Spine", ROOT, (0, height * 0.35, 0), (0, height * 0.6, 0))
    sk.add("Bip01 Head", "Bip01 Spine", (0, height * 0.75, 0), (0, height, 0))
    for s, d in SIDES.items():
        c = np.array((0, height * 0.35, 0)) + np.array(d) * radius * 0.85
        sk.add(f"Bip01 {s} Side", "Bip01 Spine", c, c)
    return sk


def squash(amount, lift=0.0, height=0.8, radius=0.5):
    """A blob pose: amount > 0 flattens and widens, < 0 stretches tall and thin; lift raises it."""
    p = {"root": (0, lift, 0), "@Bip01 Head": (0, -amount * height * 0.55, 0)}
    for s, d in SIDES.items():
        p[f"@Bip01 {s} Side"] = tuple(np.array(d) * amount * radius * 0.45)
    return p


def worm(segments=5, length=1.3, height=0.28):
    """A crawling chain of segments facing +z, the tail at -z; each segment bends the next."""
    sk = Skeleton()
    z = np.linspace(-length / 2, length / 2, segments + 1)
    sk.add(ROOT, None, (0, height, z[0]), (0, height, z[1]))
    parent = ROOT
    for i in range(segments):
        name = "Bip01 Head" if i == segments - 1 else f"Bip01 Spine{i or ''}"
        sk.add(name, parent, (0, height, z[i]), (0, height, z[i + 1]))
        parent = name
    return sk


def worm_bones(segments=5):
    return [ROOT] + [("Bip01 Head" if i == segments - 1 else f"Bip01 Spine{i or ''}") for i in range(segments)]


# A chunky humanoid body to dress


@dataclass
class Look:
    skin: str
    shirt: str
    trousers: str
    boots: str
    eye: str = "#1a1008"
    eye_white: str = "#fbf3da"
    brow: str = "#2a1a0c"
    head_scale: float = 1.0  # relative to a four-heads-tall figure
    girth: float = 1.0  # limbs and torso
    belly: float = 1.0
    hands: float = 1.0


def humanoid(p: biped.Proportions, look: Look, seed=0):
    """Legs, torso, arms, big hands and a head with eyes and brows, skinned to the biped."""
    g = look.girth
    L = "Bip01 L "

    def leg():
        hx = p.hip_width
        thigh = loft(
            [((hx, p.hip + 0.03, 0), 0.09 * g, 0.09 * g), ((hx, p.knee, 0.01), 0.07 * g, 0.07 * g)],
            sides=6,
        ).paint(look.trousers, 0.05, seed)
        shin = loft(
            [((hx, p.knee + 0.02, 0.01), 0.066 * g, 0.066 * g), ((hx, p.ankle + 0.04, 0), 0.06 * g, 0.06 * g)],
            sides=6,
        ).paint(look.boots, 0.05, seed + 1)
        foot = box((0.13 * g, 0.09, p.toe * 1.9 + 0.05), 0.025, look.boots).move(hx, p.ankle - 0.035, p.toe * 0.5)
        return merge(
            thigh.bind("Bip01 Pelvis", L + "Thigh", L + "Calf"),
            shin.bind(L + "Thigh", L + "Calf", L + "Foot"),
            foot.paint(shift(look.boots, val=0.8), 0.04, seed + 2).bind(L + "Foot"),
        )

    def arm():
        sh = np.array((p.shoulder_width, p.shoulder, 0))
        el = np.array(p.elbow)
        wr = np.array(p.wrist)
        upper = loft([(sh, 0.075 * g, 0.075 * g), (el, 0.06 * g, 0.06 * g)], sides=6).paint(look.shirt, 0.05, seed)
        fore = loft([(el, 0.058 * g, 0.058 * g), (wr, 0.052 * g, 0.052 * g)], sides=6).paint(look.skin, 0.04, seed)
        d = (wr - el) / np.linalg.norm(wr - el)
        hand = blob(0.075 * look.hands, detail=0, lumpiness=0.05, seed=seed, squash=(1, 1.15, 0.9))
        hand = hand.paint(look.skin, 0.05, seed + 3).move(*(wr + d * 0.07))
        return merge(
            upper.bind(L + "Clavicle", L + "UpperArm", L + "Forearm"),
            fore.bind(L + "UpperArm", L + "Forearm", L + "Hand"),
            hand.bind(L + "Hand"),
        )

    torso = loft(
        [
            ((0, p.hip - 0.05, 0), 0.17 * g, 0.12 * g),
            ((0, p.spine, 0.01), 0.19 * g * look.belly, 0.15 * g * look.belly),
            ((0, p.chest, 0.0), 0.21 * g, 0.14 * g),
            ((0, p.shoulder + 0.03, -0.01), 0.19 * g, 0.11 * g),
            ((0, p.neck + 0.02, 0), 0.07, 0.06),
        ],
        sides=8,
        power=2.4,
    ).paint(look.shirt, 0.05, seed + 4)
    torso = torso.bind("Bip01 Pelvis", "Bip01 Spine", "Bip01 Spine1", "Bip01 Neck")
    return merge(leg(), leg().mirror_rename(biped.mirror_name), arm(), arm().mirror_rename(biped.mirror_name), torso)


def head(p: biped.Proportions, look: Look, seed=0, width=1.0, jaw=1.0):
    """A big round head with white eyes, dark pupils and angry brows, on the head bone."""
    k = look.head_scale
    base, top = p.head, p.head + (p.top - p.head) * k
    h = top - base
    skull = lathe(
        [
            (0.05 * k, base),
            (0.17 * k * jaw, base + h * 0.15),
            (0.21 * k * width, base + h * 0.45),
            (0.2 * k * width, base + h * 0.7),
            (0.13 * k, base + h * 0.92),
            (0.02, top),
        ],
        sides=9,
    ).paint(look.skin, 0.04, seed)
    front = 0.19 * k * width
    eye_y = base + h * 0.52

    def eye():
        return merge(
            box((0.07 * k, 0.075 * k, 0.03), 0.01, look.eye_white).move(0.075 * k, eye_y, front),
            box((0.035 * k, 0.045 * k, 0.03), 0, look.eye).move(0.07 * k, eye_y - 0.005, front + 0.012),
            box((0.1 * k, 0.03 * k, 0.035), 0, look.brow).turn(z=22).move(0.08 * k, eye_y + 0.06 * k, front - 0.005),
        )

    e = eye()
    return merge(skull, e, e.mirrored(0)).bind("Bip01 Head")


def in_hand(mesh, skel, side, grip_along=0.07):
    """Places a weapon built along +y from its grip into a hand at rest, pointing along +z."""
    hand = skel[f"Bip01 {side} Hand"]
    along = mathx.normalize(hand.tail - hand.head)
    point = mathx.normalize(np.array((0, 0, 1.0)) - along * along[2])
    across = mathx.normalize(np.cross(point, np.cross(along, point)))
    m = np.eye(4)
    m[:3, :3] = np.stack([across, point, np.cross(across, point)], axis=1)
    m[:3, 3] = hand.head + along * grip_along
    return mesh.apply(m).bind(f"Bip01 {side} Hand")


def monster_template(name, folder, controller, children=(), **fields):
    """The template the spawner creates: the baked model under its name, with the controller on
    the root (its fields as given) and any extra children (points the fields refer to), written
    beside the model as `<name>.json`."""
    from .scene import component, obj, template

    model = folder + name.replace("_pfb", "_Model")
    return template(obj(name, component(controller, **fields), template=model, tag="tagEnemy", children=children))


CRYSTAL = "Prefabs/Crystal/Crystal_pfb"


def spawner(controller, wave_xml, children=(), **fields):
    """The wave controller every dungeon carries: an object "EnemySpawner" whose controller reads the
    scene's wave document with the shared atlases of monsters, drops and gear, and makes capture crystals
    from the one crystal template; `fields` are the controller's own (the hero, the exits, a second
    document)."""
    from .scene import component, obj

    return obj(
        "EnemySpawner",
        component(
            controller,
            equipmentAtlasXml="Tables/EquipmentAtlas",
            monsterAtlasXml="Tables/MonsterAtlas",
            dropAtlasXml="Tables/DropAtlas",
            waveXml=wave_xml,
            crystalPrefab=CRYSTAL,
            **fields,
        ),
        children=list(children),
    )


# The elements a family's variants belong to, by the colour their bodies are drawn toward.
ELEMENTS = {"Fire": "#ff5a1a", "Frost": "#58b8ff", "Storm": "#ffe040", "Venom": "#7ee02a"}


def elemental(model, element, strength=0.6, colour=None):
    """A variant of a baked monster: the same body and clips, every colour's hue drawn toward the element's
    (or `colour`, for a body already near the element's own) while its brightness (the light and shade baked
    in) stays, so that a fire goblin reads as one at a glance."""
    from .gltf import Model

    tint = np.asarray(rgb(colour or ELEMENTS[element]))
    tint = tint / tint.max()
    parts = []
    for p in model.parts:
        m = p.mesh.copy()
        value = m.colors.max(axis=-1, keepdims=True)
        m.colors = np.clip(m.colors * (1 - strength) + value * tint * strength, 0, 1)
        far = None
        if p.far is not None:
            far = p.far.copy()
            top = far.colors.max(axis=-1, keepdims=True)
            far.colors = np.clip(far.colors * (1 - strength) + top * tint * strength, 0, 1)
        parts.append(replace(p, mesh=m, far=far))
    return Model(model.name.replace("_Model", element + "_Model"), model.skeleton, parts, list(model.clips))


def bake_elemental(out, model, folder, family, controller, elements, strength=0.6, colours=None):
    """Writes `<family><Element>_Model.glb` and its template `<family><Element>_pfb` for each element;
    `colours` gives an element a colour of its own for this family."""
    for element in elements:
        colour = (colours or {}).get(element)
        out.glb(folder + family + element + "_Model.glb", elemental(model, element, strength, colour))
        out.json(
            folder + family + element + "_pfb.json", monster_template(family + element + "_pfb", folder, controller)
        )


BOSS_TRIANGLES = 4000  # a boss's budget: big on screen, so richer than a small monster's 800


def shaded(mesh, height, ground=0.0):
    return shade.bake(mesh, ground=ground, height=height, ground_dark=0.7, occlusion=0.45, radius=0.08 * max(height, 1))


# Metres from the eye beyond which a small monster is drawn as its coarse take. The play camera sees the hero's feet
# from about ten; from a little in front of him on, a monster is a small figure on the screen, and a crowd there is
# many of them.
FAR_FROM = 8.5


def takes(build, height, ground=0.0):
    """A body and its coarse take, both built by `build` and shaded alike: `model.add(name, near, far=far, ...)`."""
    near = shaded(build(), height, ground)
    with coarse():
        far = shaded(build(), height, ground)
    return dict(mesh=near, far=far, far_from=FAR_FROM)


# A boss past FAR_FROM is a figure no taller than the hero on the screen: its far take has the same outline,
# refined to half the budget, so that it carries fewer of the carved facets that nobody sees from there.
BOSS_FAR_TRIANGLES = BOSS_TRIANGLES // 2


def boss_takes(mesh, height, roughness=0.03, seed=0):
    """A boss's body refined to its budget and its far take, shaded alike: `model.add(name, **near_and_far, ...)`."""
    near = shaded(refined(mesh, BOSS_TRIANGLES, roughness, seed=seed), height)
    far = shaded(refined(mesh, BOSS_FAR_TRIANGLES, roughness, seed=seed), height)
    return dict(mesh=near, far=far, far_from=FAR_FROM)


__all__ = ["beats", "cycle", "blend", "add", "on_off", "hull", "shift"]
