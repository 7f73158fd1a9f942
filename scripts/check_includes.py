#!/usr/bin/env python3
"""Holds the folders of src/ to their layers.

The layers, bottom up, each in one row of LAYERS: a file may include headers
of its own layer and of the layers below it, never of a layer above. A lower
layer reaches a higher one only through what it declares and the higher one
fills or implements: a table keyed by kind, an interface, or the event hub.

Reads every .h and .cpp under src/ and fails (exit status 1, one line per
offending include) when a file includes a header of a higher layer, or an
outside library that its layer may not use; and when the table itself lets
two layers include each other.

Usage: check_includes.py [src folder]
"""
import pathlib
import re
import sys

# (layer, its folders, what it holds), bottom up.
LAYERS = [
    ("base", ["base"], "values, maths, files, settings, the log and the event hub"),
    ("model", ["ldraw/lines", "ldraw/documents", "library"],
     "the line model, documents and the library manager; no toolkit or OpenGL"),
    ("render", ["render"], "meshes, GL objects, text, cameras and picking"),
    ("shell", ["app"], "the environment, main frame, canvas, dialog gateway, input and layout"),
    ("script", ["script"], "Lua scripting and animation"),
    ("export", ["export"], "the exporters"),
    ("snap", ["snap"], "snapping"),
    ("flex", ["flex"], "flexible parts"),
    ("edit", ["edit"], "editing sessions, steps, groups and undo"),
    ("menu", ["menu"], "the menu system"),
    ("view", ["view"], "the editor views and panels"),
    ("bins", ["bins"], "the part and colour bins"),
    ("program", ["app/program"], "start-up and shutdown of the program"),
]

# Outside libraries, by the first part of the included path: the lowest layer
# that may include them. Everything else in angle brackets is the standard
# library.
OUTSIDE = {
    "GL": "render",
    # The glyph textures of the OpenGL text are rendered by FreeType.
    "ft2build.h": "render",
    "wx": "shell",
    "zlib.h": "model",
    "png.h": "model",
    # The generated snap info shadow archive is written by libzip.
    "zip.h": "snap",
    "X11": None,
    "lua.h": "script",
    "lauxlib.h": "script",
    "lualib.h": "script",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

RANK = {name: rank for rank, (name, _, _) in enumerate(LAYERS)}
LAYER_OF_FOLDER = {folder: name for name, folders, _ in LAYERS for folder in folders}


def layer_of(relative: pathlib.PurePosixPath):
    """The layer of a file or header path; None outside every layer."""
    parts = relative.parts
    for length in (2, 1):
        folder = "/".join(parts[:length])
        if len(parts) > length and folder in LAYER_OF_FOLDER:
            return LAYER_OF_FOLDER[folder]
    return None


def table_faults():
    """A folder named twice would give two layers one rank."""
    seen = {}
    for name, folders, _ in LAYERS:
        for folder in folders:
            if folder in seen:
                yield f"folder {folder} is in both layers {seen[folder]} and {name}"
            seen[folder] = name
    for first, lowest in OUTSIDE.items():
        if lowest is not None and lowest not in RANK:
            yield f"outside library {first} names no layer ({lowest})"


def violations(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        layer = layer_of(relative)
        if layer is None:
            yield f"{relative}: its folder is in no layer of the table"
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, target = match.groups()
            if quote == '"':
                target_layer = layer_of(pathlib.PurePosixPath(target))
                if target_layer is not None and RANK[target_layer] > RANK[layer]:
                    yield f"{relative}:{number}: {layer} may not include {target} (layer {target_layer})"
            else:
                first = target.split("/")[0]
                if first in OUTSIDE:
                    lowest = OUTSIDE[first]
                    if lowest is None or RANK[layer] < RANK[lowest]:
                        yield f"{relative}:{number}: {layer} may not include <{target}>"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    found = list(table_faults()) + list(violations(src))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"include check: {len(found)} fault(s) against the layers in scripts/check_includes.py",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
