#!/usr/bin/env python3
"""Holds each folder of src/ to the folders and outside libraries it may include.

Reads every .h and .cpp under src/ and fails (exit status 1, one line per
offending include) when a file includes a header of a folder, or of an outside
library, that its folder's row below does not allow. A folder may always
include its own headers.

Usage: check_includes.py [src folder]
"""
import pathlib
import re
import sys

# Folders below the shared core library: each sees only base.
LOW = ["base"]
# What every folder of the core library may include besides its own rows.
CORE_BASE = ["base", "render", "script", "export"]

# folder -> folders (or single headers of a folder) whose headers it may
# include. Folders that include each other are all in vornik_core; every such
# pair names why.
ALLOWED = {
    "base": [],
    "script": LOW,
    "export": LOW,
    # The line model: line classes read and write documents' sub-files
    # (documents <-> lines: a document owns its lines, a reference line points
    # at its sub-file), resolve colours and files through the library manager
    # (library <-> lines: the manager parses lines), hand flexible-part content
    # to its handlers, show edit sessions and hot objects of the editor
    # (edit <-> lines: the editor's group metas and mutations are lines),
    # read the shell's pointer input and GUI colours (two headers of app: the
    # shell registers its property dialogs with the line model instead), build
    # snap metas (snap <-> lines: snap metas are line classes) and draw
    # through views (view <-> lines: the source view lists lines).
    "ldraw/lines": CORE_BASE
    + ["ldraw/documents", "library", "flex", "edit", "app/input_state.h", "app/gui_theme.h", "snap", "view"],
    # Documents: flexible parts (flex <-> documents: handlers read the sub-file
    # they generate into), group metas and edit sessions (edit <-> documents),
    # snap names (snap <-> documents: snap metas name their sub-file), library
    # lookups (library <-> documents: the manager owns the open files) and the
    # environment's dialogs and resources (app <-> documents: the resource
    # manager reads embedded data sub-files).
    "ldraw/documents": CORE_BASE + ["ldraw/lines", "library", "flex", "edit", "app", "snap"],
    # The library manager: opens documents and parses lines, and registers
    # its actions and decodes texture images with the shell (app <-> library:
    # the resource manager reads library locations). The editor, the bins and
    # the environment's dialogs and folders it reaches through interfaces it
    # declares and they install.
    "library": CORE_BASE + ["ldraw/lines", "ldraw/documents", "app"],
    # The rendering core draws the shell's windows through its environment
    # and reads the shell's theme, fonts and resources (app <-> render: the
    # shell's canvas drives the frames); it asks the library for the
    # anti-alias samples and releases its GL objects at shutdown, and meshes
    # take the library's vertex processing settings, colour records and cached
    # textures (library <-> render: meshes and colours use the render
    # manager); it answers the hot tracking switches of the bins, the editor
    # and the menus, and orders open documents for saving by the files their
    # reference lines use (ldraw/documents, ldraw/lines).
    "render": CORE_BASE + ["app", "library", "bins", "edit", "menu", "ldraw/documents", "ldraw/lines"],
    # The menu system: its windows are drawn by the rendering core (render <->
    # menu: the window base opens context menus and asks the menus' hot
    # tracking); rows run the shell's actions in the shell's theme (app), list
    # the editing sessions and their steps (edit), the library's recent and
    # LDConfig files (library) and label sessions by their sub-files
    # (ldraw/documents).
    "menu": CORE_BASE + ["app", "edit", "library", "ldraw/documents"],
    # The bins' windows take their colours from the GUI theme; their
    # commands are the shell's actions and open windows through its layout.
    "bins": CORE_BASE + ["library", "app"],
    "snap": CORE_BASE + ["ldraw/lines", "ldraw/documents", "library"],
    # Flexible parts: the path point's value and mirror steps are editor
    # steps (edit <-> flex: the editor's step records write the path metas);
    # caps resolve their colours through the library manager.
    "flex": CORE_BASE + ["ldraw/lines", "ldraw/documents", "edit", "library"],
    # The editor: edit views (view <-> edit: views show a session and the
    # editor refreshes its windows); the selection's snap points and the snap
    # metas' edited values (snap lies below: it never includes the editor).
    "edit": CORE_BASE + ["ldraw/lines", "ldraw/documents", "library", "view", "app", "snap", "flex"],
    # Views open the menu system's menus from their panels (the step list,
    # session list, grouping layer and animation menus); their exports name
    # the library's colour records in the files they write.
    "view": CORE_BASE + ["ldraw/lines", "ldraw/documents", "edit", "app", "menu", "library"],
    # The shell registers its property dialogs with the line model.
    "app": CORE_BASE + ["ldraw/lines", "ldraw/documents", "library"],
    # The program's start-up registers the upper folders' line classes and
    # windows (the edit area's edit windows), and creates and deletes every
    # manager.
    "app/program": CORE_BASE + ["app", "edit", "snap", "flex", "bins", "library", "menu", "ldraw/documents", "view"],
}

# Outside libraries, by the first part of the included path: which folders may
# include them. Everything else in angle brackets is the standard library.
OUTSIDE = {
    "GL": {"render", "library", "ldraw/lines", "ldraw/documents", "app", "menu", "bins", "view"},
    "wx": {"app", "app/program"},
    "zlib.h": {"library"},
    # The glyph textures of the OpenGL text are rendered by FreeType.
    "ft2build.h": {"render"},
    "X11": set(),
    "lua.h": {"script"},
    "lauxlib.h": {"script"},
    "lualib.h": {"script"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(relative: pathlib.PurePosixPath) -> str:
    """The row a file or header path belongs to: ldraw and app have sub-rows."""
    parts = relative.parts
    if parts[0] in ("ldraw", "app") and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def violations(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = pathlib.PurePosixPath(path.relative_to(src).as_posix())
        folder = folder_of(relative)
        if folder not in ALLOWED:
            yield f"{relative}: folder {folder} has no row in the include table"
            continue
        allowed = set(ALLOWED[folder]) | {folder}
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, target = match.groups()
            if quote == '"':
                target_folder = folder_of(pathlib.PurePosixPath(target))
                if target_folder not in allowed and target not in allowed:
                    yield f"{relative}:{number}: {folder} may not include {target} ({target_folder})"
            else:
                first = target.split("/")[0]
                if first in OUTSIDE and folder not in OUTSIDE[first]:
                    yield f"{relative}:{number}: {folder} may not include <{target}>"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    found = list(violations(src))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"include check: {len(found)} include(s) break the folder table in scripts/check_includes.py",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
