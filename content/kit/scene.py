"""Writers for the game's JSON: scenes, object templates, materials and property clips.

Objects are plain dictionaries built by `obj`, so a content file reads as the tree it describes.
"""

SHADERS = ("Lit", "Unlit", "UnlitVertexColor", "Additive", "Text", "UI")


def material(
    shader="Lit",
    color=(1, 1, 1, 1),
    texture=None,
    blend=None,
    cull="back",
    depth_write=None,
    queue=None,
    offset=None,
    scale=None,
):
    if shader not in SHADERS:
        raise ValueError(f"unknown shader {shader!r}")
    blend = blend or {"Additive": "additive", "Text": "alpha", "UI": "alpha"}.get(shader, "opaque")
    m = {"shader": shader, "color": [float(c) for c in color]}
    if texture:
        m["texture"] = texture
    if offset:
        m["offset"] = list(offset)
    if scale:
        m["scale"] = list(scale)
    m["blend"] = blend
    m["depthTest"] = True
    m["depthWrite"] = blend == "opaque" if depth_write is None else depth_write
    m["cull"] = cull
    m["renderQueue"] = queue if queue is not None else (2000 if blend == "opaque" else 3000)
    return {"material": m}


# Engine enumerations are written as their numbers.
CLEAR_SKYBOX, CLEAR_SOLID_COLOR, CLEAR_DEPTH, CLEAR_NOTHING = 1, 2, 3, 4
LIGHT_DIRECTIONAL, LIGHT_POINT = 0, 1


def layer_mask(*layers, all_but=()):
    """A camera's culling mask as the signed 32-bit number the scene stores: bit n shows layer n."""
    bits = 0xFFFFFFFF if all_but else 0
    for n in layers:
        bits |= 1 << n
    for n in all_but:
        bits &= ~(1 << n)
    return bits - (1 << 32) if bits >= 1 << 31 else bits


def component(type_, enabled=True, **fields):
    c = {"type": type_, "enabled": enabled}
    if fields:
        c["fields"] = fields
    return c


def obj(
    name,
    *components,
    children=(),
    position=None,
    rotation=None,
    scale=None,
    id=None,
    tag=None,
    layer=None,
    template=None,
    active=True,
):
    o = {}
    if id:
        o["id"] = id
    o["name"] = name
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if template:
        o["template"] = template
    o["position"] = [float(v) for v in ((0, 0, 0) if position is None else position)]
    o["rotation"] = [float(v) for v in ((0, 0, 0) if rotation is None else rotation)]
    o["scale"] = [float(v) for v in ((1, 1, 1) if scale is None else scale)]
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def footing(width, depth):
    """What stops the hero at something that stands on the walkable ground: a low box on "Items", which his
    probe of the ground ahead meets before the ground, from a metre below the feet to half a metre above
    them, under the probe's start at his knees. A wall of the same footprint beside it lets him slide round."""
    collider = component("BoxCollider", center=[0.0, -0.25, 0.0], size=[float(width), 1.5, float(depth)])
    return obj("Footing", collider, layer="Items")


# What a grown villager or traveller stands on, width, height and depth in metres: the hero who walks up to one stops
# about a metre from his middle, within the 1.2 m at which the first run's villagers begin to speak, and a thing he
# tosses lands clear of it.
PERSON = (0.8, 2.0, 0.8)


def solid(size):
    """What stops the hero at something or someone that stands on the walkable ground: a wall of `size` (width,
    height, depth in metres, from half a metre below the feet) on "Wall", with its footing. He stops in front of it,
    or slides along a face that he meets at a slant and on past its corner."""
    collider = component("BoxCollider", center=[0.0, size[1] / 2 - 0.5, 0.0], size=[float(v) for v in size])
    return obj("Block", collider, layer="Wall", children=[footing(size[0], size[2])])


def ref(id_, type_=None):
    r = {"ref": id_}
    if type_:
        r["type"] = type_
    return r


def scene(
    name,
    objects,
    ambient=(0.45, 0.5, 0.6),
    fog=(0.6, 0.75, 0.55),
    fog_start=18,
    fog_end=45,
    clear=(0.5, 0.7, 0.9, 1),
):
    _check_ids(objects)
    return {
        "name": name,
        "environment": {
            "ambient": list(ambient),
            "fogColor": list(fog),
            "fogStart": fog_start,
            "fogEnd": fog_end,
            "clearColor": list(clear),
        },
        "objects": list(objects),
    }


def template(root):
    _check_ids([root])
    return dict({"template_version": 1}, **root)


def property_clip(name, length, curves, wrap="once", events=()):
    return {
        "name": name,
        "length": length,
        "wrap": wrap,
        "curves": list(curves),
        "events": list(events),
    }


def _check_ids(objects):
    """Every id is unique and every {"ref": id} names one, so a typo fails the bake, not the game."""
    ids, refs = set(), []

    def walk(o):
        if isinstance(o, dict):
            if "name" in o and "position" in o and "id" in o:
                if o["id"] in ids:
                    raise ValueError(f"object id {o['id']!r} is used twice")
                ids.add(o["id"])
            if set(o) <= {"ref", "type"} and "ref" in o:
                refs.append(o["ref"])
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)

    walk(objects)
    for r in refs:
        if r not in ids:
            raise ValueError(f"reference to unknown object id {r!r}")


# Scene sets. The game starts in the plain set; "--classic" looks every scene name up in the classic set
# first, where the village and the solo dungeons carry the first-generation 2D HUD and the six inventory
# screens are their 2D forms. A scene that differs only in its HUD is one builder with a switch.
SCENE_SETS = {"": "scenes/", "classic": "scenes/classic/"}


def scene_path(name, classic=False):
    return f"{SCENE_SETS['classic' if classic else '']}{name}.json"


def hero_hud(classic):
    """The HUD a hero object carries in a set: the 2D HUD in the classic set, none (the hero makes the 3D
    one from its template) otherwise."""
    return [component("Orvek_UI_Main")] if classic else []


def write_scene_sets(out, name, build, sets=(False, True)):
    """Writes a scene once per set; build(classic) gives the document."""
    for classic in sets:
        out.json(scene_path(name, classic), build(classic))
