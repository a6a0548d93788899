"""Holders, solid cutters and inserts, drawn from the side with the axis across the picture:
shank on the left, cutting end on the right. Our own generic shapes."""
import math
import os
from svgkit import *

W, H = 280, 120
CY = 66


def save(svg, out, name):
    svg.save(os.path.join(out, name + ".svg"))


def teeth_row(s, x0, x1, y, pitch, height, up=True, fill=CARBIDE, stroke=CARBIDE_DARK, trapezoid=False, taper=0.0):
    """A row of thread teeth on the edge y between x0 and x1, pointing up (or down)."""
    sgn = -1 if up else 1
    pts = [(x0, y)]
    n = int((x1 - x0) // pitch)
    for k in range(n):
        a = x0 + k * pitch
        lift = taper * (k * pitch)
        if trapezoid:
            pts += [(a + pitch * 0.18, y + sgn * (height + lift)), (a + pitch * 0.5, y + sgn * (height + lift)), (a + pitch * 0.68, y + sgn * lift), (a + pitch, y + sgn * lift)]
        else:
            pts += [(a + pitch * 0.5, y + sgn * (height + lift)), (a + pitch, y + sgn * lift)]
    return pts


def shank(s, x0, x1, r, flat=True):
    s.rect(x0, CY - r, x1 - x0, 2 * r, fill=STEEL, stroke=INK, width=1.2, rx=2)
    s.line(x0 + 4, CY - r + 3, x1 - 6, CY - r + 3, "#c5ccd4", 1.5)
    if flat:
        s.rect(x0 + 18, CY - r, 34, 4, fill=STEEL_DARK, stroke=INK, width=0.8)


def neck(s, x0, x1, r0, r1):
    s.polygon([(x0, CY - r0), (x0 + 8, CY - r1), (x1, CY - r1), (x1, CY + r1), (x0 + 8, CY + r1), (x0, CY + r0)],
              fill=STEEL, stroke=INK, width=1.2)


def insert_on_top(s, x0, x1, y_edge, pitch=7, tooth=6, trapezoid=False, taper=0.0):
    """Insert in a pocket on the upper side of the head: plate below the edge, teeth above it."""
    top = teeth_row(s, x0, x1, y_edge, pitch, tooth, True, trapezoid=trapezoid, taper=taper)
    body = top + [(x1, top[-1][1]), (x1, y_edge + 14), (x0, y_edge + 14)]
    s.polygon(body, fill=CARBIDE, stroke=CARBIDE_DARK, width=1.0)
    s.circle((x0 + x1) / 2, y_edge + 7, 3.2, fill="#f4e3a6", stroke=CARBIDE_DARK, width=0.9)


def insert_on_bottom(s, x0, x1, y_edge, pitch=7, tooth=6, taper=0.0):
    bot = teeth_row(s, x0, x1, y_edge, pitch, tooth, False, taper=taper)
    s.polygon(bot + [(x1, bot[-1][1]), (x1, y_edge - 10), (x0, y_edge - 10)], fill=CARBIDE, stroke=CARBIDE_DARK, width=1.0)


def dims(s, x_start, x_end, r_head, label_l1=True, gap=8):
    y = CY + r_head + 16
    if label_l1:
        s.line(x_start, CY + 12, x_start, y + 3, BLUE, 0.6)
        s.line(x_end, CY + r_head + 2, x_end, y + 3, BLUE, 0.6)
        s.arrow(x_start, y, x_end, y, BLUE, 0.9, 5, both=True)
        s.text((x_start + x_end) / 2, y + 11, "L1", 9, fill=BLUE, weight="bold")
    x = x_end + gap
    s.line(x_end + 1, CY - r_head, x + 3, CY - r_head, BLUE, 0.6)
    s.line(x_end + 1, CY + r_head, x + 3, CY + r_head, BLUE, 0.6)
    s.arrow(x, CY - r_head, x, CY + r_head, BLUE, 0.9, 5, both=True)
    s.text(x + 3, CY + 4, "D2", 9, anchor="start", fill=BLUE, weight="bold")


def title(s, text, sub=""):
    s.text(8, 14, text, 11, anchor="start", weight="bold")
    if sub:
        s.text(8, 26, sub, 9, anchor="start", fill=THIN)


def indexable(name, heading, sub, neck_len=40, head_len=44, head_r=17, neck_r=12, inserts=1, mini=False,
              trapezoid=False, taper=0.0, offset=False):
    s = Svg(W, H)
    title(s, heading, sub)
    shank(s, 8, 100, 16)
    nx1 = 100 + neck_len
    neck(s, 100, nx1, 16, neck_r)
    hx1 = min(nx1 + head_len, W - 34)
    s.rect(nx1, CY - head_r, hx1 - nx1, 2 * head_r, fill=STEEL, stroke=INK, width=1.2, rx=2)
    ilen = (hx1 - nx1 - 8) if not mini else (hx1 - nx1) * 0.6
    ix1 = hx1 - 2
    ix0 = ix1 - ilen
    pitch, tooth = (5, 5) if mini else (7, 6)
    edge = CY - head_r + 1
    if taper:
        insert_on_top(s, ix0, ix1, edge + 3, pitch=pitch, tooth=tooth, taper=-taper)
    else:
        insert_on_top(s, ix0, ix1, edge, pitch=pitch, tooth=tooth, trapezoid=trapezoid)
    if inserts == 2:
        if offset:
            insert_on_bottom(s, ix0 - 12, ix1 - 22, CY + head_r - 1, pitch=pitch, tooth=tooth)
        else:
            insert_on_bottom(s, ix0, ix1, CY + head_r - 1, pitch=pitch, tooth=tooth)
    # coolant bore along the axis
    s.line(12, CY, hx1 - 4, CY, COOLANT, 1.0, dash="6,3")
    dims(s, 100, ix1, head_r + tooth - 1)
    return s


def shell_mill():
    s = Svg(W, H)
    title(s, "Shell Mill", "cutter body on an arbor")
    shank(s, 8, 96, 15, flat=False)
    s.polygon([(96, CY - 22), (120, CY - 22), (120, CY + 22), (96, CY + 22)], fill=STEEL_DARK, stroke=INK, width=1.2)
    body_x0, body_x1, r = 120, 196, 36
    s.rect(body_x0, CY - r, body_x1 - body_x0, 2 * r, fill=STEEL, stroke=INK, width=1.2, rx=3)
    s.rect(body_x1 - 4, CY - 8, 8, 16, fill=STEEL_DARK, stroke=INK, width=1.0)
    insert_on_top(s, body_x0 + 8, body_x1 - 6, CY - r + 3)
    insert_on_bottom(s, body_x0 + 8, body_x1 - 6, CY + r - 3)
    # further pockets seen on the face of the body
    for y in (CY - 14, CY + 14):
        s.rect(body_x0 + 14, y - 4, body_x1 - body_x0 - 30, 8, fill=CARBIDE, stroke=CARBIDE_DARK, width=0.8)
    s.text(232, CY + 4, "D2", 9, anchor="start", fill=BLUE, weight="bold")
    s.line(body_x1 + 1, CY - r, 230, CY - r, BLUE, 0.6)
    s.line(body_x1 + 1, CY + r, 230, CY + r, BLUE, 0.6)
    s.arrow(226, CY - r, 226, CY + r, BLUE, 0.9, 5, both=True)
    return s


def solid(name, heading, sub, kind="straight", coolant=None, conical=False, chamfer=False, cut_len=80,
          cut_r=13, neck_len=0, neck_r=None):
    s = Svg(W, H)
    title(s, heading, sub)
    shank(s, 8, 110, 16)
    x = 110
    if neck_len:
        neck(s, x, x + neck_len, 16, neck_r)
        x += neck_len
    else:
        s.polygon([(110, CY - 16), (118, CY - cut_r - 3), (118, CY + cut_r + 3), (110, CY + 16)], fill=SOLID, stroke=INK, width=1.2)
        x = 118
    if chamfer:
        # chamfer edge between shank and thread teeth
        s.polygon([(x, CY - cut_r - 6), (x + 10, CY - cut_r - 6), (x + 18, CY - cut_r + 2), (x + 18, CY + cut_r - 2),
                   (x + 10, CY + cut_r + 6), (x, CY + cut_r + 6)], fill=SOLID, stroke=INK, width=1.2)
        s.text(x + 6, CY - cut_r - 10, "chamfer", 8, fill=RED)
        x += 18
    x1 = x + cut_len
    pitch = 7
    taper = 0.06 if conical else 0.0
    # teeth on both silhouettes (the root line drops toward the tip for a conical cutter)
    top, bot = [], []
    n = int(cut_len // pitch)
    for k in range(n):
        a = x + k * pitch
        drop = taper * (k * pitch)
        top += [(a, CY - cut_r + drop), (a + pitch / 2, CY - cut_r - 5 + drop)]
        bot += [(a, CY + cut_r - drop), (a + pitch / 2, CY + cut_r + 5 - drop)]
    end_drop = taper * n * pitch
    top += [(x + n * pitch, CY - cut_r + end_drop)]
    bot += [(x + n * pitch, CY + cut_r - end_drop)]
    s.polygon(top + list(reversed(bot)), fill=SOLID, stroke=INK, width=1.2)
    x1 = x + n * pitch
    # flutes
    if kind == "straight":
        for dy in (-4, 4):
            s.line(x + 2, CY + dy, x1 - 2, CY + dy, THIN, 1.0)
    else:
        k = x
        while k < x1 - 8:
            s.line(k, CY + cut_r - 3 - end_drop * (k - x) / max(1, x1 - x), min(k + 16, x1 - 2), CY - cut_r + 3 + end_drop * (k - x) / max(1, x1 - x), THIN, 1.0)
            k += 14
    if coolant:
        s.line(14, CY, x1 - 6 if coolant == "radial" else x1, CY, COOLANT, 1.4, dash="6,3")
        if coolant == "front":
            s.arrow(x1, CY, x1 + 16, CY, COOLANT, 1.4, 7)
        else:
            for cx in (x + 20, x + cut_len / 2 + 6):
                s.line(cx, CY, cx, CY - cut_r + 2, COOLANT, 1.2, dash="3,2")
                s.arrow(cx, CY - cut_r - 2, cx, CY - cut_r - 16, COOLANT, 1.3, 6)
            s.text(x + cut_len / 2 + 12, 42, "radial coolant", 8, anchor="start", fill=COOLANT)
    dims(s, 110, x1, cut_r + 5, gap=30 if coolant == "front" else 8)
    return s


def single_profile(name, heading, sub, neck_len, neck_r, head_r, shank_r=14):
    s = Svg(W, H)
    title(s, heading, sub)
    shank(s, 8, 100, shank_r)
    x = 100
    s.polygon([(x, CY - shank_r), (x + 18, CY - neck_r), (x + 18 + neck_len, CY - neck_r), (x + 18 + neck_len, CY + neck_r),
               (x + 18, CY + neck_r), (x, CY + shank_r)], fill=SOLID, stroke=INK, width=1.2)
    hx = x + 18 + neck_len
    # one profile tooth: the full thread form on one circle
    s.polygon([(hx, CY - neck_r), (hx + 3, CY - neck_r), (hx + 7, CY - head_r), (hx + 11, CY - neck_r), (hx + 14, CY - neck_r),
               (hx + 14, CY + neck_r), (hx + 11, CY + neck_r), (hx + 7, CY + head_r), (hx + 3, CY + neck_r), (hx, CY + neck_r)],
              fill=SOLID, stroke=INK, width=1.2)
    s.text(hx + 7, CY - head_r - 6, "single profile", 8, fill=RED)
    dims(s, x, hx + 14, head_r)
    return s


def wrv(pockets):
    s = Svg(W, H)
    title(s, "WRV · %d pockets" % pockets, "indexable, several inserts along the axis")
    shank(s, 8, 92, 16)
    neck(s, 92, 112, 16, 15)
    x0, x1, r = 112, 238, 17
    s.rect(x0, CY - r, x1 - x0, 2 * r, fill=STEEL, stroke=INK, width=1.2, rx=2)
    span = (x1 - x0 - 8) / pockets
    for k in range(pockets):
        a = x0 + 4 + k * span
        if k % 2 == 0:
            insert_on_top(s, a + 2, a + span - 4, CY - r + 1, pitch=6, tooth=5)
        else:
            insert_on_bottom(s, a + 2, a + span - 4, CY + r - 1, pitch=6, tooth=5)
    s.line(12, CY, x1 - 4, CY, COOLANT, 1.2, dash="6,3")
    for k in range(pockets):
        a = x0 + 4 + k * span + span / 2
        s.line(a, CY, a, CY + (-r + 8 if k % 2 == 0 else r - 8), COOLANT, 1.0, dash="2,2")
    dims(s, 92, x1 - 2, r + 4)
    return s


# ---- inserts, seen flat ------------------------------------------------------------------------
def insert_picture(heading, pitch, teeth, width, height, trapezoid=False, taper=0.0, double=False, small=False):
    """An insert seen flat: the row of teeth on top (and below for a double-edged insert),
    clamping hole in the middle. The width is a whole number of pitches."""
    s = Svg(130, 120)
    s.text(65, 14, heading, 10, weight="bold")
    width = teeth * pitch
    x0 = 65 - width / 2
    x1 = x0 + width
    y_edge = 50
    tooth = pitch * (0.9 if not trapezoid else 0.55)
    top = teeth_row(s, x0, x1, y_edge, pitch, tooth, True, trapezoid=trapezoid, taper=-taper)
    if double:
        bot = teeth_row(s, x0, x1, y_edge + height, pitch, tooth, False)
        pts = top + list(reversed(bot))
    else:
        pts = top + [(x1, y_edge + height), (x0, y_edge + height)]
    s.polygon(pts, fill=CARBIDE, stroke=CARBIDE_DARK, width=1.3)
    s.circle(65, y_edge + height / 2, 6 if not small else 4, fill="#ffffff", stroke=CARBIDE_DARK, width=1.2)
    s.circle(65, y_edge + height / 2, 3.2 if not small else 2, fill="none", stroke=CARBIDE_DARK, width=0.8)
    # pitch between the first two tooth tips
    a = x0 + (pitch * 0.34 if trapezoid else pitch * 0.5)
    y = y_edge - tooth - 6
    s.line(a, y - 3, a, y + 3, BLUE, 0.8)
    s.line(a + pitch, y - 3, a + pitch, y + 3, BLUE, 0.8)
    s.line(a, y, a + pitch, y, BLUE, 0.8)
    s.text(a + pitch / 2, y - 4, "P", 9, fill=BLUE, weight="bold")
    return s


def main(out):
    save(indexable("Cutters-Standard", "Standard holder", "one multi-tooth insert"), out, "Cutters-Standard")
    save(indexable("Cutters-Pellax", "Standard holder, mini insert", "6.0 mm insert", neck_len=36, head_len=30,
                   head_r=12, neck_r=9, mini=True), out, "Cutters-Pellax")
    save(indexable("Cutters-ZQ2", "ZQ2 · twin flute", "two inserts opposite", inserts=2), out, "Cutters-ZQ2")
    save(indexable("Cutters-ZQL", "ZQL · long holder", "long neck for deep threads", neck_len=80, head_len=36,
                   neck_r=11), out, "Cutters-ZQL")
    save(indexable("Cutters-ZQN", "ZQN · conical threads", "insert teeth on the taper", taper=0.08), out, "Cutters-ZQN")
    save(indexable("Cutters-ZQO", "ZQO · offset twin pockets", "two inserts, axially offset", inserts=2, offset=True,
                   head_len=52, neck_len=34), out, "Cutters-ZQO")
    save(shell_mill(), out, "Cutters-Shell Mill")
    save(solid("Zq_solid", "Solid carbide, straight flutes", "full thread form on every tooth"), out, "Zq_solid")
    save(solid("ZQ_Helical", "Solid carbide, helical flutes", "full thread form on every tooth", kind="helical"), out, "ZQ_Helical")
    save(single_profile("vx3", "VX3 · miniature", "small bores, one profile", 44, 4, 8), out, "vx3")
    save(single_profile("vx1", "VX1 · deep thread", "long neck, one profile", 96, 5, 10), out, "vx1")
    save(solid("WP", "WP · helical + cooling", "coolant through the tool", kind="helical", coolant="front"), out, "WP")
    save(solid("WPConic", "WP · conical", "for NPT, NPTF, BSPT", kind="helical", coolant="front", conical=True), out, "WPConic")
    save(solid("WPK", "WPK · cooling + chamfer", "threads and chamfers in one", kind="helical", coolant="front", chamfer=True,
               cut_len=70), out, "WPK")
    save(solid("WPT", "WPT · radial cooling", "coolant out between the teeth", kind="helical", coolant="radial"), out, "WPT")
    for pockets in (2, 3, 4):
        save(wrv(pockets), out, "WRV-%d" % pockets)
    save(insert_picture("Standard insert", 9, 7, 78, 36), out, "Insert Standard")
    save(insert_picture("Mini insert 6.0 mm", 8, 5, 48, 28, small=True), out, "Insert Standard Mini")
    save(insert_picture("Insert TR / ACME", 14, 5, 84, 36, trapezoid=True), out, "Insert Standard Square")
    save(insert_picture("Conical insert", 9, 7, 78, 40, taper=0.08), out, "Insert Conical")
    save(insert_picture("YLB insert", 8, 6, 64, 40, double=True), out, "Insert YLB")
    save(insert_picture("WRV insert", 8, 4, 40, 30, small=True), out, "WRVinsPar")
    save(insert_picture("WRV insert, conical", 8, 4, 40, 30, taper=0.1, small=True), out, "WRVinsCon")
