"""The door home: the glowing veil that the spawner hangs in the entrance map's gate, so that the
way back to the world map reads as one. A soft ring of light stands upright in the gate, with a
brighter heart and slow motes rising through it."""

from kit import paint
from kit.gltf import Model
from kit.mesh import quad
from kit.scene import component, obj, template

PREFAB = "Prefabs/level door/level door_pfb"
MESH = "Prefabs/level door/LevelDoor_Veil"
MATERIAL = "Materials/World/LevelDoor_M"
TEXTURE = "Textures/World/LevelDoor.png"
MOTE = "Materials/World/LevelDoorMote_M"
MOTE_TEXTURE = "Textures/World/LevelDoorMote.png"


def bake(out):
    veil = paint.radial(
        256,
        [(0.0, (255, 244, 200, 210)), (0.35, (150, 230, 255, 150)), (0.8, (60, 150, 255, 70)), (1.0, (40, 90, 255, 0))],
        gamma=1.1,
    )
    out.png(TEXTURE, veil)
    out.material(MATERIAL + ".json", shader="Additive", texture=TEXTURE, cull="none")
    out.png(MOTE_TEXTURE, paint.radial(64, [(0.0, (255, 255, 230, 255)), (1.0, (120, 200, 255, 0))]))
    out.material(MOTE + ".json", shader="Additive", texture=MOTE_TEXTURE, cull="none")
    face, uvs = quad(4.4, 3.6)
    standing = face.turn(x=-90).move(0, 1.8, 0)
    out.glb(MESH + ".glb", Model("LevelDoor_Veil").add("Veil", standing, False, MATERIAL, uvs))
    motes = component(
        "ParticleEmitter",
        materials=[MOTE],
        emit=True,
        oneShot=False,
        minEmission=6,
        maxEmission=8,
        minLifetime=1.4,
        maxLifetime=2.2,
        minSize=0.12,
        maxSize=0.26,
        randomVelocity=[0.3, 0.4, 0.1],
        worldVelocity=[0.0, 0.9, 0.0],
        ellipsoid=[1.8, 0.2, 0.2],
        colorOverLife=[[0.7, 0.9, 1.0, 0.0], [0.8, 0.95, 1.0, 0.9], [0.5, 0.8, 1.0, 0.0]],
        maxParticles=24,
    )
    door = obj("level door_pfb", children=[obj("Veil", template=MESH), obj("Motes", motes, position=(0, 0.2, 0))])
    out.json(PREFAB + ".json", template(door))
