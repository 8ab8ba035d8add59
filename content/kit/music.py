"""Music as notes: tracks of (beat, pitch, beats, velocity) written to MIDI with mido, rendered by
FluidSynth with the General MIDI sound font, and folded into a loop that joins cleanly.

The notes are rendered a little past the loop's end, so reverb and releases ring on; that tail is
then mixed back onto the loop's start, where it would sound when the loop comes round again.
"""

import io
import os
import subprocess
import tempfile
from dataclasses import dataclass, field

import mido
import numpy as np
import soundfile

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
DRUMS = 9  # the General MIDI percussion channel


@dataclass
class Track:
    name: str
    program: int  # General MIDI instrument, 0-based
    channel: int
    volume: int = 100
    pan: int = 64
    notes: list = field(default_factory=list)  # (beat, pitch, beats, velocity)

    def note(self, beat, pitch, beats=1.0, velocity=90):
        self.notes.append((float(beat), int(pitch), float(beats), int(velocity)))
        return self


def midi_bytes(tracks, bpm, ticks=480):
    mid = mido.MidiFile(type=1, ticks_per_beat=ticks)
    tempo = mido.MidiTrack()
    tempo.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(bpm), time=0))
    mid.tracks.append(tempo)
    for tr in tracks:
        t = mido.MidiTrack()
        t.append(mido.MetaMessage("track_name", name=tr.name, time=0))
        if tr.channel != DRUMS:
            t.append(mido.Message("program_change", channel=tr.channel, program=tr.program, time=0))
        t.append(mido.Message("control_change", channel=tr.channel, control=7, value=tr.volume, time=0))
        t.append(mido.Message("control_change", channel=tr.channel, control=10, value=tr.pan, time=0))
        events = []
        for beat, pitch, beats, vel in tr.notes:
            on = int(round(beat * ticks))
            off = int(round((beat + beats) * ticks)) - 1
            events.append((on, 1, pitch, vel))
            events.append((max(off, on + 1), 0, pitch, 0))
        events.sort(key=lambda e: (e[0], e[1], e[2]))
        now = 0
        for tick, is_on, pitch, vel in events:
            kind = "note_on" if is_on else "note_off"
            t.append(mido.Message(kind, channel=tr.channel, note=pitch, velocity=vel, time=tick - now))
            now = tick
        mid.tracks.append(t)
    buf = io.BytesIO()
    mid.save(file=buf)
    return buf.getvalue()


def render(midi: bytes, gain=0.5):
    """Stereo float samples of a MIDI file played by FluidSynth."""
    if not os.path.exists(SOUND_FONT):
        raise FileNotFoundError(f"the sound font {SOUND_FONT} is missing: run tools/setup")
    with tempfile.TemporaryDirectory() as tmp:
        mid_path, wav_path = os.path.join(tmp, "song.mid"), os.path.join(tmp, "song.wav")
        with open(mid_path, "wb") as f:
            f.write(midi)
        cmd = ["fluidsynth", "-ni", "-q", "-g", str(gain), "-r", str(RATE), "-O", "float", "-T", "wav"]
        cmd += ["-F", wav_path, SOUND_FONT, mid_path]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        x, rate = soundfile.read(wav_path, dtype="float64", always_2d=True)
    if rate != RATE:
        raise RuntimeError(f"fluidsynth rendered at {rate} Hz")
    return x


def fold_tail(x, loop_samples):
    """The first `loop_samples` with everything after them mixed back onto the start."""
    x = np.asarray(x, dtype=np.float64)
    out = x[:loop_samples].copy()
    tail = x[loop_samples:]
    while len(tail):
        n = min(len(tail), loop_samples)
        out[:n] += tail[:n]
        tail = tail[n:]
    return out


def loop(tracks, bpm, beats, gain=0.5, peak_db=-1.5):
    """Renders tracks as a loop of `beats` beats: ready for Ogg, peaks below `peak_db`."""
    x = render(midi_bytes(tracks, bpm), gain)
    n = int(round(beats * 60.0 / bpm * RATE))
    if len(x) < n:
        x = np.concatenate([x, np.zeros((n - len(x), x.shape[1]))])
    y = fold_tail(x, n)
    return y / np.max(np.abs(y)) * 10 ** (peak_db / 20)
