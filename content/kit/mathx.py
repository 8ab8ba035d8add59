"""Small vector, quaternion and matrix helpers (numpy, float64, quaternions as w, x, y, z)."""

import numpy as np


def vec(*v):
    return np.array(v, dtype=np.float64)


def normalize(v, axis=-1):
    v = np.asarray(v, dtype=np.float64)
    n = np.linalg.norm(v, axis=axis, keepdims=True)
    return v / np.where(n < 1e-12, 1.0, n)


def quat_axis_angle(axis, degrees):
    axis = normalize(axis)
    h = np.radians(degrees) / 2
    return np.concatenate([[np.cos(h)], axis * np.sin(h)])


def quat_mul(a, b):
    w1, x1, y1, z1 = a
    w2, x2, y2, z2 = b
    return np.array(
        [
            w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2,
            w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
            w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2,
            w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2,
        ]
    )


def quat_euler(degrees):
    """Euler angles in degrees, applied z first, then x, then y (the game's order)."""
    x, y, z = degrees
    qx = quat_axis_angle((1, 0, 0), x)
    qy = quat_axis_angle((0, 1, 0), y)
    qz = quat_axis_angle((0, 0, 1), z)
    return quat_mul(qy, quat_mul(qx, qz))


def quat_slerp(a, b, t):
    a = np.asarray(a, dtype=np.float64)
    b = np.asarray(b, dtype=np.float64)
    d = float(np.dot(a, b))
    if d < 0:
        b, d = -b, -d
    if d > 0.9995:
        q = a + t * (b - a)
        return q / np.linalg.norm(q)
    th = np.arccos(min(d, 1.0))
    s = np.sin(th)
    return (np.sin((1 - t) * th) * a + np.sin(t * th) * b) / s


def quat_matrix(q):
    w, x, y, z = q
    return np.array(
        [
            [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
        ]
    )


def matrix_quat(m):
    """Rotation part of a 3x3 matrix as a unit quaternion with w >= 0."""
    t = m[0, 0] + m[1, 1] + m[2, 2]
    if t > 0:
        s = np.sqrt(t + 1.0) * 2
        q = [
            0.25 * s,
            (m[2, 1] - m[1, 2]) / s,
            (m[0, 2] - m[2, 0]) / s,
            (m[1, 0] - m[0, 1]) / s,
        ]
    elif m[0, 0] > m[1, 1] and m[0, 0] > m[2, 2]:
        s = np.sqrt(1.0 + m[0, 0] - m[1, 1] - m[2, 2]) * 2
        q = [
            (m[2, 1] - m[1, 2]) / s,
            0.25 * s,
            (m[0, 1] + m[1, 0]) / s,
            (m[0, 2] + m[2, 0]) / s,
        ]
    elif m[1, 1] > m[2, 2]:
        s = np.sqrt(1.0 + m[1, 1] - m[0, 0] - m[2, 2]) * 2
        q = [
            (m[0, 2] - m[2, 0]) / s,
            (m[0, 1] + m[1, 0]) / s,
            0.25 * s,
            (m[1, 2] + m[2, 1]) / s,
        ]
    else:
        s = np.sqrt(1.0 + m[2, 2] - m[0, 0] - m[1, 1]) * 2
        q = [
            (m[1, 0] - m[0, 1]) / s,
            (m[0, 2] + m[2, 0]) / s,
            (m[1, 2] + m[2, 1]) / s,
            0.25 * s,
        ]
    q = np.array(q)
    q /= np.linalg.norm(q)
    return q if q[0] >= 0 else -q


def trs(t=(0, 0, 0), q=(1, 0, 0, 0), s=(1, 1, 1)):
    m = np.eye(4)
    m[:3, :3] = quat_matrix(q) * np.asarray(s, dtype=np.float64)
    m[:3, 3] = t
    return m


def transform_points(m, p):
    p = np.asarray(p, dtype=np.float64)
    return p @ m[:3, :3].T + m[:3, 3]


def rotation_between(a, b):
    """The shortest rotation (quaternion) taking direction a to direction b."""
    a, b = normalize(a), normalize(b)
    c = np.cross(a, b)
    d = float(np.dot(a, b))
    if d < -0.999999:
        perp = np.cross(a, (1, 0, 0)) if abs(a[0]) < 0.9 else np.cross(a, (0, 1, 0))
        return quat_axis_angle(perp, 180)
    q = np.concatenate([[1 + d], c])
    return q / np.linalg.norm(q)


def inside_outline(x, z, outline):
    """Whether points lie inside a closed outline of (x, z) corners (even-odd rule); works on arrays."""
    x, z = np.asarray(x, dtype=np.float64), np.asarray(z, dtype=np.float64)
    result = np.zeros(np.broadcast(x, z).shape, dtype=bool)
    n = len(outline)
    for i in range(n):
        (x0, z0), (x1, z1) = outline[i], outline[(i + 1) % n]
        crosses = (z0 > z) != (z1 > z)
        at = x0 + (z - z0) * (x1 - x0) / np.where(z1 == z0, 1e-9, z1 - z0)
        result ^= crosses & (x < at)
    return result


def outline_distance(x, z, outline):
    """Distance from points to a closed outline's nearest edge; works on arrays."""
    x, z = np.asarray(x, dtype=np.float64), np.asarray(z, dtype=np.float64)
    best = np.full(np.broadcast(x, z).shape, np.inf)
    n = len(outline)
    for i in range(n):
        a, b = np.array(outline[i], float), np.array(outline[(i + 1) % n], float)
        d = b - a
        u = np.clip(((x - a[0]) * d[0] + (z - a[1]) * d[1]) / (d @ d), 0, 1)
        best = np.minimum(best, np.hypot(x - (a[0] + u * d[0]), z - (a[1] + u * d[1])))
    return best


def wall_boxes(outline, out, skip=()):
    """Each edge of a closed outline but those in `skip` (by the index of its first corner) as (centre x,
    centre z, length, yaw in degrees) of a wall astride it: its middle `out` beyond the edge, and 0.9 longer, so
    that neighbouring walls close their corner."""
    boxes = []
    n = len(outline)
    for i in range(n):
        if i in skip:
            continue
        a, b = np.array(outline[i]), np.array(outline[(i + 1) % n])
        d = b - a
        length = float(np.linalg.norm(d))
        normal = np.array((d[1], -d[0])) / length
        mid = (a + b) / 2
        if inside_outline(*(mid + normal * 0.3), outline):
            normal = -normal
        centre = mid + normal * out
        boxes.append((float(centre[0]), float(centre[1]), length + 0.9, float(np.degrees(np.arctan2(-d[1], d[0])))))
    return boxes
