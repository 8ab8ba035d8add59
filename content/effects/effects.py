"""Soft blob shadows for characters and the spark that every hit shows: a burst of glowing flecks
that fly out, fall and fade from white through amber to nothing."""

from kit import paint
from kit.scene import component, obj, template

SPARK_SVG = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -64 128 128">
  <defs>
    <radialGradient id="glow"><stop offset="0" stop-color="#fff6d8" stop-opacity="1"/>
      <stop offset="0.35" stop-color="#ffc24a" stop-opacity="0.7"/>
      <stop offset="1" stop-color="#ff6a10" stop-opacity="0"/></radialGradient>
    <linearGradient id="ray" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffb53c" stop-opacity="0"/>
      <stop offset="0.5" stop-color="#fff4c8" stop-opacity="1"/>
      <stop offset="1" stop-color="#ffb53c" stop-opacity="0"/></linearGradient>
  </defs>
  <circle r="40" fill="url(#glow)"/>
  <g fill="url(#ray)">
    <path d="M0 -62 L7 0 L0 62 L-7 0 Z"/>
    <path d="M0 -62 L7 0 L0 62 L-7 0 Z" transform="rotate(90)"/>
    <path d="M0 -40 L4 0 L0 40 L-4 0 Z" transform="rotate(45)"/>
    <path d="M0 -40 L4 0 L0 40 L-4 0 Z" transform="rotate(-45)"/>
  </g>
  <circle r="9" fill="#ffffff"/>
</svg>"""


def bake(out):
    shadow = paint.radial(
        128,
        [(0.0, (20, 14, 10, 170)), (0.45, (20, 14, 10, 120)), (1.0, (20, 14, 10, 0))],
        gamma=1.3,
    )
    out.png("Textures/Effects/BlobShadow.png", shadow)
    out.material(
        "Materials/Effects/BlobShadow_M.json",
        shader="Unlit",
        texture="Textures/Effects/BlobShadow.png",
        blend="alpha",
        cull="none",
        queue=2900,
    )
    out.png("Textures/Effects/Spark.png", paint.svg(SPARK_SVG, 128, 128))
    out.material(
        "Materials/Effects/Spark_M.json",
        shader="Additive",
        texture="Textures/Effects/Spark.png",
        cull="none",
    )
    out.json("Prefabs/Effects/HitSpark_pfb.json", hit_spark())


def hit_spark():
    burst = component(
        "ParticleEmitter",
        materials=["Materials/Effects/Spark_M"],
        emit=True,
        oneShot=True,
        minEmission=8,
        maxEmission=12,
        minLifetime=0.18,
        maxLifetime=0.34,
        minSize=0.22,
        maxSize=0.42,
        randomVelocity=[5.0, 4.0, 5.0],
        worldVelocity=[0.0, 1.5, 0.0],
        force=[0.0, -9.0, 0.0],
        sizeGrow=-2.0,
        ellipsoid=[0.1, 0.1, 0.1],
        colorOverLife=[[1.0, 1.0, 0.92, 1.0], [1.0, 0.75, 0.3, 0.9], [0.9, 0.3, 0.1, 0.0]],
        maxParticles=24,
    )
    return template(obj("HitSpark_pfb", burst))
