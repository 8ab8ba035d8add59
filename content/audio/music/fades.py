"""The two clips every music object carries: its volume rising from silence as it is made, and sinking
back to silence when a scene is left. Two seconds each, eased at both ends."""

from audio.music.compose import FADE_CLIPS, VOLUME
from kit.scene import property_clip


def fade(name, start, end):
    curve = {"path": "", "property": "volume", "keys": [[0, start], [2.0, end]], "ease": "smooth"}
    return property_clip(name, 2.0, [curve])


def bake(out):
    fade_in, fade_out = FADE_CLIPS
    out.json(fade_in + ".anim.json", fade("FadeIn", 0.0, VOLUME))
    out.json(fade_out + ".anim.json", fade("FadeOut", VOLUME, 0.0))
