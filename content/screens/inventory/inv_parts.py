"""What the item screens are built from: positions in screen units (x right, y up, as the camera shows them),
grids of frames, locks, the selection glow, the money line, the information card with its detail board, the
close and exchange buttons, the scroll masks that hide a list's overflow, and the clips of these screens."""

from kit.scene import component, obj, property_clip, ref

from screens import parts
from screens.parts import quad

ART = "FBX/Map/UI/Inventory"
CLIPS = f"{ART}/Clips"
L = "UI1"


def mat(name):
    return f"{ART}/{name}"


def P(x, y, h=0.1):
    """A screen place as a board position: screen right is -x, screen up is -z under the boards' camera."""
    return (-x, h, -y)


def camera(depth, *layer_bits):
    cam = parts.camera(depth, layer_bits[0])
    mask = 1
    for b in layer_bits:
        mask |= 1 << b
    cam["components"][0]["fields"]["cullingMask"] = mask
    return cam


def pic(name, material, size, at=(0, 0), h=0.1, **kw):
    return quad(name, mat(material) if "/" not in material else material, size, position=P(*at, h), **kw)


def button(name, material, size, at, h=0.2, id_=None, clip="Anim_button", active=True, children=()):
    w, d = size
    return obj(
        name,
        component("BoxCollider", size=[w, 0.3, d]),
        component("Animation", clips=[f"{CLIPS}/{clip}"]),
        id=id_,
        position=P(*at, h),
        active=active,
        children=[quad("Picture", mat(material) if "/" not in material else material, size), *children],
    )


def collider(name, size, at, h=0.05, id_=None):
    return obj(name, component("BoxCollider", size=[size[0], 0.2, size[1]]), id=id_, position=P(*at, h))


TEXT_SCALE = 0.6  # the game's text cells are sized for larger boards than these


def text(name, at, h=0.3, id_=None, scale=TEXT_SCALE):
    return obj(name, id=id_, position=P(*at, h), scale=(scale, scale, scale))


def frame(name, id_, position):
    """One slot's frame, a unit wide: what an item icon is dropped on."""
    return obj(
        name,
        component("BoxCollider", size=[0.98, 0.2, 0.98]),
        id=id_,
        position=position,
        children=[quad("Picture", mat("frame"), (1, 1), position=(0, -0.02, 0))],
    )


def grid(name, count, cols, first, step, size, prefix, frame_name="SM_MINIMAP_CM_Frame_", id_=None, h=0.1):
    """A grid object named for its container whose children are frames in slot order, a frame being one unit
    wide under the grid's scale; answers the grid and the frame ids."""
    frames, ids = [], []
    k = step / size
    for i in range(count):
        c, r = i % cols, i // cols
        fid = f"{prefix}{i}"
        ids.append(fid)
        frames.append(frame(f"{frame_name}{i + 1:02d}", fid, (-c * k, 0, r * k)))
    g = obj(name, id=id_, position=P(first[0], first[1], h), scale=(size, size, size), children=frames)
    return g, ids


def locks(count, cols, first, step, size, prefix="lock"):
    """One padlock over each backpack frame; the screen removes those of the unlocked slots."""
    items, ids = [], []
    k = step / size
    for i in range(count):
        c, r = i % cols, i // cols
        lid = f"{prefix}{i}"
        ids.append(lid)
        items.append(
            obj(
                f"SM_MINIMAP_CM_Lock_{i + 1}",
                component("BoxCollider", size=[1, 0.2, 1]),
                id=lid,
                position=(-c * k, 0.4, r * k),
                children=[quad("Picture", mat("lock"), (1, 1))],
            )
        )
    return obj("PackageLocks", position=P(first[0], first[1], 0.12), scale=(size, size, size), children=items), ids


def icon_templates():
    """The icon and rune-badge templates: copied for every icon, then removed."""
    icon = obj(
        "InitIcon", id="initIcon", position=(0, -3, 0), active=False, children=[quad("Picture", mat("blank"), (1, 1))]
    )
    badge = obj(
        "EnchantBadge",
        id="enchantBadge",
        position=(0, -3, 0),
        active=False,
        children=[
            quad("Picture", "UI/Stone/stone_fire_M", (0.42, 0.42)),
            quad("SM_MINIMAP_CM_kuang", mat("ring"), (0.5, 0.5), position=(0, -0.01, 0)),
            obj("enchantLevelObj", position=(-0.34, 0.02, 0.06)),
        ],
    )
    return [icon, badge]


def money(at, id_prefix=""):
    """The rCrystals and the gold, top left, over the wood that hides the lists' overflow."""
    x, y = at
    return [
        pic("CrystalIcon", "crystal", (0.42, 0.42), (x, y), 0.7),
        text("DiamondText", (x + 0.28, y + 0.12), 0.7, id_=f"{id_prefix}diamond"),
        pic("CoinIcon", "coin", (0.42, 0.42), (x + 1.05, y), 0.7),
        text("GoldText", (x + 1.33, y + 0.12), 0.7, id_=f"{id_prefix}gold"),
    ]


def iap_button(at):
    return obj(
        "IAP",
        id="iap",
        position=P(*at, 0.7),
        children=[
            obj(
                "SM_MINIMAP_CM_IAP_Button",
                component("BoxCollider", size=[1.2, 0.3, 0.48]),
                component("Animation", clips=[f"{CLIPS}/Anim_IAP_Button"]),
                children=[quad("Picture", mat("exchange"), (1.2, 0.48))],
            ),
            obj(
                "SM_MINIMAP_CM_IAP_GoldChain01",
                component("Animation", clips=[f"{CLIPS}/Anim_GoldChain01"]),
                position=(0.45, -0.05, -0.45),
                children=[quad("Picture", mat("chain"), (0.1, 0.42))],
            ),
        ],
    )


def card(at, width=4.1):
    """The information card: a title, six attribute lines in two rows, and the skill or suit button."""
    x, y = at
    attrs, ids = [], []
    for i in range(6):
        cx, cy = x + 0.3 + (i % 3) * 1.18, y - 0.5 - (i // 3) * 0.46
        aid = f"attr{i}"
        ids.append(aid)
        attrs.append(
            obj(
                f"SM_MINIMAP_CM_InfoIcon_{i + 1}",
                id=aid,
                position=P(cx, cy, 0.3),
                children=[
                    quad("Picture", "UI/Stone/stone_sign_attack_M", (0.36, 0.36)),
                    # Level with its sign, and as large as the longest figure (a weapon's "310-420") lets it be
                    # before the next column's sign.
                    obj("TextPoint_Attribute", position=(-0.26, 0.05, 0.0), scale=(0.8, 0.8, 0.8)),
                    quad("SM_MINIMAP_CM_InfoIcon_Shield", mat("shield_mark"), (0.2, 0.2), position=(0.14, 0.04, -0.12)),
                ],
            )
        )
    skill = obj(
        "SM_MINIMAP_CM_DescBtn",
        component("BoxCollider", size=[0.62, 0.3, 0.62]),
        id="skillBtn",
        position=P(x + width - 0.45, y - 0.62, 0.3),
        children=[
            quad("Picture", mat("blank"), (0.56, 0.56)),
            quad("SM_MINIMAP_CM_DescBtnFrame", mat("frame_gold"), (0.66, 0.66), position=(0, -0.01, 0)),
            quad("SM_MINIMAP_CM_Presentation", mat("info"), (0.26, 0.26), position=(-0.24, 0.03, -0.24)),
            obj("TextPoint_SkillLevel", position=(0.3, 0.05, 0.46), scale=(0.6, 0.6, 0.6)),
        ],
    )
    return [
        pic("CardPanel", "card_panel", (width + 0.1, 1.42), (x + width / 2, y - 0.62), 0.08),
        text("InfoTitle", (x + 0.12, y - 0.14), 0.3, id_="infoTitle", scale=0.75),
        *attrs,
        skill,
    ], ids


# The detail board's width; it reaches a unit further toward the screen's right than the card's column, beyond the
# lines' left edge at 2.2, so that a suit's part names stand on one line.
DETAIL_WIDTH, DETAIL_SHIFT = 6.2, -0.5


def detail(at, scale=0.62):
    """The detail board: its lines grow upward from its foot, which lies at `at`."""
    w, dx = DETAIL_WIDTH, DETAIL_SHIFT
    return obj(
        "EquipDetail",
        id="detail",
        position=P(*at, 1.0),
        scale=(scale, scale, scale),
        children=[
            obj("Cover_Desc", component("BoxCollider", size=[40, 0.2, 30]), position=(0, 1.2, -2)),
            quad("SM_MINIMAP_CM_Dialogbox01", mat("detail_bottom"), (w, 0.5), position=(dx, 0, 0.2)),
            obj("SM_MINIMAP_CM_Dialogbox02", position=(0, 0.1, 0)),
            obj(
                "SM_MINIMAP_CM_Dialogbox03",
                children=[quad("Picture", mat("detail_middle"), (w, 0.31), position=(dx, 0, -0.15))],
            ),
            quad("SM_MINIMAP_CM_Dialogbox04", mat("detail_top"), (w, 0.5), position=(dx, 0, -0.2)),
        ],
    )


def can(at, size=0.62):
    return obj(
        "RubbishCan",
        id="can",
        position=P(*at, 0.1),
        children=[
            obj("SM_MINIMAP_SHOP_ITEM_TrashCan", component("BoxCollider", size=[size, 0.2, size])),
            quad("Picture", mat("can"), (size, size)),
        ],
    )


def marker():
    return quad("SelectIcon", mat("marker"), (1.16, 1.16), position=(0, 0.01, 0), id_="marker")


def close(at, size=0.66):
    return button("SM_MINIMAP_CM_Cancel", "close", (size, size), at, 0.7, id_="exit")


def backdrop(title, size=(8.5, 6.36)):
    """The board itself and its name."""
    return [
        quad("Shade", "FBX/Map/PFB/Art/shade", (14, 8), position=(0, -1.5, 0)),
        obj("ShadeCollider", component("BoxCollider", size=[14, 0.2, 8]), position=(0, -1.4, 0)),
        pic("Board", "board", size, (0, 0), -1.0),
        pic("Title", f"title_{title}", (2.0, 0.5), (0.1, 2.86), 0.7),
    ]


def mask(name, size, at, material="board_strip"):
    """Wood that hides what scrolls past a list's window and takes the touches there."""
    return obj(
        name,
        component("BoxCollider", size=[size[0], 0.2, size[1]]),
        position=P(*at, 0.5),
        children=[quad("Picture", mat(material), size)],
    )


def card_fields(attr_ids):
    return dict(
        infoTitle=ref("infoTitle"),
        infoAttributeIcons=[ref(a) for a in attr_ids],
        skillIconObj=ref("skillBtn"),
        equipDetailNode=ref("detail"),
        selectIconObj=ref("marker"),
        rubbishIconObj=ref("can"),
        initIconObj=ref("initIcon"),
        enchantObj=ref("enchantBadge"),
        treasureDiamondObj=ref("diamond"),
        treasureGoldObj=ref("gold"),
        exitButtonObj=ref("exit"),
    )


def bake_clips(out):
    def clip(name, length, curves, wrap="once"):
        out.json(f"{CLIPS}/{name}.anim.json", property_clip(name, length, curves, wrap=wrap))

    clip(
        "Anim_button",
        0.2,
        [
            {
                "path": "",
                "property": "scale",
                "keys": [[0, [1, 1, 1]], [0.07, [0.86, 1, 0.86]], [0.2, [1, 1, 1]]],
                "ease": "smooth",
            }
        ],
    )
    clip(
        "button",
        0.2,
        [
            {
                "path": "",
                "property": "scale",
                "keys": [[0, [1, 1, 1]], [0.07, [0.9, 1, 0.9]], [0.2, [1, 1, 1]]],
                "ease": "smooth",
            }
        ],
    )
    clip(
        "Anim_IAP_Button",
        1.6,
        [
            {
                "path": "",
                "property": "scale",
                "keys": [[0, [1, 1, 1]], [0.8, [1.06, 1, 1.06]], [1.6, [1, 1, 1]]],
                "ease": "smooth",
            }
        ],
        wrap="loop",
    )
    clip(
        "Anim_GoldChain01",
        2.0,
        [
            {
                "path": "",
                "property": "rotation",
                "keys": [[0, [0, -6, 0]], [1.0, [0, 6, 0]], [2.0, [0, -6, 0]]],
                "ease": "smooth",
            }
        ],
        wrap="loop",
    )
    clip(
        "Anim_Presentation",
        1.2,
        [
            {
                "path": "",
                "property": "scale",
                "keys": [[0, [1, 1, 1]], [0.6, [1.15, 1, 1.15]], [1.2, [1, 1, 1]]],
                "ease": "smooth",
            }
        ],
        wrap="loop",
    )
    clip(
        "Anim_IAP_InterfaceDown",
        0.7,
        [
            {
                "path": "",
                "property": "position",
                "keys": [[0, [0, 0, -8]], [0.45, [0, 0, 0.25]], [0.7, [0, 0, 0]]],
                "ease": "smooth",
            }
        ],
    )
    clip(
        "Anim_IAP_InterfaceUp",
        0.5,
        [
            {
                "path": "",
                "property": "position",
                "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 0.2]], [0.5, [0, 0, -8]]],
                "ease": "smooth",
            }
        ],
    )
    clip(
        "rune_glow",
        1.4,
        [
            {
                "path": "",
                "property": "scale",
                "keys": [[0, [0.9, 1, 0.9]], [0.7, [1.2, 1, 1.2]], [1.4, [0.9, 1, 0.9]]],
                "ease": "smooth",
            }
        ],
        wrap="loop",
    )
    for name, length, scales in (
        ("fx_burst", 1.0, [[0, [0.2, 1, 0.2]], [0.3, [1.4, 1, 1.4]], [1.0, [2.2, 1, 2.2]]]),
        ("fx_swirl", 3.0, [[0, [0.6, 1, 0.6]], [1.5, [1.3, 1, 1.3]], [3.0, [0.7, 1, 0.7]]]),
    ):
        clip(name, length, [{"path": "", "property": "scale", "keys": scales, "ease": "smooth"}])
    clip(
        "fx_spin",
        3.0,
        [
            {
                "path": "",
                "property": "rotation",
                "keys": [[0, [0, 0, 0]], [1.5, [0, 180, 0]], [3.0, [0, 359, 0]]],
                "ease": "linear",
            }
        ],
        wrap="loop",
    )
