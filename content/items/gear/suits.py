"""The armour suits on the warrior's bones, one mesh a piece under the paths the game puts them on
by, each with its material and icon: the twelve suits after the first, whose pieces are drawn with
the warrior, whose icons the item screens make."""

from characters.hero import gear, look
from kit import biped
from kit.gltf import Model

from . import armour, icons
from .catalogue import KINDS, SUITS

USES = ["characters/hero"]


def suit_look(suit):
    return armour.Look(suit.main, suit.trim, suit.accent, suit.lv, suit.helmet, suit.crest, suit.shoulders)


def write_piece(out, skel, kind, number, mesh):
    path = f"FBX/Equipment/{kind}/SM_{kind}_warrior_{number}"
    name = path.rsplit("/", 1)[1]
    out.glb(path + ".glb", Model(name, skel).add(name, mesh, material=path.replace("/SM_", "/MAT_")))
    out.material(path.replace("/SM_", "/MAT_") + ".json", shader="Lit")


def bake(out):
    skel = biped.biped(look.P)
    for suit in SUITS:
        if suit.number == gear.SUIT:
            continue
        k = suit_look(suit)
        for kind in KINDS:
            mesh = icons.shaded(armour.MAKERS[kind](k))
            write_piece(out, skel, kind, suit.number, mesh)
            icons.write(out, f"{kind}_warrior_{suit.number}", mesh)
