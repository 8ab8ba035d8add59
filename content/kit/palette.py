"""Colours: written as sRGB hex in content, kept as linear RGB in meshes (as glTF vertex colours are)."""

import colorsys

import numpy as np


def srgb_to_linear(c):
    c = np.asarray(c, dtype=np.float64)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def linear_to_srgb(c):
    c = np.clip(np.asarray(c, dtype=np.float64), 0, 1)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


def hex_srgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) / 255 for i in (0, 2, 4))


def rgb(color):
    """Linear RGB of a '#rrggbb' string or an sRGB triple in 0..1."""
    if isinstance(color, str):
        color = hex_srgb(color)
    return tuple(float(v) for v in srgb_to_linear(color))


def shift(color, hue=0.0, sat=1.0, val=1.0):
    """A related colour as '#rrggbb': hue turned by a fraction of the wheel, saturation and value scaled."""
    r, g, b = hex_srgb(color) if isinstance(color, str) else color
    h, s, v = colorsys.rgb_to_hsv(r, g, b)
    r, g, b = colorsys.hsv_to_rgb((h + hue) % 1.0, min(s * sat, 1), min(v * val, 1))
    return "#%02x%02x%02x" % tuple(int(round(c * 255)) for c in (r, g, b))


def srgb8(color, alpha=255):
    r, g, b = hex_srgb(color) if isinstance(color, str) else color
    return (int(round(r * 255)), int(round(g * 255)), int(round(b * 255)), alpha)
