#!/usr/bin/env python3
"""Writes a long I2C recording as a VCD (time unit 1 us, 100 kbit/s: SCL low 5 us, high 5 us,
SDA changed 2 us after SCL falls): transfers of START, an address byte and four data bytes,
each acknowledged, and STOP, until the file reaches the given size in MB (default 40)."""
import random
import sys

def main():
    size = float(sys.argv[2]) if len(sys.argv) > 2 else 40.0
    out = open(sys.argv[1], "w")
    out.write("$timescale 1 us $end\n$scope module i2c $end\n$var wire 1 ! SCL $end\n"
              "$var wire 1 \" SDA $end\n$upscope $end\n$enddefinitions $end\n#0\n1!\n1\"\n")
    rng = random.Random(1)
    t = 10
    scl = sda = 1
    lines = []
    def change(at, wire, level):
        lines.append("#%d\n%d%s\n" % (at, level, wire))
    written = 0
    limit = size * 1e6
    while written < limit:
        # START
        change(t, '"', 0); t += 5
        change(t, '!', 0)
        frame = [rng.randrange(8, 120) << 1] + [rng.randrange(256) for _ in range(4)]
        bits = []
        for b in frame:
            bits += [(b >> i) & 1 for i in range(7, -1, -1)] + [0]
        level = 0
        for bit in bits:
            if bit != level:
                change(t + 2, '"', bit); level = bit
            change(t + 5, '!', 1)
            change(t + 10, '!', 0)
            t += 10
        # STOP: SDA low, SCL up, SDA up
        if level != 0:
            change(t + 2, '"', 0)
        change(t + 5, '!', 1)
        change(t + 8, '"', 1)
        t += 20
        chunk = "".join(lines)
        out.write(chunk)
        written += len(chunk)
        lines = []
    out.write("#%d\n" % t)
    out.close()

main()
