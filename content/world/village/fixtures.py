"""The village's props that answer the hero: the token slot machine with its handle and three
reels, the storage chest whose lid swings open, the notice board of monsters met, the two boats,
the speech bubble's village clip, the reel strip and the lake's ambience.

Models stand on y = 0 at their origin and face +z, toward the camera."""

import numpy as np

from kit import paint, shade
from kit import sound as s
from kit.gltf import Model
from kit.mesh import blob, box, hull, lathe, merge, quad
from kit.palette import shift
from kit.scene import component, obj, property_clip

from . import props

FOLDER = "FBX/World/Village/"
MACHINE = FOLDER + "SlotMachine"
HANDLE = FOLDER + "SlotMachine_Handle"
REEL = FOLDER + "SlotMachine_Reel"
REEL_M = FOLDER + "MAT_SlotReel"
REEL_PNG = "Textures/Village/SlotReel.png"
CHEST = FOLDER + "StorageBox"
LID = FOLDER + "StorageBox_Lid"
BOARD = FOLDER + "Billboard"
ROWING = FOLDER + "Boat_Rowing"
SAILING = FOLDER + "Boat_Sail"
BUBBLE_CLIP = FOLDER + "Anim_dialogbox"
SHAKE_CLIP = FOLDER + "Anim_SlotShake"
HANDLE_CLIP = FOLDER + "Anim_SlotHandle"
OPEN_CLIP = FOLDER + "Anim_StorageOpen"
AMBIENCE = "Audio/Ambience/Village_Lake.ogg"
MATERIAL = "FBX/World/Village/Village_M"

BUBBLE_SCALE = 0.8  # the villagers' bubble is read from the play camera's distance
BRASS = "#d8a838"
RED = "#b83a2a"
WOOD = "#8a5a30"
IRON = "#4a4c52"

# The eight reel symbols from offset 0 up, the rarest prize first: the seven, crown, gem, star, horseshoe,
# clover, bell and cherry.
SYMBOLS = list(
    reversed(
        [
            '<circle cx="40" cy="52" r="14" fill="#d8302a"/><circle cx="62" cy="56" r="14" fill="#c8281f"/>'
            '<path d="M40 40 Q50 14 66 12 M62 44 Q60 24 66 12" stroke="#3a7a2a" stroke-width="4" fill="none"/>',
            '<path d="M50 14 Q30 18 28 50 L22 62 L78 62 L72 50 Q70 18 50 14 z" fill="#f2c230" stroke="#8a5a10" '
            'stroke-width="3"/><circle cx="50" cy="68" r="7" fill="#8a5a10"/>',
            '<g fill="#3aa03a" stroke="#1a5a1a" stroke-width="2"><circle cx="38" cy="38" r="13"/><circle cx="62" cy="38" r="13"/>'
            '<circle cx="38" cy="60" r="13"/><circle cx="62" cy="60" r="13"/></g><path d="M50 50 L58 80" stroke="#1a5a1a" '
            'stroke-width="5"/>',
            '<path d="M28 20 L28 50 Q28 78 50 78 Q72 78 72 50 L72 20 L60 20 L60 50 Q60 66 50 66 Q40 66 40 50 L40 20 z" '
            'fill="#b8bcc4" stroke="#4a4c52" stroke-width="3"/>',
            '<polygon points="50,10 61,38 90,38 66,56 75,84 50,66 25,84 34,56 10,38 39,38" fill="#ffd84a" stroke="#a8701a" '
            'stroke-width="3"/>',
            '<polygon points="50,12 78,36 50,86 22,36" fill="#4ac8e8" stroke="#1a6a8a" stroke-width="3"/>'
            '<polygon points="50,12 62,36 50,86 38,36" fill="#9ae8f8"/>',
            '<path d="M18 70 L14 30 L34 48 L50 22 L66 48 L86 30 L82 70 z" fill="#f2c230" stroke="#8a5a10" stroke-width="3"/>'
            '<circle cx="50" cy="58" r="6" fill="#d8302a"/>',
            '<path d="M24 18 L78 18 L78 28 Q56 50 50 84 L34 84 Q40 52 62 30 L24 30 z" fill="#d8302a" stroke="#6a1010" '
            'stroke-width="3"/>',
        ]
    )
)


def reel_strip():
    """The reel's picture, symbol 0 at the bottom (texture v counts from the bottom)."""
    cells = []
    for k, symbol in enumerate(reversed(SYMBOLS)):
        cells.append(
            f'<g transform="translate(0 {k * 100})"><rect width="100" height="100" fill="#fbf3da"/>{symbol}</g>'
        )
    body = "".join(cells)
    return paint.svg(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 800">{body}</svg>', 128, 1024)


def machine():
    """A squat red cabinet with brass trim, a window over the three reels, a coin slot, a lamp on
    top and a tray below."""
    cabinet = box((1.4, 1.5, 0.8), 0.1, RED).paint(RED, 0.05, 40).move(0, 0.95, 0)
    base = box((1.55, 0.22, 0.95), 0.05, WOOD).move(0, 0.11, 0)
    crown = hull([(x, 1.7, z) for x in (-0.72, 0.72) for z in (-0.42, 0.42)] + [(-0.5, 2.0, 0), (0.5, 2.0, 0)]).paint(
        BRASS, 0.05, 41
    )
    lamp = blob(0.16, 1, 0.05, 42, "#ffe07a").move(0, 2.1, 0)
    window = box((1.16, 0.52, 0.06), 0.02, "#2a1a10").move(0, 1.28, 0.41)
    trim = merge(*[box((1.26, 0.06, 0.08), 0.02, BRASS).move(0, y, 0.42) for y in (1.0, 1.56)])
    slot_plate = box((0.3, 0.14, 0.04), 0.01, BRASS).move(0.4, 0.78, 0.42)
    tray = box((0.7, 0.12, 0.3), 0.03, BRASS).move(0, 0.36, 0.5)
    pivot = lathe([(0.09, 0), (0.09, 0.12)], sides=8).paint(BRASS).turn(z=-90).move(0.7, 1.15, 0)
    return merge(cabinet, base, crown, lamp, window, trim, slot_plate, tray, pivot)


def handle():
    """The lever on the machine's side, pivoting at its origin."""
    rod = lathe([(0.035, 0), (0.035, 0.6)], sides=6).paint("#c8ccd4")
    knob = blob(0.1, 1, 0.05, 43, RED).move(0, 0.66, 0)
    return merge(rod, knob)


def chest():
    """The storage chest: a banded wooden trunk on little feet; its lid is a model of its own."""
    body = box((1.3, 0.62, 0.8), 0.05, WOOD).paint(WOOD, 0.06, 44).move(0, 0.41, 0)
    bands = merge(*[box((0.1, 0.66, 0.84), 0.01, IRON).move(x, 0.41, 0) for x in (-0.45, 0.45)])
    feet = merge(*[box((0.14, 0.1, 0.14), 0.02, IRON).move(x, 0.05, z) for x in (-0.55, 0.55) for z in (-0.3, 0.3)])
    lock = box((0.18, 0.2, 0.06), 0.02, "#e8c040").move(0, 0.62, 0.41)
    glow = blob(0.3, 1, 0.0, 45, "#ffe8a0", squash=(1.6, 0.2, 0.9)).move(0, 0.72, 0)
    return merge(body, bands, feet, lock, glow)


def lid():
    """The lid, hinged at its back edge: its origin is the hinge."""
    top = hull(
        [(x, y, z) for x in (-0.66, 0.66) for y in (0.0, 0.14) for z in (0.0, 0.82)]
        + [(-0.62, 0.28, 0.41), (0.62, 0.28, 0.41)]
    ).paint(shift(WOOD, val=1.1), 0.06, 46)
    bands = merge(*[box((0.1, 0.3, 0.86), 0.01, IRON).move(x, 0.14, 0.41) for x in (-0.45, 0.45)])
    return merge(top, bands)


def billboard():
    """The notice board: a roofed frame on two posts, pinned with painted posters of monsters."""
    posts = merge(*[box((0.16, 2.4, 0.16), 0.03, props.TIMBER_DARK).move(x, 1.2, 0) for x in (-1.1, 1.1)])
    board = box((2.1, 1.3, 0.1), 0.03, "#b8864a").paint("#b8864a", 0.05, 47).move(0, 1.45, 0)
    roof = hull([(x, 2.35, z) for x in (-1.35, 1.35) for z in (-0.35, 0.35)] + [(-1.35, 2.6, 0), (1.35, 2.6, 0)])
    roof = roof.paint(props.THATCH_DARK, 0.06, 48)
    posters = []
    colours = ("#f2e6c8", "#efe0b0", "#f6ead0", "#e8d8a8")
    faces = ("#7fae3a", "#c87a4a", "#5ab0c8", "#a860c8")
    for k, (x, y) in enumerate(((-0.6, 1.7), (0.05, 1.72), (0.65, 1.62), (-0.35, 1.18), (0.42, 1.15))):
        posters.append(box((0.5, 0.44, 0.02), 0.0, colours[k % 4]).turn(z=(k % 3 - 1) * 5).move(x, y, 0.06))
        posters.append(blob(0.12, 0, 0.1, 50 + k, faces[k % 4], squash=(1, 1, 0.2)).move(x, y + 0.03, 0.08))
        posters.append(box((0.04, 0.04, 0.02), 0, "#c8302a").move(x, y + 0.2, 0.08))
    return merge(posts, board, roof, *posters)


def bubble_clip():
    """The villagers' bubble pops up, holds while the line is read and shrinks away."""
    k = BUBBLE_SCALE
    keys = [
        [0.0, [0.0, 0.0, 0.0]],
        [0.14, [k * 1.12] * 3],
        [0.24, [k] * 3],
        [2.6, [k] * 3],
        [2.8, [0.0, 0.0, 0.0]],
    ]
    return property_clip("Anim_dialogbox", 2.8, [{"path": "", "property": "scale", "keys": keys, "ease": "smooth"}])


def shake_clip():
    keys = [
        [0.0, [0, 0, 0]],
        [0.08, [0, 0, 4]],
        [0.18, [0, 0, -4]],
        [0.28, [0, 0, 3]],
        [0.38, [0, 0, -2]],
        [0.5, [0, 0, 0]],
    ]
    return property_clip("shake", 0.5, [{"path": "", "property": "rotation", "keys": keys, "ease": "smooth"}])


def handle_clip():
    keys = [[0.0, [0, 0, 0]], [0.2, [70, 0, 0]], [0.35, [70, 0, 0]], [0.7, [0, 0, 0]]]
    return property_clip("handle", 0.7, [{"path": "", "property": "rotation", "keys": keys, "ease": "smooth"}])


def open_clip():
    """The lid swings up; the creak sounds as it starts and the screen opens once it stands open."""
    keys = [[0.0, [0, 0, 0]], [0.45, [-105, 0, 0]], [1.2, [-105, 0, 0]], [1.6, [0, 0, 0]]]
    curves = [{"path": "Lid", "property": "rotation", "keys": keys, "ease": "smooth"}]
    events = [{"time": 0.02, "function": "OnAudioOpen"}, {"time": 0.55, "function": "OnOpen"}]
    return property_clip("Open", 1.6, curves, events=events)


def ambience(seconds=48.0):
    """Soft wind over the lake, lapping water and now and then a bird."""
    n = int(seconds * s.RATE)
    rng = np.random.default_rng(61)
    wind = s.lowpass(s.noise(seconds, seed=62, color="pink"), 600) * 0.25
    lap = (
        s.bandpass(s.noise(seconds, seed=63), 200, 900) * (0.5 + 0.5 * np.sin(np.linspace(0, 2 * np.pi * 20, n))) * 0.2
    )
    birds = np.zeros(n)
    for t in rng.uniform(1, seconds - 2, 14):
        chirp = s.tone(rng.uniform(2600, 3800), 0.18, partials=((1, 1.0), (2, 0.2)), decay=0.08, seed=int(t * 10))
        for k in range(int(rng.integers(2, 4))):
            at = int((t + 0.16 * k) * s.RATE)
            end = min(n, at + len(chirp))
            birds[at:end] += chirp[: end - at] * 0.25
    x = s.mix(wind, lap, birds)
    return s.level(s.fade_edges(x, 0.5, 0.5), -26)


def model(name, mesh, height):
    """Built facing +z in the game's space and mirrored once on the way out, as the loader mirrors z."""
    baked = shade.bake(mesh, height=height, ground_dark=0.7).mirrored(2)
    return Model(name.rsplit("/", 1)[1]).add("Body", baked, False, MATERIAL)


def bake(out):
    out.glb(MACHINE + ".glb", model(MACHINE, machine(), 2.0))
    out.glb(HANDLE + ".glb", model(HANDLE, handle(), 0.8))
    out.glb(CHEST + ".glb", model(CHEST, chest(), 1.0))
    out.glb(LID + ".glb", model(LID, lid(), 0.4))
    out.glb(BOARD + ".glb", model(BOARD, billboard(), 2.6))
    out.glb(ROWING + ".glb", model(ROWING, props.rowing_boat(), 0.8))
    out.glb(SAILING + ".glb", model(SAILING, props.sail_boat(), 4.0))
    out.png(REEL_PNG, reel_strip())
    out.material(REEL_M + ".json", shader="Unlit", texture=REEL_PNG, scale=(1, 0.125), cull="none")
    face, uvs = quad(0.32, 0.42)
    out.glb(REEL + ".glb", Model("SlotMachine_Reel").add("Reel", face.turn(x=-90).mirrored(2), False, REEL_M, uvs))
    out.json(BUBBLE_CLIP + ".anim.json", bubble_clip())
    out.json(SHAKE_CLIP + ".anim.json", shake_clip())
    out.json(HANDLE_CLIP + ".anim.json", handle_clip())
    out.json(OPEN_CLIP + ".anim.json", open_clip())
    out.ogg(AMBIENCE, ambience())


def bubble(name, at, height=2.56):
    """A villager's bubble on a holder over the speaker; the holder never turns with the speaker."""
    box_ = obj(
        "DIALOGBOX",
        component("Animation", clips=[BUBBLE_CLIP], playAutomatically=False),
        id=name,
        position=(2.3 * BUBBLE_SCALE, height, -0.34),
        rotation=(45, 180, 0),
        scale=(0, 0, 0),
        children=[obj("bubble", template="FBX/Map/MINIMAP/MAP01/DialogBox_board")],
    )
    # The board faces its holder's -z, as a speaker's model does: the holder turns it to the camera.
    return obj(f"Bubble_{name}", position=at, rotation=(0, 180, 0), children=[box_])
