"""Application icon, tree icons, button pictures, logos and the splash picture."""
import math
import os
from svgkit import *

NAVY = "#0d2b4e"
TEAL = "#1b7f8c"


def save(svg, out, name):
    svg.save(os.path.join(out, name + ".svg"))


def icon(size=16):
    s = Svg(size, size, background=None)
    return s


def folder(open_):
    s = icon()
    s.polygon([(1, 4), (6, 4), (7.5, 5.5), (15, 5.5), (15, 14), (1, 14)], fill="#e8b84a", stroke="#8a6212", width=0.8)
    if open_:
        s.polygon([(3, 8), (16, 8), (14, 14), (1, 14)], fill="#f6d37a", stroke="#8a6212", width=0.8)
    else:
        s.rect(1, 7, 14, 7, fill="#f2c95e", stroke="#8a6212", width=0.8)
    return s


def cabinet(open_):
    s = icon()
    s.rect(2.5, 1.5, 11, 13, fill="#9aa5b1", stroke="#3b4550", width=0.8)
    s.line(2.5, 8, 13.5, 8, "#3b4550", 0.8)
    s.line(6.5, 4.5, 9.5, 4.5, "#3b4550", 1.2)
    if open_:
        s.polygon([(1, 9), (15, 9), (15, 15), (1, 15)], fill="#c5ccd4", stroke="#3b4550", width=0.8)
        s.rect(3, 9.5, 10, 2, fill="#ffffff", stroke="#8e9aa8", width=0.5)
        s.line(6.5, 13, 9.5, 13, "#3b4550", 1.2)
    else:
        s.line(6.5, 11.5, 9.5, 11.5, "#3b4550", 1.2)
    return s


def document(lines):
    s = icon()
    s.polygon([(3, 1), (10, 1), (13.5, 4.5), (13.5, 15), (3, 15)], fill="#ffffff", stroke="#3b4550", width=0.8)
    s.polygon([(10, 1), (10, 4.5), (13.5, 4.5)], fill="#dfe4ea", stroke="#3b4550", width=0.6)
    if lines:
        for y in (6.5, 8.5, 10.5, 12.5):
            s.line(5, y, 11.5 if y != 12.5 else 9, y, BLUE, 0.9, cap="butt")
    return s


def zelvane_mark(size=16):
    """The maker's mark: a thread-mill silhouette inside a ring, with a Z."""
    s = Svg(size, size, background=None)
    s.vw = s.vh = 16
    s.circle(8, 8, 7.2, fill=NAVY, stroke=NAVY, width=0.8)
    s.path("M 4.6 4.8 L 11.4 4.8 L 4.6 11.2 L 11.4 11.2", stroke="#ffffff", width=1.7, join="miter")
    return s


def save_button():
    s = Svg(20, 20, background=None)
    s.rect(2, 2, 16, 16, fill=BLUE, stroke="#0b3a75", width=1.0, rx=1.5)
    s.rect(5, 2.5, 10, 6, fill="#ffffff", stroke="#0b3a75", width=0.6)
    s.rect(11, 3.5, 2, 4, fill="#0b3a75", stroke="none", width=0)
    s.rect(5, 11, 10, 6.5, fill="#dfe4ea", stroke="#0b3a75", width=0.6)
    return s


def print_button():
    s = Svg(20, 20, background=None)
    s.rect(5, 2, 10, 6, fill="#ffffff", stroke="#3b4550", width=0.8)
    s.rect(2, 7, 16, 7.5, fill="#8e9aa8", stroke="#3b4550", width=0.9, rx=1.5)
    s.circle(15, 9.5, 0.9, fill=GREEN, stroke="none", width=0)
    s.rect(5, 12, 10, 6.5, fill="#ffffff", stroke="#3b4550", width=0.8)
    for y in (14, 16):
        s.line(6.5, y, 13.5, y, THIN, 0.7, cap="butt")
    return s


def copy_button():
    s = Svg(20, 20, background=None)
    for x, y in ((2, 2), (7, 6)):
        s.polygon([(x, y), (x + 8, y), (x + 11, y + 3), (x + 11, y + 12), (x, y + 12)], fill="#ffffff", stroke="#3b4550", width=0.9)
        for k in range(3):
            s.line(x + 2, y + 5 + 2.5 * k, x + 9, y + 5 + 2.5 * k, BLUE, 0.8, cap="butt")
    return s


def app_icon():
    s = Svg(256, 256, background=None)
    s.rect(8, 8, 240, 240, fill=NAVY, stroke="#061a30", width=4, rx=40)
    # a thread mill head (right-hand teeth) and its helical path
    cx = 128
    s.rect(cx - 22, 26, 44, 70, fill="#c5ccd4", stroke="#061a30", width=3, rx=3)
    pts = []
    for k in range(6):
        y = 96 + k * 16
        pts += [(cx - 30, y), (cx - 40, y + 8)]
    pts += [(cx - 30, 192)]
    right = [(2 * cx - x, y) for x, y in pts]
    s.polygon(pts + list(reversed(right)), fill=CARBIDE, stroke="#6d520b", width=3)
    for k in range(6):
        y = 96 + k * 16
        s.line(cx - 36, y + 12, cx + 36, y + 4, "#6d520b", 2)
    s.ellipse(cx, 214, 86, 18, stroke="#5fd0e0", width=6)
    s.arrowhead(cx + 86, 210, 0, -1, 22, "#5fd0e0")
    s.text(62, 74, "ZQ", 46, fill="#ffffff", weight="bold")
    return s


def logo_zelvane():
    # printed at 61 mm x 26 mm
    s = Svg(61, 26, unit="mm", background=None)
    s.vw, s.vh = 610, 260
    s.circle(125, 130, 104, fill=NAVY, stroke=NAVY, width=4)
    s.path("M 72 72 L 178 72 L 72 188 L 178 188", stroke="#ffffff", width=24, join="miter")
    s.text(250, 148, "ZELVANE", 70, anchor="start", fill=NAVY, weight="bold")
    s.text(252, 200, "thread milling tools", 32, anchor="start", fill=TEAL)
    return s


def logo_ormath():
    # printed at 61 mm x 11 mm
    s = Svg(61, 11, unit="mm", background=None)
    s.vw, s.vh = 610, 110
    # a short thread profile as underline mark
    pts = []
    for k in range(7):
        pts += [(8 + k * 22, 92), (19 + k * 22, 74)]
    pts += [(162, 92)]
    s.polyline(pts, TEAL, 7)
    s.text(6, 62, "ORMATH", 58, anchor="start", fill=NAVY, weight="bold")
    s.text(300, 58, "ZQ CNC Generator", 28, anchor="start", fill=TEAL, weight="bold")
    s.text(302, 94, "thread milling programs", 22, anchor="start", fill=THIN)
    return s


def splash():
    s = Svg(571, 441, background=NAVY)
    # light band at the foot for the legal notice, dark field above for the white version text
    s.rect(0, 404, 571, 37, fill="#e8edf2", stroke="none", width=0)
    s.text(36, 78, "ORMATH", 54, anchor="start", fill="#ffffff", weight="bold")
    s.text(38, 118, "ZQ CNC Generator", 30, anchor="start", fill="#5fd0e0", weight="bold")
    s.text(38, 146, "CNC programs for thread milling", 16, anchor="start", fill="#c5ccd4")
    # a thread mill in an internal thread, drawn large
    cx = 400
    s.rect(cx - 120, 170, 60, 200, fill="#34506f", stroke="#8fb3d6", width=2)
    s.rect(cx + 60, 170, 60, 200, fill="#34506f", stroke="#8fb3d6", width=2)
    for k in range(10):
        y = 176 + k * 19
        s.polygon([(cx - 60, y), (cx - 48, y + 9), (cx - 60, y + 18)], fill="#34506f", stroke="#8fb3d6", width=1.5)
        s.polygon([(cx + 60, y + 9), (cx + 48, y + 18), (cx + 60, y + 27)] if k < 9 else [(cx + 60, y + 9), (cx + 48, y + 18), (cx + 60, y + 18)],
                  fill="#34506f", stroke="#8fb3d6", width=1.5)
    tx = cx + 14  # the tool works on the right-hand wall
    s.rect(tx - 14, 40, 28, 200, fill="#9aa5b1", stroke="#061a30", width=2)
    left, right = [], []
    for k in range(5):
        y = 240 + k * 19
        left += [(tx - 20, y), (tx - 34, y + 9.5)]
        right += [(tx + 20, y), (tx + 34, y + 9.5)]
    left.append((tx - 20, 335))
    right.append((tx + 20, 335))
    s.polygon(left + list(reversed(right)), fill=CARBIDE, stroke="#6d520b", width=2)
    s.arc_arrow(tx, 128, 40, 200, 500, "#5fd0e0", 3, 14, ry=10)
    # the maker's mark
    s.circle(70, 250, 30, fill="#ffffff", stroke="#ffffff", width=1)
    s.path("M 55 234 L 85 234 L 55 266 L 85 266", stroke=NAVY, width=7, join="miter")
    s.text(110, 258, "ZELVANE", 26, anchor="start", fill="#ffffff", weight="bold")
    return s


def main(out):
    save(zelvane_mark(), out, "Zelvane")
    save(cabinet(False), out, "CabClose")
    save(cabinet(True), out, "CabOpen")
    save(folder(False), out, "ClosedFolder")
    save(folder(True), out, "OpenFolder")
    save(document(False), out, "AnyDoc")
    save(document(True), out, "Text")
    save(save_button(), out, "Save")
    save(print_button(), out, "Print")
    save(copy_button(), out, "Copy")
    save(app_icon(), out, "ZQCNCGen")
    save(logo_zelvane(), out, "Logo Zelvane")
    save(logo_ormath(), out, "Logo Ormath")
    save(splash(), out, "Splash")
