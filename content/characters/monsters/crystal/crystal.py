"""The capture crystal: a tall cyan shard standing in a ring of dark rocks, slowly turning and
bobbing, with a glow at its heart. While the hero holds it a crackling beam of light joins them.

The beam is a quad one unit long along +z that the crystal stretches toward the hero; its
material is tinted, and the crystal fades its alpha toward the edge of the radius.
"""

from kit.creature import shaded
from kit.gltf import Model
from kit.mesh import blob, hull, merge, quad
from kit.scene import component, obj, property_clip, template

FOLDER = "Prefabs/Crystal/"
SHARD = "#56e0ff"


def shard():
    tall = hull(
        [
            (0.18, 0.3, 0),
            (-0.18, 0.3, 0),
            (0, 0.3, 0.18),
            (0, 0.3, -0.18),
            (0.1, 1.5, 0.05),
            (-0.05, 1.6, -0.05),
            (0, 1.85, 0),
        ]
    )
    small = hull([(0.3, 0.2, 0.1), (0.45, 0.2, 0.0), (0.38, 0.2, 0.2), (0.52, 0.85, 0.12)])
    small2 = hull([(-0.3, 0.2, -0.05), (-0.42, 0.2, 0.05), (-0.35, 0.2, -0.18), (-0.5, 0.7, -0.1)])
    return merge(tall.paint(SHARD, 0.08, 1), small.paint("#8af0ff", 0.08, 2), small2.paint("#3ac0f0", 0.08, 3))


def rocks():
    out = []
    for i, (x, z) in enumerate(((0.6, 0.2), (-0.5, 0.45), (0.1, -0.6), (-0.55, -0.35), (0.5, -0.45))):
        out.append(
            blob(0.22, detail=0, lumpiness=0.3, seed=i, squash=(1, 0.6, 1)).move(x, 0.08, z).paint("#4a4858", 0.1, i)
        )
    return merge(*out)


def bake(out):
    out.material(FOLDER + "MAT_Crystal.json", shader="Lit")
    out.material(FOLDER + "MAT_CrystalBeam.json", shader="Additive", color=[0.5, 0.9, 1.0, 1.0], cull="none")
    out.glb(
        FOLDER + "Crystal_Shard.glb",
        Model("Crystal_Shard").add("Shard", shaded(shard(), 1.8), False, FOLDER + "MAT_Crystal"),
    )
    out.glb(
        FOLDER + "Crystal_Rocks.glb",
        Model("Crystal_Rocks").add("Rocks", shaded(rocks(), 0.4), False, FOLDER + "MAT_Crystal"),
    )
    beam, uv = quad(0.3, 1.0)
    out.glb(
        FOLDER + "Crystal_Beam.glb",
        Model("Crystal_Beam").add("Beam", beam.move(0, 0, 0.5), False, FOLDER + "MAT_CrystalBeam", uv),
    )
    out.json(
        FOLDER + "CrystalBeam_pfb.json",
        template(obj("CrystalBeam_pfb", children=[obj("Beam", template=FOLDER + "Crystal_Beam")])),
    )
    turn = property_clip(
        "Crystal_Turn",
        6.0,
        [
            {"path": "Shard", "property": "rotation", "keys": [[0, [0, 0, 0]], [6.0, [0, 360, 0]]], "ease": "linear"},
            {
                "path": "Shard",
                "property": "position",
                "keys": [[0, [0, 0.1, 0]], [3.0, [0, 0.25, 0]], [6.0, [0, 0.1, 0]]],
                "ease": "smooth",
            },
        ],
        wrap="loop",
    )
    out.json(FOLDER + "Crystal_Turn.anim.json", turn)
    glow = component(
        "ParticleEmitter",
        materials=["Materials/Effects/Monster_Glow_M"],
        emit=True,
        oneShot=False,
        minEmission=8,
        maxEmission=10,
        minLifetime=0.8,
        maxLifetime=1.2,
        minSize=0.2,
        maxSize=0.4,
        randomVelocity=[0.2, 0.6, 0.2],
        worldVelocity=[0.0, 0.4, 0.0],
        force=[0.0, 0.0, 0.0],
        sizeGrow=-0.2,
        ellipsoid=[0.3, 0.6, 0.3],
        colorOverLife=[[0.6, 1, 1, 0], [0.4, 0.9, 1, 0.7], [0.2, 0.5, 1, 0]],
        maxParticles=16,
    )
    root = obj(
        "Crystal_pfb",
        component("Orvek_Crystal", lightningPrefab=FOLDER + "CrystalBeam_pfb", lightningPos=[0.0, 1.0, 0.0]),
        component("Animation", clips=[FOLDER + "Crystal_Turn"], playAutomatically=True),
        children=[
            obj("Rocks", template=FOLDER + "Crystal_Rocks"),
            obj("Shard", template=FOLDER + "Crystal_Shard", position=(0, 0.1, 0)),
            obj("Glow", glow, position=(0, 1.0, 0)),
            obj("GUI Text", component("Orvek_S_Font3D")),  # the capture timer shows here
        ],
    )
    out.json(FOLDER + "Crystal_pfb.json", template(root))
