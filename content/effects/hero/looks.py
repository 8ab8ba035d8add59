"""The pieces the hero's effects are made of: glowing textures, flat rings and crescents that grow
and fade by a property clip, and particle bursts and flows. All glows are additive."""

import numpy as np

from kit import paint
from kit.gltf import Model
from kit.mesh import merge, quad
from kit.scene import component, obj, property_clip

ROOT = "Prefabs/Hero"
TEXTURES = {
    "Glow": """<radialGradient id="g"><stop offset="0" stop-color="#ffffff"/><stop offset="0.3" stop-color="#ffffff"
        stop-opacity="0.75"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>
        <circle r="64" fill="url(#g)"/>""",
    "Ring": """<radialGradient id="g"><stop offset="0.55" stop-color="#fff" stop-opacity="0"/><stop offset="0.78"
        stop-color="#fff"/><stop offset="0.86" stop-color="#fff" stop-opacity="0.6"/><stop offset="1" stop-color="#fff"
        stop-opacity="0"/></radialGradient><circle r="64" fill="url(#g)"/>""",
    "Crescent": """<defs><radialGradient id="g" cx="0" cy="10" r="64" gradientUnits="userSpaceOnUse"><stop offset="0.6"
        stop-color="#fff" stop-opacity="0"/><stop offset="0.85" stop-color="#fff"/><stop offset="1" stop-color="#fff"
        stop-opacity="0"/></radialGradient></defs><path d="M-62 10 A62 62 0 0 1 62 10 A62 50 0 0 0 -62 10 Z"
        fill="url(#g)"/><path d="M-62 10 A62 62 0 0 1 62 10 A62 56 0 0 0 -62 10 Z" fill="#fff" opacity="0.7"/>""",
    "Star": """<path d="M0 -60 L12 -12 L60 0 L12 12 L0 60 L-12 12 L-60 0 L-12 -12 Z" fill="#fff"/>
        <circle r="16" fill="#fff"/>""",
    "Dust": """<radialGradient id="g"><stop offset="0" stop-color="#fff" stop-opacity="0.9"/><stop offset="0.6"
        stop-color="#fff" stop-opacity="0.45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
        <circle r="60" fill="url(#g)"/><circle cx="-18" cy="-12" r="30" fill="#fff" opacity="0.25"/>""",
    "Streak": """<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#fff" stop-opacity="0"/>
        <stop offset="0.5" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
        <rect x="-64" y="-10" width="128" height="20" rx="10" fill="url(#g)"/>""",
    "Trail": """<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/>
        <stop offset="0.7" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0.2"/></linearGradient>
        <rect x="-64" y="-64" width="128" height="128" fill="url(#g)"/>""",
}


def texture_path(name):
    return f"Textures/Effects/Hero/{name}.png"


def material_path(name):
    return f"{ROOT}/Materials/{name}_M"


def mesh_path(name):
    return f"{ROOT}/Meshes/{name}"


def bake_pieces(out):
    for name, body in TEXTURES.items():
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -64 128 128">{body}</svg>'
        out.png(texture_path(name), paint.svg(svg, 128, 128))
        shader, blend = ("Unlit", "alpha") if name == "Dust" else ("Additive", None)
        out.material(material_path(name) + ".json", shader=shader, texture=texture_path(name), blend=blend, cull="none")
    out.material("Textures/trail_M.json", shader="Additive", texture=texture_path("Trail"), cull="none")
    for name in ("Ring", "Crescent", "Glow"):  # flat pieces lying in their object's x-z plane
        m, uv = quad(1.0, 1.0)
        out.glb(mesh_path(name) + ".glb", Model(name).add(name, m, skinned=False, material=material_path(name), uvs=uv))
    column, uv = upright()
    out.glb(mesh_path("Column") + ".glb", Model("Column").add("Column", column, False, material_path("Glow"), uv))


def upright(sides=8):
    """A hollow column of light, a unit across and a unit tall, its glow texture wrapped round."""
    parts, uvs = [], []
    for k in range(sides):
        a0, a1 = 2 * np.pi * k / sides, 2 * np.pi * (k + 1) / sides
        m, uv = quad(1.0, 1.0)
        p = m.tris.copy()
        out = np.zeros_like(p)
        for i in range(len(p)):
            for j in range(3):
                u = (p[i, j, 0] + 0.5) * (a1 - a0) + a0
                out[i, j] = (0.5 * np.cos(u), p[i, j, 2] + 0.5, 0.5 * np.sin(u))
        m.tris = out
        parts.append(m)
        uvs.append(uv)
    return merge(*parts), np.concatenate(uvs)


def _emitter(texture, emit, one_shot, count, life, size, speed, up, force, grow, ellipsoid, colors, most, **kw):
    """The particle emitter that a burst and a flow both are: `count` particles a shot, or a second."""
    return component(
        "ParticleEmitter",
        materials=[material_path(texture)],
        emit=emit,
        oneShot=one_shot,
        minEmission=count[0],
        maxEmission=count[1],
        minLifetime=life[0],
        maxLifetime=life[1],
        minSize=size[0],
        maxSize=size[1],
        randomVelocity=list(speed),
        worldVelocity=[0.0, up, 0.0],
        force=list(force),
        sizeGrow=grow,
        ellipsoid=ellipsoid,
        colorOverLife=[list(c) for c in colors],
        maxParticles=most,
        **kw,
    )


def burst(
    name,
    colors,
    count,
    life,
    size,
    speed=(3, 3, 3),
    up=0.0,
    force=(0, -6, 0),
    grow=-1.0,
    spread=0.15,
    texture="Glow",
    emit=True,
):
    """A one-off spray of glowing flecks; with `emit` off it waits for the game to fire it."""
    emitter = _emitter(
        texture, emit, True, count, life, size, speed, up, force, grow, [spread] * 3, colors, max(count[1] + 4, 8)
    )
    return obj(name, emitter)


def flow(
    name,
    colors,
    rate,
    life,
    size,
    speed=(0.3, 0.3, 0.3),
    up=0.5,
    force=(0, 0, 0),
    grow=0.0,
    spread=0.3,
    texture="Glow",
    **kw,
):
    """A steady stream of particles while the effect lives."""
    ellipsoid = list(spread) if isinstance(spread, tuple) else [spread] * 3
    emitter = _emitter(
        texture,
        True,
        False,
        (rate, rate),
        life,
        size,
        speed,
        up,
        force,
        grow,
        ellipsoid,
        colors,
        int(rate * life[1]) + 8,
        **kw,
    )
    return obj(name, emitter)


def fade(rgb, peak=1.0):
    """Colour keys that flash in, hold and die away."""
    r, g, b = rgb
    return [(r, g, b, 0.0), (r, g, b, peak), (r * 0.8, g * 0.6, b * 0.6, peak * 0.6), (r * 0.5, g * 0.3, b * 0.3, 0.0)]


def eased(t0, t1, v0, v1, ease, steps=6):
    """Keys from v0 to v1, the easing baked into linear keys: clips ease only linearly or smoothly."""
    v0, v1 = np.asarray(v0, dtype=float), np.asarray(v1, dtype=float)
    curve = {"out": lambda u: 1 - (1 - u) ** 3, "smooth": lambda u: u * u * (3 - 2 * u), "linear": lambda u: u}[ease]
    return [[t0 + (t1 - t0) * u, [float(x) for x in v0 + (v1 - v0) * curve(u)]] for u in np.linspace(0, 1, steps + 1)]


class Shaped:
    """Flat pieces (rings, crescents, columns) that grow, turn and fade by one property clip."""

    def __init__(self, name, length):
        self.name = name
        self.length = length
        self.children = []
        self.curves = []

    def add(
        self,
        piece,
        child,
        scale_from,
        scale_to,
        rgb,
        position=(0, 0, 0),
        rotation=(0, 0, 0),
        spin=0.0,
        start=0.0,
        ease="smooth",
    ):
        self.children.append(obj(child, template=mesh_path(piece), position=position, rotation=rotation))
        t0, t1 = start, self.length
        tm = t0 + (t1 - t0) * 0.25
        self.curves.append(
            {"path": child, "property": "scale", "ease": "linear", "keys": eased(t0, t1, scale_from, scale_to, ease)}
        )
        r, g, b = rgb
        keys = [[0.0, [0, 0, 0, 0]]] if t0 > 0 else []
        keys += [[t0, [r, g, b, 0.2]], [tm, [r, g, b, 1]], [t1, [0, 0, 0, 0]]]
        self.curves.append({"path": child, "property": "color", "ease": "linear", "keys": keys})
        if spin:
            x, y, z = rotation
            turns = [[t0 + (t1 - t0) * k / 4, [x, y + spin * k / 4, z]] for k in range(5)]
            self.curves.append({"path": child, "property": "rotation", "ease": "linear", "keys": turns})
        return self

    def clip_path(self, folder):
        return f"{folder}/{self.name}_clip"

    def build(self, folder, out, extra=(), wrap="once"):
        out.json(
            self.clip_path(folder) + ".anim.json",
            property_clip(self.name + "_clip", self.length, self.curves, wrap=wrap),
        )
        animation = component("Animation", clips=[self.clip_path(folder)], playAutomatically=True)
        return obj(self.name, animation, children=self.children + list(extra))
