#!/usr/bin/env python3
"""The assignments `exercise --format assignment` writes are valid against the shipped schema,
for every task kind whose answer is a bus sequence, at every level:

  python3 assignment_schema.py I2CSIM-EXPORT SCHEMA

Exit 0 when every one is valid, 1 naming those that are not, 77 where no JSON-schema library is
installed (scripts/deps.sh installs one).
"""
import json
import subprocess
import sys

KINDS = ['frame-bits', 'read-frame', 'transaction-verdict', 'arbitration', 'pec']
LEVELS = ['easy', 'medium', 'hard']


def main():
    try:
        import jsonschema
    except ImportError:
        print('no jsonschema module')
        return 77
    exporter, schema_path = sys.argv[1:3]
    with open(schema_path, encoding='utf-8') as f:
        schema = json.load(f)
    validator = jsonschema.Draft202012Validator(schema)
    wrong = []
    for kind in KINDS:
        for level in LEVELS:
            for seed in range(1, 6):
                out = subprocess.run([exporter, 'exercise', '--kind', kind, '--level', level, '--seed', str(seed),
                                      '--format', 'assignment'], capture_output=True, check=False)
                if out.returncode != 0:
                    wrong.append(f'{kind} {level} {seed}: exit {out.returncode}: {out.stderr.decode()}')
                    continue
                for error in validator.iter_errors(json.loads(out.stdout)):
                    wrong.append(f'{kind} {level} {seed}: {error.json_path}: {error.message}')
    # The schema is checked too: a document it must refuse is refused.
    if validator.is_valid({'title': 't', 'expect': [{'transfer': {'address': '0x50', 'rw': 'W', 'nackLast': 1}}]}):
        wrong.append('the schema takes a nackLast that is no boolean')
    for w in wrong:
        print(w)
    return 1 if wrong else 0


if __name__ == '__main__':
    sys.exit(main())
