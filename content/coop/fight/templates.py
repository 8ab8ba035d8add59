"""What a co-op dungeon makes: each monster's "_network" template, the same creature with its co-op
controller, and the avatar every member plays, the dungeon hero with his replication, his own camera
rig and the arrow that points at each other member from the edge of his screen.

The spawner loads "FBX/Character/" + the atlas's kindAndName + "_network"; the dungeon's controller
makes one avatar from "Prefabs/Hero/NetworkHero_pfb" per member.
"""

from kit import paint
from kit.creature import monster_template, spawner as wave_spawner
from kit.gltf import Model
from kit.mesh import quad
from kit.scene import component, obj, ref, template
from characters.bosses import ancient_slime
from world.jungle01 import hero_prefab

from . import waves

USES = ["characters/bosses", "world/jungle01", "characters/hero"]

AVATAR = "Prefabs/Hero/NetworkHero_pfb"
RIG = "Prefabs/Camera/CameraRig_pfb"
ARROW = "Prefabs/Coop/PlayerArrow_pfb"
ART = "Prefabs/Coop/Art/"

# (folder, template, co-op controller, extra children, fields) of every kind a co-op wave may name.
MONSTERS = [
    ("FBX/Character/Boar/", "Boar_pfb", "Orvek_EnemyCom_Small_Boar_Network"),
    ("FBX/Character/Slime/", "Slime_pfb", "Orvek_EnemyCom_Small_Slime_Network"),
    ("FBX/Character/Goblin/", "Goblin_pfb", "Orvek_EnemyCom_Small_Goblin_Network"),
    ("FBX/Character/Giant/", "Giant_pfb", "Orvek_EnemyCom_Small_Giant_Network"),
    # The elemental variants the atlas names: the same controllers on their coloured bodies.
    ("FBX/Character/Boar/", "BoarFrost_pfb", "Orvek_EnemyCom_Small_Boar_Network"),
    ("FBX/Character/Boar/", "BoarStorm_pfb", "Orvek_EnemyCom_Small_Boar_Network"),
    ("FBX/Character/Slime/", "SlimeFire_pfb", "Orvek_EnemyCom_Small_Slime_Network"),
    ("FBX/Character/Slime/", "SlimeFrost_pfb", "Orvek_EnemyCom_Small_Slime_Network"),
    ("FBX/Character/Goblin/", "GoblinFire_pfb", "Orvek_EnemyCom_Small_Goblin_Network"),
    ("FBX/Character/Goblin/", "GoblinFrost_pfb", "Orvek_EnemyCom_Small_Goblin_Network"),
    ("FBX/Character/Giant/", "GiantFrost_pfb", "Orvek_EnemyCom_Small_Giant_Network"),
    ("FBX/Character/Giant/", "GiantFire_pfb", "Orvek_EnemyCom_Small_Giant_Network"),
    ("FBX/Character/GoblinBoss/", "GoblinBoss_pfb", "Orvek_EnemyCom_Huge_GoblinBoss_Network"),
    ("FBX/Character/GoblinBoss/", "GoblinBossTorch_pfb", "Orvek_EnemyCom_Huge_GoblinBoss_Network"),
    ("FBX/Character/GiantBoss/", "GuardianUnholy_pfb", "Orvek_EnemyCom_Huge_GiantBoss_Network"),
    ("FBX/Character/GiantBoss/", "GuardianAnnihilator_pfb", "Orvek_EnemyCom_Huge_GiantBoss_Network"),
    ("FBX/Character/SkeletonBoss/", "SkeletonBoss_pfb", "Orvek_EnemyCom_Huge_SkeletonBoss_Network"),
]


def network_monsters(out):
    for folder, name, controller in MONSTERS:
        out.json(f"{folder}{name}_network.json", monster_template(name, folder, controller))
    # The ancient slime carries its spouts and its clouds, as its solo template does.
    j = ancient_slime.ANCIENT
    out.json(
        f"{ancient_slime.MODEL}_network.json",
        monster_template(
            "AncientSlime_pfb",
            ancient_slime.FOLDER,
            "Orvek_EnemyCom_Huge_AncientSlime_Network",
            ancient_slime.attach_points(j),
            **ancient_slime.ancient_fields(),
        ),
    )


def avatar():
    """The dungeon hero with the co-op controller, its replica and its pose replication, and a camera
    rig of his own: only the local member's films, the copies' go dark."""
    root = hero_prefab.hero()
    root["id"] = "avatar"
    warrior = root["components"][0]
    warrior["type"] = "Orvek_PlayerCom_Warrior_Network"
    warrior["fields"].update(
        cameraParentObj=ref("rig"),
        m_reviveBeamPfb="Prefabs/Coop/ReviveBeam_pfb",
        m_reviveShinePfb="Prefabs/Coop/ReviveShine_pfb",
        m_networkPlayerLocation=ARROW,
    )
    for child in root["children"]:
        if child["name"] == "MainCharacter_Torvan_pfb":
            child["components"] = [component("Orvek_PlayerAnimationReceiver_Network")]
    root["components"] += [
        component("Orvek_PlayerSync", m_characterObj=ref("model")),
        component("Orvek_PlayerTransformSync", m_fSyncInterval=0.1, m_extrapolationForwardTime=1.0),
    ]
    root["children"].append(
        obj("CameraRig", component("Orvek_S_Camera", followToTrs=ref("avatar")), id="rig", template=RIG)
    )
    return template(root)


ARROW_SVG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <g transform="rotate(-45 64 64)">
    <path d="M64 6 L108 70 L80 62 L80 118 L48 118 L48 62 L20 70 Z" fill="#3a2410" stroke="#1c1008" stroke-width="8"
      stroke-linejoin="round"/>
    <path d="M64 18 L96 64 L74 58 L74 112 L54 112 L54 58 L32 64 Z" fill="#ffd25a"/>
    <path d="M64 18 L96 64 L74 58 L74 70 L54 70 L54 58 L32 64 Z" fill="#fff2b0" opacity="0.7"/>
  </g>
</svg>"""

BADGE_SVG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <circle cx="64" cy="64" r="58" fill="#2a1a0e"/>
  <circle cx="64" cy="64" r="50" fill="#6b4526" stroke="#c9924a" stroke-width="6"/>
</svg>"""

HELMET_SVG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
  <path d="M24 74 C24 34 104 34 104 74 L104 92 L86 92 L86 76 L42 76 L42 92 L24 92 Z" fill="#d8dde2"
    stroke="#20242a" stroke-width="6" stroke-linejoin="round"/>
  <rect x="58" y="20" width="12" height="40" rx="4" fill="#e04a2a" stroke="#20242a" stroke-width="5"/>
  <path d="M46 80 L82 80 L82 88 L46 88 Z" fill="#20242a"/>
  <circle cx="64" cy="60" r="5" fill="#ffd25a"/>
</svg>"""


def arrow_art(out):
    for name, svg in (("Arrow", ARROW_SVG), ("Badge", BADGE_SVG), ("Helmet", HELMET_SVG)):
        out.png(f"{ART}{name}.png", paint.svg(svg, 128, 128))
        out.material(
            f"{ART}{name}_M.json", shader="Unlit", texture=f"{ART}{name}", blend="alpha", cull="none", queue=3100
        )
    # A dead mate's arrow: the same picture, greyed and dimmed.
    out.material(
        f"{ART}ArrowDead_M.json",
        shader="Unlit",
        texture=f"{ART}Arrow",
        color=(0.45, 0.45, 0.5, 0.75),
        blend="alpha",
        cull="none",
        queue=3100,
    )
    face, uvs = quad(1, 1)
    for name in ("Arrow", "Badge", "Helmet"):
        out.glb(f"{ART}{name}_Quad.glb", Model(f"{name}_Quad").add(name, face, False, f"{ART}{name}_M", uvs))


def arrow():
    """Hangs 0.866 in front of the play camera, where the screen is one unit high. The picture points
    to the upper left at rest; the game turns the arrow and keeps the badge upright."""
    stand = (90, 0, 0)  # the quads stand upright, facing the camera
    return template(
        obj(
            "PlayerArrow_pfb",
            component(
                "Orvek_UI_NetworkOtherPlayerLocation",
                normalMtrl=f"{ART}Arrow_M",
                dieMtrl=f"{ART}ArrowDead_M",
                child_icon=ref("icon"),
                child_background=ref("badge"),
            ),
            position=(0, 0, 0.866),
            children=[
                # Seen from the camera the standing quad shows its picture mirrored: the scale puts it right.
                obj("Arrow", id="shape", template=f"{ART}Arrow_Quad", rotation=stand, scale=(-0.075, 1, 0.075)),
                obj(
                    "IconHolder",
                    position=(0, 0, -0.001),
                    children=[
                        obj(
                            "Background", id="badge", template=f"{ART}Badge_Quad", rotation=stand, scale=(0.05, 1, 0.05)
                        ),
                        obj(
                            "Icon",
                            id="icon",
                            template=f"{ART}Helmet_Quad",
                            position=(0, 0, -0.001),
                            rotation=stand,
                            scale=(0.04, 1, 0.04),
                        ),
                    ],
                ),
            ],
        )
    )


def bake(out):
    # The session's manager, made when the login succeeds; it keeps itself across scenes.
    out.json("FBX/Map/PFB/NETWORK_MANAGER.json", template(obj("NETWORK_MANAGER", component("Orvek_NetworkManager"))))
    network_monsters(out)
    out.json(AVATAR + ".json", avatar())
    arrow_art(out)
    out.json(ARROW + ".json", arrow())


def spawner():
    """A co-op dungeon's wave controller: the master makes the co-op wave document's monsters from their
    "_network" templates."""
    return wave_spawner("Orvek_EnemyWaveController_Network", waves.DOCUMENT, networkWaveXml=waves.DOCUMENT)
