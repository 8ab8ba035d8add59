"""The names of the layers that scenes, templates and ray casts use. Layers 8 to 11 and 13 belong to
the sprite toolkit, which numbers them itself."""

LAYERS = {
    "Default": 0,
    "TransparentFX": 1,
    "Ignore Raycast": 2,
    "Water": 4,
    "UI": 5,
    "Ground": 16,  # walkable; the hero stands on it and stops where it ends
    "Items": 17,  # chests, boxes and other things the ground ray may meet
    "Wall": 18,  # the hero slides along these
    "Port": 19,  # exits, named "port..."
    "Slurry": 20,  # slowing mud
    "PoisonousCloud": 21,
    "NPC": 22,
    "Player": 23,
    "Enemy": 24,
    "Effect": 25,
    # The boards: each screen casts its rays against its own layer.
    "UI3": 14,  # the currency exchange screen
    "UI5": 15,  # the enchant screen's runes
    "Invisible": 26,  # the in-game HUD
    "MiniMapSign": 27,  # title, world map, result and defeat boards
    "UI1": 28,  # pause, credits and the item screens
    "UI2": 29,  # the confirmation dialog
    "UI4": 31,  # options
    "PlayerAvatar": 30,  # the hero's model on the 2D hero sheet, which only its camera sees
}


def bake(out):
    out.json("layers.json", LAYERS)
