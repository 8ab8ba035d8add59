"""The three animated help pages: "Orvek_Tutor_Equip" (wear and throw away), "Orvek_Tutor_Enchant"
(set a rune into a sword) and "Orvek_Tutor_Shop" (buy and sell). Each is a parchment page under its own
camera with a pointing hand that shows one gesture in two stages, a right and a left arrow that pulse
while they can be pressed, the words of each stage and a cancel button shown in the second stage.
The hand's clips move the pieces through the page's event receiver."""

from kit.scene import component, obj, property_clip, ref, scene
from screens import art, parts
from screens.flow_boards import on_layer
from screens.parts import camera, quad
from world.layers import LAYERS

HERE = "FBX/Map/Help"
LAYER = "UI4"
ARROW = '<path d="M60 100 L140 40 L140 160 z" fill="#f3e2b8" stroke="#2a160a" stroke-width="8"/>'
HAND = (
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200"><path d="M90 20 Q104 14 110 28 L112 96 L126 90 '
    "Q140 88 142 100 L146 104 Q160 100 162 114 L164 120 Q178 118 178 134 L172 170 Q160 196 120 196 L96 196 Q70 192 "
    '60 164 L40 120 Q36 104 52 104 Q62 106 70 124 L76 134 L78 30 Q80 20 90 20 z" fill="#f6d2b0" stroke="#4a2c16" '
    'stroke-width="7" stroke-linejoin="round"/></svg>'
)


def icon(colour, shape):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 160 160"><rect x="8" y="8" width="144" height="144" '
        f'rx="18" fill="#5a3a1e" stroke="#2a160a" stroke-width="6"/><g fill="{colour}" stroke="#2a160a" '
        f'stroke-width="5">{shape}</g></svg>'
    )


PICTURES = {
    "hand": (HAND, 200, 200),
    "arrow_r": (
        art.round_button(lambda s: ARROW.replace("M60 100 L140 40 L140 160", "M140 100 L60 40 L60 160")),
        200,
        200,
    ),
    "arrow_l": (art.round_button(lambda s: ARROW), 200, 200),
    "cancel": (
        art.round_button(
            lambda s: '<path d="M60 60 L140 140 M140 60 L60 140" stroke="#f3e2b8" stroke-width="22" stroke-linecap="round"/>'
        ),
        200,
        200,
    ),
    "warrior": (
        icon("#3a6ab8", '<circle cx="80" cy="52" r="22"/><path d="M44 140 Q44 84 80 84 Q116 84 116 140 z"/>'),
        160,
        160,
    ),
    "armor": (icon("#c9c2b2", '<path d="M40 50 L60 36 L100 36 L120 50 L112 130 L48 130 z"/>'), 160, 160),
    "bin": (
        icon("#8a8c94", '<path d="M46 50 L114 50 L106 134 L54 134 z"/><rect x="40" y="36" width="80" height="12"/>'),
        160,
        160,
    ),
    "coin": (icon("#f2c230", '<circle cx="80" cy="80" r="44"/>'), 160, 160),
    "sword": (
        icon("#d8dce4", '<path d="M76 20 L84 20 L86 110 L74 110 z"/><rect x="56" y="108" width="48" height="12"/>'),
        160,
        160,
    ),
    "rune": (icon("#7ac83a", '<polygon points="80,24 120,80 80,136 40,80"/>'), 160, 160),
    "frame": (
        icon("#f2d040", '<rect x="30" y="30" width="100" height="100" fill="none" stroke-width="10"/>'),
        160,
        160,
    ),
    "skeleton": (
        icon("#efe6c8", '<circle cx="80" cy="58" r="28"/><rect x="66" y="88" width="28" height="44"/>'),
        160,
        160,
    ),
    "poison": (icon("#7ac83a", '<circle cx="60" cy="90" r="22"/><circle cx="96" cy="70" r="26"/>'), 160, 160),
}

PAGES = {
    "Orvek_Tutor_Equip": (
        "Wearing gear",
        ["Drag an item onto the warrior", "to put it on."],
        ["Drag it onto the bin", "to throw it away."],
    ),
    "Orvek_Tutor_Enchant": (
        "Enchanting",
        ["Drag a rune onto your sword's", "frame to set it."],
        ["The rune's element now strikes", "with every blow."],
    ),
    "Orvek_Tutor_Shop": (
        "Buying and selling",
        ["Drag your spare gear to the", "shop to sell it."],
        ["Drag the shop's goods to your", "pack to buy them."],
    ),
}


def words_svg(lines):
    body = "".join(art.label(450, 60 + 64 * i, line, 50, fill="#4a2c12", outline=False) for i, line in enumerate(lines))
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 180">{body}</svg>'


def clip(name, length, curves, events=(), wrap="loop"):
    return property_clip(name, length, curves, wrap=wrap, events=list(events))


def move(path, frm, to, length):
    """Out and back: the hand carries its piece from one spot to the other and returns empty."""
    return {
        "path": path,
        "property": "position",
        "keys": [[0, list(frm)], [length * 0.45, list(to)], [length * 0.6, list(to)], [length, list(frm)]],
        "ease": "smooth",
    }


def pulse(name):
    keys = [[0, [1, 1, 1]], [0.4, [1.15, 1, 1.15]], [0.8, [1, 1, 1]]]
    return clip(name, 0.8, [{"path": "", "property": "scale", "keys": keys, "ease": "smooth"}])


def clips():
    """Every clip of the pages: the hands' gestures, the arrows' pulse and the model's breath."""
    a, b, c = (2.2, 0.3, 0.6), (-2.2, 0.3, 0.6), (0.0, 0.3, 0.6)
    out = {
        "Anim_arrowhead_R": pulse("Anim_arrowhead_R"),
        "Anim_arrowhead_L": pulse("Anim_arrowhead_L"),
        "Idle03": clip(
            "Idle03",
            1.6,
            [
                {
                    "path": "",
                    "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.8, [1.04, 1, 1.04]], [1.6, [1, 1, 1]]],
                    "ease": "smooth",
                }
            ],
        ),
    }
    for n, (first, second) in {"01": ((a, c), (a, c)), "02": ((a, b), (b, a)), "03": ((b, a), (a, b))}.items():
        ev1 = [{"time": 0.0, "function": "ResetArmorIcon"}, {"time": 0.9, "function": "UpdateArmorIcon"}]
        ev2 = [
            {"time": 0.0, "function": "ShowObjByIndex", "int": 0},
            {"time": 0.9, "function": "HideObjByIndex", "int": 0},
        ]
        if n == "01":
            ev1 = [{"time": 0.9, "function": "ShowSkeletonIcon", "int": 0}]
            ev2 = [
                {"time": 0.0, "function": "ShowSkeletonIcon", "int": 1},
                {"time": 0.9, "function": "ShowPoisionParticle"},
            ]
        out[f"Anim_hand_{n}_part1"] = clip(f"Anim_hand_{n}_part1", 2.0, [move("", *first, 2.0)], ev1)
        out[f"Anim_hand_{n}_part2"] = clip(f"Anim_hand_{n}_part2", 2.0, [move("", *second, 2.0)], ev2)
    return out


def anim(names, auto=None):
    fields = {"clips": [f"{HERE}/{n}" for n in names], "playAutomatically": bool(auto)}
    if auto:
        fields["defaultClip"] = auto
    return component("Animation", **fields)


def arrow(name, picture, x, clip_name, id_):
    return obj(
        name,
        component("BoxCollider", size=[1.0, 0.3, 1.0]),
        anim([clip_name], clip_name),
        id=id_,
        position=(x, 0.3, 0.2),
        children=[quad("face", f"{HERE}/{picture}", (1.0, 1.0))],
    )


def page(name, hand_clips, extra_children, component_fields, receiver_fields, kind):
    title, first, second = PAGES[name]
    kids = [
        camera(14, LAYERS[LAYER], size=4.8),
        quad("Shade", "FBX/Map/PFB/Art/shade", (22, 12), position=(0, -1, 0)),
        quad("Page", f"{HERE}/page_{name}", (11.0, 7.0)),
        quad("WordFirst", f"{HERE}/words_{name}_1", (7.2, 1.44), position=(0, 0.1, 2.2), id_="word0"),
        quad("WordSecond", f"{HERE}/words_{name}_2", (7.2, 1.44), position=(0, 0.1, 2.2), id_="word1"),
        arrow("ArrowRight", "arrow_r", -4.9, "Anim_arrowhead_R", "right"),
        arrow("ArrowLeft", "arrow_l", 4.9, "Anim_arrowhead_L", "left"),
        obj(
            "Cancel",
            component("BoxCollider", size=[0.9, 0.3, 0.9]),
            id="cancel",
            position=(-4.6, 0.3, -2.8),
            children=[quad("face", f"{HERE}/cancel", (0.9, 0.9))],
        ),
        *extra_children,
        obj(
            "Hand",
            anim(hand_clips),
            component("Orvek_Tutor_AnimEvents", **receiver_fields),
            id="hand",
            position=(2.2, 0.4, 0.6),
            children=[quad("face", f"{HERE}/hand", (1.3, 1.3), position=(-0.3, 0, 0.4))],
        ),
    ]
    root = obj(
        name.replace("Orvek_Tutor_", "HELP_").upper(),
        component(kind, **component_fields),
        position=(7000, 0, 0),
        children=kids,
    )
    return scene(name, [on_layer(root, LAYER)], clear=(0, 0, 0, 1))


def piece(name, picture, at, id_, clips_=(), auto=None):
    comps = [anim(clips_, auto)] if clips_ else []
    return obj(name, *comps, id=id_, position=at, children=[quad("face", f"{HERE}/{picture}", (1.4, 1.4))])


def equip_page():
    kids = [
        piece("Warrior", "warrior", (-2.2, 0.2, 0.6), "warrior_icon"),
        piece("Armor", "armor", (2.2, 0.2, 0.6), "armor_icon"),
        piece("Bin", "bin", (0.0, 0.2, -1.2), "bin"),
        piece("Model", "warrior", (-2.2, 0.15, -1.4), "model", ["Idle03"]),
    ]
    fields = dict(
        cameraObj=ref("cmr"),
        wordEquipObj=ref("word0"),
        wordDiscardObj=ref("word1"),
        leftArrowObj=ref("left"),
        rightArrowObj=ref("right"),
        cancelObj=ref("cancel"),
        handObj=ref("hand"),
        warriorIconObj=ref("warrior_icon"),
        chaObj=ref("model"),
        strEquipHandAnimName="Anim_hand_02_part1",
        strDiscardHandAnimName="Anim_hand_02_part2",
    )
    receiver = dict(
        arrObjs=[ref("bin")],
        warriorIconObj=ref("warrior_icon"),
        armorIconObj=ref("armor_icon"),
        v3WarriorIconPos=[7000 - 2.2, 0.25, 0.6],
        v3ArmorIconInitPos=[7000 + 2.2, 0.2, 0.6],
    )
    return page(
        "Orvek_Tutor_Equip", ["Anim_hand_02_part1", "Anim_hand_02_part2"], kids, fields, receiver, "Orvek_Tutor_Equip"
    )


def enchant_page():
    kids = [
        piece("Frame", "frame", (0.0, 0.2, 0.6), "frame"),
        piece("Sword", "sword", (-2.2, 0.2, 0.6), "sword"),
        piece("Rune", "rune", (2.2, 0.2, 0.6), "rune"),
        piece("Poison", "poison", (-2.2, 0.25, -1.4), "poison"),
        piece("Skeleton", "skeleton", (0.0, 0.2, -1.4), "skeleton"),
    ]
    fields = dict(
        cameraObj=ref("cmr"),
        handObj=ref("hand"),
        fontObj=[ref("word0"), ref("word1")],
        arrowObj=[ref("right"), ref("left")],
        frameObj=ref("frame"),
        swordObj=ref("sword"),
        cancelObj=ref("cancel"),
        poisonObj=ref("poison"),
        skeletonObj=ref("skeleton"),
    )
    receiver = dict(poisonObj=ref("poison"), skeletonObj=ref("skeleton"))
    return page(
        "Orvek_Tutor_Enchant",
        ["Anim_hand_01_part1", "Anim_hand_01_part2"],
        kids,
        fields,
        receiver,
        "Orvek_Tutor_Enchant",
    )


def shop_page():
    kids = [
        piece("Coin", "coin", (0.0, 0.2, -1.2), "coin"),
        piece("Armor", "armor", (-2.2, 0.2, 0.6), "armor_icon"),
        piece("Warrior", "warrior", (2.2, 0.2, 0.6), "warrior_icon"),
    ]
    fields = dict(
        m_objCamera=ref("cmr"),
        m_objHand=ref("hand"),
        m_objCancel=ref("cancel"),
        m_objBuyWord=ref("word1"),
        m_objSellWord=ref("word0"),
        m_objLeftArrow=ref("left"),
        m_objRightArrow=ref("right"),
        m_objArmorIcon=ref("armor_icon"),
        m_objWarriorIcon=ref("warrior_icon"),
        m_strHandAnimBuy="Anim_hand_03_part2",
        m_strHandAnimSell="Anim_hand_03_part1",
    )
    receiver = dict(
        arrObjs=[ref("coin")],
        armorIconObj=ref("armor_icon"),
        v3WarriorIconPos=[7000 + 2.2, 0.25, 0.6],
        v3ArmorIconInitPos=[7000 - 2.2, 0.2, 0.6],
    )
    return page(
        "Orvek_Tutor_Shop", ["Anim_hand_03_part1", "Anim_hand_03_part2"], kids, fields, receiver, "Orvek_Tutor_Shop"
    )


def bake(out):
    # Painted at their own size, which is over half again what they show: a page's first picture decodes and
    # uploads every pixel of them, and at twice the size the help took a tenth of a second to open.
    for name, (svg, w, h) in PICTURES.items():
        parts.picture(out, f"{HERE}/{name}", svg, w, h, scale=1)
    for name, (title, first, second) in PAGES.items():
        parts.picture(
            out,
            f"{HERE}/page_{name}",
            art.parchment(1100, 700, title, title_size=0.08, title_y=0.12),
            1100,
            700,
            scale=1,
        )
        parts.picture(out, f"{HERE}/words_{name}_1", words_svg(first), 900, 180, scale=1)
        parts.picture(out, f"{HERE}/words_{name}_2", words_svg(second), 900, 180, scale=1)
    for name, c in clips().items():
        out.json(f"{HERE}/{name}.anim.json", c)
    for doc in (equip_page(), enchant_page(), shop_page()):
        out.json(f"scenes/{doc['name']}.json", doc)
