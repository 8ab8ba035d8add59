"""Sound effects from numpy: noise, resonant filters, envelopes and tonal hits, layered and
normalised so that nothing clips. Encoded as 16-bit WAV or Ogg Vorbis with fixed stream serials,
so the same source gives the same bytes."""

import io
import struct
import zlib

import numpy as np
import soundfile
from scipy import signal

RATE = 44100


def seconds(n, rate=RATE):
    return np.arange(int(n * rate)) / rate


def noise(duration, seed=0, color="white"):
    rng = np.random.default_rng(seed)
    x = rng.normal(size=int(duration * RATE))
    if color == "pink":
        b, a = [0.049922035, -0.095993537, 0.050612699, -0.004408786], [
            1,
            -2.494956002,
            2.017265875,
            -0.522189400,
        ]
        x = signal.lfilter(b, a, x) * 4
    elif color == "brown":
        x = np.cumsum(x)
        x = signal.lfilter([1, -1], [1, -0.995], x) * 0.05
    return x


def bandpass(x, low, high, order=2):
    sos = signal.butter(order, [low, min(high, RATE / 2 - 100)], btype="band", fs=RATE, output="sos")
    return signal.sosfilt(sos, x)


def lowpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, fs=RATE, output="sos"), x)


def highpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, btype="high", fs=RATE, output="sos"), x)


def sweep_band(x, f0, f1, q=4.0):
    """A resonant band whose centre glides from f0 to f1: the whoosh of a blade through air."""
    n = len(x)
    out = np.zeros(n)
    block = 256
    zi = None
    for i in range(0, n, block):
        u = i / max(n - 1, 1)
        f = f0 * (f1 / f0) ** u
        b, a = signal.iirpeak(f, q, fs=RATE)
        if zi is None:
            zi = signal.lfilter_zi(b, a) * 0
        out[i : i + block], zi = signal.lfilter(b, a, x[i : i + block], zi=zi)
    return out


def envelope(n, attack=0.005, decay=0.2, curve=4.0, hold=0.0):
    """Attack to full, hold, then an exponential-ish decay to silence at the end of n samples."""
    t = np.arange(n) / RATE
    env = np.minimum(t / max(attack, 1e-4), 1.0)
    after = np.clip((t - attack - hold) / max(decay, 1e-4), 0, None)
    return env * np.exp(-curve * after) * (after < 1.5 + 0 * after)


def swell(n, peak=0.5, curve=2.0):
    """Rises to its top at `peak` of the way, then falls: a swing's loudness."""
    u = np.linspace(0, 1, n)
    return np.where(u < peak, (u / peak) ** curve, ((1 - u) / (1 - peak)) ** curve)


def tone(freq, duration, partials=((1, 1.0),), decay=0.3, seed=0, detune=0.0):
    """A struck body: a few partials (ratio, level), each dying away, a little detuned by seed."""
    t = seconds(duration)
    rng = np.random.default_rng(seed)
    out = np.zeros(len(t))
    for ratio, level in partials:
        f = freq * ratio * (1 + detune * rng.uniform(-1, 1))
        out += level * np.sin(2 * np.pi * f * t + rng.uniform(0, 2 * np.pi)) * np.exp(-t / (decay / ratio**0.5))
    return out


def mix(*layers):
    n = max(len(x) for x in layers)
    out = np.zeros(n)
    for x in layers:
        out[: len(x)] += x
    return out


def delay(x, seconds_, pad=True):
    z = np.zeros(int(seconds_ * RATE))
    return np.concatenate([z, x]) if pad else x


def fade_edges(x, fade_in=0.002, fade_out=0.02):
    x = x.copy()
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def normalize(x, peak_db=-1.0):
    """Scales to a peak of `peak_db` dBFS, so that levels match and nothing clips."""
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = x - np.mean(x)
    p = np.max(np.abs(x))
    if p < 1e-9:
        raise ValueError("the sound is silent")
    return x / p * 10 ** (peak_db / 20)


def loudness_db(x, window=0.05):
    """The loudest short-window RMS in dBFS: how loud a sound seems at its strongest moment."""
    x = np.asarray(x, dtype=np.float64)
    mono = x if x.ndim == 1 else x.mean(axis=1)
    n = max(1, int(window * RATE))
    power = np.convolve(mono**2, np.ones(n) / n, mode="valid") if len(mono) >= n else [np.mean(mono**2)]
    return 10 * np.log10(max(np.max(power), 1e-12))


def level(x, loudness=-14.0, peak_db=-1.0):
    """Scales a sound to a matched loudness, then lowers it if its peak would pass `peak_db`."""
    x = np.asarray(x, dtype=np.float64)
    x = x - np.mean(x)
    gain = 10 ** ((loudness - loudness_db(x)) / 20)
    peak = np.max(np.abs(x)) * gain
    limit = 10 ** (peak_db / 20)
    if peak > limit:
        gain *= limit / peak
    return x * gain


def _as_frames(samples):
    x = np.asarray(samples, dtype=np.float64)
    if np.max(np.abs(x)) > 1.0:
        raise ValueError("samples clip; normalise them first")
    return x


def wav_bytes(samples, rate=RATE):
    buf = io.BytesIO()
    soundfile.write(buf, _as_frames(samples), rate, subtype="PCM_16", format="WAV")
    return buf.getvalue()


def ogg_bytes(samples, rate=RATE):
    frames = _as_frames(samples)
    buf = io.BytesIO()
    channels = 1 if frames.ndim == 1 else frames.shape[1]
    with soundfile.SoundFile(buf, "w", rate, channels, format="OGG", subtype="VORBIS") as f:
        for i in range(0, len(frames), 4096):  # the Vorbis encoder crashes on long single writes
            f.write(frames[i : i + 4096])
    return fixed_serial(buf.getvalue())


_REVERSED_BYTES = bytes(int(f"{i:08b}"[::-1], 2) for i in range(256))


def _ogg_crc(data):
    """Ogg's checksum (CRC-32, polynomial 04c11db7, not reflected, no final xor) through zlib:
    the reflected CRC of bit-reversed bytes, bit-reversed."""
    reg = ~zlib.crc32(bytes(data).translate(_REVERSED_BYTES), 0xFFFFFFFF) & 0xFFFFFFFF
    return int(f"{reg:032b}"[::-1], 2)


def fixed_serial(data, serial=0x534B5256):
    """Rewrites every Ogg page's stream serial (chosen at random by the encoder) and its checksum."""
    out = bytearray(data)
    pos = 0
    while pos < len(out):
        if out[pos : pos + 4] != b"OggS":
            raise ValueError("not an Ogg stream")
        nseg = out[pos + 26]
        size = 27 + nseg + sum(out[pos + 27 : pos + 27 + nseg])
        struct.pack_into("<I", out, pos + 14, serial)
        struct.pack_into("<I", out, pos + 22, 0)
        struct.pack_into("<I", out, pos + 22, _ogg_crc(bytes(out[pos : pos + size])))
        pos += size
    return bytes(out)
