"""The classic scene set's screens and dungeon, and the test scenes of the two early boards.

The six inventory screens answer to the same scene names as their 3D forms: each scene holds one
object tagged "tagUI" with its screen, loaded on top of the village. The classic jungle is the jungle's
own document with a hero carrying the 2D HUD."""

import copy

from kit.scene import CLEAR_SOLID_COLOR, component, hero_hud, obj, ref, scene, scene_path
from world.jungle01 import jungle01

USES = ["world/jungle01", "world/jungle", "world/common", "world"]

SHOP_TABLE = "Tables/ShopAtlas2D"
HERO = "FBX/Character/Hero/MainCharacter_Torvan_pfb"

SCREENS = {
    "Orvek_UI_Equip": ("Orvek_UI_Equip", {}),
    "Orvek_UI_PassiveSkill": ("Orvek_UI_PassiveSkill", {}),
    "Orvek_UI_Storage": ("Orvek_UI_Storage", {}),
    "Orvek_UI_Shop_Armor": ("Orvek_UI_Shop_Armor", {"shopXml": SHOP_TABLE}),
    "Orvek_UI_Shop_Item": ("Orvek_UI_Shop_Item", {"shopXml": SHOP_TABLE}),
    "Orvek_UI_Shop_Enchant": ("Orvek_UI_Shop_Enchant", {}),
}


def screen(name, kind, fields):
    return scene(name, [obj(name, component(kind, **fields), tag="tagUI")])


def backdrop():
    """A plain camera for the test scenes, which have nothing beneath their boards."""
    return obj(
        "Backdrop",
        component(
            "Camera", depth=-1, clearFlags=CLEAR_SOLID_COLOR, cullingMask=0, backgroundColor=[0.16, 0.12, 0.09, 1]
        ),
    )


def hero(position):
    """The warrior with the 2D HUD on his own object, his model, blob shadow and the scene's camera rig."""
    return obj(
        "Player",
        component(
            "Orvek_PlayerCom_Warrior",
            characterObj=ref("heroModel"),
            cameraParentObj=ref("cameraRig"),
            shadowObject=ref("heroShadow"),
        ),
        *hero_hud(True),
        children=[
            obj("Model", component("Orvek_PlayerAnimationReceiver"), template=HERO, id="heroModel"),
            obj("Shadow", id="heroShadow"),
        ],
        id="hero",
        tag="tagCharacter",
        layer="Player",
        position=position,
    )


def classic_jungle():
    doc = copy.deepcopy(jungle01.document())
    objects = doc["objects"]
    players = [o for o in objects if o.get("id") == "hero" or o.get("tag") == "tagCharacter"]
    if players:
        # The jungle has its own hero: he carries the 2D HUD instead of making the 3D one.
        for p in players:
            p.setdefault("components", []).extend(hero_hud(True))
    else:
        rig = next(o for o in objects if o["name"] == "CameraRig")
        rig["id"] = "cameraRig"
        rig["components"] = [component("Orvek_S_Camera", followToTrs=ref("hero"))]
        spawn = next(o for o in objects if o["name"] == "PlayerSpawn")
        objects.append(hero(spawn["position"]))
    return doc


def bake(out):
    for name, (kind, fields) in SCREENS.items():
        out.json(scene_path(name, classic=True), screen(name, kind, fields))
    out.json(scene_path(jungle01.NAME, classic=True), classic_jungle())
    for name, kind in (("Test_QuestBoard", "Orvek_UI_Quest"), ("Test_Billboard", "Orvek_UI_Billboard")):
        out.json(scene_path(name), scene(name, [backdrop(), obj(name, component(kind), tag="tagUI")]))
