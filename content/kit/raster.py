"""A small software renderer of vertex-coloured triangles, lit like the game: warm sun, cool sky fill
and a soft rim. Input is in the game's left-handed, y-up space."""

import numpy as np

from . import mathx, palette

SUN_DIR = mathx.normalize((0.45, -0.8, -0.4))  # the way the light travels
SUN = np.array((1.0, 0.86, 0.68)) * 1.05
SKY = np.array((0.42, 0.52, 0.68))
GROUND_BOUNCE = np.array((0.22, 0.2, 0.15))
RIM = np.array((0.5, 0.55, 0.7))


class Camera:
    """A perspective camera from a position and Euler angles (x pitch down, y yaw) in degrees."""

    def __init__(self, position, pitch=45, yaw=180, fov=60, size=(480, 480), ortho=None):
        self.pos = np.asarray(position, dtype=np.float64)
        # Yaw 180 looks toward -z; pitch tips the view down.
        q = mathx.quat_euler((pitch, yaw, 0))
        r = mathx.quat_matrix(q)
        self.right, self.up, self.fwd = r[:, 0], r[:, 1], r[:, 2]
        self.fov, self.size, self.ortho = fov, size, ortho

    @staticmethod
    def play(target, distance=8.0, size=(480, 480)):
        """The play camera: looking toward -z, 45 degrees down, a 60 degree field, `distance` from target."""
        d = np.array((0, np.sin(np.radians(45)), np.cos(np.radians(45))))
        return Camera(np.asarray(target) + d * distance, 45, 180, 60, size)

    def project(self, p):
        rel = p - self.pos
        x, y, z = rel @ self.right, rel @ self.up, rel @ self.fwd
        w, h = self.size
        if self.ortho:
            f = h / (2 * self.ortho)
            return np.stack([w / 2 + x * f, h / 2 - y * f, z], axis=-1)
        f = (h / 2) / np.tan(np.radians(self.fov) / 2)
        zz = np.maximum(z, 1e-3)
        return np.stack([w / 2 + x * f / zz, h / 2 - y * f / zz, z], axis=-1)


def light(colors, normals, view_dir, rim=True):
    n = normals
    sun = np.maximum(-(n @ SUN_DIR), 0)[:, None] * SUN
    sky = (0.5 + 0.5 * n[:, 1:2]) * SKY + (0.5 - 0.5 * n[:, 1:2]) * GROUND_BOUNCE
    lit = sky + sun
    if rim:
        r = np.clip(1 - np.abs(n @ view_dir), 0, 1) ** 3
        lit = lit + r[:, None] * RIM * 0.6
    return colors * lit[:, None, :]


def render(
    tris,
    colors,
    normals,
    cam: Camera,
    background=(0.55, 0.68, 0.78),
    supersample=2,
    rim=None,
):
    """Draws triangles (F, 3, 3) with linear corner colours; returns an sRGB uint8 image (H, W, 3)."""
    w, h = cam.size
    W, H = w * supersample, h * supersample
    img = np.zeros((H, W, 3))
    img[:] = palette.srgb_to_linear(background)
    depth = np.full((H, W), np.inf)
    if len(tris):
        shaded = light(colors, normals, cam.fwd, rim=True if rim is None else rim)
        big = Camera.__new__(Camera)
        big.__dict__ = dict(cam.__dict__, size=(W, H))
        scr = big.project(tris.reshape(-1, 3)).reshape(-1, 3, 3)
        facing = ((tris.mean(axis=1) - cam.pos) * normals).sum(axis=1) < 0 if not cam.ortho else normals @ cam.fwd < 0
        for i in np.nonzero(facing & (scr[:, :, 2].min(axis=1) > 0.05))[0]:
            _raster(scr[i], shaded[i], img, depth)
    img = img.reshape(h, supersample, w, supersample, 3).mean(axis=(1, 3))
    return (palette.linear_to_srgb(img) * 255 + 0.5).astype(np.uint8)


def _raster(t, c, img, depth):
    H, W = depth.shape
    x0, x1 = int(max(np.floor(t[:, 0].min()), 0)), int(min(np.ceil(t[:, 0].max()), W - 1))
    y0, y1 = int(max(np.floor(t[:, 1].min()), 0)), int(min(np.ceil(t[:, 1].max()), H - 1))
    if x1 < x0 or y1 < y0:
        return
    ys, xs = np.mgrid[y0 : y1 + 1, x0 : x1 + 1] + 0.5
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = t
    den = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy)
    if abs(den) < 1e-12:
        return
    l0 = ((by - cy) * (xs - cx) + (cx - bx) * (ys - cy)) / den
    l1 = ((cy - ay) * (xs - cx) + (ax - cx) * (ys - cy)) / den
    l2 = 1 - l0 - l1
    inside = (l0 >= -1e-6) & (l1 >= -1e-6) & (l2 >= -1e-6)
    if not inside.any():
        return
    z = l0 * az + l1 * bz + l2 * cz
    region = depth[y0 : y1 + 1, x0 : x1 + 1]
    m = inside & (z < region)
    region[m] = z[m]
    col = l0[..., None] * c[0] + l1[..., None] * c[1] + l2[..., None] * c[2]
    img[y0 : y1 + 1, x0 : x1 + 1][m] = col[m]


def to_game_space(tris, normals, yaw=0.0, position=(0, 0, 0)):
    """glTF (right-handed) to the game's left-handed space by mirroring z, then placed by yaw."""
    t = tris * np.array((1, 1, -1))
    t = t[:, ::-1]
    n = normals * np.array((1, 1, -1))
    r = mathx.quat_matrix(mathx.quat_euler((0, yaw, 0)))
    return t @ r.T + position, n @ r.T
