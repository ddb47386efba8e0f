#!/usr/bin/env python3
"""Every output of i2csim-export over a table of requests, in both languages.

    scripts/cli_outputs.py record BUILD_DIR OUT_DIR   # writes one file per request and stream
    scripts/cli_outputs.py compare BUILD_DIR REF_DIR  # records into a temporary folder, diffs

A change meant to keep the command line as it is records the outputs before it (REF_DIR) and
compares after it: standard output, standard error and exit status byte for byte, except the
date and time a picture is stamped with (PNG pictures, whose stamp cannot be masked, are left
out: they are drawn from the same scenes as the SVG ones).
"""
import hashlib
import os
import re
import subprocess
import sys
import tempfile

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data")

REQUESTS = [
    ["--version"],
    ["--help"],
    ["frame", "--help"],
    ["frame", "--type", "MasterTx7"],
    ["frame", "--type", "MasterRx7", "--address", "0x50", "--data", "0x12", "--read-data", "0x34"],
    ["frame", "--type", "MasterTxRx7", "--format", "vcd"],
    ["frame", "--type", "MasterTx10", "--address", "1000", "--format", "svg", "--output", "-"],
    ["frame", "--type", "MasterRx10", "--format", "csv"],
    ["frame", "--type", "MasterRx10", "--address", "0x3FF", "--format", "vcd"],
    ["frame", "--type", "MasterTxRx10", "--ack", "NACK", "--order", "read-write"],
    ["frame", "--type", "MasterTx8"],
    ["frame", "--type", "MasterTx7", "--address", "7"],
    ["packet", "--type", "0"],
    ["packet", "--type", "3", "--format", "csv"],
    ["packet", "--type", "5", "--format", "svg", "--output", "-"],
    ["packet", "--type", "6"],
    ["transaction"],
    ["transaction", "--rate", "400000", "--format", "csv"],
    ["transaction", "--order", "read-write", "--format", "svg", "--output", "-"],
    ["transaction", "--real-timing", "--rate", "400000", "--format", "vcd"],
    ["transaction", "--master-address", "0x55", "--slave-nack", "on"],
    ["transaction", "--rate", "9999"],
    ["timing", "--mode", "sm"],
    ["timing", "--mode", "fm", "--vdd", "3.3", "--cb", "400", "--format", "svg", "--output", "-"],
    ["timing", "--mode", "fmplus", "--sync", "off", "--driver", "weak"],
    ["timing", "--mode", "hs", "--format", "vcd"],
    ["timing", "--mode", "ufm", "--format", "csv"],
    ["timing", "--mode", "turbo"],
    ["scenario", "--kind", "stretch"],
    ["scenario", "--kind", "stretch", "--stretch-us", "12.5", "--format", "csv"],
    ["scenario", "--kind", "arbitration", "--format", "svg", "--output", "-"],
    ["scenario", "--kind", "general-call"],
    ["scenario", "--kind", "start-byte", "--format", "csv"],
    ["scenario", "--kind", "hs-entry", "--format", "vcd"],
    ["scenario", "--kind", "bus-clear", "--format", "svg", "--output", "-"],
    ["scenario", "--kind", "pec"],
    ["scenario", "--kind", "jam"],
    ["decode", DATA + "/arbitration.vcd"],
    ["decode", DATA + "/arbitration.vcd", "--format", "csv"],
    ["decode", DATA + "/arbitration.vcd", "--format", "svg", "--output", "-"],
    ["decode", DATA + "/arbitration.sr"],
    ["decode", DATA + "/arbitration.csv", "--format", "csv"],
    ["decode", DATA + "/eeprom-24c02.vcd", "--device", "24c02"],
    ["decode", DATA + "/eeprom-24c02.vcd", "--devices", "auto", "--format", "csv"],
    ["decode", DATA + "/pec-1mhz.vcd", "--mode", "fmplus"],
    ["decode", DATA + "/pec-1mhz.vcd", "--mode", "fmplus", "--format", "svg", "--output", "-"],
    ["decode", "--mode", "fm"],
    ["check", DATA + "/arbitration.vcd", "--mode", "sm"],
    ["check", DATA + "/pec-1mhz.vcd", "--mode", "fm", "--format", "csv"],
    ["check", DATA + "/pec-1mhz.vcd", "--mode", "fmplus", "--cb", "200"],
    ["check", DATA + "/pec-1mhz.vcd", "--mode", "hs"],
    ["check", DATA + "/no-such-file.vcd", "--mode", "fm"],
    ["devices"],
    ["exercise", "--kind", "frame-bits", "--seed", "1"],
    ["exercise", "--kind", "read-frame", "--seed", "2", "--level", "hard"],
    ["exercise", "--kind", "transaction-verdict", "--seed", "3"],
    ["exercise", "--kind", "pull-up", "--seed", "4", "--key"],
    ["exercise", "--kind", "arbitration", "--seed", "5"],
    ["exercise", "--kind", "pec", "--seed", "6"],
    ["exercise", "--kind", "timing-violation", "--seed", "7", "--level", "easy"],
    ["exercise", "--kind", "rise-time", "--seed", "8"],
    ["exercise", "--kind", "mixed", "--seed", "9", "--count", "12"],
    ["exercise", "--kind", "mixed", "--seed", "9"],
]

# Every command's usage, options and refusals: none of these runs sigrok-cli or writes a file.
REQUESTS += [["frobnicate"]] + [[c, "--help"] for c in (
    "packet", "transaction", "timing", "check", "scenario", "decode", "devices", "exercise",
    "capture", "grade")]
REQUESTS += [
    ["frame", "--type=MasterRx7", "--ack2", "ACK", "--ack", "ACK"],
    ["frame", "--type", "MasterTx7", "--bogus", "1"],
    ["frame", "--type", "MasterTx7", "--format", "csv"],
    ["frame", "--type", "MasterTx7", "--format", "sr"],
    ["frame", "--type", "MasterTx7", "--format", "assignment"],
    ["frame", "--type", "MasterTx7", "--format", "svg"],
    ["frame", "--type", "MasterTx7", "--output", ""],
    ["frame", "--type", "MasterTx7", "--format", "pdf", "--output", "-"],
    ["frame", "--type", "MasterTx7", "--format", "moodle"],
    ["frame", "--type", "MasterTx7", "--format", "xml"],
    ["frame"],
    ["packet", "--type", "1", "--address7", "0x20", "--address10", "0x300", "--send", "1,2",
     "--receive", "3,4"],
    ["packet", "--type", "1", "--send", "1,2,3"],
    ["transaction", "--master-address-type", "10", "--master-address", "0x300", "--mode", "both",
     "--master-length", "2", "--master-data", "1,2", "--master-read", "3",
     "--slave-address-type", "10", "--slave-address", "0x300", "--slave-length", "2",
     "--slave-data", "9,8", "--slave-nack", "off", "--slave-nack-count", "2"],
    ["transaction", "--master-data", "1,2,3,4,5"],
    ["transaction", "--real-timing", "--rate=1000000"],
    ["timing", "--mode", "fm", "--analog"],
    ["timing", "--mode", "fm", "--analog", "--format", "vcd"],
    ["timing", "--mode", "sm", "--rp", "4700", "--iol", "3", "--rate", "50000"],
    ["timing"],
    ["timing", "--mode", "sm", "--vdd", "9"],
    ["check"],
    ["check", DATA + "/arbitration.vcd"],
    ["check", DATA + "/arbitration.vcd", "--mode", "sm", "--from", "10", "--to", "5"],
    ["check", DATA + "/arbitration.vcd", "--mode", "sm", "--from", "0", "--to", "200",
     "--vdd", "3.3", "--scl", "scl", "--sda", "sda"],
    ["check", DATA + "/arbitration.vcd", DATA + "/pec-1mhz.vcd", "--mode", "sm"],
    ["decode", DATA + "/arbitration.vcd", DATA + "/pec-1mhz.vcd", "--format", "svg", "--output", "-"],
    ["decode", DATA + "/arbitration.vcd", DATA + "/pec-1mhz.vcd", "--format", "csv"],
    ["decode", DATA + "/eeprom-24c02.vcd", "--device", "24c02@0x50", "--devices", "auto"],
    ["decode", DATA + "/eeprom-24c02.vcd", "--device", "@@"],
    ["decode", DATA + "/eeprom-24c02.vcd", "--device", "24c02", "--format", "vcd"],
    ["decode", DATA + "/eeprom-24c02.vcd", "--address-bits", "8", "--format", "csv"],
    ["decode", DATA + "/eeprom-24c02.vcd", "--address-bits", "8"],
    ["decode", DATA + "/arbitration.vcd", "--mode", "auto", "--cb", "100", "--format", "vcd"],
    ["decode", DATA + "/arbitration.vcd", "--mode"],
    ["devices", "--format", "csv"],
    ["scenario", "--kind", "eeprom", "--data", "1,2", "--word-address", "0x10"],
    ["scenario", "--kind", "stretch", "--address2", "0x20"],
    ["scenario", "--kind", "stretch", "--data", "1", "--stretch-after", "3"],
    ["scenario", "--kind", "arbitration", "--address", "0x20", "--data", "1", "--address2", "0x20",
     "--data2", "1"],
    ["scenario", "--kind", "hs-entry", "--rate", "400000", "--hs-rate", "300000"],
    ["scenario", "--kind", "hs-entry", "--master-code", "3", "--hs-rate", "1700000"],
    ["scenario", "--kind", "bus-clear", "--stuck-bits", "4"],
    ["scenario", "--kind", "general-call", "--second-byte", "0x06", "--rate", "400000"],
    ["scenario"],
    ["exercise", "--kind", "frame-bits"],
    ["exercise", "--kind", "frame-bits", "--seed", "99999999999"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--format", "csv"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--format", "assignment"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--count", "2", "--format", "assignment"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--variants", "3"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--count", "3", "--format", "moodle",
     "--variants", "2"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--count", "500", "--format", "moodle",
     "--variants", "100"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--answer", "-", "--count", "2"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--answer", DATA + "/no-such-answer.json"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--answer", "x.json", "--format", "pdf",
     "--output", "-"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--answer", "x.json", "--format", "moodle"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--format", "pdf"],
    ["exercise", "--kind", "recording", "--seed", "1"],
    ["exercise", "--kind", "frame-bits", "--seed", "1", "--file", "x.vcd"],
    ["exercise", "--kind", "recording", "--seed", "1", "--file", "x.vcd", "--format", "moodle",
     "--variants", "2"],
    ["exercise", "--kind", "recording", "--seed", "1", "--file", DATA + "/no-such.vcd"],
    ["exercise", "--grade", "a.json", "b.json", "--seed", "1"],
    ["exercise", "--grade", DATA + "/no-such.json", "--format", "csv"],
    ["exercise", "--grade", "a.json", "--format", "moodle"],
    ["capture"],
    ["capture", "--scan", "--format", "csv"],
    ["capture", "--driver", "bad driver!", "--samplerate", "1000", "--samples", "10"],
    ["capture", "--driver", "fx2lafw", "--conn", "-x", "--samplerate", "1000", "--samples", "10"],
    ["capture", "--driver", "fx2lafw", "--samplerate", "1000", "--samples", "10", "--duration", "1"],
    ["capture", "--driver", "fx2lafw", "--samplerate", "1000", "--samples", "10", "--scl", "D0",
     "--sda", "D0"],
    ["capture", "--driver", "fx2lafw", "--samplerate", "1000", "--samples", "10", "--scl", "a b"],
    ["capture", "--driver", "fx2lafw", "--samplerate", "1000", "--samples", "10",
     "--pre-trigger", "10"],
    ["capture", "--driver", "fx2lafw", "--samplerate", "1000", "--samples", "10",
     "--trigger", "start", "--pre-trigger", "95"],
    ["capture", "--driver", "fx2lafw", "--samplerate", "1000", "--samples", "10", "--format", "svg",
     "--output", "x.svg"],
    ["capture", "--driver", "fx2lafw", "--samplerate", "1000", "--samples", "10", "--mode", "warp"],
    ["grade"],
    ["grade", "--assignment", "a.json"],
    ["grade", "--assignment", "a.json", "x.vcd", "--format", "vcd"],
    ["grade", "--assignment", "a.json", "x.vcd", "--jobs", "0"],
    ["grade", "--assignment", DATA + "/no-such.json", DATA + "/arbitration.vcd", "--jobs", "2",
     "--scl", "SCL", "--sda", "SDA"],
]


# A picture's stamp: "2027.01.04. 10:00" / "4 Jan 2027 10:00".
STAMP = re.compile(rb"\d{4}\.\d\d\.\d\d\. \d\d:\d\d|\d{1,2} [A-Z][a-z]{2} \d{4} \d\d:\d\d")


def run(build, args):
    exe = os.path.join(build, "i2csim-export")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=tempfile.gettempdir())
    p = subprocess.run([exe] + args, capture_output=True, env=env, timeout=300)
    return STAMP.sub(b"STAMP", p.stdout), p.stderr, str(p.returncode).encode()


def record(build, out):
    os.makedirs(out, exist_ok=True)
    for i, base in enumerate(REQUESTS):
        for lang in ("hu", "en"):
            args = base + ([] if base[0].startswith("--") and len(base) == 1 else ["--lang", lang])
            stdout, stderr, rc = run(build, args)
            stem = os.path.join(out, f"{i:03d}-{lang}")
            for name, data in (("out", stdout), ("err", stderr), ("rc", rc)):
                with open(f"{stem}.{name}", "wb") as f:
                    f.write(data)
            with open(f"{stem}.args", "w") as f:
                f.write(" ".join(a.replace(DATA, "DATA") for a in args) + "\n")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def compare(build, ref):
    with tempfile.TemporaryDirectory() as now:
        record(build, now)
        names = sorted(set(os.listdir(ref)) | set(os.listdir(now)))
        differ = [n for n in names if not os.path.exists(os.path.join(ref, n))
                  or not os.path.exists(os.path.join(now, n))
                  or digest(os.path.join(ref, n)) != digest(os.path.join(now, n))]
        for n in differ:
            print("differs:", n, open(os.path.join(ref, n.rsplit(".", 1)[0] + ".args")).read().strip())
        print(f"{len(names)} outputs compared, {len(differ)} differ")
        return 1 if differ else 0


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[1] not in ("record", "compare"):
        sys.exit(__doc__)
    if sys.argv[1] == "record":
        record(sys.argv[2], sys.argv[3])
    else:
        sys.exit(compare(sys.argv[2], sys.argv[3]))
