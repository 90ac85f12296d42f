#!/usr/bin/env python3
"""Synthesizes the game's sound effects and the summoning loop into content/Audio/.

Every sound is made here from sines, chirps and noise, so the output is the same on every
run (the noise is seeded). Mono, 16-bit PCM, 22050 Hz.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Audio")


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))


def envelope(i, n, attack=0.01, release=0.2):
    t = i / RATE
    length = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, a * r)


def chirp(seconds, f0, f1, shape=1.0, harmonics=(1.0, 0.35, 0.15), release=0.15):
    n = int(seconds * RATE)
    phase = 0.0
    out = []
    for i in range(n):
        k = (i / n) ** shape
        phase += 2 * math.pi * (f0 + (f1 - f0) * k) / RATE
        s = sum(a * math.sin(phase * (h + 1)) for h, a in enumerate(harmonics))
        out.append(s * envelope(i, n, 0.01, release))
    return out


def noise_hit(seconds, cutoff, pitch, seed):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    lp = 0.0
    alpha = cutoff / (cutoff + RATE / (2 * math.pi))
    out = []
    for i in range(n):
        lp += alpha * (rng.uniform(-1, 1) - lp)
        t = i / RATE
        thump = math.sin(2 * math.pi * pitch * t * (1 - 0.5 * i / n)) * math.exp(-t * 18)
        out.append((1.6 * lp + thump) * math.exp(-t * 14) * envelope(i, n, 0.002, 0.03))
    return out


def chime(notes, step, tail):
    n = int((step * len(notes) + tail) * RATE)
    out = [0.0] * n
    for k, f in enumerate(notes):
        start = int(k * step * RATE)
        for i in range(start, n):
            t = (i - start) / RATE
            out[i] += (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t)) * math.exp(-t * 5)
    return [s * envelope(i, n, 0.003, 0.1) for i, s in enumerate(out)]


def summoning_loop(seconds=2.0):
    # Whole cycles of every partial and of the tremolo fit the length, so the loop is seamless.
    n = int(seconds * RATE)
    partials = [(110.0, 0.5), (165.0, 0.3), (220.0, 0.25), (331.5, 0.12), (441.0, 0.08)]
    out = []
    for i in range(n):
        t = i / RATE
        tremolo = 0.75 + 0.25 * math.sin(2 * math.pi * 4.0 * t)
        shimmer = 0.05 * math.sin(2 * math.pi * 880.0 * t) * (0.5 + 0.5 * math.sin(2 * math.pi * 1.5 * t))
        out.append(tremolo * sum(a * math.sin(2 * math.pi * f * t) for f, a in partials) + shimmer)
    return out


def main():
    write("summonStart", chirp(0.35, 220, 660, 0.6))
    write("summoning", summoning_loop())
    write("summonEnd", chirp(0.3, 520, 180, 1.4))
    write("summonHand", chirp(0.12, 900, 1400, 1.0, (1.0, 0.2), 0.06))
    write("summonCompleted", chime([523.25, 659.25, 783.99, 1046.5], 0.08, 0.5))
    for k in range(3):
        write("creatureHit_%d" % k, noise_hit(0.16, 1800 + 500 * k, 140 + 30 * k, 10 + k))
    for k in range(2):
        write("bossHit_%d" % k, noise_hit(0.28, 900 + 300 * k, 70 + 15 * k, 20 + k))
    write("coins", chime([1318.5, 1975.5], 0.07, 0.2))
    return 0


if __name__ == "__main__":
    sys.exit(main())
