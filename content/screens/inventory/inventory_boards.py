"""The item screens and their guided overlays: the hero sheet, the storage chest, the passive skills, the item
and armour shops, the enchanter and the currency exchange. Every screen shares the backpack's place (right of
the middle), the card beneath it and the close button at the top right, so that the overlays' tips point at the
same spots on each; a screen stands at a world spot of its own under its own camera."""

from kit.scene import component, obj, ref, scene, template

from screens import art, parts
from screens.flow_boards import LAYERS, on_layer
from screens.parts import quad

from screens.inventory import inv_art as A
from screens.inventory.inv_parts import (
    CLIPS,
    L,
    P,
    backdrop,
    bake_clips,
    button,
    camera,
    can,
    card,
    card_fields,
    close,
    collider,
    detail,
    frame,
    grid,
    icon_templates,
    iap_button,
    locks,
    marker,
    mask,
    mat,
    money,
    pic,
    text,
)

UI1, UI3, UI5 = LAYERS["UI1"], LAYERS["UI3"], LAYERS["UI5"]
PACK_FIRST, PACK_STEP, PACK_SIZE = (0.42, 0.875), 0.66, 0.62
CLOSE_AT = (3.95, 2.43)
TIP_UNITS = (0.019, 0.025)  # screen units of one tip unit across and up


def paint(out):
    P_ = parts.picture
    P_(out, mat("frame"), A.frame_tile(), 128, 128, scale=1)
    P_(out, mat("frame_gold"), A.marker(), 128, 128, scale=1)
    P_(out, mat("lock"), A.lock_tile(), 128, 128, scale=1)
    P_(out, mat("marker"), A.marker(), 128, 128, scale=1)
    P_(out, mat("blank"), art.solid("#000000", 0.0), 8, 8, scale=1)
    P_(out, mat("close"), A.close_button(), 160, 160, scale=1)
    P_(out, mat("exchange"), A.exchange_button(), 300, 120, scale=1)
    P_(out, mat("chain"), A.gold_chain(), 40, 160, scale=1)
    P_(out, mat("crystal"), A._svg(96, 96, A.crystal_glyph(48, 48, 38)), 96, 96, scale=1)
    P_(out, mat("coin"), A._svg(96, 96, A.coin_glyph(48, 48, 38)), 96, 96, scale=1)
    P_(out, mat("info"), A.info_button(), 128, 128, scale=1)
    P_(out, mat("ring"), A.ring(), 96, 96, scale=1)
    P_(out, mat("shield_mark"), A.sign("defence"), 96, 96, scale=1)
    P_(out, mat("board"), art.wood_board(850, 636, planks=6, seed=2), 850, 636, scale=1)
    P_(out, mat("board_small"), art.wood_board(600, 420, planks=4, seed=1), 600, 420, scale=1)
    P_(out, mat("board_strip"), art.wood_board(420, 60, planks=1, seed=3), 420, 60, scale=1)
    P_(out, mat("panel"), A.panel(400, 320), 400, 320, scale=1)
    P_(out, mat("panel_tall"), A.panel(400, 480), 400, 480, scale=1)
    P_(out, mat("card_panel"), A.panel(420, 142, tint="#f1dfb2"), 420, 142, scale=1)
    P_(out, mat("bar"), A.bar(), 560, 110, scale=1)
    P_(out, mat("bubble"), A.bubble(), 520, 150, scale=1)
    P_(out, mat("arrow"), A.arrow(), 90, 150, scale=1)
    P_(out, mat("btn_learn"), _button("Learn"), 240, 90)
    P_(out, mat("btn_reset"), _button("Reset"), 240, 90)
    P_(out, mat("btn_exchange"), _button("Exchange"), 240, 90)
    P_(out, mat("btn_type"), _button("Type Amount", 300), 300, 90)
    P_(out, mat("input_line"), A.panel(520, 80, tint="#fff6dc"), 520, 80, scale=1)
    for part in ("bottom", "middle", "top"):
        P_(out, mat(f"detail_{part}"), A.detail_part(part, w=570), 570, 60, scale=1)
    for key, title in {
        "hero": "Hero",
        "storage": "Storage Chest",
        "skills": "Passive Skills",
        "items": "General Goods",
        "armour": "Armoury",
        "enchant": "Enchanter",
        "exchange": "Exchange",
    }.items():
        P_(out, mat(f"title_{key}"), A.plaque(title, 460, 110), 460, 110, scale=1)
    for glyph in A.TAB_GLYPHS:
        P_(out, mat(f"tab_{glyph}"), A.tab(glyph), 150, 120, scale=1)
    # The signs and runes the card and badges name.
    for kind in ("attack", "hitpoint", "defence", "strength", "agility", "intellect"):
        P_(out, f"UI/Stone/stone_sign_{kind}_M", A.sign(kind), 96, 96, scale=1)
    for kind in A.RUNES:
        P_(out, f"UI/Stone/stone_{kind}_M", A.rune(kind), 96, 96, scale=1)
    for name in A.SKILL_GLYPHS:
        P_(out, f"UI/Skill/{name}_M", A.skill_icon(name), 128, 128, scale=1)
    # The rubbish can: at rest on the left half of its picture, glowing on the right.
    out.png(f"Textures/{mat('can')}.png", _png(A.can_atlas(), 256, 128))
    out.material(mat("can") + ".json", shader="UI", texture=f"Textures/{mat('can')}.png", cull="none", scale=(0.5, 1))
    out.glb(f"{mat('can')}_pfb.glb", parts.quad_model("can_pfb", mat("can")))
    for name, colour in (("glow_ok", "#fff0a0"), ("glow_fail", "#6a5a8a"), ("glow_course", "#8fd8ff")):
        P_(out, mat(name), A.glow(colour), 128, 128, scale=1, shader="Additive")
    P_(
        out,
        mat("cover_locked"),
        A._svg(128, 128, '<rect x="4" y="4" width="120" height="120" rx="20" ' 'fill="#140c06" fill-opacity="0.72"/>'),
        128,
        128,
        scale=1,
    )
    P_(out, mat("cover_open"), art.solid("#000000", 0.0), 8, 8, scale=1)


def _button(label, w=240):
    from kit import boards

    return boards.button_svg(label, w, 90)


def _png(svg, w, h):
    from kit import paint as kpaint

    return kpaint.svg(svg, w, h)


def package(prefix="pf"):
    g, ids = grid("PackageFrames", 19, 5, PACK_FIRST, PACK_STEP, PACK_SIZE, prefix)
    g["children"].append(marker())
    lk, lock_ids = locks(19, 5, PACK_FIRST, PACK_STEP, PACK_SIZE)
    panel = pic("PackagePanel", "panel", (3.62, 2.98), (1.74, -0.12), -0.2)
    return [panel, g, lk], ids, lock_ids


def common_right(attr_prefix=""):
    """The backpack, the rubbish can, the card and the detail board, where every item screen has them."""
    pk, ids, lock_ids = package()
    card_objs, attr_ids = card((-0.05, -1.62), 4.25)
    objs = [*pk, can((3.06, -1.105)), *card_objs, detail((1.9, -1.3))]
    return objs, ids, lock_ids, attr_ids


def tips(first, arrow_at, arrow_angle):
    """The overlay's bubble and arrow, in tip units."""
    ux, uy = TIP_UNITS
    bx, by = first
    ax, ay = arrow_at
    return obj(
        "TutorTips",
        component("Orvek_TutorTips", unit=ux, unitY=uy),
        id="tips",
        position=P(bx * ux, by * uy, 0.9),
        children=[
            quad("Picture", mat("bubble"), (3.9, 0.95)),
            obj("Text", position=(0, 0.1, -0.12)),
            obj("Cue", position=(0, 0.1, 0.31)),
            obj(
                "Arrow",
                position=(-ax * ux, 0.05, -ay * uy),
                rotation=(0, -arrow_angle, 0),
                children=[quad("Picture", mat("arrow"), (0.34, 0.56), position=(0, 0, -0.28))],
            ),
        ],
    )


def screen_root(name, at, component_, children, overlay=None, layer=L, cams=(UI1,)):
    """A screen: its camera, its component on the root and its boards; an overlay drives it with the
    screen's component left off."""
    comps = [component_]
    if overlay is not None:
        component_["enabled"] = False
        comps.append(overlay)
    root = obj(name, *comps, position=(at, 0, 0), children=[camera(20, *cams), *children])
    return on_layer(root, layer)


# The hero sheet. The attribute board is two columns of five lines, each a sign and its figure, set large enough
# to read at a glance; the equipment overlay's tips point at these signs (keep the two alike).
ATTR_COLUMNS = (-3.85, -1.95)  # the signs' x, screen units
ATTR_ROWS = (-0.82, -1.3, -1.78, -2.26, -2.74)  # the lines' y
ATTR_SIGN = 0.34  # a sign's side
ATTR_FIGURE_AT = 0.25  # from a sign's centre to the start of its figure
ATTR_FIGURE_SCALE = 1.0
ATTRS = [
    (label, sign, (ATTR_COLUMNS[i % 2], ATTR_ROWS[i // 2]))
    for i, (label, sign) in enumerate(
        [
            ("HP", "hitpoint"),
            ("Agility", "agility"),
            ("Attack", "attack"),
            ("Intellect", "intellect"),
            ("Defense", "defence"),
            ("Strength", "strength"),
            ("Fire", "UI/Stone/stone_fire_M"),
            ("Ice", "UI/Stone/stone_ice_M"),
            ("Lightning", "UI/Stone/stone_light_M"),
            ("Poison", "UI/Stone/stone_poison_M"),
        ]
    )
]
EQUIP_SLOTS = [  # slot: (x, y) on screen
    (-3.72, 2.2),
    (-3.72, 1.52),
    (-3.72, 0.84),
    (-3.72, 0.16),  # helmet, epaulet, plastron, gloves
    (-0.62, 2.2),
    (-0.62, 1.52),  # off-hand, boots
    (-2.82, -0.18),
    (-2.17, -0.18),
    (-1.52, -0.18),  # weapons
    (-0.62, 0.84),  # potion
]


def hero_sheet(overlay=False):
    right, pack_ids, lock_ids, attr_ids = common_right()
    equip_frames, equip_ids = [], []
    for slot, (x, y) in enumerate(EQUIP_SLOTS):
        fid = f"ef{slot}"
        equip_ids.append(fid)
        equip_frames.append(
            frame(f"SM_MINIMAP_CM_Frame_{slot + 1:02d}", fid, (-(x + 2.17) / 0.58, 0, -(y - 1.0) / 0.58))
        )
    equip_grid = obj("EquipFrames", position=P(-2.17, 1.0, 0.1), scale=(0.58, 0.58, 0.58), children=equip_frames)
    attr_objs, attr_text_ids = [], []
    for i, (label, sign, (x, y)) in enumerate(ATTRS):
        material = sign if "/" in sign else f"UI/Stone/stone_sign_{sign}_M"
        attr_objs.append(pic(f"AttrSign_{label}", material, (ATTR_SIGN, ATTR_SIGN), (x, y), 0.2))
        figure_at = (x + ATTR_FIGURE_AT, y - 0.02)  # the figures' ink sits a little above their cells' middle
        attr_objs.append(text(f"Attr_{label}", figure_at, 0.25, id_=f"attrText{i}", scale=ATTR_FIGURE_SCALE))
    # The board's texts in the order the sheet writes them: hp, agility, attack, intellect, defence, strength,
    # fire, ice, light, poison.
    order = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]
    avatar = obj(
        "CharacterRot",
        id="turn",
        position=P(-2.17, 0.22, 0.0),
        children=[
            obj(
                "MainCharacter_Torvan_Avatar_pfb",
                template="FBX/Character/Hero/MainCharacter_Torvan_Avatar_pfb",
                rotation=(-90, 0, 0),  # lying back, face up to the board's camera
                scale=(1.25, 1.25, 1.25),
            )
        ],
    )
    children = [
        *backdrop("hero"),
        *money((-3.9, 2.72)),
        iap_button((2.05, 2.74)),
        close(CLOSE_AT),
        pic("AvatarPanel", "panel_tall", (3.95, 3.05), (-2.17, 1.05), -0.2),
        collider("AvatarCover", (2.2, 2.6), (-2.17, 1.15), 0.05),
        avatar,
        equip_grid,
        pic("AttributePanel", "panel", (3.95, 2.52), (-2.17, -1.76), -0.2),
        *attr_objs,
        # The level and the experience flank the weapon slots, under the hero, clear of the board's edges.
        text("LevelText", (-3.98, -0.27), 0.25, id_="lv", scale=0.8),
        text("ExpText", (-0.34, -0.27), 0.25, id_="exp", scale=0.8),
        *right,
        *icon_templates(),
    ]
    fields = dict(
        cmr=ref("cmr"),
        characterRotTrs=ref("turn"),
        iapButtonObj=ref("iap"),
        packageFramesTrs=[ref(i) for i in pack_ids],
        packageLocksObj=[ref(i) for i in lock_ids],
        equipFramesTrs=[ref(i) for i in equip_ids],
        equipLvObj=ref("lv"),
        equipExpObj=ref("exp"),
        equipAttributeTextObj=[ref(f"attrText{i}") for i in order],
        **card_fields(attr_ids),
    )
    ov = None
    if overlay:
        children.append(tips((93, -30), (-71, 65), 180))
        ov = component(
            "Orvek_TutorUI_Equip", equip=ref("root", "Orvek_UI_V_Equip"), tutorTips=ref("tips", "Orvek_TutorTips")
        )
    root = screen_root("UI_EQUIP", 3100, component("Orvek_UI_V_Equip", **fields), children, ov)
    root["id"] = "root"
    return root


def list_window(name, count, cols, first, step, size, prefix, window, cover_name):
    """A scrolling list of frames on its own board, its scroll cover, and the wood above and below the window
    that hides the rows scrolled out of it and takes the touches there. The wood below runs down to the screen's
    edge, a whole plank to the eye, so that nothing scrolled past it peeks out beneath."""
    g, ids = grid(name, count, cols, (0, 0), step, size, prefix)
    g["position"] = [0, 0.1, 0]
    top, bottom = window
    x0 = first[0] + (cols - 1) * step / 2
    board = obj(
        f"{name}Space",
        position=P(first[0], first[1], 0.0),
        children=[obj(f"{name}Board", id="listBoard", children=[g])],
    )
    w = cols * step + 0.3
    cover = collider(f"{cover_name}1", (w, top - bottom), (x0, (top + bottom) / 2), 0.02)
    return [
        pic(f"{name}Panel", "panel_tall", (w + 0.15, top - bottom + 0.3), (x0, (top + bottom) / 2), -0.3),
        cover,
        board,
        mask(f"{name}MaskTop", (w + 0.1, 0.75), (x0, top + 0.37)),
        mask(f"{name}MaskBottom", (w + 0.1, bottom + parts.HALF_HEIGHT), (x0, (bottom - parts.HALF_HEIGHT) / 2)),
    ], ids


def list_fields(ids, rows, window, pack_ids, lock_ids, attr_ids):
    """The fields of a screen with a scrolled list beside the backpack: the list scrolls from its top until its
    last of `rows` rows shows in the window."""
    return dict(
        storageNodeTrs=ref("listBoard"),
        storageFramesTrs=[ref(i) for i in ids],
        packageFramesTrs=[ref(i) for i in pack_ids],
        packageLocksObj=[ref(i) for i in lock_ids],
        zMin=min(0.0, -(rows * 0.66 - (window[0] - window[1]) + 0.12)),
        zMax=0.0,
        **card_fields(attr_ids),
    )


# The window of the chest's and the stall's lists: seven whole rows, from just above the first to just below the
# seventh, with a plank's height left beneath it.
LIST_WINDOW = (1.95, -2.7)


def storage(overlay=False):
    right, pack_ids, lock_ids, attr_ids = common_right()
    window = LIST_WINDOW
    lst, ids = list_window("StorageFrames", 40, 5, (-3.75, 1.6), 0.66, 0.6, "sf", window, "StorageScrollCover_")
    children = [*backdrop("storage"), *lst, *money((-3.9, 2.72)), close(CLOSE_AT), *right, *icon_templates()]
    fields = dict(cmr=ref("cmr"), **list_fields(ids, 8, window, pack_ids, lock_ids, attr_ids))
    return screen_root("UI_STORAGE", 3200, component("Orvek_UI_V_Storage", **fields), children)


def item_shop():
    right, pack_ids, lock_ids, attr_ids = common_right()
    window = LIST_WINDOW
    lst, ids = list_window("ItemShopFrames", 28, 5, (-3.75, 1.6), 0.66, 0.6, "sh", window, "ItemShopScrollCover_")
    children = [
        *backdrop("items"),
        *lst,
        *money((-3.9, 2.72)),
        iap_button((2.05, 2.74)),
        close(CLOSE_AT),
        *right,
        *icon_templates(),
    ]
    fields = dict(
        cmr=ref("cmr"),
        shopXml="Tables/ShopTable",
        iapButtonObj=ref("iap"),
        **list_fields(ids, 6, window, pack_ids, lock_ids, attr_ids),
    )
    return screen_root("UI_SHOP_ITEM", 3400, component("Orvek_UI_V_ItemShop", **fields), children)


ARMOR_LIST = (-0.55, 0.51, 0.72)  # the list space's origin on screen and its scale
# The window the shop's scroll limits assume: from above the first bar to below the one the list stops at.
ARMOR_WINDOW = (1.86, -1.5)


def armour_bar():
    """The template of one good: its icon first, then its price signs and texts, on a parchment strip."""
    return obj(
        "ArmorItemBar",
        component("BoxCollider", size=[4.6, 0.2, 1.0]),
        id="bar",
        position=(0, -3, 0),
        children=[
            obj("Icon", position=(1.75, 0.1, 0), children=[quad("Picture", mat("blank"), (1, 1))]),
            quad("SM_MINIMAP_CM_Icon_Diamond", mat("crystal"), (0.42, 0.42), position=(-0.9, 0.1, 0.2)),
            quad("SM_MINIMAP_CM_Icon_Gold", mat("coin"), (0.42, 0.42), position=(-0.9, 0.1, 0.2)),
            # The name as large as the level and price below it: the longest ("Gladiator's Breastplate") still
            # ends short of the strip's far edge.
            obj("SM_MINIMAP_CM_Text_Name", position=(1.05, 0.15, -0.16), scale=(0.8, 0.8, 0.8)),
            obj("SM_MINIMAP_CM_Text_Level", position=(1.05, 0.15, 0.3), scale=(0.8, 0.8, 0.8)),
            obj("SM_MINIMAP_CM_Text_Price", position=(-1.15, 0.15, 0.32), scale=(0.8, 0.8, 0.8)),
            quad("Picture", mat("bar"), (4.7, 0.92)),
        ],
    )


def armour_shop(overlay=False):
    right, pack_ids, lock_ids, attr_ids = common_right()
    ox, oy, s = ARMOR_LIST
    top, bottom = ARMOR_WINDOW
    board = obj("ArmorShopNode", id="armorBoard", children=[obj("SM_MINIMAP_CM_GEAR_FrameMask")])
    space = obj("ArmorListSpace", position=P(ox, oy, 0.1), scale=(s, s, s), children=[board])
    tabs, tab_ids = [], []
    for i, glyph in enumerate(("sword", "hammer", "axe", "shield", "armour")):
        tid = f"tab{i}"
        tab_ids.append(tid)
        tabs.append(
            obj(
                f"TabSlot_{i + 1}",
                position=P(-3.55 + i * 0.76, -2.05, 0.6),
                children=[
                    obj(
                        f"SM_MINIMAP_SHOP_GEAR_Button{i + 1:02d}",
                        component("BoxCollider", size=[0.72, 0.3, 0.58]),
                        id=tid,
                        position=(0, -0.05 if i == 0 else 0.05, 0),
                        children=[quad("Picture", mat(f"tab_{glyph}"), (0.72, 0.58))],
                    )
                ],
            )
        )
    x0 = ox - 1.81 * s
    bar_marker = quad("SelectBar", mat("marker"), (4.75 * s, 1.0 * s), position=(0, -3, 0), id_="barMarker")
    children = [
        *backdrop("armour"),
        pic("ArmorPanel", "panel_tall", (3.7, top - bottom + 0.2), (x0, (top + bottom) / 2), -0.3),
        collider("ScrollCover_1", (3.6, top - bottom), (x0, (top + bottom) / 2), 0.02),
        space,
        mask("ArmorMaskTop", (3.7, 0.75), (x0, top + 0.37)),
        mask("ArmorMaskBottom", (3.7, 1.55), (x0, bottom - 0.77)),
        *tabs,
        *money((-3.9, 2.72)),
        iap_button((2.05, 2.74)),
        close(CLOSE_AT),
        *right,
        *icon_templates(),
        armour_bar(),
        bar_marker,
    ]
    fields = dict(
        cmr=ref("cmr"),
        shopXml="Tables/ShopTable",
        armorItemObj=ref("bar"),
        selectFrameBarObj=ref("barMarker"),
        armorShopNodeTrs=ref("armorBoard"),
        armorColumnTrs=[ref(t) for t in tab_ids],
        iapButtonObj=ref("iap"),
        packageFramesTrs=[ref(i) for i in pack_ids],
        packageLocksObj=[ref(i) for i in lock_ids],
        zMax=0.0,
        **card_fields(attr_ids),
    )
    ov = None
    if overlay:
        # Until the first step is done the arrow points up at the off-hand tab from just below it.
        ux, uy = TIP_UNITS
        tab_x, tab_y = -3.55 + 3 * 0.76, -2.05 + 0.3
        children.append(tips((-180, -116), ((tab_x + 180 * ux) / ux, (tab_y + 116 * uy) / uy), 0))
        ov = component(
            "Orvek_TutorUI_ArmorShop",
            armorShop=ref("root", "Orvek_UI_V_ArmorShop"),
            tutorTips=ref("tips", "Orvek_TutorTips"),
        )
    root = screen_root("UI_SHOP_ARMOR", 3500, component("Orvek_UI_V_ArmorShop", **fields), children, ov)
    root["id"] = "root"
    return root


RUNE_AT = [(-3.5, 1.62), (-2.7, 1.62), (-1.9, 1.62), (-1.1, 1.62)]


def enchanter(overlay=False):
    right, pack_ids, lock_ids, attr_ids = common_right()
    holders, holder_ids = [], []
    for i, (kind, at) in enumerate(zip(("fire", "ice", "light", "poison"), RUNE_AT)):
        hid = f"rune{i}"
        holder_ids.append(hid)
        holders.append(
            obj(
                f"SM_MINIMAP_CM_IconEnchant_{i + 1}",
                component("BoxCollider", size=[0.66, 0.3, 0.66]),
                id=hid,
                position=P(*at, 0.2),
                layer="UI5",
                children=[
                    obj(
                        "Rune",
                        position=(0, 0.2, 0),
                        layer="UI5",
                        children=[
                            quad("Picture", f"UI/Stone/stone_{kind}_M", (0.62, 0.62), layer="UI5"),
                            quad(
                                "Glow",
                                mat("glow_course"),
                                (0.9, 0.9),
                                position=(0, -0.05, 0),
                                layer="UI5",
                                clips=("rune_glow",),
                                auto="rune_glow",
                            ),
                        ],
                    ),
                    quad("Socket", mat("frame"), (0.7, 0.7), position=(0, -0.05, 0), layer="UI5"),
                ],
            )
        )
    for h in holders:
        for q in h["children"]:
            for c in q.get("children", ()):
                for comp in c.get("components", ()):
                    if comp["type"] == "Animation":
                        comp["fields"]["clips"] = [f"{CLIPS}/rune_glow"]
    children = [
        *backdrop("enchant"),
        pic("ForgePanel", "panel_tall", (3.95, 4.9), (-2.3, -0.38), -0.2),
        collider("EnchantCenterCover", (3.4, 3.4), (-2.3, -1.0), 0.05),
        # The weapon lies across the forge's panel, blade up and to the right, three times its size.
        obj("RotateNode", id="rotate", position=P(-2.0, -2.2, 0.6), rotation=(0, -35, 0), scale=(2.8, 2.8, 2.8)),
        # What to do, over the forge while it is empty.
        # As large as the longer hint ("Choose a weapon in the backpack,") lets them be on the panel, one line
        # under the other.
        text("Hint1", (-2.3, -0.1), 0.3, id_="hint1", scale=0.66),
        text("Hint2", (-2.3, -0.5), 0.3, id_="hint2", scale=0.66),
        *holders,
        *money((-3.9, 2.72)),
        close(CLOSE_AT),
        *right,
        *icon_templates(),
    ]
    fields = dict(
        cmr=ref("cmr"),
        enchantStoneTrs=[ref(h) for h in holder_ids],
        rotateNodeTrs=ref("rotate"),
        hintObj=[ref("hint1"), ref("hint2")],
        packageFramesTrs=[ref(i) for i in pack_ids],
        packageLocksObj=[ref(i) for i in lock_ids],
        **card_fields(attr_ids),
    )
    ov = None
    if overlay:
        children.append(tips((-115, 25), (137, 10), 180))
        ov = component(
            "Orvek_TutorUI_Enchant", enchant=ref("root", "Orvek_UI_V_Enchant"), tutorTips=ref("tips", "Orvek_TutorTips")
        )
    root = screen_root("UI_ENCHANT", 3600, component("Orvek_UI_V_Enchant", **fields), children, ov, cams=(UI1, UI5))
    # The runes keep their own layer.
    for h in holders:
        _layer(h, "UI5")
    root["id"] = "root"
    return root


def _layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", ()):
        _layer(c, layer)


SKILL_TREE = [  # slot: screen place; rows unlock after 0, 4, 9 and 24 points
    (-0.45, 1.45),
    (0.55, 1.45),
    (-1.45, 0.3),
    (-0.45, 0.3),
    (0.55, 0.3),
    (1.55, 0.3),
    (-0.45, -0.85),
    (0.55, -0.85),
    (-0.95, -2.0),
    (0.05, -2.0),
    (1.05, -2.0),
]
PASSIVE_ICONS = [
    "Toughness",
    "ShieldProficiency",
    "AlchemyLore",
    "AxeProficiency",
    "BluntProficiency",
    "SwordProficiency",
    "Resolution",
    "Bloodlust",
    "Rage",
    "ShieldBash",
    "ArcaneFervor",
]


SKILL_TEXT_SCALE = 0.62  # the skill's name and description, as large as fourteen letters a line let them be


def passive_skills(overlay=False):
    cx, cy = 0.05, 0.0  # the tree's centre on screen
    icons, covers, lv_texts = [], [], []
    for i, (x, y) in enumerate(SKILL_TREE):
        local = (-(x - cx), 0, -(y - cy))
        icons.append(
            obj(
                f"SM_MINIMAP_CM_Frame_{i + 1:02d}",
                component("BoxCollider", size=[0.8, 0.2, 0.8]),
                id=f"skill{i}",
                position=local,
                children=[quad("Picture", f"UI/Skill/{PASSIVE_ICONS[i]}_M", (0.78, 0.78))],
            )
        )
        covers.append(
            quad(f"Cover_{i + 1}", mat("cover_locked"), (0.8, 0.8), position=(local[0], 0.1, local[2]), id_=f"cover{i}")
        )
        lv_texts.append(obj(f"Level_{i + 1}", id=f"lvt{i}", position=(local[0], 0.1, local[2] + 0.56)))
    # Each row of skills stands on a shelf that carries their levels, the bottom row too.
    rows = [
        pic(f"Tier{k}", "board_strip", (3.9, 0.3), (cx + 0.05, y), -0.25)
        for k, y in enumerate((0.87, -0.28, -1.43, -2.58))
    ]
    tree = obj(
        "SkillTree",
        position=P(cx, cy, 0.1),
        children=[
            *icons,
            *covers,
            *lv_texts,
            quad("SelectIcon", mat("marker"), (0.98, 0.98), position=(0, 0.2, 0), id_="marker"),
        ],
    )
    children = [
        *backdrop("skills"),
        pic("TreePanel", "panel_tall", (4.3, 5.0), (cx + 0.05, -0.3), -0.3),
        *rows,
        tree,
        pic("DescPanel", "panel_tall", (2.05, 4.3), (3.15, -0.75), -0.2),
        # Written larger than the game's cells, and wrapped to the panel: the name a size above its description.
        text("SkillName", (2.22, 1.15), 0.25, id_="skillName", scale=SKILL_TEXT_SCALE),
        obj("SkillDesc", id="skillDesc", position=P(2.22, 0.75, 0.25), scale=(SKILL_TEXT_SCALE,) * 3),
        button("SM_MINIMAP_SHOP_SKILL_Learn", "btn_learn", (1.6, 0.6), (3.15, -2.45), 0.3, clip="button"),
        button("SM_MINIMAP_SHOP_SKILL_Reset", "btn_reset", (1.3, 0.5), (2.22, 2.4), 0.3, clip="button"),
        text("LevelText", (-4.0, 2.2), 0.25, id_="level"),
        text("PointsText", (-4.0, 1.6), 0.25, id_="points"),
        close((3.57, 2.5)),
    ]
    fields = dict(
        cmr=ref("cmr"),
        exitButtonObj=ref("exit"),
        levelTextObj=ref("level"),
        pointsTextObj=ref("points"),
        selectIconTrs=ref("marker"),
        iconsTrs=[ref(f"skill{i}") for i in range(11)],
        coversTrs=[ref(f"cover{i}") for i in range(11)],
        coversMat=[f"{mat('cover_open')}", f"{mat('cover_locked')}"],
        textLvObj=[ref(f"lvt{i}") for i in range(11)],
        skillNameObj=ref("skillName"),
        skillDescObj=ref("skillDesc"),
        descLineLength=14,
    )
    ov = None
    if overlay:
        # Until the reset the arrow points down at the first skill from above it.
        ux, uy = TIP_UNITS
        bx, by = -158, 0
        fx, fy = SKILL_TREE[0]
        children.append(tips((bx, by), ((fx - bx * ux) / ux, (fy + 0.4 - by * uy) / uy), 0))
        ov = component(
            "Orvek_TutorUI_PassiveSkill",
            passiveSkill=ref("root", "Orvek_UI_V_PassiveSkill"),
            tutorTips=ref("tips", "Orvek_TutorTips"),
        )
    root = screen_root("UI_PASSIVE", 3300, component("Orvek_UI_V_PassiveSkill", **fields), children, ov)
    root["id"] = "root"
    return root


def exchange():
    frame = obj(
        "ExchangeFrame",
        component("Animation", clips=[f"{CLIPS}/Anim_IAP_InterfaceUp", f"{CLIPS}/Anim_IAP_InterfaceDown"]),
        id="frame",
        children=[
            pic("ExchangeBoard", "board_small", (6.0, 4.2), (0, -0.1), -0.2),
            pic("Title", "title_exchange", (2.3, 0.56), (0, 1.85), 0.1),
            # Each amount starts just right of its own picture, level with it.
            pic("Crystal", "crystal", (0.6, 0.6), (-1.9, 0.75), 0.2),
            text("Amount", (-1.45, 0.78), 0.3, id_="amount"),
            pic("Coin", "coin", (0.6, 0.6), (0.35, 0.75), 0.2),
            text("GoldAmount", (0.75, 0.78), 0.3, id_="goldAmount"),
            text("Desc1", (-2.55, 0.1), 0.3, id_="desc1", scale=0.42),
            text("Desc2", (-2.55, -0.4), 0.3, id_="desc2", scale=0.32),
            button("SM_MINIMAP_CM_IAP_Keyboard", "btn_type", (2.2, 0.66), (-1.3, -1.3), 0.3, clip="button"),
            button("SM_MINIMAP_CM_DescBtn", "btn_exchange", (2.0, 0.66), (1.4, -1.3), 0.3, clip="button"),
            button("SM_MINIMAP_CM_IAP_Frame01_07", "chain", (0.3, 0.9), (2.75, 2.3), 0.3, clip="button"),
            # The field the typed amount is written in, shown while the keyboard is up: behind the amount, between
            # the crystal and the coin, clear of the rate lines below.
            obj(
                "KeyboardLine",
                id="keyline",
                position=P(-0.8, 0.88, 0.25),
                children=[quad("Picture", mat("input_line"), (1.75, 0.5))],
            ),
            close((2.65, 1.7), 0.6),
        ],
    )
    children = [
        quad("Shade", "FBX/Map/PFB/Art/shade", (14, 8), position=(0, -1.5, 0)),
        obj("ShadeCollider", component("BoxCollider", size=[14, 0.2, 8]), position=(0, -1.4, 0)),
        button("SM_MINIMAP_CM_IAP_Frame02_03", "chain", (0.3, 0.9), (2.75, 2.9), 0.3, clip="button"),
        *money((-3.9, 2.72)),
        frame,
    ]
    fields = dict(
        cmr=ref("cmr"),
        exitButtonObj=ref("exit"),
        treasureDiamondObj=ref("diamond"),
        treasureGoldObj=ref("gold"),
        frameToMoveObj=ref("frame"),
        exchange_diamondObj=ref("amount"),
        exchange_goldObj=ref("goldAmount"),
        exchange_DescObj=[ref("desc1"), ref("desc2")],
        keyboardLineObj=ref("keyline"),
    )
    root = obj(
        "UI_IAP", component("Orvek_UI_V_IAP", **fields), position=(3700, 0, 0), children=[camera(25, UI3), *children]
    )
    root["children"][0]["components"][0]["fields"]["clearFlags"] = 3
    return on_layer(root, "UI3")


def fx(name, material, clip):
    return template(
        obj(
            name,
            component(
                "Animation", clips=[f"{CLIPS}/{clip}", f"{CLIPS}/fx_spin"], playAutomatically=True, defaultClip=clip
            ),
            children=[quad("Picture", mat(material), (2.6, 2.6), position=(0, 0.8, 0))],
        )
    )


RUNE_GLOW = {"fire": "#ff7a2a", "ice": "#8fe8ff", "light": "#d890ff", "poison": "#9ff05a"}


def bake(out):
    bake_clips(out)
    paint(out)
    for kind, colour in RUNE_GLOW.items():
        parts.picture(out, mat(f"glow_{kind}"), A.glow(colour), 128, 128, scale=1, shader="Additive")
    screens = {
        "Orvek_UI_Equip": hero_sheet(),
        "Orvek_TutorUI_Equip": hero_sheet(overlay=True),
        "Orvek_UI_Storage": storage(),
        "Orvek_UI_PassiveSkill": passive_skills(),
        "Orvek_TutorUI_PassiveSkill": passive_skills(overlay=True),
        "Orvek_UI_Shop_Item": item_shop(),
        "Orvek_UI_Shop_Armor": armour_shop(),
        "Orvek_TutorUI_Shop_Armor": armour_shop(overlay=True),
        "Orvek_UI_Shop_Enchant": enchanter(),
        "Orvek_TutorUI_Shop_Enchant": enchanter(overlay=True),
        "Orvek_UI_IAP": exchange(),
    }
    for name, root in screens.items():
        out.json(f"scenes/{name}.json", scene(name, [root]))
    out.json("Prefabs/add magic_ui/ok/ok_pfb.json", fx("ok_pfb", "glow_ok", "fx_burst"))
    out.json("Prefabs/add magic_ui/fall/fall_pfb.json", fx("fall_pfb", "glow_fail", "fx_burst"))
    out.json("Prefabs/add magic_ui/course/course_02_pfb.json", fx("course_02_pfb", "glow_course", "fx_swirl"))
