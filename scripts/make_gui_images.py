#!/usr/bin/env python3
"""Draws the GUI images of the "default" template: simple pictograms on a
transparent background, written as RGBA PNG files into resources/gui/default.

Standard library only. Every picture is a list of shapes in a coordinate
space of 0..24 (scaled to the picture's size); each pixel is sampled on a
grid of points so that edges come out smooth.

Run it again after changing a picture:  python3 scripts/make_gui_images.py
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 4                       # sub-samples per pixel along each axis
UNIT = 24.0                       # the design grid every picture is drawn on

LIGHT = (236, 240, 246, 255)      # strokes and fills
DARK = (24, 34, 56, 255)          # the outline that keeps them readable on any background
ACCENT = (255, 200, 64, 255)      # additions: plus signs, stars
ALERT = (232, 72, 60, 255)        # strike-outs
RED, GREEN, BLUE = (220, 50, 50, 255), (60, 180, 80, 255), (60, 110, 220, 255)

OUTLINE = 1.0                     # outline width around every shape, design units


# ---- Shapes: each answers whether a point lies inside, and its bounds ----

class Capsule:
    """A line segment of the given width with round ends."""

    def __init__(self, a, b, width):
        self.a, self.b, self.r = a, b, width / 2.0
        self.box = (min(a[0], b[0]) - self.r, min(a[1], b[1]) - self.r,
                    max(a[0], b[0]) + self.r, max(a[1], b[1]) + self.r)

    def grown(self, d):
        return Capsule(self.a, self.b, 2 * (self.r + d))

    def within(self, box):
        return self

    def hit(self, x, y):
        ax, ay = self.a
        dx, dy = self.b[0] - ax, self.b[1] - ay
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= self.r * self.r


class Polygon:
    """A filled polygon (even-odd rule); grown by stroking its edges."""

    def __init__(self, points):
        self.points = points
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def grown(self, d):
        edges = [Capsule(self.points[i - 1], self.points[i], 2 * d) for i in range(len(self.points))]
        return Union([self] + edges)

    def within(self, box):
        return self

    def hit(self, x, y):
        inside = False
        n = len(self.points)
        for i in range(n):
            (x1, y1), (x2, y2) = self.points[i - 1], self.points[i]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
        return inside


class Disk:
    """A filled circle, or a ring when inner > 0."""

    def __init__(self, centre, outer, inner=0.0):
        self.c, self.outer, self.inner = centre, outer, inner
        self.box = (centre[0] - outer, centre[1] - outer, centre[0] + outer, centre[1] + outer)

    def grown(self, d):
        return Disk(self.c, self.outer + d, max(0.0, self.inner - d) if self.inner > 0 else 0.0)

    def within(self, box):
        return self

    def hit(self, x, y):
        d2 = (x - self.c[0]) ** 2 + (y - self.c[1]) ** 2
        return self.inner * self.inner <= d2 <= self.outer * self.outer


class Union:
    def __init__(self, parts):
        self.parts = parts
        self.box = (min(p.box[0] for p in parts), min(p.box[1] for p in parts),
                    max(p.box[2] for p in parts), max(p.box[3] for p in parts))

    def grown(self, d):
        return Union([p.grown(d) for p in self.parts])

    def within(self, box):
        """The union of just the parts whose bounds meet the box, each cut down
        the same way, or None: a point inside the box hits that as it hits the
        whole union, since no part is hit outside its bounds."""
        parts = [p.within(box) for p in self.parts if overlaps(p.box, box)]
        parts = [p for p in parts if p is not None]
        if not parts:
            return None
        return parts[0] if len(parts) == 1 else Union(parts)

    def hit(self, x, y):
        return any(p.box[0] <= x <= p.box[2] and p.box[1] <= y <= p.box[3] and p.hit(x, y) for p in self.parts)


def overlaps(a, b):
    return a[0] <= b[2] and a[2] >= b[0] and a[1] <= b[3] and a[3] >= b[1]


# ---- Shape helpers in design units ----

def line(points, width=2.0):
    return Union([Capsule(points[i], points[i + 1], width) for i in range(len(points) - 1)])


def rect(x0, y0, x1, y1):
    return Polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def frame(x0, y0, x1, y1, width=2.0):
    return line([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], width)


def arc(centre, radius, start, end, width=2.0, steps=24):
    """An arc from angle start to end in degrees (0 = right, 90 = down)."""
    points = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        points.append((centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)))
    return line(points, width)


def arrow_head(tip, direction, size=4.0):
    """A filled triangle pointing in the direction (degrees) with its tip at tip."""
    a = math.radians(direction)
    back = (tip[0] - size * math.cos(a), tip[1] - size * math.sin(a))
    side = (-math.sin(a) * size * 0.75, math.cos(a) * size * 0.75)
    return Polygon([tip, (back[0] + side[0], back[1] + side[1]), (back[0] - side[0], back[1] - side[1])])


def arrow(a, b, width=2.0, head=5.0):
    direction = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    rad = math.radians(direction)
    shaft_end = (b[0] - 0.6 * head * math.cos(rad), b[1] - 0.6 * head * math.sin(rad))
    return Union([Capsule(a, shaft_end, width), arrow_head(b, direction, head)])


def curved_arrow(centre, radius, start, end, width=2.0, head=5.0):
    """An arc with a head at its end, pointing along the turn."""
    a = math.radians(end)
    tip = (centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a))
    turn = 90.0 if end > start else -90.0
    return Union([arc(centre, radius, start, end - (8 if end > start else -8), width),
                  arrow_head(tip, end + turn, head)])


def triangle(x0, y0, x1, y1, pointing_right=True):
    if pointing_right:
        return Polygon([(x0, y0), (x1, (y0 + y1) / 2.0), (x0, y1)])
    return Polygon([(x1, y0), (x0, (y0 + y1) / 2.0), (x1, y1)])


def plus(cx, cy, half=4.0, width=2.4):
    return Union([Capsule((cx - half, cy), (cx + half, cy), width), Capsule((cx, cy - half), (cx, cy + half), width)])


def star(cx, cy, outer=5.0, inner=2.2):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + 36 * i)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(points)


def brick(x0, y0, x1, y1):
    """A block with two studs on top, seen from the front."""
    stud_w = (x1 - x0) / 5.0
    studs = [rect(x0 + stud_w * (1 + 2 * i) - stud_w * 0.1, y0 - 2.5, x0 + stud_w * (2 + 2 * i) + stud_w * 0.1, y0 + 0.5)
             for i in range(2)]
    return Union([rect(x0, y0, x1, y1)] + studs)


def folder(x0, y0, x1, y1):
    tab = (x1 - x0) * 0.4
    return line([(x0, y1), (x0, y0), (x0 + tab, y0), (x0 + tab + 2, y0 + 2), (x1, y0 + 2), (x1, y1), (x0, y1)])


def disk_icon(x0, y0, x1, y1):
    """A floppy disk: the body, the shutter and the label."""
    w = x1 - x0
    body = Polygon([(x0, y0), (x1 - 3, y0), (x1, y0 + 3), (x1, y1), (x0, y1)])
    return [(body, LIGHT),
            (rect(x0 + w * 0.25, y0 + 0.5, x0 + w * 0.7, y0 + (y1 - y0) * 0.32), DARK),
            (rect(x0 + w * 0.2, y0 + (y1 - y0) * 0.55, x1 - w * 0.2, y1 - 1.5), DARK)]


def eye():
    upper = arc((12, 20), 12, 222, 318, 2.0)
    lower = arc((12, 4), 12, 42, 138, 2.0)
    return Union([upper, lower, Disk((12, 12), 3.2)])


def clipboard():
    return [(frame(5, 5, 19, 21), LIGHT), (rect(8.5, 3, 15.5, 7), LIGHT)]


def sheet(x0, y0, x1, y1):
    return Union([frame(x0, y0, x1, y1, 1.8), rect(x0, y0, x1, y1)])


def crosshair(cx, cy, r):
    return Union([Disk((cx, cy), r, r - 1.8), Capsule((cx - r - 2, cy), (cx - r + 2.5, cy), 1.8),
                  Capsule((cx + r - 2.5, cy), (cx + r + 2, cy), 1.8), Capsule((cx, cy - r - 2), (cx, cy - r + 2.5), 1.8),
                  Capsule((cx, cy + r - 2.5), (cx, cy + r + 2), 1.8), Disk((cx, cy), 1.5)])


def four_way(cx=12, cy=12, reach=9.0, head=4.5):
    return Union([arrow((cx, cy), (cx + reach, cy), 2, head), arrow((cx, cy), (cx - reach, cy), 2, head),
                  arrow((cx, cy), (cx, cy + reach), 2, head), arrow((cx, cy), (cx, cy - reach), 2, head)])


def group_box():
    """Corner brackets around two small blocks: the pictogram of a group."""
    corners = Union([line([(3, 8), (3, 3), (8, 3)]), line([(16, 3), (21, 3), (21, 8)]),
                     line([(21, 16), (21, 21), (16, 21)]), line([(8, 21), (3, 21), (3, 16)])])
    return corners, Union([rect(7, 7, 11, 11), rect(13, 13, 17, 17)])


def slash():
    return Capsule((4, 20), (20, 4), 2.2)


def question_mark():
    return Union([arc((12, 9), 4.5, 180, 380, 2.4), Capsule((16.2, 10.5), (12, 14), 2.4),
                  Capsule((12, 14), (12, 15.5), 2.4), Disk((12, 19.5), 1.5)])


def funnel():
    return Polygon([(3, 4), (21, 4), (14, 12), (14, 20), (10, 18), (10, 12)])


def pencil():
    return Polygon([(5, 19), (6, 15), (16, 5), (19, 8), (9, 18)])


def pin(tilt):
    """A push pin: the head, the collar and the needle, turned by tilt degrees."""
    a = math.radians(tilt)

    def at(x, y):
        x, y = x - 12, y - 12
        return (12 + x * math.cos(a) - y * math.sin(a), 12 + x * math.sin(a) + y * math.cos(a))

    head = Polygon([at(8, 3), at(16, 3), at(15, 10), at(9, 10)])
    collar = Polygon([at(6, 10), at(18, 10), at(18, 12.5), at(6, 12.5)])
    return Union([head, collar, Capsule(at(12, 12.5), at(12, 21), 1.8)])


# ---- The pictures ----

def outlined(shape, colour=LIGHT):
    return [(shape, colour)]


def step_button(kind):
    """The step and animation transport symbols."""
    bar_l, bar_r = rect(4, 6, 6.5, 18), rect(17.5, 6, 20, 18)
    if kind == "first":
        return outlined(Union([bar_l, triangle(7, 6, 19, 18, False)]))
    if kind == "prev":
        return outlined(triangle(6, 5, 18, 19, False))
    if kind == "next":
        return outlined(triangle(6, 5, 18, 19, True))
    if kind == "last":
        return outlined(Union([bar_r, triangle(5, 6, 17, 18, True)]))
    raise ValueError(kind)


def transport(kind):
    """Animation buttons on a 40 x 32 picture, drawn on a 30 x 24 design grid."""
    shapes = {
        "first": Union([rect(5, 6, 7.5, 18), triangle(8, 6, 16, 18, False), triangle(15, 6, 23, 18, False)]),
        "fastRev": Union([triangle(6, 6, 14.5, 18, False), triangle(14, 6, 22.5, 18, False)]),
        "playRev": triangle(9, 5, 20, 19, False),
        "slowRev": Union([triangle(7, 6, 16, 18, False), rect(18, 6, 20.5, 18)]),
        "pause": Union([rect(10, 6, 13.5, 18), rect(16.5, 6, 20, 18)]),
        "stop": rect(9, 6, 21, 18),
        "slow": Union([rect(9.5, 6, 12, 18), triangle(14, 6, 23, 18, True)]),
        "play": triangle(10, 5, 21, 19, True),
        "fast": Union([triangle(7.5, 6, 16, 18, True), triangle(15.5, 6, 24, 18, True)]),
        "last": Union([triangle(7, 6, 15, 18, True), triangle(14, 6, 22, 18, True), rect(22.5, 6, 25, 18)]),
    }
    return outlined(shapes[kind])


def interval(kind):
    if kind == "intA":
        return outlined(Union([line([(10, 5), (6, 5), (6, 19), (10, 19)], 2.2), triangle(11, 8, 18, 16, True)]))
    if kind == "intB":
        return outlined(Union([line([(14, 5), (18, 5), (18, 19), (14, 19)], 2.2), triangle(6, 8, 13, 16, False)]))
    if kind == "intClr":
        return [(Union([line([(8, 5), (4, 5), (4, 19), (8, 19)], 2.2), line([(16, 5), (20, 5), (20, 19), (16, 19)], 2.2)]),
                 LIGHT), (slash(), ALERT)]
    if kind == "loop":
        return outlined(Union([curved_arrow((12, 12), 7, 200, 480, 2.2, 5)]))
    raise ValueError(kind)


def menu_bar_pictures():
    corners, blocks = group_box()
    return {
        "file_open": outlined(folder(3, 5, 21, 19)),
        "file_save": disk_icon(4, 4, 20, 20),
        "file_saveAll": disk_icon(7, 2, 21, 16) + disk_icon(3, 8, 17, 22),
        "editSes_editUndo": outlined(curved_arrow((12, 14), 7, 0, -180, 2.2, 5.5)),
        "editSes_editRedo": outlined(curved_arrow((12, 14), 7, 180, 360, 2.2, 5.5)),
        "editSes_editCopy": [(sheet(3, 3, 14, 16), LIGHT), (sheet(10, 8, 21, 21), LIGHT)],
        "editSes_editCut": outlined(Union([Disk((7, 18), 3.2, 1.6), Disk((17, 18), 3.2, 1.6),
                                           Capsule((9, 15.5), (16, 3), 2), Capsule((15, 15.5), (8, 3), 2)])),
        "editSes_editPaste": clipboard() + [(rect(9, 10, 15, 11.6), LIGHT), (rect(9, 14, 15, 15.6), LIGHT)],
        "edit_copyPasteCfgDlg": clipboard() + [(Capsule((8, 11), (16, 11), 1.4), LIGHT), (Disk((10, 11), 1.8), ACCENT),
                                               (Capsule((8, 16), (16, 16), 1.4), LIGHT), (Disk((14, 16), 1.8), ACCENT)],
        "editSes_stepFirst": step_button("first"),
        "editSes_stepPrev": step_button("prev"),
        "editSes_stepNext": step_button("next"),
        "editSes_stepLast": step_button("last"),
        "editSes_stepGoto": outlined(Union([arrow((3, 12), (16, 12), 2.2, 6), rect(18, 5, 20.5, 19)])),
        "editSes_stepAppend": outlined(Union([rect(3, 6, 5.5, 18), triangle(7, 6, 15, 18, True)]))
        + [(plus(18, 17, 3.5), ACCENT)],
        "editSes_sesMain": outlined(brick(3, 9, 21, 19)),
        "editSes_newSubModel": outlined(brick(2, 11, 15, 20)) + [(plus(17.5, 6.5, 4), ACCENT)],
        "editSes_grpNewFromSel": outlined(Union([corners, blocks])) + [(plus(18, 18, 3.5), ACCENT)],
        "editSes_grpUseSelCen": outlined(corners) + [(crosshair(12, 12, 4.5), ACCENT)],
        "editSes_grpEndIntoSel": outlined(Union([corners, blocks])) + [(arrow((12, 12), (22, 22), 2, 5), ACCENT)],
        "editSes_hideSel": outlined(eye()) + [(slash(), ALERT)],
        "editSes_hideUndo": outlined(eye()),
        "editSes_hideUndoAll": outlined(eye()) + [(plus(19, 19, 3.5), ACCENT)],
        "editSes_selResetCustSelCen": outlined(crosshair(13, 13, 6)) + [(curved_arrow((8, 8), 5, 90, 270, 1.8, 4), ACCENT)],
        "editSes_selMoveDlg": outlined(four_way()),
        "editSes_selRotateDlg": outlined(curved_arrow((12, 12), 7.5, 150, 420, 2.2, 5.5)),
        "editSes_selCenDlg": outlined(crosshair(12, 12, 7)),
        "edit_gridCfgDlg": outlined(Union([frame(3, 3, 21, 21, 1.6), line([(9, 3), (9, 21)], 1.6), line([(15, 3), (15, 21)], 1.6),
                                           line([(3, 9), (21, 9)], 1.6), line([(3, 15), (21, 15)], 1.6)])),
        "colBin_favAdd": [(Disk((8, 9), 4.5), RED), (Disk((15, 9), 4.5), GREEN), (Disk((11.5, 15), 4.5), BLUE),
                          (star(18, 18, 5, 2.2), ACCENT)],
        "partBin_favAdd": outlined(brick(2, 9, 16, 19)) + [(star(18, 17, 5.5, 2.4), ACCENT)],
        "Missing": outlined(question_mark()),
    }


def menu_pictures():
    return {
        "menu_home": outlined(Union([Polygon([(12, 3), (22, 12), (19, 12), (19, 21), (5, 21), (5, 12), (2, 12)])])),
        "menu_up": outlined(arrow((12, 21), (12, 3), 2.4, 8)),
        "menu_pinDown": outlined(pin(0)),
        "menu_pinUp": outlined(pin(45)),
        "menu_close": outlined(Union([Capsule((6, 6), (18, 18), 2.6), Capsule((18, 6), (6, 18), 2.6)])),
        "colorBin_wheel_up": outlined(arrow((12, 20), (12, 4), 2.4, 8)),
        "colorBin_wheel_prev": outlined(triangle(6, 5, 17, 19, False)),
        "colorBin_wheel_next": outlined(triangle(7, 5, 18, 19, True)),
        "partBin_up": outlined(folder(3, 8, 21, 21)) + [(arrow((12, 18), (12, 2), 2.2, 6), ACCENT)],
        "partBin_edit": outlined(pencil()),
        "partBin_grp": outlined(Union(list(group_box()))),
        "partBin_displayFilter": outlined(funnel()),
        "partBin_displayFilterClear": outlined(funnel()) + [(slash(), ALERT)],
    }


def node_pictures():
    return {
        "srcWin_expandedNode": outlined(Polygon([(5, 8), (19, 8), (12, 17)])),
        "srcWin_collapsedNode": outlined(Polygon([(8, 5), (17, 12), (8, 19)])),
    }


def editor_pictures():
    return {
        "editor_compass_moveV": outlined(Union([arrow((12, 12), (12, 2), 2.4, 6), arrow((12, 12), (12, 22), 2.4, 6)])),
        "editor_compass_moveH": outlined(Union([arrow((12, 12), (2, 12), 2.4, 6), arrow((12, 12), (22, 12), 2.4, 6)])),
        "editor_compass_moveVH": outlined(four_way(12, 12, 10, 5.5)),
        "editor_docInfo": outlined(Union([Disk((12, 12), 10, 8), Disk((12, 7), 1.6), rect(10.8, 10, 13.2, 17.5)])),
        "editor_editPin_rotate": outlined(curved_arrow((12, 12), 8, 150, 420, 2.4, 6)),
        "editor_editPin_move": outlined(four_way(12, 12, 10, 5.5)),
        "editor_editPin_cenMove": outlined(Union([four_way(12, 12, 10, 5), Disk((12, 12), 3)])),
    }


# ---- The line kinds of the part bin's tools groups (64 x 64) ----

# Letters on a 3 x 5 grid, for the kinds that a picture alone does not tell apart.
GLYPHS = {
    "A": (".#.", "#.#", "###", "#.#", "#.#"), "C": (".##", "#..", "#..", "#..", ".##"),
    "F": ("###", "#..", "##.", "#..", "#.."), "G": (".##", "#..", "#.#", "#.#", ".##"),
    "H": ("#.#", "#.#", "###", "#.#", "#.#"), "K": ("#.#", "#.#", "##.", "#.#", "#.#"),
    "L": ("#..", "#..", "#..", "#..", "###"), "M": ("#.#", "###", "###", "#.#", "#.#"),
    "N": ("##.", "#.#", "#.#", "#.#", "#.#"), "O": (".#.", "#.#", "#.#", "#.#", ".#."),
    "P": ("##.", "#.#", "##.", "#..", "#.."), "S": (".##", "#..", ".#.", "..#", "##."),
    "T": ("###", ".#.", ".#.", ".#.", ".#."), "U": ("#.#", "#.#", "#.#", "#.#", "###"),
    "V": ("#.#", "#.#", "#.#", "#.#", ".#."), "W": ("#.#", "#.#", "###", "###", "#.#"),
    "Y": ("#.#", "#.#", ".#.", ".#.", ".#."), ">": ("#..", ".#.", "..#", ".#.", "#.."),
    "_": ("...", "...", "...", "...", "###"),
}


def letters(text, x, y, size=1.6):
    """The text with its top left corner at (x, y); each grid cell is size wide."""
    rects = []
    for i, ch in enumerate(text):
        left = x + i * 4 * size
        for row, bits in enumerate(GLYPHS[ch]):
            col = 0
            while col < 3:
                if bits[col] != "#":
                    col += 1
                    continue
                end = col
                while end < 3 and bits[end] == "#":
                    end += 1
                rects.append(rect(left + col * size, y + row * size, left + end * size, y + (row + 1) * size))
                col = end
    return Union(rects)


def tag(text, size=1.6):
    """A label in the bottom right corner."""
    width = (4 * len(text) - 1) * size
    return [(letters(text, 23 - width, 23 - 5 * size, size), ACCENT)]


def page():
    """A sheet with a folded corner and two text lines: a header or meta line."""
    return Union([Polygon([(4, 2), (15, 2), (20, 7), (20, 22), (4, 22)])])


def page_lines():
    return Union([rect(7, 8, 14, 9.4), rect(7, 11.5, 17, 12.9)])


def on_page(text):
    return [(page(), LIGHT), (page_lines(), DARK)] + tag(text)


def shield():
    return Polygon([(12, 2), (20, 5), (19, 13), (12, 21), (5, 13), (4, 5)])


def clock(cx=11, cy=11, r=8):
    return Union([Disk((cx, cy), r, r - 2), Capsule((cx, cy), (cx, cy - r + 3.5), 1.8),
                  Capsule((cx, cy), (cx + r - 4, cy), 1.8)])


def person(cx=12, top=3):
    return Union([Disk((cx, top + 4), 4), Polygon([(cx - 7, top + 18), (cx - 6, top + 11), (cx + 6, top + 11),
                                                    (cx + 7, top + 18)])])


def stairs():
    return Polygon([(3, 20), (3, 15), (8, 15), (8, 10), (13, 10), (13, 5), (20, 5), (20, 20)])


def checker(x0=3, y0=3, x1=17, y1=17):
    cell = (x1 - x0) / 3.0
    squares = [rect(x0 + i * cell, y0 + j * cell, x0 + (i + 1) * cell, y0 + (j + 1) * cell)
               for i in range(3) for j in range(3) if (i + j) % 2 == 0]
    return [(rect(x0, y0, x1, y1), LIGHT), (Union(squares), BLUE)]


def cylinder(x0, y0, x1, y1):
    rx = (x1 - x0) / 2.0
    return Union([rect(x0, y0 + 1.5, x1, y1 - 1.5), Polygon(ellipse((x0 + rx, y0 + 1.5), rx, 1.5)),
                  Polygon(ellipse((x0 + rx, y1 - 1.5), rx, 1.5))])


def ellipse(centre, rx, ry, steps=24):
    return [(centre[0] + rx * math.cos(2 * math.pi * i / steps), centre[1] + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def spring(x0=3, x1=21, y=12, height=5, turns=4):
    points = [(x0, y)]
    step = (x1 - x0) / (2 * turns)
    for i in range(2 * turns):
        points.append((x0 + step * (i + 0.5), y - height if i % 2 == 0 else y + height))
    points.append((x1, y))
    return line(points, 1.8)


def map_pin():
    return Union([Disk((12, 9), 6.5, 2.5), Polygon([(6.4, 11.5), (17.6, 11.5), (12, 21.5)])])


def bulb():
    return [(Disk((12, 9), 6.5), ACCENT), (rect(9, 15, 15, 18.5), LIGHT), (rect(10, 19, 14, 21), LIGHT)]


def node(x, y, colour=ACCENT):
    return (Disk((x, y), 2.4), colour)


def curve(points):
    """A quadratic curve through three control points."""
    a, b, c = points
    samples = [(((1 - t) ** 2) * a[0] + 2 * (1 - t) * t * b[0] + t * t * c[0],
                ((1 - t) ** 2) * a[1] + 2 * (1 - t) * t * b[1] + t * t * c[1]) for t in [i / 16 for i in range(17)]]
    return line(samples, 2.0)


def snap(base, text):
    return [(base, LIGHT)] + tag(text)


def tool_pictures():
    """One picture per line kind a tools group can hold, by the kind's code name."""
    corners, blocks = group_box()
    buffer_box = line([(4, 10), (4, 20), (20, 20), (20, 10)], 2.0)
    return {
        "line": [(Capsule((4, 19), (20, 5), 2.2), LIGHT), node(4, 19), node(20, 5)],
        "triangle": [(Polygon([(12, 3), (21, 20), (3, 20)]), LIGHT)],
        "quad": [(Polygon([(5, 4), (20, 6), (21, 20), (3, 18)]), LIGHT)],
        "conLine": [(Union([Capsule((4 + 4 * i, 19 - 3.5 * i), (6 + 4 * i, 17.25 - 3.5 * i), 2.2) for i in range(4)]),
                     LIGHT), node(4, 5, GREEN), node(20, 19, GREEN)],
        "filler": [(Union([Disk((10, 9), 5), rect(12, 4, 14.2, 21), rect(16.5, 4, 18.7, 21), rect(10, 4, 18.7, 6)]),
                    LIGHT)],
        "comment": [(Union([Polygon([(3, 4), (21, 4), (21, 16), (11, 16), (6, 21), (7, 16), (3, 16)])]), LIGHT),
                    (Union([Capsule((10, 13), (12, 7), 1.6), Capsule((14, 13), (16, 7), 1.6)]), DARK)],
        "BFCCertify": [(shield(), LIGHT), (line([(8, 11), (11, 14.5), (16.5, 7.5)], 2.2), GREEN)],
        "BFCWinding": [(shield(), LIGHT), (curved_arrow((12, 11), 4.5, 200, 480, 1.8, 4), BLUE)],
        "BFCClip": [(shield(), LIGHT)] + tag("C"),
        "BFCInvert": [(shield(), LIGHT), (Union([arrow((7, 8.5), (17, 8.5), 1.8, 4), arrow((17, 13.5), (7, 13.5), 1.8, 4)]),
                                          ALERT)],
        "colorDef": [(Disk((8, 9), 4.5), RED), (Disk((16, 9), 4.5), GREEN), (Disk((12, 16), 4.5), BLUE)],
        "step": [(stairs(), LIGHT)],
        "rotStep": [(stairs(), LIGHT), (curved_arrow((7, 7), 4.5, 180, 450, 1.8, 4), ACCENT)],
        "bufExChgSave": [(buffer_box, LIGHT), (arrow((12, 2), (12, 17), 2.2, 6), ACCENT)],
        "bufExChgLoad": [(buffer_box, LIGHT), (arrow((12, 17), (12, 2), 2.2, 6), ACCENT)],
        "name": on_page("NM"),
        "author": [(person(10, 2), LIGHT)] + tag("A"),
        "fileType": on_page("FT"),
        "license": [(Disk((11, 11), 8.5, 6.5), LIGHT), (arc((11, 11), 3.5, 45, 315, 2.0), LIGHT)] + tag("L"),
        "history": [(clock(), LIGHT)],
        "historyOffInit": [(clock(), LIGHT)] + tag("O"),
        "historyUnOffInit": [(clock(), LIGHT)] + tag("U"),
        "historyMadeOff": [(clock(), LIGHT), (line([(14, 19), (17, 22), (22.5, 15)], 2.2), GREEN)],
        "print": [(rect(6, 3, 18, 9), LIGHT), (rect(3, 9, 21, 17), LIGHT), (rect(6, 14, 18, 21), LIGHT),
                  (page_lines(), DARK)],
        "write": [(pencil(), LIGHT)],
        "pause": [(Union([rect(6, 4, 10, 20), rect(14, 4, 18, 20)]), LIGHT)],
        "save": disk_icon(4, 4, 20, 20),
        "clear": [(page(), LIGHT), (Union([Capsule((7, 8), (17, 18), 2.4), Capsule((17, 8), (7, 18), 2.4)]), ALERT)],
        "command": [(rect(2, 4, 22, 20), DARK), (frame(2, 4, 22, 20, 1.6), LIGHT),
                    (letters(">_", 5, 8, 1.6), GREEN)],
        "help": [(Disk((12, 12), 10), BLUE), (question_mark(), LIGHT)],
        "MLCadGroup": [(Union([corners, blocks]), LIGHT)],
        "keywords": on_page("KW"),
        "theme": on_page("TH"),
        "category": [(folder(3, 5, 21, 19), LIGHT)] + tag("CA", 1.4),
        "avatar": [(person(12, 2), ACCENT)],
        "preview": [(eye(), LIGHT)],
        "texMapStart": checker() + [(triangle(15, 13, 22, 22, True), GREEN)],
        "texMapNext": checker() + [(Union([triangle(13, 14, 17.5, 22, True), triangle(17.5, 14, 22, 22, True)]), ACCENT)],
        "texMapFallback": checker() + [(curved_arrow((18, 18), 3.5, 0, -220, 1.8, 3.5), ACCENT)],
        "texMapEnd": checker() + [(rect(15, 15, 22, 22), ALERT)],
        "unkownMLCadMeta": [(question_mark(), LIGHT)] + tag("ML", 1.4),
        "unkownLSynthMeta": [(question_mark(), LIGHT)] + tag("LS", 1.4),
        "unkownLPubMeta": [(question_mark(), LIGHT)] + tag("LP", 1.4),
        "unkownVornikMeta": [(question_mark(), LIGHT)] + tag("VK", 1.4),
        "script": [(Union([curve([(10, 3), (4, 3), (6, 12)]), curve([(6, 12), (4, 21), (10, 21)]),
                           curve([(14, 3), (20, 3), (18, 12)]), curve([(18, 12), (20, 21), (14, 21)])]), LIGHT)],
        "snapClear": [(cylinder(6, 3, 18, 21), LIGHT), (slash(), ALERT)],
        "snapCyl": snap(cylinder(6, 3, 18, 21), "CY"),
        "snapClp": snap(arc((11, 11), 7, 40, 320, 3.0), "CL"),
        "snapFgr": snap(Union([rect(3, 4, 7, 18), rect(10, 4, 14, 18), rect(17, 4, 21, 18), rect(3, 4, 21, 7)]), "F"),
        "snapGen": snap(Union([Disk((12, 11), 8, 6), Disk((12, 11), 2.5)]), "G"),
        "snapIncl": [(rect(3, 9, 17, 21), LIGHT), (arrow((21, 2), (11, 14), 2.2, 6), ACCENT)],
        "mirrorInfo": [(Polygon([(10, 4), (10, 20), (2, 20)]), LIGHT), (Polygon([(14, 4), (14, 20), (22, 20)]), BLUE),
                       (Union([rect(11.3, 2 + 4 * i, 12.7, 4.5 + 4 * i) for i in range(5)]), ACCENT)],
        "hints": bulb(),
        "markerTemp": [(map_pin(), LIGHT)] + tag("T"),
        "markerStat": [(map_pin(), ACCENT)],
        "pathAnchor": [(curve([(3, 20), (8, 4), (21, 10)]), LIGHT), (rect(1, 17, 6, 22), ACCENT)],
        "pathPointBezier": [(curve([(3, 20), (12, 2), (21, 20)]), LIGHT), (Capsule((5, 8), (19, 8), 1.4), GREEN),
                            node(12, 8)],
        "pathPointCircle": [(arc((12, 14), 8, 180, 360, 2.0), LIGHT), (Disk((12, 14), 1.6), GREEN), node(20, 14)],
        "pathSkin": [(Union([curve([(2, 16), (12, 2), (22, 16)]), curve([(2, 22), (12, 8), (22, 22)])]), LIGHT)],
        "pathLength": [(curve([(3, 10), (12, 0), (21, 10)]), LIGHT),
                       (Union([arrow((12, 17), (3, 17), 1.8, 4), arrow((12, 17), (21, 17), 1.8, 4)]), ACCENT)],
        "springPoint": [(spring(), LIGHT), node(12, 20)],
        "springSection": [(spring(6, 18), LIGHT), (Union([rect(2, 4, 4, 20), rect(20, 4, 22, 20)]), ACCENT)],
        "springAnchor": [(spring(8, 22), LIGHT), (rect(1, 6, 6, 18), ACCENT)],
    }


# (folder below the template, design width, design height, pixel width, pixel height, pictures)
def picture_sets():
    ani_large = {"ani_" + name: transport(name) for name in
                 ("first", "fastRev", "playRev", "slowRev", "pause", "stop", "slow", "play", "fast", "last")}
    ani_small = {"ani_" + name: interval(name) for name in ("intA", "intClr", "intB", "loop")}
    return [
        ("menuBar", 24, 24, 24, 24, menu_bar_pictures()),
        ("", 24, 24, 24, 24, menu_pictures()),
        ("", 24, 24, 16, 16, node_pictures()),
        ("", 24, 24, 32, 32, editor_pictures()),
        ("", 30, 24, 40, 32, ani_large),
        ("", 24, 24, 24, 24, ani_small),
        ("partBinItems", 24, 24, 64, 64, dict(tool_pictures(), default=outlined(brick(3, 9, 21, 19)))),
    ]


# ---- Rendering ----

def render(shapes, design_w, design_h, width, height):
    """RGBA rows: each shape over an outline of itself, composited in order."""
    layers = []
    for shape, colour in shapes:
        layers.append((shape.grown(OUTLINE), DARK))
        layers.append((shape, colour))
    sx, sy = design_w / width, design_h / height
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            x0, y0, x1, y1 = px * sx, py * sy, (px + 1) * sx, (py + 1) * sy
            # Each layer cut down to the parts that can be hit inside this pixel.
            pixel = (x0, y0, x1, y1)
            live = [(s.within(pixel), c) for s, c in layers if overlaps(s.box, pixel)]
            live = [(s, c) for s, c in reversed(live) if s is not None]
            if not live:
                row += bytes(4)
                continue
            for oy in offsets:
                for ox in offsets:
                    x, y = (px + ox) * sx, (py + oy) * sy
                    colour = None
                    for shape, c in live:
                        if shape.hit(x, y):
                            colour = c
                            break
                    if colour:
                        for i in range(3):
                            acc[i] += colour[i]
                        acc[3] += 1.0
            n = SAMPLES * SAMPLES
            if acc[3] == 0:
                row += bytes(4)
            else:
                row += bytes([round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                              round(255 * acc[3] / n)])
        rows.append(bytes(row))
    return rows


def png_bytes(rows, width, height):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = argv[1] if len(argv) > 1 else os.path.join(root, "resources", "gui", "default")
    count = 0
    for sub, design_w, design_h, width, height, pictures in picture_sets():
        folder_path = os.path.join(target, sub)
        os.makedirs(folder_path, exist_ok=True)
        for name, shapes in sorted(pictures.items()):
            rows = render(shapes, design_w, design_h, width, height)
            with open(os.path.join(folder_path, name + ".png"), "wb") as out:
                out.write(png_bytes(rows, width, height))
            count += 1
    print("wrote %d pictures into %s" % (count, target))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
