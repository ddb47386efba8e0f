#!/usr/bin/env python3
"""Writes a sigrok session whose SCL is an analog channel (float32 volts, an RC rise of 300 ns
and a 20 ns fall, 20 mV of noise) and whose SDA is a logic channel, at 25 MS/s, of the given
number of samples: one Standard-mode transfer (START, address, a data byte, STOP) repeated.
    python3 bench/make_analog_session.py FILE.sr SAMPLES"""
import array
import math
import random
import sys
import zipfile

RATE = 25e6
VDD = 3.3
RC = 300e-9
FALL = 20e-9 / 0.4  # 100 % -> 0 % of a straight fall whose 70 % -> 30 % takes 20 ns
HALF = 5e-6         # half a bit at 100 kHz


def transfer():
    """The drive of both lines, as (time, scl, sda) changes, and the transfer's length."""
    t, scl, sda, out = 20e-6, 1, 1, []

    def put(s=None, d=None):
        nonlocal scl, sda
        scl = scl if s is None else s
        sda = sda if d is None else d
        out.append((t, scl, sda))
    put(d=0); t += HALF; put(s=0); t += HALF / 2
    for byte in (0xA0, 0x3C):
        for bit in [(byte >> i) & 1 for i in range(7, -1, -1)] + [0]:
            put(d=bit); t += HALF / 2; put(s=1); t += HALF; put(s=0); t += HALF / 2
    put(d=0); t += HALF / 2; put(s=1); t += HALF; put(d=1); t += 20e-6
    return out, t


def samples():
    changes, length = transfer()
    n = int(length * RATE)
    scl = array.array('f', [0.0] * n)
    sda = bytearray(n)
    v, last, k = VDD, 1, 0
    noise = random.Random(1)
    for i in range(n):
        t = i / RATE
        while k < len(changes) and changes[k][0] <= t:
            last = changes[k][1]
            sda_level = changes[k][2]
            k += 1
        dt = 1 / RATE
        v = VDD - (VDD - v) * math.exp(-dt / RC) if last else max(0.0, v - VDD * dt / FALL)
        scl[i] = v + noise.gauss(0, 0.020)
        sda[i] = (changes[k - 1][2] if k > 0 else 1) << 1
    return scl, sda


def main():
    path, total = sys.argv[1], int(sys.argv[2])
    scl, sda = samples()
    per_chunk = 4 * 1024 * 1024
    repeats = per_chunk // len(scl) + 1
    scl_chunk = (scl * repeats)[:per_chunk].tobytes()
    sda_chunk = bytes((sda * repeats)[:per_chunk])
    metadata = ("[global]\nsigrok version=0.5.2\n\n[device 1]\ncapturefile=logic-1\ntotal probes=2\n"
                "samplerate=25 MHz\ntotal analog=1\nprobe1=D0\nprobe2=SDA\nanalog3=SCL\nunitsize=1\n")
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_STORED) as z:
        z.writestr('version', '2')
        z.writestr('metadata', metadata)
        written, chunk = 0, 1
        while written < total:
            n = min(per_chunk, total - written)
            z.writestr('logic-1-%d' % chunk, sda_chunk[:n])
            z.writestr('analog-1-3-%d' % chunk, scl_chunk[:4 * n])
            written += n
            chunk += 1


main()
