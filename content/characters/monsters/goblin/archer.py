"""The goblin archer: the goblin's kin in a tall peaked hood of moss-dark wool, sallow ochre skin,
a recurve bow in the left fist and a quiver on its back. It keeps its distance and looses arrows
that arc over the ground; the arrow leaves the string on the frame of release."""

from kit import brawl
from kit.biped import biped
from kit.creature import bake_elemental, Look, monster_template, on_off, retimed, shaded, takes
from kit.gltf import Model
from kit.mesh import box, hull, lathe, loft, merge
from kit.scene import component, obj, template

from . import goblin

FOLDER = "FBX/Character/GoblinArcher/"
MODEL = FOLDER + "GoblinArcher_pfb"
ARROW = FOLDER + "Arrow_pfb"
HOOD = "#2f5a3a"
LOOK = Look(
    skin="#b7b04a", shirt="#6b4a2a", trousers="#3c4a30", boots="#2e2418", brow="#3a3010", head_scale=1.3, girth=0.9
)
P = goblin.P
WOOD = "#7a4a22"
ATTACK_RECOVERY = 0.6


def hood():
    k = LOOK.head_scale
    base = P.head + (P.top - P.head) * k * 0.3
    top = P.top + (P.top - P.head) * (k - 1)
    cone = lathe(
        [(0.19 * k, base), (0.23 * k, base + 0.12), (0.2 * k, top - 0.02), (0.1, top + 0.1), (0.0, top + 0.45)],
        sides=8,
    )
    cone = cone.move(0, 0, -0.04).paint(HOOD, 0.06, 11)
    cape = hull([(x, y, z) for x in (-0.2, 0.2) for y in (P.neck, P.chest - 0.05) for z in (-0.16, 0.0)]).paint(
        HOOD, 0.06, 12
    )
    return merge(cone.bind("Bip01 Head"), cape.bind("Bip01 Spine1"))


def bow():
    """A recurve bow with limbs along x, its belly forward (+y), and its string behind."""
    pts = [(0.32 * t, 0.05 - 0.12 * t * t, 0.0) for t in (-1, -0.5, 0, 0.5, 1)]
    limb = loft([(p, 0.018, 0.018) for p in pts], sides=4).paint(WOOD, 0.06, 13)
    string = box((0.64, 0.006, 0.006), 0, "#e8e0c8").move(0, -0.07, 0)
    grip = box((0.07, 0.04, 0.04), 0.01, "#3a2410").move(0, 0.05, 0)
    return merge(limb, string, grip)


def quiver():
    tube = lathe([(0.05, 0.0), (0.055, 0.3), (0.06, 0.32)], sides=6).paint("#7a3a20", 0.05, 14)
    feathers = merge(*[box((0.012, 0.08, 0.04), 0, "#e0d8c0").move(x, 0.36, 0) for x in (-0.025, 0.0, 0.025)])
    return merge(tube, feathers).turn(z=-25).move(0.06, P.chest - 0.18, -0.16).bind("Bip01 Spine1")


def arrow():
    shaft = box((0.02, 0.02, 0.7), 0, WOOD)
    head = hull([(-0.04, 0, 0.35), (0.04, 0, 0.35), (0, 0.02, 0.35), (0, -0.02, 0.35), (0, 0, 0.46)]).paint("#9aa4ae")
    fletch = merge(
        box((0.08, 0.004, 0.12), 0, "#d04030").move(0, 0, -0.3), box((0.004, 0.08, 0.12), 0, "#d04030").move(0, 0, -0.3)
    )
    return merge(shaft, head, fletch)


STYLE = brawl.Style(walk=0.9, run=0.42, stride=30, bob=0.025, crouch=0.04, lean=6, hunch=3)


def shoot(s):
    """Nock, draw to the cheek, hold a beat, release, and the bow arm drops back."""
    aim_left = ((0.2, 0.05, 1), (0.05, 0.05, 1), (0.0, 1.0, 0.1))
    draw = brawl.arms(((-0.5, 0.1, 0.5), (0.6, 0.2, -0.3), (0.5, 0.3, 0.2)), (0, 0, 1), aim_left, (0, 0, 1))
    nock = brawl.arms(((-0.3, -0.3, 0.9), (0.2, 0.1, 0.9), (0.2, 0.2, 0.9)), (0, 0, 1), aim_left, (0, 0, 1))
    loose = brawl.arms(((-0.6, 0.2, -0.2), (-0.3, 0.3, -0.8), (-0.3, 0.3, -0.8)), (0, 1, 0), aim_left, (0, 0, 1))
    ready = brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(lean=s.lean))
    keys = [
        (0.0, ready, "smooth"),
        (0.15, brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(twist=-20), arm=nock), "smooth"),
        (0.34, brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(twist=-35, lean=-4), arm=draw), "smooth"),
        (0.42, brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(twist=-36, lean=-5), arm=draw), "in"),
        (0.48, brawl.pose(s, brawl.crouched(s, s.crouch), brawl.torso(twist=-30, lean=-8), arm=loose), "out"),
        (0.75, ready, "smooth"),
    ]
    events = [
        (0.15, "PlayAudio", "Monster/Bow_Draw"),
        (0.42, "OnHit_Attack_ForGoblinArcher"),
        (0.42, "PlayAudio", "Monster/Bow_Loose"),
    ]
    return brawl.with_props(brawl.beats("Attack01", 0.75, keys, events=events, skel=s.skel))


def bake(out):
    skel = biped(P)
    s = brawl.Style(**{**STYLE.__dict__, "skel": skel})
    model = Model("GoblinArcher_Model", skel)

    # Built afresh for each take, so that the coarse one is coarse in its bow, quiver and hood too.
    def build():
        gear = [goblin.in_hand(bow().scaled(1.5), skel, "L", 0.03), quiver()]
        return goblin.body(skel, LOOK, gear=gear, ear_span=0.38, hat=hood())

    model.add("GoblinArcher", **takes(build, height=1.2), material=FOLDER + "MAT_GoblinArcher")
    model.clips = brawl.locomotion(s, run_sound="mat_footstep_dirt_reg") + [
        retimed(shoot(s), ATTACK_RECOVERY),
        brawl.death(s, height=P.hip, events=[(0.0, "PlayAudio", "Monster/Goblin_Death")]),
    ]
    out.glb(FOLDER + "GoblinArcher_Model.glb", model)
    out.json(MODEL + ".json", monster_template("GoblinArcher_pfb", FOLDER, "Orvek_EnemyCom_Small_GoblinArcher"))
    bake_elemental(out, model, FOLDER, "GoblinArcher", "Orvek_EnemyCom_Small_GoblinArcher", ("Storm", "Fire"))
    out.material(FOLDER + "MAT_GoblinArcher.json", shader="Lit")
    out.note(f"goblin archer: {model.triangles()} triangles")
    out.glb(
        FOLDER + "Arrow_Model.glb",
        Model("Arrow_Model").add("Arrow", shaded(arrow(), 0.3), False, FOLDER + "MAT_GoblinArcher"),
    )
    out.json(
        ARROW + ".json",
        template(
            obj(
                "Arrow_pfb",
                component("Orvek_S_Parabola_Arrow"),
                children=[obj("Arrow", template=FOLDER + "Arrow_Model")],
            )
        ),
    )
