"""The tutorial village's two quests, the first the village gives a newcomer, both in the first jungle:

- "TutorQuest_1", "Kill the Noise": boars and slimes come out of the jungle at night and trample the fields;
  slay ten of them.
- "TutorQuest_2", "Missing Pieces": the carter lost his crates on the jungle road when the goblins came; the
  goblins carry them off, and each one that falls may give one back. Bring three.

Each is the quest document "Quests/<name>.xml" (its element the quest's name, with the map links, the aim and
the rewards by stars), the picture of the world map's quest panel and the icon of the HUD's mission counter.
The first jungle's wave file names the arrangements "TutorQuest_1_A" and "TutorQuest_2_A".
"""

import xml.etree.ElementTree as ET

from screens import parts

JUNGLE = "Orvek_Scene_Jungle01"
PANEL = "FBX/Map/MINIMAP/MAP01/QuestAimAtlas/MAT_"
ICON = "UI/Element/MAT_"
GOBLIN, BOAR, SLIME = "Monster1", "Monster3", "Monster4"  # kinds of the monster atlas

TUSK = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">
  <ellipse cx="128" cy="214" rx="92" ry="18" fill="#1a1208" fill-opacity="0.35"/>
  <path d="M60 170 Q70 90 150 70 Q210 60 214 120 Q214 180 150 196 Q92 206 60 170 z" fill="#7a5032"
        stroke="#2e1a0c" stroke-width="7"/>
  <path d="M150 150 Q190 150 200 112" stroke="#f4ecd0" stroke-width="14" fill="none" stroke-linecap="round"/>
  <circle cx="170" cy="104" r="9" fill="#1a1008"/>
  <path d="M40 60 L90 110 M90 60 L40 110" stroke="#c0392b" stroke-width="12" stroke-linecap="round"/>
</svg>"""

CRATES = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">
  <ellipse cx="128" cy="214" rx="96" ry="18" fill="#1a1208" fill-opacity="0.35"/>
  <g stroke="#3b2412" stroke-width="7" stroke-linejoin="round">
    <rect x="40" y="120" width="90" height="86" fill="#b57a3e"/>
    <rect x="130" y="128" width="84" height="78" fill="#9a6331"/>
    <rect x="82" y="46" width="84" height="76" fill="#c48a4a"/>
  </g>
  <path d="M40 163 L130 163 M130 167 L214 167 M82 84 L166 84" stroke="#5a3a1c" stroke-width="5"/>
  <text x="196" y="70" font-family="Vollkorn" font-weight="bold" font-size="54" fill="#f2c14e"
        stroke="#3a1e08" stroke-width="3" text-anchor="middle">3</text>
</svg>"""

QUESTS = [
    dict(
        name="TutorQuest_1",
        aim=dict(kind="MonsterKiller", target=f"{BOAR}|{SLIME}", number="10"),
        conditions=dict(time="300", kills="10", bottle="1"),
        gold=(20, 30, 45, 60),
        picture=TUSK,
    ),
    dict(
        name="TutorQuest_2",
        aim=dict(kind="Collection", target=GOBLIN, number="3"),
        conditions=dict(time="300", kills="8", bottle="1"),
        gold=(25, 35, 50, 70),
        picture=CRATES,
    ),
]


def document(q):
    root = ET.Element(q["name"])
    links = ET.SubElement(root, "MapLink")
    # From the world map into the jungle by the stream, and from its gate back to the map.
    ways = [
        ("0", "Orvek_UI_Map", "port1", "1", JUNGLE, "port1", "0, 0, 10", "0, 0, -1", q["name"] + "_A"),
        ("1", JUNGLE, "port1", "0", "Orvek_UI_Map", "", "0, 0, 0", "0, 0, 1", ""),
    ]
    keys = (
        "frommapkey",
        "frommap",
        "fromport",
        "tomapkey",
        "tomap",
        "toport",
        "standposition",
        "forward",
        "mapdispose",
    )
    for i, way in enumerate(ways):
        ET.SubElement(links, f"way_{i + 1}", dict(zip(keys, way)))
    aims = ET.SubElement(root, "QuestAim")
    ET.SubElement(aims, "aim_1", q["aim"])
    reward = ET.SubElement(root, "QuestReward")
    ET.SubElement(reward, "conditions", q["conditions"])
    for stars, gold in enumerate(q["gold"]):
        node = ET.SubElement(reward, f"star_{stars}")
        ET.SubElement(node, "gold", {"min": str(gold), "max": str(gold + 10)})
        ET.SubElement(node, "exp", {"offset": str(30 + 15 * stars), "coef": str(5 + stars)})
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def bake(out):
    for q in QUESTS:
        out.text(f"Quests/{q['name']}.xml", document(q))
        parts.picture(out, PANEL + q["name"], q["picture"], 256, 256, scale=1)
        parts.picture(out, ICON + q["name"], q["picture"], 128, 128, scale=1)
