"""What two quests set down in their maps besides the monsters: the enchanter, who waits in the
poisoned swamp of "MainQuest_4" until the hero brings him home, and the banner that "SideQuest_8"
plants in the goblins' camp. Each stands a few steps ahead of where the hero comes into the
quest's first map, facing him."""

import math

from kit.mesh import box, lathe, merge
from kit.creature import shaded
from kit.gltf import Model
from kit.scene import obj, template

from quests import campaign as c

USES = ["quests", "world/outdoor"] + [f"world/jungle{n:02d}" for n in range(2, 14)]

ENCHANTER = "FBX/Character/NPC/EnchantShop/Quest_Enchant_pfb"
FLAG = "FBX/Character/NPC/Flag/"


def ahead_of_arrival(quest, steps):
    m = c.BY_NAME[quest]
    p = c.plan(m.maps[0])
    (x, z), (fx, fz) = p.arrival(c.ports(m, 0)[0])
    at = (x + fx * steps, z + fz * steps)
    facing = math.degrees(math.atan2(-fx, -fz))
    return (round(at[0], 2), round(p.y_at(*at), 2), round(at[1], 2)), round(facing, 1)


def banner():
    """A goblin war banner: a crooked pole on a heap of stones, a broad red cloth with a yellow band and a
    tattered tail, and a horned skull nailed above it."""
    pole = lathe([(0.08, 0.0), (0.06, 3.0), (0.0, 3.1)], sides=6).paint("#6a4022", 0.08, 1)
    bar = box((1.5, 0.09, 0.09), bevel=0.02).move(0.62, 2.75, 0).paint("#5a361c", 0.08, 2)
    cloth = box((1.3, 1.0, 0.04)).move(0.67, 2.2, 0).paint("#c8402a", 0.1, 3)
    tail = box((0.55, 0.45, 0.04)).turn(z=12).move(0.45, 1.5, 0).paint("#b3361f", 0.1, 4)
    band = box((1.32, 0.16, 0.06)).move(0.67, 2.3, 0).paint("#f2c14e", 0.05, 5)
    skull = box((0.3, 0.28, 0.26), bevel=0.08).move(0, 3.05, 0.04).paint("#eae0c8", 0.05, 6)
    horns = [box((0.32, 0.07, 0.07), bevel=0.02).turn(z=side * 35).move(side * 0.24, 3.2, 0.04) for side in (-1, 1)]
    horns = [h.paint("#d8cfb0", 0.05, 7 + k) for k, h in enumerate(horns)]
    stones = [
        box((0.42, 0.26, 0.36), bevel=0.08).turn(y=30 * k).move(x, 0.12, z).paint("#6e675a", 0.12, 10 + k)
        for k, (x, z) in enumerate([(-0.22, 0.1), (0.2, 0.16), (0.02, -0.22)])
    ]
    return merge(pole, bar, cloth, tail, band, skull, *horns, *stones)


def bake(out):
    at, facing = ahead_of_arrival("MainQuest_4", 3.0)
    model = obj("Model", template="FBX/Character/Village/Villager_Enchanter", rotation=(0, 180, 0))
    out.json(
        ENCHANTER + ".json", template(obj("Quest_Enchant_pfb", position=at, rotation=(0, facing, 0), children=[model]))
    )
    out.material(FLAG + "MAT_Flag.json", shader="Lit")
    out.glb(FLAG + "Flag.glb", Model("Flag").add("Banner", shaded(banner(), 2.8), False, FLAG + "MAT_Flag"))
    # The cloth is turned to the play camera rather than to the way in, so that it reads as a banner and not a pole.
    at, _ = ahead_of_arrival("SideQuest_8", 3.5)
    flag = obj("Banner", template=FLAG + "Flag")
    out.json(FLAG + "Flag_pfb.json", template(obj("Flag_pfb", position=at, rotation=(0, 180, 0), children=[flag])))
