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

Also fails on a hub channel number written outside the table of channels
(base/hub_channel.h), where a channel is defined, compared, subscribed to,
posted on or switched on by its number.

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
    ("shell", ["app/shell", "app/gl", "app/theme", "app/images", "app/ipc", "app/dialogs/kit", "app/dialogs/items", "app/dialogs/export",
               "app/dialogs/flex", "app/dialogs/library", "app/dialogs/prefs", "app/dialogs/snap",
               "app/dialogs/bins", "app/dialogs/script"],
     "the toolkit's layer in rooms: the environment, main frame, input and layout; the GL windows and canvas; "
     "the theme; images; the single-instance channel; the dialog kit and each subsystem's dialogs"),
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
    # The shell looks at the X display's queue for input waiting while a long
    # frame is drawn; nothing else talks to the display but the toolkit.
    "X11": "shell",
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
    for length in (3, 2, 1):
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


def source_files(src: pathlib.Path):
    """Each header and source file below src, with its path relative to src."""
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path, pathlib.PurePosixPath(path.relative_to(src).as_posix())


def code_of(path: pathlib.Path) -> str:
    """The file's text without its line comments."""
    return re.sub(r"//[^\n]*", "", path.read_text(errors="replace"))


def violations(src: pathlib.Path):
    for path, relative in source_files(src):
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


CHANNEL_TABLE = pathlib.PurePosixPath("base/hub_channel.h")
# Channel numbers written where a name of the table belongs.
# A positive whole number: 0 is no channel and the lower bound of every range,
# a negative number the mark of none.
CHANNEL_LITERAL = r"(?<![-.\w])[1-9]\d*(?![.\w])"
CHANNEL_NUMBER = [
    ("a channel defined by its number",
     re.compile(r"\b(?:constexpr|const|enum)\b[^;{]*\b\w*[Cc]hannel\w*\b\s*(?:\[\s*\])?\s*=\s*\{?[^;]*?"
                + CHANNEL_LITERAL)),
    ("a channel compared with a number",
     re.compile(r"\b\w*[Cc]hannel\w*(?:\(\))?\s*(?:==|!=|<=|>=|<|>)\s*" + CHANNEL_LITERAL)),
    ("a channel subscribed to by its number",
     re.compile(r"\b(?:hubSubscribe|subscribe)\w*\s*\([^;]*?,\s*" + CHANNEL_LITERAL + r"\s*\)")),
    ("an event posted on a channel given by its number",
     re.compile(r"\bT\w*Event\b\s*(?:\w+\s*)?[({]\s*" + CHANNEL_LITERAL + r"\s*[,)}]")),
]
CHANNEL_LIST = re.compile(r"\b\w*[Cc]hannels?\w*\s*(?:\[\s*\])?\s*=\s*\{([^}]*)\}")
SWITCH_ON_CHANNEL = re.compile(r"switch\s*\(\s*[\w>.-]*[Cc]hannel\w*\s*\)\s*\{")
CASE_NUMBER = re.compile(r"\bcase\s+" + CHANNEL_LITERAL + r"\s*:")


# The toolkit's headers are precompiled for every batch of vornik_core
# (src/CMakeLists.txt), so a rendering file could use a toolkit name without
# including it and still compile; the names themselves are checked instead.
TOOLKIT_NAME = re.compile(r"\bwx[A-Z_]\w*")


def toolkit_name_faults(src: pathlib.Path):
    lowest = RANK[OUTSIDE["wx"]]
    for path, relative in source_files(src):
        layer = layer_of(relative)
        if layer is None or RANK[layer] >= lowest:
            continue
        for number, line in enumerate(code_of(path).splitlines(), 1):
            name = TOOLKIT_NAME.search(line)
            if name:
                yield f"{relative}:{number}: {layer} may not use the toolkit ({name.group()})"


def switch_body(text: str, start: int) -> str:
    """The text of the braces that open at start."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return text[start:index]
    return text[start:]


def channel_faults(src: pathlib.Path):
    for path, relative in source_files(src):
        if relative == CHANNEL_TABLE:
            continue
        code = code_of(path)
        for number, line in enumerate(code.splitlines(), 1):
            for what, pattern in CHANNEL_NUMBER:
                if pattern.search(line):
                    yield f"{relative}:{number}: {what}; name it from {CHANNEL_TABLE}"
        for listed in CHANNEL_LIST.finditer(code):
            if re.search(CHANNEL_LITERAL, listed.group(1)):
                line = code.count("\n", 0, listed.start()) + 1
                yield f"{relative}:{line}: a list of channels by number; name them from {CHANNEL_TABLE}"
        for switch in SWITCH_ON_CHANNEL.finditer(code):
            if CASE_NUMBER.search(switch_body(code, switch.end() - 1)):
                line = code.count("\n", 0, switch.start()) + 1
                yield f"{relative}:{line}: a switch on a channel with a case by number; name it from {CHANNEL_TABLE}"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    found = (list(table_faults()) + list(violations(src)) + list(toolkit_name_faults(src))
             + list(channel_faults(src)))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"include check: {len(found)} fault(s) against the layers in scripts/check_includes.py",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
