#!/usr/bin/env python3
"""Flattens LDraw parts of a library archive and prints what a render mesh of
each must hold, worked out here on its own from the LDraw rules.

Usage: flatten_counts.py <complete.zip> <part name>...

Prints one line per part: "<name> <triangles> <edges> <conditional lines>
<textured triangles> <culled>", where triangles count a quad as two (one when
two of its corners coincide), textured triangles are those inside a TEXMAP
block whose texture exists, and culled is 1 when every file of the tree that
holds faces is BFC certified.

TEXMAP: inside START or NEXT with its texture in the archive, the "0 !:"
lines and the plain lines before FALLBACK are drawn textured and the lines
after FALLBACK are left out; without the texture the plain lines of both
sections are drawn and the "0 !:" lines are left out. A NEXT covers the one
line after it; a STEP ends a START or FALLBACK block.
"""
import sys
import zipfile

SAME = 1e-4


class Library:
    def __init__(self, path):
        self.zip = zipfile.ZipFile(path)
        self.names = {}
        for name in self.zip.namelist():
            self.names[name.lower()] = name
        self.cache = {}

    def find(self, name, folders):
        name = name.replace("\\", "/").lower()
        for folder in folders:
            full = self.names.get("ldraw/" + folder + name)
            if full:
                return full
        return None

    def lines(self, name):
        full = self.find(name, ["parts/", "p/", ""])
        if not full:
            return None
        if full not in self.cache:
            self.cache[full] = self.zip.read(full).decode("utf-8", "replace").splitlines()
        return self.cache[full]

    def has_texture(self, name):
        return self.find(name, ["parts/textures/", "p/textures/", "textures/", "parts/", "p/", ""]) is not None


def close(a, b):
    return all(abs(x - y) < SAME for x, y in zip(a, b))


def quad_triangles(p):
    """Two triangles, or one when two corners coincide."""
    for i in range(4):
        for j in range(i + 1, 4):
            if close(p[i], p[j]):
                return 1
    return 2


class Counts:
    def __init__(self):
        self.tri = self.edge = self.cond = self.textured = 0
        self.culled = True

    def add(self, other):
        self.tri += other.tri
        self.edge += other.edge
        self.cond += other.cond
        self.textured += other.textured
        self.culled = self.culled and other.culled


def numbers(words, count):
    try:
        return [float(w) for w in words[:count]]
    except ValueError:
        return None


class Walker:
    def __init__(self, library):
        self.library = library
        self.memo = {}

    def count(self, name, textured, path=()):
        key = (name.lower(), textured)
        if key in self.memo:
            return self.memo[key]
        lines = self.library.lines(name)
        result = Counts()
        if lines is None or name.lower() in path:
            return result
        certified = any(l.split()[:3] == ["0", "BFC", "CERTIFY"] for l in lines)
        has_faces = False
        stack = [("outside", textured)]
        pending_next = False
        for raw in lines:
            words = raw.split()
            if not words:
                continue
            geo_words = None
            if words[0] == "0" and len(words) > 1 and words[1] == "!:":
                geo_words = words[2:]
            mode, active = stack[-1]
            if words[0] == "0" and geo_words is None:
                if len(words) > 1 and words[1] in ("STEP", "ROTSTEP") and mode in ("start", "fallback"):
                    stack.pop()
                if len(words) > 2 and words[1] == "!TEXMAP":
                    kind = words[2]
                    if kind in ("START", "NEXT"):
                        texture = words[-1] if len(words) > 12 else ""
                        if "GLOSSMAP" in words:
                            texture = words[words.index("GLOSSMAP") - 1]
                        found = self.library.has_texture(texture)
                        stack.append(("next" if kind == "NEXT" else "start", found))
                        pending_next = kind == "NEXT"
                    elif kind == "END" and len(stack) > 1:
                        stack.pop()
                    elif kind == "FALLBACK":
                        stack[-1] = ("fallback", stack[-1][1])
                continue
            line_words = geo_words if geo_words is not None else words
            if mode != "outside":
                if active and mode == "fallback":
                    continue
                if not active and mode != "fallback" and geo_words is not None:
                    continue
            in_texture = mode in ("start", "next") and active
            self.add_line(line_words, result, in_texture or (textured and mode == "outside"), path + (name.lower(),))
            if line_words[0] in ("3", "4"):
                has_faces = True
            if pending_next and mode == "next":
                stack.pop()
                pending_next = False
        if has_faces and not certified:
            result.culled = False
        self.memo[key] = result
        return result

    def add_line(self, words, result, textured, path):
        kind = words[0]
        if kind == "1" and len(words) >= 15:
            child = self.count(" ".join(words[14:]), textured, path)
            result.add(child)
        elif kind == "2":
            result.edge += 1
        elif kind == "3":
            result.tri += 1
            result.textured += 1 if textured else 0
        elif kind == "4":
            p = numbers(words[2:14], 12)
            triangles = quad_triangles([p[0:3], p[3:6], p[6:9], p[9:12]]) if p else 2
            result.tri += triangles
            result.textured += triangles if textured else 0
        elif kind == "5":
            result.cond += 1


def main():
    library = Library(sys.argv[1])
    walker = Walker(library)
    for name in sys.argv[2:]:
        c = walker.count(name, False)
        print(name, c.tri, c.edge, c.cond, c.textured, 1 if c.culled else 0)


if __name__ == "__main__":
    main()
