"""The first mission, "Missing Delivery": the village's cart never arrived. The goblins of the first
jungle jumped it on the road and carried its cargo off into the swamps beyond; each goblin that falls
gives back one of the eight lost goods, and the last one home ends the mission. A few goblins still
lurk in the jungle among the beasts of the glade, the rest are spread over three swamps, and those of
the last swamp stand again a while after they fall. Its goods are a rope-tied crate with the trader's
seal."""

from quests import campaign
from quests.document import ICON, PANEL, Aim, Quest, Way, document
from quests.documents import arrival, with_text
from screens import parts
from world.jungle01 import waves

USES = ["world/jungle01", "world/outdoor", "world/jungle06", "world/jungle07", "world/jungle13"]

JUNGLE = "Orvek_Scene_Jungle01"

CRATE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">
  <ellipse cx="128" cy="214" rx="92" ry="18" fill="#1a1208" fill-opacity="0.35"/>
  <g stroke="#3b2412" stroke-width="7" stroke-linejoin="round">
    <path d="M52 92 L128 60 L204 92 L204 188 L128 222 L52 188 Z" fill="#b57a3e"/>
    <path d="M52 92 L128 124 L204 92" fill="none"/>
    <path d="M128 124 L128 222" fill="none"/>
    <path d="M52 92 L128 124 L128 222 L52 188 Z" fill="#9a6331"/>
  </g>
  <g stroke="#5a3a1c" stroke-width="4" fill="none" stroke-linecap="round">
    <path d="M64 120 L116 142 M64 152 L116 174 M140 142 L192 120 M140 174 L192 152"/>
  </g>
  <path d="M90 76 L166 108 L166 140" stroke="#e8d39a" stroke-width="10" fill="none" stroke-linecap="round"/>
  <path d="M90 76 L166 108 L166 140" stroke="#7a5a2a" stroke-width="3" fill="none" stroke-linecap="round"/>
  <circle cx="166" cy="146" r="15" fill="#c0392b" stroke="#5c1710" stroke-width="5"/>
  <path d="M159 146 L173 146 M166 139 L166 153" stroke="#f4c7a0" stroke-width="3"/>
</svg>"""

FIRST = campaign.FIRST_MISSION


def _on(i):
    """The ways between the mission's map i and the next: its way on to the next one's way in, and back."""
    here, there = campaign.scene(FIRST.maps[i]), campaign.scene(FIRST.maps[i + 1])
    onward = "port1" if i == 0 else campaign.ports(FIRST, i)[1]
    entry = campaign.ports(FIRST, i + 1)[0]
    back = (waves.FROM_GATE, (0, 0, 1)) if i == 0 else arrival(FIRST.maps[i], onward)
    here_dispose = waves.MAIN_QUEST_1 if i == 0 else campaign.dispose(FIRST, i)
    return [
        Way(
            str(i + 1),
            here,
            onward,
            str(i + 2),
            there,
            entry,
            *arrival(FIRST.maps[i + 1], entry),
            campaign.dispose(FIRST, i + 1),
        ),
        Way(str(i + 2), there, entry, str(i + 1), here, onward, *back, here_dispose),
    ]


LAST = len(FIRST.maps)

QUEST = Quest(
    name="MainQuest_1",
    ways=[
        # From the world map's start button into the jungle, by the stream, facing the gate. The hero arrives in
        # the glade, not at a gate, so the way names none and no door home hangs: the jungle's one gate leads on.
        Way("0", "Orvek_UI_Map", "port1", "1", JUNGLE, "", (0, 0, 10), (0, 0, -1), waves.MAIN_QUEST_1),
        # The jungle's gate leads on into the swamps, and back.
        *[way for i in range(LAST - 1) for way in _on(i)],
        # The last swamp's far gate leads back to the map: a hero may leave and start again.
        Way(
            str(LAST),
            campaign.scene(FIRST.maps[-1]),
            campaign.ports(FIRST, LAST - 1)[1],
            "0",
            "Orvek_UI_Map",
            "",
            (0, 0, 0),
            (0, 0, 1),
            "",
        ),
    ],
    aims=[Aim("Collection", targets=(waves.GOBLIN,), number=8)],
    star_time=420,
    star_kills=10,
    star_bottles=0,
    # An equipment entry's chance is a fifth of its "prob": of the pieces listed, one drops at most. The reward chest
    # pays no experience, so its lists hold none.
    rewards=[
        [("gold", dict(min=30, max=45))],
        [
            ("gold", dict(min=45, max=70)),
            ("equip", dict(name="bottle_blood_0001", prob=0.2)),
        ],
        [
            ("gold", dict(min=70, max=100)),
            ("equip", dict(name="boots_warrior_0000", prob=0.1)),
            ("equip", dict(name="bottle_blood_0001", prob=0.1)),
        ],
        [
            ("gold", dict(min=100, max=140)),
            ("equip", dict(name="helmet_warrior_0001", prob=0.12)),
            ("equip", dict(name="boots_warrior_0001", prob=0.08)),
        ],
    ],
    picture=CRATE,
)


def bake(out):
    out.text(f"Quests/{QUEST.name}.xml", with_text(document(QUEST), QUEST.name))
    parts.picture(out, PANEL + QUEST.name, QUEST.picture, 256, 256, scale=1)
    parts.picture(out, ICON + QUEST.name, QUEST.picture, 128, 128, scale=1)
