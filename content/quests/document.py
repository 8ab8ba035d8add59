"""Writes one quest from its description: the quest document "Quests/<name>.xml" that the world map
hands to the quest parser, the picture on the map's quest panel and the icon of the HUD's mission
counter. A quest's own file describes it as a `Quest` and bakes it with `write(out, quest)`.

The document's element is the quest's name, with three children read in this order:
  MapLink      one element per way: from (map key, scene, exit) to (map key, scene, exit), with the
               hero's arrival pose and the arrangement of the wave file that the target scene uses
  QuestAim     what completes the quest: a collection of items dropped by the named monsters, a number
               of kills of them, a boss, or surviving for a time
  QuestReward  the three star limits (time in seconds, kills, potions drunk) and the four reward
               lists by stars earned, each in the drop atlas's form
"""

from dataclasses import dataclass, field
import xml.etree.ElementTree as ET

from screens import parts

PANEL = "FBX/Map/MINIMAP/MAP01/QuestAimAtlas/MAT_"
ICON = "UI/Element/MAT_"


@dataclass
class Way:
    """One map link; `position` and `forward` are where the hero stands and looks on arrival."""

    from_key: str
    from_map: str
    from_port: str
    to_key: str
    to_map: str
    to_port: str
    position: tuple = (0.0, 0.0, 0.0)
    forward: tuple = (0.0, 0.0, -1.0)
    dispose: str = ""


@dataclass
class Aim:
    kind: str  # Collection, MonsterKiller, BossKiller or Survival
    targets: tuple = ()  # monster kinds of the monster atlas
    number: int = 0
    time: float = 0.0  # seconds, for Survival


@dataclass
class Quest:
    name: str
    ways: list
    aims: list
    star_time: float  # seconds within which the time star is earned
    star_kills: int  # kills that earn the kill star
    star_bottles: int  # potions that may be drunk and still earn the potion star
    rewards: list  # four lists of (element, attributes), for 0, 1, 2 and 3 stars
    picture: str = ""  # SVG of the panel picture, 256 square; also the HUD icon
    notes: dict = field(default_factory=dict)


def _numbers(v):
    return ", ".join(f"{x:g}" for x in v)


def _text(v):
    return f"{v:g}" if isinstance(v, float) else str(v)


def document(q: Quest):
    if len(q.rewards) != 4:
        raise ValueError(f"{q.name}: four reward lists are needed, one per star count")
    root = ET.Element(q.name)
    links = ET.SubElement(root, "MapLink")
    for i, w in enumerate(q.ways):
        ET.SubElement(
            links,
            f"way_{i + 1}",
            {
                "frommapkey": w.from_key,
                "frommap": w.from_map,
                "fromport": w.from_port,
                "tomapkey": w.to_key,
                "tomap": w.to_map,
                "toport": w.to_port,
                "standposition": _numbers(w.position),
                "forward": _numbers(w.forward),
                "mapdispose": w.dispose,
            },
        )
    aims = ET.SubElement(root, "QuestAim")
    for i, a in enumerate(q.aims):
        attributes = {"kind": a.kind, "target": "|".join(a.targets)}
        if a.kind == "Survival":
            attributes["time"] = _text(float(a.time))
        else:
            attributes["number"] = str(a.number)
        ET.SubElement(aims, f"aim_{i + 1}", attributes)
    reward = ET.SubElement(root, "QuestReward")
    ET.SubElement(
        reward,
        "conditions",
        {"time": _text(float(q.star_time)), "kills": str(q.star_kills), "bottle": str(q.star_bottles)},
    )
    for stars, entries in enumerate(q.rewards):
        node = ET.SubElement(reward, f"star_{stars}")
        for element, attributes in entries:
            ET.SubElement(node, element, {k: _text(v) for k, v in attributes.items()})
    ET.indent(root, space="  ")
    return '<?xml version="1.0" encoding="utf-8"?>\n' + ET.tostring(root, encoding="unicode") + "\n"


def write(out, q: Quest):
    out.text(f"Quests/{q.name}.xml", document(q))
    if q.picture:
        parts.picture(out, PANEL + q.name, q.picture, 256, 256, scale=1)
        parts.picture(out, ICON + q.name, q.picture, 128, 128, scale=1)
