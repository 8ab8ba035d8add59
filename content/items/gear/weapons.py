"""Weapons, shields, special pieces and potions: each weapon and shield as a mesh in the warrior's
hand or on his forearm, the special pieces on his bones, each with its material; and the icons of
all of them but the warrior's first gear and the shops' potions, whose icons the screens make."""

from characters.hero import gear, look
from kit import biped

from . import armour, arms, icons
from .catalogue import ICONS_ELSEWHERE, POTIONS, SHIELDS, SPECIALS, WEAPONS, family
from .suits import write_piece

USES = ["characters/hero"]

DRAWN_WITH_HERO = {"offhand_warrior_0001", "mainhand_warrior_0101", "mainhand_warrior_0301", "mainhand_warrior_0401"}
HERO_MAKERS = {"offhand_warrior_0001": gear.shield, "mainhand_warrior_0101": look.sword}
HERO_MAKERS.update({"mainhand_warrior_0301": gear.axe, "mainhand_warrior_0401": gear.hammer})
MAKERS = {"sword": arms.sword, "broadsword": arms.broadsword, "axe": arms.axe, "blunt": arms.blunt}


def weapon_mesh(piece):
    if piece.serial in HERO_MAKERS:
        return HERO_MAKERS[piece.serial]()
    return MAKERS[family(piece.serial)](**piece.look)


def special_mesh(piece):
    kind = piece.serial.split("_")[0]
    k = dict(piece.look)
    shape = dict(helmet=k.pop("helmet", "round"), crest=k.pop("crest", "none"))
    style = armour.Look(k["main"], k["trim"], k["accent"], piece.lv, shape["helmet"], shape["crest"], "spikes")
    return armour.MAKERS[kind](style)


def bake(out):
    skel = biped.biped(look.P)
    for w in WEAPONS:
        raw = icons.shaded(weapon_mesh(w))
        number = w.serial.rsplit("_", 1)[1]
        if w.serial not in DRAWN_WITH_HERO:
            write_piece(out, skel, "mainhand", number, look.held(skel, raw))
        if w.serial not in ICONS_ELSEWHERE:
            icons.write(out, w.serial, raw, yaw=270 if family(w.serial) == "axe" else 180, pitch=0, tilt=-45)
    for s in SHIELDS:
        mesh = icons.shaded(HERO_MAKERS[s.serial]() if s.serial in HERO_MAKERS else arms.shield(**s.look))
        if s.serial not in DRAWN_WITH_HERO:
            write_piece(out, skel, "offhand", s.serial.rsplit("_", 1)[1], mesh)
        if s.serial not in ICONS_ELSEWHERE:
            icons.write(out, s.serial, mesh, yaw=80, pitch=10)
    for p in SPECIALS:
        kind, _, number = p.serial.split("_")
        mesh = icons.shaded(special_mesh(p))
        write_piece(out, skel, kind, number, mesh)
        icons.write(out, p.serial, mesh)
    for p in POTIONS:
        if p.serial not in ICONS_ELSEWHERE:
            icons.write(out, p.serial, icons.shaded(arms.potion(**p.look)), pitch=10)
