"""Soft blob shadows for characters and the spark that every hit shows."""

from kit import paint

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
