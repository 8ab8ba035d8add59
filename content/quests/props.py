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
    pole = lathe([(0.06, 0.0), (0.05, 2.6), (0.0, 2.7)], sides=6).paint("#6a4022", 0.08, 1)
    knob = box((0.16, 0.16, 0.16), bevel=0.03).move(0, 2.72, 0).paint("#e6b448", 0.05, 2)
    cloth = box((0.9, 0.6, 0.03)).move(0.47, 2.25, 0).paint("#c8402a", 0.1, 3)
    stripe = box((0.9, 0.12, 0.04)).move(0.47, 2.25, 0).paint("#f2c14e", 0.05, 4)
    foot = box((0.5, 0.12, 0.5), bevel=0.03).move(0, 0.06, 0).paint("#5a5040", 0.1, 5)
    return merge(pole, knob, cloth, stripe, foot)


def bake(out):
    at, facing = ahead_of_arrival("MainQuest_4", 3.0)
    model = obj("Model", template="FBX/Character/Village/Villager_Enchanter", rotation=(0, 180, 0))
    out.json(
        ENCHANTER + ".json", template(obj("Quest_Enchant_pfb", position=at, rotation=(0, facing, 0), children=[model]))
    )
    out.material(FLAG + "MAT_Flag.json", shader="Lit")
    out.glb(FLAG + "Flag.glb", Model("Flag").add("Banner", shaded(banner(), 2.8), False, FLAG + "MAT_Flag"))
    at, facing = ahead_of_arrival("SideQuest_8", 3.5)
    flag = obj("Banner", template=FLAG + "Flag")
    out.json(FLAG + "Flag_pfb.json", template(obj("Flag_pfb", position=at, rotation=(0, facing, 0), children=[flag])))
