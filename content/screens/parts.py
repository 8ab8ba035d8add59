"""What every board is made of: painted quads on one shared mesh, box colliders, an orthographic camera that
looks straight down, and the property clips of presses and chained drops. Screens stand at world spots of
their own, so their cameras never see each other."""

from kit import boards, paint
from kit.scene import CLEAR_DEPTH, CLEAR_SOLID_COLOR, component, obj, property_clip

QUAD = "FBX/Map/UI/Quad"
CLIPS = "FBX/Map/UI/Clips"
HALF_HEIGHT = 3.2  # world units from the screen's centre to its top edge

WOOD = boards.WOOD
IRON = boards.IRON
INK = boards.INK
PARCHMENT = ("#f3e2b8", "#d9bf86", "#a9854a")


def quad_model(name, material):
    """A unit picture quad drawn with the material; its one node is named "Quad"."""
    from kit.gltf import Model, Part
    from kit.mesh import quad

    mesh, uvs = quad(1, 1)
    return Model(name, parts=[Part("Quad", mesh, skinned=False, material=material, uvs=uvs)])


def drawn(out, path, image=None, shader="UI"):
    """A material at `path` on the image (or a blank one), and the quad template `path`_pfb drawn with it."""
    if image is not None:
        out.png(f"Textures/{path}.png", image)
        out.material(path_json(path), shader=shader, texture=f"Textures/{path}.png", cull="none")
    else:
        out.material(path_json(path), shader=shader, color=(1, 1, 1, 0), cull="none")
    out.glb(f"{path}_pfb.glb", quad_model(path.rsplit("/", 1)[-1] + "_pfb", path))


def picture(out, path, svg, w, h, scale=2, shader="UI"):
    """A painted SVG as a texture, its material at `path` and its quad template."""
    drawn(out, path, paint.svg(svg, w * scale, h * scale), shader)


def path_json(path):
    return path + ".json"


def button_picture(out, path, label, w=240, h=90, idle=False):
    """A wooden button with its label; an `idle` one, which does nothing yet, is greyed and half faded so that no
    player expects it to open something."""
    image = boards.button(label, w, h)
    if idle:
        from PIL import Image, ImageOps

        grey = ImageOps.grayscale(image.convert("RGB")).convert("RGB")
        alpha = image.getchannel("A").point(lambda a: a * 11 // 20)
        image = Image.blend(image.convert("RGB"), grey, 0.8)
        image.putalpha(alpha)
    drawn(out, path, image)


def camera(depth, layer_bit, clear=CLEAR_DEPTH, size=HALF_HEIGHT, color=(0.1, 0.07, 0.05, 1), id_="cmr"):
    return obj(
        "Camera",
        component(
            "Camera",
            orthographic=True,
            orthographicSize=size,
            nearClipPlane=0.1,
            farClipPlane=40,
            depth=depth,
            clearFlags=clear,
            backgroundColor=list(color),
            # The pictures' inner nodes keep the default layer; a board's spot is its own, so nothing else is
            # in view there.
            cullingMask=(1 << layer_bit) | 1,
        ),
        id=id_,
        position=(0, 5, 0),  # within reach of the shortest rays (10 units)
        rotation=(90, 180, 0),
    )


def quad(
    name,
    material,
    size,
    position=(0, 0, 0),
    layer=None,
    collider=False,
    clips=(),
    auto=None,
    id_=None,
    children=(),
    active=True,
    tag=None,
):
    """A flat picture `size` = (width, height) on screen, lying in the board plane: a holder object with the
    collider and clips, and the picture under it (its renderer on the node "Quad")."""
    comps = []
    if collider:
        comps.append(component("BoxCollider", size=[size[0], 0.2, size[1]]))
    if clips:
        fields = {"clips": [f"{CLIPS}/{c}" for c in clips]}
        if auto:
            fields.update(playAutomatically=True, defaultClip=auto)
        comps.append(component("Animation", **fields))
    pic = obj("Picture", template=f"{material}_pfb", scale=(size[0], 1, size[1]), layer=layer)
    return obj(name, *comps, id=id_, position=position, layer=layer, children=[pic, *children], active=active, tag=tag)


def button(name, material, size, position=(0, 0, 0), layer=None, id_=None, active=True, clip="button"):
    """A pressable button: the collider and the press clip on the button, its picture on a child."""
    w, h = size
    return obj(
        name,
        component("BoxCollider", size=[w, 0.3, h]),
        component("Animation", clips=[f"{CLIPS}/{clip}"]),
        id=id_,
        position=position,
        layer=layer,
        active=active,
        children=[quad("face", material, size, layer=layer)],
    )


def group(
    name,
    *comps,
    children=(),
    position=(0, 0, 0),
    layer=None,
    id_=None,
    clips=(),
    auto=None,
    active=True,
    tag=None,
    scale=None,
):
    comps = list(comps)
    if clips:
        fields = {"clips": [f"{CLIPS}/{c}" for c in clips]}
        if auto:
            fields.update(playAutomatically=True, defaultClip=auto)
        # First, so that its clips are there when the other components are created and play them.
        comps.insert(0, component("Animation", **fields))
    return obj(
        name, *comps, id=id_, position=position, layer=layer, children=children, active=active, tag=tag, scale=scale
    )


def text(name, position=(0, 0.05, 0), layer=None, id_=None):
    """An empty spot where the game writes a 3D text."""
    return obj(name, id=id_, position=position, layer=layer)


def bake_clips(out):
    """The clips every board shares. Screen up is -z under the boards' camera."""
    clips = {
        # A press: the button sinks and springs back.
        "button": property_clip(
            "button",
            0.2,
            [
                {
                    "path": "",
                    "property": "scale",
                    "keys": [[0, [1, 1, 1]], [0.07, [0.88, 1, 0.88]], [0.2, [1, 1, 1]]],
                    "ease": "smooth",
                },
            ],
        ),
        # A board hanging on chains drops in from above the screen, overshoots and settles with a swing.
        "Anim_in05": swing_in("Anim_in05"),
        "Animation04": swing_in("Animation04"),
        "Animation03": swing_in("Animation03", delay=0.0),
        "Animation02": swing_in("Animation02", delay=0.1),
        "Animation01": swing_in("Animation01", delay=0.2),
        # And is hauled back up out of sight.
        "Anim_out01": property_clip(
            "Anim_out01",
            0.6,
            [
                {
                    "path": "",
                    "property": "position",
                    "keys": [[0, [0, 0, 0]], [0.15, [0, 0, 0.25]], [0.6, [0, 0, -9]]],
                    "ease": "smooth",
                },
            ],
        ),
        # The quest panel unfolds from nothing, to 0.7 of the size it is drawn at.
        "quest": property_clip(
            "quest",
            0.35,
            [
                {
                    "path": "",
                    "property": "scale",
                    "keys": [[0, [0.001, 0.001, 0.001]], [0.25, [0.74, 0.74, 0.74]], [0.35, [0.7, 0.7, 0.7]]],
                    "ease": "smooth",
                },
            ],
        ),
        # Signs bob on the map.
        "sign_bob": property_clip(
            "sign_bob",
            1.6,
            [
                {
                    "path": "",
                    "property": "position",
                    "keys": [[0, [0, 0.3, 0]], [0.8, [0, 0.3, -0.08]], [1.6, [0, 0.3, 0]]],
                    "ease": "smooth",
                },
            ],
            wrap="loop",
        ),
        "ui_light": property_clip(
            "ui_light",
            0.5,
            [
                {
                    "path": "",
                    "property": "scale",
                    "keys": [[0, [0.6, 1, 0.6]], [0.25, [1.3, 1, 1.3]], [0.5, [0.001, 1, 0.001]]],
                    "ease": "smooth",
                },
            ],
        ),
        "pause_light": property_clip(
            "pause_light",
            1.2,
            [
                {
                    "path": "",
                    "property": "scale",
                    "keys": [[0, [0.9, 1, 0.9]], [0.6, [1.25, 1, 1.25]], [1.2, [0.9, 1, 0.9]]],
                    "ease": "smooth",
                },
            ],
            wrap="loop",
        ),
        # The loading cover fades in, then tells the loader.
        "fade": property_clip(
            "fade",
            0.5,
            [
                {
                    "path": "Cover/Picture/Quad",
                    "property": "color",
                    "keys": [[0, [0.08, 0.05, 0.03, 0]], [0.5, [0.08, 0.05, 0.03, 1]]],
                    "ease": "linear",
                },
            ],
            events=[{"time": 0.5, "function": "OnFadeInOver"}],
        ),
        # Clouds drift over the title.
        "clouds": property_clip(
            "clouds",
            40,
            [
                {"path": "Picture/Quad", "property": "offset", "keys": [[0, [0, 0]], [40, [1, 0]]], "ease": "linear"},
            ],
            wrap="loop",
        ),
    }
    for name, clip in clips.items():
        out.json(f"{CLIPS}/{name}.anim.json", clip)


def swing_in(name, delay=0.0):
    d = delay
    return property_clip(
        name,
        0.9 + d,
        [
            {
                "path": "",
                "property": "position",
                "keys": [
                    [0, [0, 0, -9]],
                    [d + 0.0001, [0, 0, -9]],
                    [d + 0.45, [0, 0, 0.3]],
                    [d + 0.65, [0, 0, -0.12]],
                    [d + 0.9, [0, 0, 0]],
                ],
                "ease": "smooth",
            },
            {
                "path": "",
                "property": "rotation",
                "keys": [[0, [0, 0, 0]], [d + 0.45, [0, 4, 0]], [d + 0.65, [0, -2, 0]], [d + 0.9, [0, 0, 0]]],
                "ease": "smooth",
            },
        ],
    )
