"""The lobby quest, "NetworkLobby": the war table's way from the world map into the co-op lobby. It is a
quest only for its map link; the lobby forgets it on arrival and each of its scenes prepares its own."""

from quests.document import Quest, Way, document

from coop.hall.map_panels import LOBBY_QUEST

USES = ["quests"]

QUEST = Quest(
    LOBBY_QUEST,
    [Way("0", "Orvek_UI_Map", "port1", "0", "Orvek_UI_Network", "port1")],
    [],
    0.0,
    0,
    0,
    [[], [], [], []],
)


def bake(out):
    out.text(f"Quests/{LOBBY_QUEST}.xml", document(QUEST))
