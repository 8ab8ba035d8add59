"""The hero as every dungeon places him: the warrior's model under the object that carries his
controller, the empty holders that the sword's trail lights are bound into, the kick's own trail,
the hit sparks of each element and the shield push, and a soft shadow laid on the ground.

A dungeon scene instantiates "Prefabs/Hero/DungeonHero_pfb" at its spawn and points the camera rig
and the spawner at it; the hero then makes his HUD and finds the rig through `cameraParentObj`.
"""

from kit.gltf import Model
from kit.mesh import quad
from kit.scene import component, obj, ref, template

PREFAB = "Prefabs/Hero/DungeonHero_pfb"
MODEL = "FBX/Character/Hero/MainCharacter_Torvan_pfb"
SHADOW = "Prefabs/Hero/Meshes/HeroShadow"
SHADOW_MATERIAL = "Materials/Effects/BlobShadow_M"
HITS = "Prefabs/Hero/Hits"
KICK = "Prefabs/sword light/kick/kick_pfb"


def effect_holders():
    """The hero's children that his effects hang in: the sword's three trail lights and the kick's, the hit sparks
    of each element and the shield pushes."""
    lights = [obj(f"weapon_light_0{i}", id=f"light{i}") for i in (1, 2, 3)]
    lights.append(obj("weapon_light_kick", id="light_kick", children=[obj("kick", template=KICK)]))
    hits = [obj(f"hit_0{i}", id=f"hit{i}", template=f"{HITS}/hit_0{i}_pfb") for i in range(5)]
    pushes = [obj(f"defense_0{i}", id=f"push{i}", template=f"{HITS}/defense_0{i}_pfb") for i in range(3)]
    return [*lights, *hits, *pushes]


def effect_fields():
    """The controller's fields that point at the effect holders."""
    return dict(
        effect_weaponLight=[ref("light1"), ref("light2"), ref("light3"), ref("light_kick")],
        effect_attackObj=[ref(f"hit{i}") for i in range(5)],
        effect_defenseObj=[ref(f"push{i}") for i in range(3)],
    )


def hero():
    controller = component(
        "Orvek_PlayerCom_Warrior", characterObj=ref("model"), shadowObject=ref("shadow"), **effect_fields()
    )
    return template(
        obj(
            "Player",
            controller,
            tag="tagCharacter",
            layer="Player",
            children=[
                obj(
                    "MainCharacter_Torvan_pfb",
                    component("Orvek_PlayerAnimationReceiver"),  # the clips' events reach the controller
                    id="model",
                    template=MODEL,
                    layer="Player",
                ),
                obj("Shadow", id="shadow", template=SHADOW),
                *effect_holders(),
            ],
        )
    )


def bake(out):
    face, uvs = quad(1.3, 1.3)
    out.glb(SHADOW + ".glb", Model("HeroShadow").add("HeroShadow", face, False, SHADOW_MATERIAL, uvs))
    out.json(PREFAB + ".json", hero())
