#!/usr/bin/env python3
"""Writes the bench's recordings the way a logic analyser leaves them: 8 channels sampled at
24 MHz (SCL on channel 0, SDA on channel 1) as raw samples, which sigrok-cli then turns into its
own VCD and session (.sr) files.  Three shapes:

  eeprom  400 kbit/s page writes of 32 bytes, each followed by acknowledge polling (a START and
          the address, not acknowledged, every 30 us) until the 5 ms write cycle ends;
  sensor  100 kbit/s register reads (write the register, repeated START, read 6 bytes) every
          500 us, long idle gaps between them, while channels 2-7 carry an unrelated 250 kHz
          clock, its data and two slow strobes (most of the file's changes are not the bus's);
  dense   1 Mbit/s transfers of 64 bytes back to back with 2 us gaps.

  python3 bench/make_bench_recordings.py SHAPE OUT.bin SECONDS
"""
import random
import sys

RATE = 24_000_000


class Lines:
    """The eight channels' changes as (sample, mask, level) kept in time order."""

    def __init__(self):
        self.changes = []
        self.t = 0  # samples

    def set(self, channel, level, at=None):
        self.changes.append((self.t if at is None else at, channel, level))

    def wait(self, samples):
        self.t += int(samples)


def i2c_transfer(lines, period, parts):
    """START, then each (byte, acked) with its acknowledge bit, repeated STARTs between parts,
    STOP.  `period` is the bit's length in samples."""
    half = period // 2
    quarter = period // 4
    first = True
    for part in parts:
        if not first:  # repeated START: SDA up while SCL low, SCL up, SDA down
            lines.set(1, 1, lines.t + quarter)
            lines.set(0, 1, lines.t + half)
            lines.wait(period)
        lines.set(1, 0)
        lines.wait(half)
        lines.set(0, 0)
        first = False
        for byte, acked in part:
            bits = [(byte >> i) & 1 for i in range(7, -1, -1)] + [0 if acked else 1]
            for bit in bits:
                lines.set(1, bit, lines.t + quarter)
                lines.set(0, 1, lines.t + half)
                lines.set(0, 0, lines.t + period)
                lines.wait(period)
    lines.set(1, 0, lines.t + quarter)
    lines.set(0, 1, lines.t + half)
    lines.set(1, 1, lines.t + period)
    lines.wait(period * 2)


def eeprom(lines, seconds, rng):
    period = RATE // 400_000
    address = 0x50 << 1
    word = 0
    while lines.t < seconds * RATE:
        data = [(rng.randrange(256), True) for _ in range(32)]
        i2c_transfer(lines, period, [[(address, True), (word >> 8, True), (word & 0xFF, True)] + data])
        word = (word + 32) & 0xFFFF
        cycle_end = lines.t + RATE * 5 // 1000
        while lines.t < cycle_end:
            i2c_transfer(lines, period, [[(address, False)]])
            lines.wait(RATE * 30 // 1_000_000)
        i2c_transfer(lines, period, [[(address, True)]])
        lines.wait(RATE * 50 // 1_000_000)


def sensor(lines, seconds, rng):
    period = RATE // 100_000
    end = int(seconds * RATE)
    other = RATE // 250_000  # the unrelated clock's period on channel 2
    for at in range(0, end, other // 2):
        edge = at // (other // 2)
        lines.set(2, edge & 1, at)
        if edge & 1 == 0:
            lines.set(3, rng.randrange(2), at)
        if edge % 64 == 0:
            lines.set(4, (edge // 64) & 1, at)
        if edge % 1000 == 0:
            lines.set(5, (edge // 1000) & 1, at)
    address = 0x68 << 1
    while lines.t < end - RATE // 1000:
        reads = [(rng.randrange(256), i < 5) for i in range(6)]
        i2c_transfer(lines, period, [[(address, True), (0x3B, True)], [(address | 1, True)] + reads])
        lines.wait(RATE * 500 // 1_000_000)


def dense(lines, seconds, rng):
    period = RATE // 1_000_000
    while lines.t < seconds * RATE:
        data = [(rng.randrange(256), True) for _ in range(64)]
        i2c_transfer(lines, period, [[(rng.randrange(8, 120) << 1, True)] + data])
        lines.wait(RATE * 2 // 1_000_000)


def write_samples(lines, path, total):
    changes = sorted(lines.changes, key=lambda c: c[0])
    out = open(path, "wb")
    value = 0b11  # SCL and SDA idle high, the rest low
    at = 0
    for sample, channel, level in changes:
        sample = min(sample, total)
        if sample > at:
            out.write(bytes([value]) * (sample - at))
            at = sample
        value = (value | (1 << channel)) if level else (value & ~(1 << channel))
    if total > at:
        out.write(bytes([value]) * (total - at))
    out.close()


def main():
    shape, path, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    lines = Lines()
    lines.wait(RATE // 10_000)  # idle before the first START
    {"eeprom": eeprom, "sensor": sensor, "dense": dense}[shape](lines, seconds, random.Random(7))
    write_samples(lines, path, int(seconds * RATE) + RATE // 1000)


main()
