#!/usr/bin/env python3
"""Checks every #include "…" of src/ against the layers and modules the program is built of:

  python3 include_rules.py SRC            exit 1 naming each include the table does not allow,
                                          and each cycle of folders that include each other
  python3 include_rules.py --self-test    the rules refuse what they must, allow what they must

A file's unit is its module (the folder under src/: i2c, i2c_acsszim, …, foprogram, cli, or a
build tool) and its layer (core, io, export, picture, ui, cli, tool), read off its path. The
table below is the architecture's: change it with the architecture, never to make an include
pass.
"""
import os
import re
import sys

# Layers from the bottom up. A layer may include its own and those the table lists for it.
LAYER_INCLUDES = {
    'core': {'core'},                                    # the standard library only: no Qt
    'io': {'io'},                                        # Qt Core: the one checked writer
    'export': {'core', 'io', 'export'},                  # texts and files on Qt Core
    'picture': {'core', 'io', 'export', 'picture'},      # drawing on Qt Gui
    'ui': {'core', 'io', 'export', 'picture', 'ui'},     # widgets
    # The command line stands on the export layer; its pictures come from its companion
    # program, built from the same sources with the picture library.
    'cli': {'core', 'io', 'export', 'picture', 'cli'},
    'tool': {'core', 'io', 'export', 'picture', 'ui', 'tool'},
}

# The foundation every module stands on; the modules above it.
FOUNDATION = 'i2c'
# These see every module; nothing includes them but each other and the build tools.
TOPS = {'foprogram', 'cli', 'manual', 'pictures', 'screenshots'}
# Practice sits one floor above the simulations: it may include their core, never their widgets,
# and no simulation includes it.
PRACTICE = 'i2c_gyakorlas'

SUBLAYERS = {'io', 'export', 'picture', 'ui'}
TOOLS = {'manual', 'pictures', 'screenshots'}


def unit_of(path):
    """(module, layer) of a path relative to src/."""
    parts = path.split('/')
    module = parts[0]
    if module == 'foprogram':
        return module, 'ui'
    if module == 'cli':
        return module, 'cli'
    if module in TOOLS:
        return module, 'tool'
    sub = parts[1] if len(parts) > 2 else ''
    return module, sub if sub in SUBLAYERS else 'core'


def refusal(source, target):
    """Why `source` may not include `target` (paths under src/), or None where it may."""
    (module, layer), (other, other_layer) = unit_of(source), unit_of(target)
    if other_layer not in LAYER_INCLUDES[layer]:
        return f'the {layer} layer includes the {other_layer} layer'
    if module == other or module in TOPS:
        return None
    if other in TOPS:
        return f'{module} includes {other}, which stands above every module'
    if other == FOUNDATION:
        return None
    if module == FOUNDATION:
        return f'the foundation includes the module {other}'
    if other == PRACTICE:
        return f'{module} includes practice, which stands above it'
    if module == PRACTICE:
        return None if other_layer == 'core' else f'practice includes the {other_layer} layer of {other}'
    return f'the module {module} includes the module {other}'


INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def include_edges(src):
    """Every include of src/ that names a file of src/: (source, line, target), paths under src/."""
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(folder, name), src)
            with open(os.path.join(folder, name), encoding='utf-8') as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    # Generated headers (version.h) and headers beside the file are not src/'s.
                    if match and os.path.exists(os.path.join(src, match.group(1))):
                        yield path, number, match.group(1)


def violations(src):
    found = []
    for path, number, target in include_edges(src):
        why = refusal(path, target)
        if why:
            found.append(f'src/{path}:{number}: #include "{target}": {why}')
    return found


def folder_cycles(edges):
    """The groups of folders that include each other, round and round (each sorted), from
    (folder, folder) pairs: a folder's files may include each other, folders only one way."""
    graph = {}
    for a, b in edges:
        if a != b:
            graph.setdefault(a, set()).add(b)
            graph.setdefault(b, set())
    # Tarjan's strongly connected components, without recursion.
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = len(index)
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    group = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        group.append(member)
                        if member == node:
                            break
                    if len(group) > 1:
                        found.append(sorted(group))
            elif child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph[child]))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return sorted(found)


def cycle_report(src):
    edges = {}
    for path, number, target in include_edges(src):
        key = (os.path.dirname(path), os.path.dirname(target))
        edges.setdefault(key, f'src/{path}:{number}: #include "{target}"')
    found = []
    for group in folder_cycles(edges):
        members = set(group)
        where = [edges[k] for k in sorted(edges) if k[0] in members and k[1] in members and k[0] != k[1]]
        found.append('folders that include each other: ' + ', '.join(f'src/{g}/' for g in group) +
                     ''.join(f'\n    {w}' for w in where))
    return found


def self_test():
    cases = [
        ('i2c/bus/decoder.cpp', 'i2c/trace.h', True),
        ('i2c/bus/decoder.cpp', 'i2c/io/checked_writer.h', False),
        ('i2c/export/texts.cpp', 'i2c/ui/signal_chart.h', False),
        ('i2c/bus/decoder.cpp', 'i2c_meres/recording.h', False),
        ('i2c_meres/recording.cpp', 'i2c_idozites/timing_scene.h', False),
        ('i2c_meres/ui/page.cpp', 'i2c/ui/signal_chart.h', True),
        ('i2c_meres/ui/page.cpp', 'i2c_gyakorlas/exercise.h', False),
        ('i2c_gyakorlas/exercise.cpp', 'i2c_advetszim/transaction.h', True),
        ('i2c_gyakorlas/ui/page.cpp', 'i2c_idozites/ui/timing_page.h', False),
        ('i2c_gyakorlas/export/words.cpp', 'i2c_idozites/export/words.h', False),
        ('i2c_idozites/ui/timing_page.cpp', 'foprogram/tform1.h', False),
        ('foprogram/tform1.cpp', 'i2c_gyakorlas/ui/practice_page.h', True),
        ('cli/export_scene.cpp', 'i2c_meres/export/live_capture.h', True),
        ('cli/export_scene.cpp', 'i2c/ui/signal_chart.h', False),
        ('cli/export_scene.cpp', 'i2c/picture/chart_picture.h', True),
        ('screenshots/screenshots.cpp', 'foprogram/tform1.h', True),
        # The recording page grades through the foundation's checker interface, which practice
        # implements; it never includes practice.
        ('i2c_meres/ui/measurement_assignment.cpp', 'i2c/export/lab_check.h', True),
        ('i2c_meres/ui/measurement_assignment.cpp', 'i2c_gyakorlas/export/lab_checker.h', False),
        ('i2c_gyakorlas/export/lab_checker.cpp', 'i2c/export/lab_check.h', True),
    ]
    wrong = [(s, t, ok) for s, t, ok in cases if (refusal(s, t) is None) != ok]
    for s, t, ok in wrong:
        print(f'{s} → {t}: expected {"allowed" if ok else "refused"}')
    cycles = [
        ([('i2c', 'i2c/bus'), ('i2c/bus', 'i2c')], [['i2c', 'i2c/bus']]),
        ([('i2c/chart', 'i2c/bus'), ('i2c/bus', 'i2c'), ('i2c', 'i2c')], []),
        ([('a', 'b'), ('b', 'c'), ('c', 'a'), ('c', 'd')], [['a', 'b', 'c']]),
    ]
    wrong_cycles = [(e, c) for e, c in cycles if folder_cycles(e) != c]
    for e, c in wrong_cycles:
        print(f'{e}: expected the cycles {c}, found {folder_cycles(e)}')
    return 1 if wrong or wrong_cycles else 0


def main():
    if sys.argv[1:] == ['--self-test']:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    found = violations(sys.argv[1])
    for v in found:
        print(v)
    if found:
        print(f'{len(found)} include(s) the architecture does not allow')
    cycles = cycle_report(sys.argv[1])
    for c in cycles:
        print(c)
    return 1 if found or cycles else 0


if __name__ == '__main__':
    sys.exit(main())
