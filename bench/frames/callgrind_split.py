#!/usr/bin/env python3
"""Splits a callgrind profile of the game's update and draw into the game's
own instructions and those it spends inside the GL driver.

    callgrind_split.py callgrind.out [frames]

The game's object is the executable; every call it makes into a library of
the GL stack (the GL entry points, the dispatch table, Mesa's driver and the
LLVM it compiles shaders with) is counted with everything beneath it as the
driver's. Prints: total, driver, core (total less driver), per frame when a
frame count is given.
"""

import re
import sys

# Code without an object is generated at run time: the GL dispatch stubs
# and the driver's compiled shaders; the game makes none of its own.
GL_OBJECTS = re.compile(r"lib(GLESv2|GLdispatch|EGL|EGL_mesa|glapi|gallium|LLVM)|_dri\.so|swrast|^\?\?\?$")


def split(path):
    names = {"ob": {}, "fn": {}}
    current_ob = current_fn = None
    called_ob = None
    pending_call = False
    game_object = None
    total = driver = 0

    def name_of(kind, text):
        m = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not m:
            return text
        key, name = m.group(1), m.group(2)
        if name is not None:
            names[kind][key] = name
        return names[kind].get(key, "?")

    with open(path) as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("cmd:"):
                game_object = line.split()[1] if len(line.split()) > 1 else None
            elif line.startswith("ob="):
                current_ob = name_of("ob", line[3:])
            elif line.startswith("fn="):
                current_fn = name_of("fn", line[3:])
                called_ob = None
            elif line.startswith("cob="):
                called_ob = name_of("ob", line[4:])
            elif line.startswith("cfn=") or line.startswith("cfi=") or line.startswith("cfl="):
                if line.startswith("cfn="):
                    name_of("fn", line[4:])
            elif line.startswith("calls="):
                pending_call = True
            elif line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                cost = int(parts[1]) if len(parts) > 1 else 0
                if pending_call:
                    target = called_ob if called_ob is not None else current_ob
                    caller_is_game = current_ob is not None and game_object and current_ob.endswith(
                        game_object.split("/")[-1])
                    if caller_is_game and target and GL_OBJECTS.search(target):
                        driver += cost
                    pending_call = False
                    called_ob = None
                else:
                    total += cost
            elif line.startswith("summary:") or line.startswith("totals:"):
                pass
    return total, driver


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    total, driver = split(sys.argv[1])
    frames = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    print(f"total {total // frames} driver {driver // frames} core {(total - driver) // frames}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
