#!/usr/bin/env python3
"""Measures how game/ keeps its layers; `--check` fails on an include that runs back up.

The layers, their folders and the layers each may use come from cmake/GameLayers.cmake, the
list the build makes its libraries from. A file belongs to the layer of its top folder under
game/ (files at game/'s root are the folder "."). What it prints:

  arrows     folder-to-folder include arrows between the top folders of game/, and how many
             of them run upward: from a layer to one it does not use, directly or through
             another (one #include of that kind is enough to make the arrow upward).
  circles    groups of files that include each other round a circle crossing folders: the
             strongly connected components (more than one member) of the graph whose nodes
             are classes (a .h and its .cpp together) and whose edges are #includes between
             classes in different top folders. Classes of one folder that know each other
             are one piece; a circle through two folders ties them together.
  format     files clang-format would change (scripts/check-format.sh's measure).
  libraries  the game's libraries and the libraries each links to.

Usage: layer-report.py [--check] [--no-format]
  --check      print only faults; exit 1 on an upward include that is not listed in PENDING,
               a circle, a folder no layer holds, or a layer that uses one above it.
  --no-format  skip the clang-format count (it takes a few seconds).
"""
import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Upward includes still in the tree, each with its reason; the check lets these through so
# that new ones fail. Remove an entry once its include is gone. The build links the layers
# these reach (GAME_PENDING_* in cmake/GameLayers.cmake).
PENDING = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*"(game/[^"]+)"', re.M)
SET = re.compile(r'^\s*set\((\w+)((?:\s+[^\s)]+)*)\s*\)', re.M)


def read_layers():
    text = open(os.path.join(ROOT, 'cmake', 'GameLayers.cmake')).read()
    text = re.sub(r'#.*', '', text)
    values = {name: [v.strip('"') for v in rest.split() if v.strip('"')]
              for name, rest in SET.findall(text)}
    order = values['GAME_LAYERS']
    dirs = {layer: values.get('GAME_DIRS_' + layer, []) for layer in order}
    deps = {layer: values.get('GAME_DEPS_' + layer, []) for layer in order}
    pending = {layer: values.get('GAME_PENDING_' + layer, []) for layer in order}
    return order, dirs, deps, pending


def closure(deps):
    seen = {}
    for layer in deps:
        todo, reach = list(deps[layer]), set()
        while todo:
            d = todo.pop()
            if d not in reach:
                reach.add(d)
                todo.extend(deps.get(d, []))
        seen[layer] = reach
    return seen


def sources():
    try:
        out = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard', 'game'],
                             cwd=ROOT, capture_output=True, text=True, check=True).stdout.split()
    except (OSError, subprocess.CalledProcessError):
        out = [os.path.relpath(os.path.join(d, f), ROOT)
               for d, _, fs in os.walk(os.path.join(ROOT, 'game')) for f in fs]
    return sorted(f for f in out if f.endswith(('.h', '.cpp')) and os.path.exists(os.path.join(ROOT, f)))


def folder(path):
    parts = path.split('/')
    return parts[1] if len(parts) > 2 else '.'


def unit(path):
    return os.path.splitext(path)[0]


def strongly_connected(graph):
    index, low, stack, on, comps, counter = {}, {}, [], set(), [], [0]

    def visit(v):
        # Iterative Tarjan: the include graph is deep enough to trouble recursion limits.
        work = [(v, iter(sorted(graph.get(v, ()))))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        while work:
            node, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph.get(w, ())))))
                    advanced = True
                    break
                if w in on:
                    low[node] = min(low[node], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == node:
                        break
                comps.append(sorted(comp))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return [c for c in comps if len(c) > 1]


def format_count(files):
    try:
        out = subprocess.run(['bash', 'scripts/check-format.sh'], cwd=ROOT, capture_output=True, text=True)
    except OSError:
        return None
    if out.returncode == 0:
        return 0
    return len([line for line in out.stderr.splitlines() if line and not line.startswith('check-format:')])


def main(argv):
    check = '--check' in argv
    order, dirs, deps, pending = read_layers()
    reach = closure(deps)
    faults = []

    layer_of_dir = {}
    for layer in order:
        for d in dirs[layer]:
            layer_of_dir[d] = layer
    for i, layer in enumerate(order):
        for d in deps[layer]:
            if d not in order[:i]:
                faults.append(f'layer {layer} uses {d}, which is not below it in GAME_LAYERS')

    files = sources()
    unassigned = sorted({folder(f) for f in files} - set(layer_of_dir))
    for d in unassigned:
        faults.append(f'folder game/{d} belongs to no layer in cmake/GameLayers.cmake')

    def layer(path):
        return layer_of_dir.get(folder(path))

    arrows = collections.defaultdict(list)  # (from folder, to folder) -> [(file, include)]
    upward = []
    units = collections.defaultdict(set)
    for f in files:
        for inc in INCLUDE.findall(open(os.path.join(ROOT, f), errors='replace').read()):
            a, b = folder(f), folder(inc)
            if a != b:
                arrows[(a, b)].append((f, inc))
                if unit(f) != unit(inc):
                    units[unit(f)].add(unit(inc))
            la, lb = layer(f), layer(inc)
            if la and lb and la != lb and lb not in reach[la]:
                upward.append((f, inc))

    if check:
        for f, inc in upward:
            if (f, inc) not in PENDING:
                faults.append(f'{f} includes {inc}: layer {layer(f)} does not use layer {layer(inc)}')
        for c in strongly_connected(units):
            faults.append(f'{len(c)} classes include each other round a circle: ' +
                          ' '.join(x[len("game/"):] for x in c))
        stale = sorted(set(PENDING) - set(upward))
        for f, inc in stale:
            print(f'layer-report: {f} -> {inc} is gone; drop it from PENDING', file=sys.stderr)
        for fault in faults:
            print('layer-report: ' + fault, file=sys.stderr)
        if faults:
            return 1
        print(f'layer-report: {len(files)} game files keep their layers, in no circle '
              f'({len(upward)} upward includes pending)')
        return 0

    up_arrows = sorted({(folder(f), folder(inc)) for f, inc in upward})
    print(f'arrows: {len(up_arrows)} of {len(arrows)} folder-to-folder include arrows run upward '
          f'({len(upward)} #include lines)')
    for a, b in up_arrows:
        lines = [(f, inc) for f, inc in upward if folder(f) == a and folder(inc) == b]
        print(f'  {a} ({layer_of_dir.get(a)}) -> {b} ({layer_of_dir.get(b)}): {len(lines)}')
        for f, inc in lines:
            mark = '  pending' if (f, inc) in PENDING else ''
            print(f'      {f} -> {inc}{mark}')

    circles = strongly_connected(units)
    print(f'circles: {len(circles)}')
    for c in circles:
        print(f'  {len(c)} classes: ' + ' '.join(x[len("game/"):] for x in c))

    if '--no-format' not in argv:
        n = format_count(files)
        print('format: ' + ('clang-format not found' if n is None else f'{n} files clang-format would change'))

    print('libraries beamcaller_game_<layer>, each linked to those after its arrow:')
    for layer_name in reversed(order):
        folders = ' '.join(dirs[layer_name])
        used = ' '.join(deps[layer_name]) or '(engine only)'
        up = ' (and, still, ' + ' '.join(pending[layer_name]) + ')' if pending[layer_name] else ''
        print(f'  {layer_name} [{folders}] -> {used}{up}')
    print('  beamcaller_game (all of them, for the programs, tests and benchmarks)')
    for fault in faults:
        print('fault: ' + fault)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
