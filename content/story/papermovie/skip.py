"""The opening story's Skip button: a small wooden button at the bottom right, on the mesh toolkit, whose
click takes the player straight to the tutorial level. Its label is painted on, so it needs no font."""

from kit import boards, paint
from kit.scene import component, obj, ref

FOLDER = "FBX/Story/PaperMovie/Skip/"
ATLAS = FOLDER + "Skip_Atlas_hd.png"
MESH_MATERIAL = FOLDER + "Skip_M"
CELLS = {"skip_up": (0, 0, 128, 56), "skip_down": (0, 64, 128, 56)}  # in the 256-pixel atlas
ATLAS_SIZE = 256


def atlas():
    from PIL import Image

    img = Image.new("RGBA", (ATLAS_SIZE * 2, ATLAS_SIZE * 2), (0, 0, 0, 0))
    for name, (x, y, w, h) in CELLS.items():
        piece = paint.svg(boards.button_svg("Skip", w * 2, h * 2, pressed=name.endswith("down")), w * 2, h * 2)
        img.alpha_composite(piece, (x * 2, y * 2))
    return img


def atlas_fields():
    names = list(CELLS)
    uvs, sizes = [], []
    for n in names:
        x, y, w, h = CELLS[n]
        s = ATLAS_SIZE
        uvs.append([x / s, 1 - y / s, (x + w) / s, 1 - (y + h) / s])
        sizes.append([w / 2, h / 2])
    return dict(
        hd=True,
        textureFilesHD=[ATLAS],
        frameNamesHD=names,
        frameAtlasHD=[0] * len(names),
        frameSizesHD=sizes,
        frameUVsHD=uvs,
        material=MESH_MATERIAL,
    )


def skip_button():
    def face(name, frame, active=True):
        return obj(
            name,
            component("RUIMeshSprite", frameName=frame, material=MESH_MATERIAL),
            id=f"skip_{name}",
            position=(0, 0, 2),
            active=active,
        )

    skip = obj(
        "Skip",
        component("RUIButtonClick", size=[64, 28], frameNormal=ref("skip_up"), framePressed=ref("skip_down")),
        id="skip",
        position=(200, 130, 0),  # the top right, clear of the captions
        children=[face("up", "skip_up"), face("down", "skip_down", active=False)],
    )
    container = obj(
        "PaperMovie",
        component("Orvek_RUI_PaperMovie_Scene00", m_SkipBtn=ref("skip", "RUIButtonClick")),
        children=[skip],
    )
    control = obj("RUIControl", component("RUIControlManager"), children=[container])
    root = obj(
        "PaperMovieRUI",
        component("RUI", landscape=True, layer=12, depth=3),
        children=[obj("RUICamera"), control],
        position=(5000.4, 0, 0),
    )
    assets = obj("SkipAtlas", component("RUITexture", **atlas_fields()))
    return [assets, root]


def write(out):
    out.png(ATLAS, atlas())
    out.material(MESH_MATERIAL + ".json", shader="UI", texture=ATLAS, cull="none")
