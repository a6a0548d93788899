#!/usr/bin/env python3
"""Writes every picture of the program folder as SVG into resources/pictures.

    python3 resources/tools/draw_pictures.py

All drawings are ours. Sizes are pixels at 96 dpi, except the two logos, whose width and height
are given in millimetres so that a printout can place them at their true size.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svgkit import *          # noqa: E402,F401
from draw_threads import *    # noqa: E402,F401
import draw_tools             # noqa: E402
import draw_icons             # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "pictures")


def save(svg, name):
    svg.save(os.path.join(OUT, name + ".svg"))


def caption(s, text, sub=None):
    s.text(s.w / 2, 16, text, 12, weight="bold")
    if sub:
        s.text(s.w / 2, s.h - 8, sub, 10, fill=THIN)


# ---- thread types -----------------------------------------------------------------------------
def thread_type(ei, rl):
    s = Svg(240, 180)
    hand = "Right hand" if rl == "R" else "Left hand"
    side = "Internal" if ei == "I" else "External"
    caption(s, "%s %s" % (side, hand.lower()))
    cx = 120
    if ei == "I":
        internal_vertical(s, cx, 32, 150, 34, 14, rl, 40, 200)
        s.line(40, 32, cx - 34, 32, INK, 1.3)
        s.line(cx + 34, 32, 200, 32, INK, 1.3)
        s.line(40, 150, 200, 150, INK, 1.3)
        s.centre_line(cx, 24, cx, 160)
        s.text(cx, 172, "cut open: far wall seen through the bore", 9, fill=THIN)
    else:
        # stud: plain shank, thread, chamfered end
        s.rect(cx - 30, 28, 60, 22, fill=WORK, stroke=INK, width=1.3)
        external_vertical(s, cx, 50, 142, 30, 14, rl)
        s.polygon([(cx - 24, 142), (cx + 24, 142), (cx + 18, 150), (cx - 18, 150)], fill=WORK, stroke=INK, width=1.3)
        s.centre_line(cx, 22, cx, 160)
        s.text(cx, 172, "crests on the near side", 9, fill=THIN)
    # hand badge with the slope of the crests
    bx, by = 214 if ei == "E" else 222, 92
    s.circle(bx, by, 15, fill="#ffffff", stroke=RED, width=1.6)
    s.text(bx, by + 5, "RH" if rl == "R" else "LH", 12, fill=RED, weight="bold")
    # a small helix arrow: the way the thread climbs as it turns away from the viewer
    return s


# ---- standards ----------------------------------------------------------------------------------
def standard_picture(title, angle, crest, root, rounded, taper, notes, foot):
    """Axial section of an external thread: teeth point up, material below, axis at the foot.
    A conical thread keeps its teeth upright (bisector square to the axis) while the crest and
    root lines rise along the taper, drawn steeper than 1:16 so that it can be seen."""
    s = Svg(240, 180)
    caption(s, title)
    pitch = 56.0
    half = math.radians(angle / 2.0)
    w = (pitch - (crest + root) * pitch) / 2.0
    depth = w / math.tan(half)
    base = 136.0 if depth < 34 else 142.0
    rise = math.tan(math.radians(3.0)) if taper else 0.0

    phase = pitch * 0.5

    def lift(u):
        # each tooth is raised as a whole by the taper at its own centre
        centre = phase + round((u - phase) / pitch) * pitch
        return (centre - 120.0) * rise

    def place(u, v):
        return (u, base - v - lift(u))

    prof = profile_points(0.0, 240.0, 0.0, pitch, depth, crest * pitch, root * pitch, start_phase=phase, up=+1)
    outline = [place(u, v) for u, v in prof]
    if rounded:
        d = rounded_path(outline, rounded * pitch)
    else:
        d = "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in outline)
    d += " L 240 158 L 0 158 Z"
    s.path(d, fill=WORK, stroke=INK, width=1.4)
    s.line(4, 166, 236, 166, THIN, 0.8, dash="10,3,2,3")
    s.text(6, 176, "axis", 8, anchor="start", fill=THIN)
    if taper:
        s.line(0, base - depth / 2 + 120 * rise, 240, base - depth / 2 - 120 * rise, BLUE, 0.8, dash="6,3")
        s.text(234, 176, "taper 1:16 on the diameter (drawn steeper)", 8, anchor="end", fill=BLUE)
    # two neighbouring crests for the pitch
    crests = [c for c in (phase + k * pitch for k in range(-1, 6)) if 55 <= c <= 200]
    c0, c1 = crests[0], crests[1]
    p0, p1 = place(c0, depth), place(c1, depth)
    ytop = min(p0[1], p1[1]) - 14
    s.line(p0[0], p0[1] - 3, p0[0], ytop - 3, BLUE, 0.7)
    s.line(p1[0], p1[1] - 3, p1[0], ytop - 3, BLUE, 0.7)
    s.arrow(p0[0], ytop, p1[0], ytop, BLUE, 1.0, 6, both=True)
    s.text((p0[0] + p1[0]) / 2, ytop - 4, "P", 11, fill=BLUE, weight="bold")
    # flank angle: both flanks of the gap, produced a little past the crests; the arc is centred
    # where they would meet and drawn inside the gap, the angle written just above it
    g = (c0 + c1) / 2.0
    apex_below_root = (root * pitch / 2.0) / math.tan(half)
    root_y = base - (lift(c0) + lift(c1)) / 2.0
    ax_, ay_ = g, root_y + apex_below_root
    for sgn in (-1, 1):
        r0 = apex_below_root / math.cos(half)
        r1 = (apex_below_root + depth + 8) / math.cos(half)
        s.line(ax_ + sgn * r0 * math.sin(half), ay_ - r0 * math.cos(half),
               ax_ + sgn * r1 * math.sin(half), ay_ - r1 * math.cos(half), RED, 0.8, dash="4,2")
    r_arc = (apex_below_root + depth * 0.35) / math.cos(half)
    arc = [(ax_ + r_arc * math.sin(-half + 2 * half * i / 12), ay_ - r_arc * math.cos(-half + 2 * half * i / 12))
           for i in range(13)]
    s.polyline(arc, RED, 1.1)
    s.text(ax_, ay_ - r_arc - 4, "%g°" % angle, 10 if angle < 40 else 11, fill=RED, weight="bold")
    y = 34
    for n in notes:
        s.text(120, y, n, 9)
        y += 11
    if foot:
        s.text(120, y + 1, foot, 9, fill=THIN)
    return s


# ---- measurements -------------------------------------------------------------------------------
def measurement_external():
    s = Svg(260, 200)
    caption(s, "External thread: Do, Di, P, L")
    cy = 100
    # plain shank at left, thread to the right end, chamfered end
    s.rect(30, cy - 30, 60, 60, fill=WORK, stroke=INK, width=1.3)
    rmin, phase = external_horizontal(s, cy, 90, 214, 30, 16)
    s.polygon([(214, cy - rmin - 4), (220, cy - rmin + 2), (220, cy + rmin - 2), (214, cy + rmin + 4)], fill=WORK, stroke=INK, width=1.3)
    s.centre_line(20, cy, 240, cy)
    # Do at the left of the thread
    s.dim_v(26, cy - 30, cy + 30, "Do", ext_from=(30, 30), side="left")
    # Di at the right end
    s.dim_v(234, cy - rmin, cy + rmin, "Di", ext_from=(222, 222), side="right")
    # pitch between two crests on top
    c = 90 + phase
    while c < 110:
        c += 16
    s.line(c, cy - 32, c, cy - 46, BLUE, 0.7)
    s.line(c + 16, cy - 32, c + 16, cy - 46, BLUE, 0.7)
    s.arrow(c, cy - 43, c + 16, cy - 43, BLUE, 1.0, 5, both=True)
    s.text(c + 8, cy - 47, "P", 11, fill=BLUE, weight="bold")
    # length along the bottom
    s.line(90, cy + 32, 90, cy + 56, BLUE, 0.7)
    s.line(220, cy + 24, 220, cy + 56, BLUE, 0.7)
    s.arrow(90, cy + 52, 220, cy + 52, BLUE, 1.0, 6, both=True)
    s.text(155, cy + 66, "Length", 11, fill=BLUE, weight="bold")
    s.text(130, 194, "Do major Ø · Di minor Ø · P pitch", 9, fill=THIN)
    return s


def measurement_internal():
    s = Svg(260, 200)
    caption(s, "Internal thread: Do, Di, P, L")
    cy = 102
    top, bot = 36, 168
    rmaj = 32
    pitch = 16
    thread_end = 170
    rmin, phase = internal_horizontal(s, cy, 40, thread_end, rmaj, pitch, top, bot)
    # drilled hole beyond the thread (minor diameter) and blind bottom with drill point
    s.polygon([(thread_end, top), (thread_end, cy - rmin), (222, cy - rmin), (236, cy), (222, cy + rmin),
               (thread_end, cy + rmin), (thread_end, bot), (246, bot), (246, top)], fill=WORK, stroke=INK, width=1.3)
    s.line(thread_end, top, thread_end, cy - rmin, WORK, 2.0)
    s.line(thread_end, cy + rmin, thread_end, bot, WORK, 2.0)
    s.line(thread_end, cy - rmin, thread_end, cy + rmin, THIN, 0.6)
    s.centre_line(20, cy, 246, cy)
    # Do on the entry face
    s.dim_v(28, cy - rmaj, cy + rmaj, "Do", ext_from=(40, 40), side="left")
    # Di inside the drilled part
    s.dim_v(198, cy - rmin, cy + rmin, "Di", side="right")
    # pitch between two crests of the upper wall, inside the bore
    c = 40 + phase
    while c < 70:
        c += pitch
    s.line(c, cy - rmin + 2, c, cy - rmin + 14, BLUE, 0.7)
    s.line(c + pitch, cy - rmin + 2, c + pitch, cy - rmin + 14, BLUE, 0.7)
    s.arrow(c, cy - rmin + 11, c + pitch, cy - rmin + 11, BLUE, 1.0, 5, both=True)
    s.text(c + pitch / 2, cy - rmin + 24, "P", 11, fill=BLUE, weight="bold")
    # thread length from the entry face
    s.line(40, bot + 2, 40, bot + 18, BLUE, 0.7)
    s.line(thread_end, bot + 2, thread_end, bot + 18, BLUE, 0.7)
    s.arrow(40, bot + 14, thread_end, bot + 14, BLUE, 1.0, 6, both=True)
    s.text((40 + thread_end) / 2, bot + 28, "Length", 11, fill=BLUE, weight="bold")
    s.line(40, top, 40, cy - rmaj, INK, 1.3)
    s.line(40, cy + rmaj, 40, bot, INK, 1.3)
    return s


# ---- methods ------------------------------------------------------------------------------------
def method(ei, rl, meth):
    """Top view (orbit and spindle rotation) and side view (direction of the climb along Z)."""
    s = Svg(260, 200)
    side = "Internal" if ei == "I" else "External"
    hand = "RH" if rl == "R" else "LH"
    caption(s, "%s %s · %s" % (side, hand, meth))
    # The spindle turns clockwise seen from above (M3). Climb milling: the tooth meets the
    # material with the feed, i.e. internal threads orbit counter-clockwise (G03), external
    # threads clockwise (G02); conventional milling orbits the other way.
    if ei == "I":
        orbit_ccw = meth == "Climb"
    else:
        orbit_ccw = meth != "Climb"
    # Z direction: right hand + counter-clockwise orbit climbs upwards, left hand the reverse.
    upward = orbit_ccw if rl == "R" else not orbit_ccw
    code = "G03" if orbit_ccw else "G02"
    # top view
    cx, cy = 72, 104
    s.text(cx, 34, "top view", 9, fill=THIN)
    if ei == "I":
        s.rect(cx - 52, cy - 52, 104, 104, fill=WORK, stroke=INK, width=1.3)
        s.circle(cx, cy, 40, fill="#ffffff", stroke=INK, width=1.3)
        tr, orbit = 15, 40 - 15
    else:
        s.circle(cx, cy, 26, fill=WORK, stroke=INK, width=1.3)
        tr, orbit = 15, 26 + 15
    s.circle(cx, cy, orbit, stroke=THIN, width=0.7, dash="4,3")
    tx, ty = cx + orbit, cy
    s.circle(tx, ty, tr, fill=SOLID, stroke=INK, width=1.2)
    s.line(cx - 4, cy, cx + 4, cy, THIN, 0.7)
    s.line(cx, cy - 4, cx, cy + 4, THIN, 0.7)
    # spindle rotation, clockwise seen from above (screen angles grow clockwise)
    s.arc_arrow(tx, ty, tr - 4, 150, 420, RED, 1.6, 6)
    # orbit of the tool centre, drawn on the far side of the circle
    if orbit_ccw:
        s.arc_arrow(cx, cy, orbit, 235, 125, BLUE, 2.2, 10)
    else:
        s.arc_arrow(cx, cy, orbit, 125, 235, BLUE, 2.2, 10)
    s.text(cx, cy + 68, "spindle M3 (red), orbit %s (blue)" % code, 8, fill=INK)
    # side view
    sx = 196
    s.text(sx, 34, "side view", 9, fill=THIN)
    top, bot = 52, 150
    if ei == "I":
        internal_vertical(s, sx, top, bot, 22, 10, rl, sx - 40, sx + 40)
        s.line(sx - 40, bot, sx + 40, bot, INK, 1.3)
        s.line(sx - 40, top, sx - 22, top, INK, 1.3)
        s.line(sx + 22, top, sx + 40, top, INK, 1.3)
        tool_x = sx + 7
    else:
        external_vertical(s, sx - 6, top, bot, 18, 10, rl)
        tool_x = sx + 22
    # tool: shank from above, cutting head with three teeth touching the thread
    head_y = 100
    s.rect(tool_x - 5, 42, 10, head_y - 42, fill=STEEL, stroke=INK, width=1.0)
    left, right = [], []
    for k in range(3):
        y0 = head_y + k * 10
        left += [(tool_x - 8, y0), (tool_x - 13, y0 + 5)]
        right += [(tool_x + 8, y0), (tool_x + 13, y0 + 5)]
    left.append((tool_x - 8, head_y + 30))
    right.append((tool_x + 8, head_y + 30))
    s.polygon(left + list(reversed(right)), fill=SOLID, stroke=INK, width=1.0)
    # direction along Z
    ax = sx + 46 if ei == "I" else sx + 50
    if upward:
        s.arrow(ax, 146, ax, 58, GREEN, 2.4, 10)
        zt = "from bottom to top"
    else:
        s.arrow(ax, 58, ax, 146, GREEN, 2.4, 10)
        zt = "from top to bottom"
    s.text(sx, 172, zt, 9, fill=GREEN, weight="bold")
    s.text(130, 192, "%s %s: %s, %s" % (side.lower(), hand, code, zt), 9, fill=INK)
    return s


# ---- path types ---------------------------------------------------------------------------------
def helix_points(cx, rx, ry, z0, z1, pitch, start_deg):
    """Projected helix of the tool centre seen slightly from above, right hand: climbing from z0
    (lower, larger y) to z1 it turns counter-clockwise seen from above."""
    pts = []
    turns = abs(z0 - z1) / pitch
    n = int(turns * 48) + 1
    for i in range(n + 1):
        t = i / n
        ang = math.radians(start_deg - 360 * turns * t)
        pts.append((cx + rx * math.cos(ang), z0 + (z1 - z0) * t + ry * math.sin(ang), math.sin(ang) >= 0))
    return pts


def draw_helix(s, pts, colour=BLUE, head=True):
    """Near half (lower half of each ellipse) solid, far half thin and dashed."""
    run, near = [], None
    for x, y, front in pts:
        if near is None or front == near:
            run.append((x, y))
        else:
            run.append((x, y))
            s.polyline(run, colour, 1.8 if near else 0.9, dash=None if near else "3,2")
            run = [(x, y)]
        near = front
    if len(run) > 1:
        s.polyline(run, colour, 1.8 if near else 0.9, dash=None if near else "3,2")
    if head:
        (x0, y0, _), (x1, y1, _) = pts[-4], pts[-1]
        s.arrowhead(x1, y1, x1 - x0, y1 - y0, 8, colour)


def path_type(kind, ei):
    s = Svg(240, 180)
    title = "Continuous" if kind == "C" else "Axial divide"
    caption(s, "%s · %s" % (title, "internal" if ei == "I" else "external"))
    cx = 78
    top, bot = 34, 164
    if ei == "I":
        s.rect(cx - 60, top, 120, bot - top, fill=WORK, stroke=INK, width=1.3)
        s.rect(cx - 38, top, 76, bot - top, fill="#ffffff", stroke=INK, width=1.3)
        orbit = 26
    else:
        s.rect(cx - 24, top, 48, bot - top, fill=WORK, stroke=INK, width=1.3)
        orbit = 40
    s.centre_line(cx, top - 6, cx, bot + 6)
    ry = 7
    if kind == "C":
        draw_helix(s, helix_points(cx, orbit, ry, bot - 14, top + 16, 13, 90))
        note = ["One helix from", "end to end: the", "tool turns and", "climbs without", "stopping."]
    else:
        levels = [bot - 18, (top + bot) / 2 + 2, top + 30]
        step = -10 if ei == "I" else 10   # away from the thread: towards the axis inside, outwards outside
        for i, z in enumerate(levels):
            draw_helix(s, helix_points(cx, orbit, ry, z, z - 13, 13, 0))
            s.text(cx - orbit - 8, z + 4, str(i + 1), 10, anchor="end", fill=BLUE, weight="bold")
            if i + 1 < len(levels):
                nz = levels[i + 1]
                x = cx + orbit + step
                s.polyline([(cx + orbit, z - 13), (x, z - 13), (x, nz), (cx + orbit, nz)], GREEN, 1.2, dash="4,3")
                s.arrowhead(cx + orbit, nz, -step, 0, 6, GREEN)
        note = ["One full turn per", "section, then out,", "a step along the", "axis (green) and", "in again."]
    y = 60
    for line in note:
        s.text(152, y, line, 9, anchor="start")
        y += 12
    s.arrow(224, 160, 224, 126, GREEN, 1.6, 8)
    s.text(218, 150, "Z", 9, anchor="end", fill=GREEN)
    return s


def two_passes():
    """Thread grooves cut in two radial passes: the first to a part of the profile height h,
    the second to full depth."""
    s = Svg(220, 130)
    caption(s, "Two radial passes")
    surface, h = 42, 60
    half_w = h * math.tan(math.radians(30))
    first = 0.7
    s.rect(6, surface, 208, 118 - surface, fill=WORK, stroke="none", width=0)
    for gx in (58, 58 + 2 * half_w + 14):
        top_l, top_r = gx - half_w, gx + half_w
        y1 = surface + h * first
        w1 = half_w * (1 - first)
        s.polygon([(top_l, surface), (top_r, surface), (gx + w1, y1), (gx - w1, y1)], fill="#f3c2c2", stroke="none", width=0)
        s.polygon([(gx - w1, y1), (gx + w1, y1), (gx, surface + h)], fill="#bfe3c1", stroke="none", width=0)
        s.line(gx - w1, y1, gx + w1, y1, RED, 1.0, dash="3,2")
    outline = [(6, surface)]
    for gx in (58, 58 + 2 * half_w + 14):
        outline += [(gx - half_w, surface), (gx, surface + h), (gx + half_w, surface)]
    outline += [(214, surface)]
    s.polyline(outline, INK, 1.4)
    s.dim_v(190, surface, surface + h, "h", ext_from=(176, 176), side="left")
    s.text(58, surface + h * 0.4, "1st", 10, fill=RED, weight="bold")
    s.line(58, surface + h * 0.88, 36, surface + h * 0.88, GREEN, 0.8)
    s.text(34, surface + h * 0.88 + 4, "2nd", 10, anchor="end", fill=GREEN, weight="bold")
    s.text(110, 30, "1st pass: a part of h  ·  2nd pass: the rest", 9)
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    for ei, side in (("I", "Internal"), ("E", "External")):
        for rl, hand in (("R", "Right Hand"), ("L", "Left Hand")):
            save(thread_type(ei, rl), "%s %s" % (side, hand))
            for meth in ("Climb", "Conventional"):
                save(method(ei, rl, meth), "Methods-%s%s %s" % (ei, rl, meth))
    standards = [
        ("Standard - UN-UNJ-ISO", "ISO metric · UN · UNJ", 60, 1 / 8, 1 / 4, 0, False,
         ["crest flat P/8, root flat P/4", "UNJ: rounded root, r ≈ 0.18 P"], "basic depth 5H/8 = 0.541 P"),
        ("Standard - W", "Whitworth W (BSW, BSF, BSP)", 55, 0.10, 0.10, 0.10, False,
         ["rounded crest and root, r = 0.137 P"], "thread depth h = 0.640 P"),
        ("Standard - BSPT", "BSPT (R, Rc) · taper 1:16", 55, 0.10, 0.10, 0.10, True,
         ["rounded crest and root, r = 0.137 P", "bisector square to the axis"], "thread depth h = 0.640 P"),
        ("Standard - NPT-NPTF", "NPT · NPTF · taper 1:16", 60, 0.04, 0.04, 0, True,
         ["flat crest and root, bisector square to the axis", "NPTF: crest and root meet (dryseal)"], "thread depth h = 0.8 P"),
        ("Standard - NPS", "NPS · straight pipe", 60, 0.04, 0.04, 0, False,
         ["NPT profile on a parallel thread"], "thread depth h = 0.8 P"),
        ("Standard - Pg", "Pg (DIN 40430)", 80, 0.14, 0.14, 0.07, False,
         ["flat rounded crest and root"], "steel conduit thread"),
        ("Standard - TR", "Trapezoidal TR (DIN 103)", 30, 0.366, 0.366, 0, False,
         ["crest and root flats 0.366 P"], "thread depth h = 0.5 P + clearance"),
        ("Standard - ACME", "ACME", 29, 0.3707, 0.3707, 0, False,
         ["crest and root flats 0.3707 P"], "thread depth h = 0.5 P + clearance"),
    ]
    for name, title, angle, crest, root, rounded, taper, notes, foot in standards:
        save(standard_picture(title, angle, crest, root, rounded, taper, notes, foot), name)
    save(measurement_external(), "Diameter-Pitch and Length - External")
    save(measurement_internal(), "Diameter-Pitch and Length - Internal")
    for kind in ("C", "I"):
        for ei in ("I", "E"):
            save(path_type(kind, ei), "passtype%s%s" % (kind, ei))
    save(two_passes(), "Two Passes")
    draw_tools.main(OUT)
    draw_icons.main(OUT)


if __name__ == "__main__":
    main()
