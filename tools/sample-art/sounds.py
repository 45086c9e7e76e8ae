"""Two tunes and a few noises."""
import random
import struct
import subprocess
from math import exp, sin, tau

RATE = 22050


def sampled(seconds, wave):
    return [wave(i / RATE) for i in range(int(seconds * RATE))]


def pluck(semitones, seconds):
    """A bell-like note, counted from middle C."""
    pitch = tau * 261.63 * 2 ** (semitones / 12)
    return sampled(seconds, lambda t: min(t * 200, 1) * exp(-6 * t / seconds)
                   * (sin(pitch * t) + 0.3 * sin(2 * pitch * t)) / 1.3)


def tune(beat, melody, bass):
    """Eight notes to each one of the bass. What rings past the end wraps round, for the loop."""
    step = int(beat * RATE)
    samples = [0] * (step * len(melody))
    notes = [(i, pluck(note, 4 * beat)) for i, note in enumerate(melody) if note is not None]
    notes += [(8 * i, pluck(note, 14 * beat)) for i, note in enumerate(bass)]
    for start, note in notes:
        for i, value in enumerate(note, start * step):
            samples[i % len(samples)] += 0.25 * value
    return samples


def ogg(samples):
    data = struct.pack(f"<{len(samples)}h", *[int(32767 * min(max(s, -1), 1)) for s in samples])
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=0",
               "--serial=1", "-"]
    return subprocess.run(command, input=data, capture_output=True, check=True).stdout


def files():
    _ = None
    noise = random.Random(1)
    clips = {
        "Music/lobby": tune(0.32, [4, _, 7, 9, 12, _, 9, _, 4, _, 2, 4, 9, _, _, _,
                                   5, _, 9, 12, 14, _, 12, 9, 7, _, 4, 2, 7, _, _, _],
                            [-12, -15, -19, -17]),
        "Music/battle": tune(0.19, [9, 4, 9, 12, 11, 9, 4, _, 9, 5, 9, 12, 14, 12, 9, _,
                                    7, 4, 7, 12, 16, 14, 12, _, 11, 7, 11, 14, 12, 11, 7, 4],
                             [-15, -19, -12, -17]),
        # The widgets ask for these two: for a press, and for a panel's close button.
        "Sound/XT-TY-10003-1": [0.4 * value for value in pluck(19, 0.12)],
        "Sound/mainTab": [0.4 * value for value in pluck(12, 0.2)],
        "Sound/blast": sampled(0.7, lambda t: exp(-7 * t) * (
            0.3 * noise.uniform(-1, 1) + 0.6 * sin(tau * 130 * t * (1 - 0.6 * t)))),
        "Sound/pop": sampled(0.18, lambda t: 0.5 * exp(-22 * t) * sin(tau * (300 + 2500 * t) * t)),
    }
    for name, samples in clips.items():
        yield f"bundles/Audio/{name}.ogg", ogg(samples)
