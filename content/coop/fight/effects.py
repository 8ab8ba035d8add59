"""The lights of co-op help: the aid kit's red glow while a hero tends a fallen mate, the column of
light that rises as a revival starts and the burst of gold when the hero stands again."""

from effects.hero.hero_effects import GOLD, LIGHT, WHITE, Effects, piece, ring, sparks
from effects.hero.looks import fade, flow

USES = ["effects/hero"]


def bake(out):
    fx = Effects(out)
    drops = flow(
        "heal",
        fade((1.0, 0.35, 0.45)),
        30,
        (0.5, 0.8),
        (0.12, 0.24),
        speed=(0.4, 0.15, 0.4),
        up=1.4,
        spread=(0.4, 0.1, 0.4),
    )
    fx.shaped(
        "Prefabs/bloodsucking/bloodsucking_loop_pfb", 1.0, [ring("glow", 0.8, (1.0, 0.4, 0.5))], [drops], wrap="loop"
    )
    beam = piece("Column", "beam", (0.5, 0.2, 0.5), (1.2, 4.5, 1.2), LIGHT, ease="out")
    motes = flow(
        "motes",
        fade(WHITE),
        36,
        (0.9, 1.3),
        (0.1, 0.22),
        speed=(0.3, 0.6, 0.3),
        up=2.2,
        spread=(0.5, 0.2, 0.5),
        texture="Star",
    )
    fx.shaped("Prefabs/Coop/ReviveBeam_pfb", 3.0, [beam, ring("halo", 1.4, GOLD)], [motes], ends=5)
    fx.shaped(
        "Prefabs/Coop/ReviveShine_pfb",
        1.0,
        [ring("ring", 2.0, GOLD, ease="out"), ring("inner", 1.1, WHITE)],
        [sparks("sparks", GOLD, (18, 24), 4.0)],
        ends=5,
    )
