"""The classic scene set's screens and dungeon, and the test scenes of the two early boards.

The six inventory screens answer to the same scene names as their 3D forms: each scene holds one
object tagged "tagUI" with its screen, loaded on top of the village. The classic jungle is the jungle's
own document, its hero carrying the 2D HUD; so is the village, whose hero reaches the screens from that HUD and
the stalls. The tutorial's village keeps the 3D HUD that its guides point at."""

import copy

from kit.scene import CLEAR_SOLID_COLOR, component, hero_hud, obj, scene, scene_path
from world.jungle01 import jungle01
from world.village import village

USES = ["world/jungle01", "world/jungle", "world/common", "world", "world/village", "story/tutorial"]

SHOP_TABLE = "Tables/ShopAtlas2D"
VILLAGE = "Orvek_Scene_Village"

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


def with_2d_hud(doc, hero_kind):
    """A copy of a scene document whose hero carries the 2D HUD instead of making the 3D one."""
    doc = copy.deepcopy(doc)
    heroes = [o for o in doc["objects"] if any(c["type"] == hero_kind for c in o.get("components", []))]
    assert heroes, f"the scene {doc.get('name')!r} has no hero to carry the HUD"
    for hero in heroes:
        hero["components"].extend(hero_hud(True))
    return doc


def classic_jungle():
    return with_2d_hud(jungle01.document(), "Orvek_PlayerCom_Warrior")


def classic_village():
    return with_2d_hud(village.document(VILLAGE), "Orvek_PlayerComInVillage")


def bake(out):
    for name, (kind, fields) in SCREENS.items():
        out.json(scene_path(name, classic=True), screen(name, kind, fields))
    out.json(scene_path(jungle01.NAME, classic=True), classic_jungle())
    out.json(scene_path(VILLAGE, classic=True), classic_village())
    for name, kind in (("Test_QuestBoard", "Orvek_UI_Quest"), ("Test_Billboard", "Orvek_UI_Billboard")):
        out.json(scene_path(name), scene(name, [backdrop(), obj(name, component(kind), tag="tagUI")]))
