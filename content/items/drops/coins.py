"""The coins a fallen monster spills: thick gold discs with a raised rim and a stamped face, bigger and
richer with their worth. A 1 is a small pale-gold piece with a dot, a 10 a full gold coin stamped with a
star, a 100 a broad red-gold coin with a square gem set in it. They lie tilted on the ground, as if
just landed, so the play camera sees their faces.

Each coin carries what it needs for its flight into the hero: the burst that throws it out, the flight
itself, a sparkle it leaves where it is caught and the chink of gold it plays.
"""

import numpy as np

from kit import shade
from kit.gltf import Model
from kit.mesh import box, extrude, lathe, merge
from kit.scene import component, obj, ref, template

MATERIAL = "FBX/DropItem/gold/MAT_coin"
SPARKLE_M = "FBX/DropItem/gold/MAT_coin_sparkle"

# worth: (radius, thickness, face colour, rim colour, stamp)
COINS = {
    1: (0.13, 0.035, "#e8c66a", "#b08a34", "dot"),
    10: (0.17, 0.045, "#f2b93b", "#a9711c", "star"),
    100: (0.22, 0.055, "#f09a3a", "#9c4f1c", "gem"),
}
TILT = 25  # degrees the coin leans toward the camera


def star(radius, points=5):
    """The outline of a star; its arms are hulled one by one, since a star is not convex."""
    arms = []
    for k in range(points):
        a = 2 * np.pi * k / points
        tip = (radius * np.sin(a), radius * np.cos(a))
        side = [(0.38 * radius * np.sin(a + s), 0.38 * radius * np.cos(a + s)) for s in (-0.63, 0.63)]
        arms.append([tip, side[0], (0, 0), side[1]])
    return arms


def coin(radius, thickness, face, rim, stamp):
    h = thickness / 2
    body = lathe(
        [(radius * 0.92, -h), (radius, -h * 0.6), (radius, h * 0.6), (radius * 0.92, h), (radius * 0.78, h)]
        + [(radius * 0.78, h * 0.7)],
        sides=20,
        color=rim,
    )
    disc = lathe([(radius * 0.78, h * 0.72), (0.0, h * 0.72)], sides=20, color=face, cap_ends=False)
    parts = [body, disc.paint(face, jitter=0.03)]
    if stamp == "dot":
        parts.append(lathe([(radius * 0.25, h * 0.7), (radius * 0.2, h * 1.05), (0.0, h * 1.05)], 10, rim, False))
    elif stamp == "star":
        for arm in star(radius * 0.55):
            parts.append(extrude(arm, h * 0.5, color=rim).turn(x=90).move(y=h * 0.9))
    elif stamp == "gem":
        parts.append(box((radius * 0.6, h * 0.8, radius * 0.6), bevel=radius * 0.12, color=rim).move(y=h * 0.9))
        parts.append(box((radius * 0.4, h * 1.2, radius * 0.4), bevel=radius * 0.1, color="#d8343e").move(y=h * 1.2))
    m = merge(*parts).turn(x=-TILT).move(y=radius * np.sin(np.radians(TILT)) + h)
    return shade.bake(m, height=0.4, ground_dark=0.75, occlusion=0.4)


def coin_template(worth):
    name = f"coin{worth}_pfb"
    sparkle = component(
        "ParticleEmitter",
        materials=[SPARKLE_M],
        emit=False,
        oneShot=True,
        minEmission=6,
        maxEmission=9,
        minLifetime=0.25,
        maxLifetime=0.45,
        minSize=0.12,
        maxSize=0.26,
        randomVelocity=[2.0, 2.5, 2.0],
        worldVelocity=[0.0, 1.0, 0.0],
        force=[0.0, -3.0, 0.0],
        sizeGrow=-0.5,
        ellipsoid=[0.05, 0.05, 0.05],
        colorOverLife=[[1.0, 0.95, 0.7, 1.0], [1.0, 0.8, 0.3, 0.8], [1.0, 0.6, 0.2, 0.0]],
        maxParticles=12,
    )
    fly = component("Orvek_S_AutoFly", PTL_blastObj=ref("sparkle"), ADO_coinObj=ref("chink"))
    return template(
        obj(
            name,
            component("Orvek_S_AutoBlast"),
            fly,
            template=f"FBX/DropItem/gold/coin{worth}_model",
            children=[
                obj("PTL_coin_blast", sparkle, id="sparkle"),
                obj("ADO_coin", id="chink", template="SoundEvent/item_get_gold"),
            ],
        )
    )


def bake(out):
    out.material(MATERIAL + ".json", shader="Lit")
    out.material(SPARKLE_M + ".json", shader="Additive", texture="Textures/Effects/Spark.png", cull="none")
    for worth, look in COINS.items():
        model = Model(f"coin{worth}_model").add("coin", coin(*look), skinned=False, material=MATERIAL)
        out.glb(f"FBX/DropItem/gold/coin{worth}_model.glb", model)
        out.json(f"FBX/DropItem/gold/coin{worth}_pfb.json", coin_template(worth))
