"""Small helpers to write the program's technical drawings as plain SVG.

Only what the Qt SVG renderer draws is used: paths, lines, circles, ellipses, polygons, text and
linear gradients. Arrow heads are drawn as polygons, section fills as flat colours.
"""
import math

from symbols_only import symbols_only

INK = "#1b1f24"
THIN = "#5a6470"
WORK = "#c9d2dc"      # workpiece section
WORK_EDGE = "#8e9aa8"
STEEL = "#9aa5b1"     # holder steel
STEEL_DARK = "#6f7b88"
CARBIDE = "#d4a72c"   # coated carbide insert
CARBIDE_DARK = "#9c7612"
SOLID = "#b8bec6"     # solid carbide cutter
RED = "#c62828"
BLUE = "#1565c0"
GREEN = "#2e7d32"
COOLANT = "#29a3d6"
FONT = "DejaVu Sans, Arial, sans-serif"


def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Svg:
    def __init__(self, width, height, unit="", background="#ffffff", title=""):
        self.w, self.h, self.unit = width, height, unit
        self.items = []
        self.background = background
        self.title = title

    def add(self, text):
        self.items.append(text)

    def render(self):
        if self.unit:
            size = 'width="%s%s" height="%s%s"' % (f(self.w), self.unit, f(self.h), self.unit)
        else:
            size = 'width="%s" height="%s"' % (f(self.w), f(self.h))
        head = ['<?xml version="1.0" encoding="UTF-8"?>',
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" %s viewBox="0 0 %s %s">'
                % (size, f(self.vw if hasattr(self, "vw") else self.w), f(self.vh if hasattr(self, "vh") else self.h))]
        if self.title:
            head.append("<title>%s</title>" % self.title)
        if self.background:
            head.append('<rect x="0" y="0" width="%s" height="%s" fill="%s"/>'
                        % (f(self.vw if hasattr(self, "vw") else self.w),
                           f(self.vh if hasattr(self, "vh") else self.h), self.background))
        return "\n".join(head + self.items + ["</svg>", ""])

    def save(self, path):
        with open(path, "w", encoding="utf-8") as out:
            out.write(symbols_only(self.render()))

    # --- primitives -------------------------------------------------------------------------
    def line(self, x1, y1, x2, y2, stroke=INK, width=1.2, dash=None, cap="round"):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s"%s/>'
                 % (f(x1), f(y1), f(x2), f(y2), stroke, f(width), cap, d))

    def polyline(self, pts, stroke=INK, width=1.2, fill="none", dash=None, join="round"):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<polyline points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="round"%s/>'
                 % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill, stroke, f(width), join, d))

    def polygon(self, pts, fill=WORK, stroke=INK, width=1.2, join="round"):
        self.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="%s"/>'
                 % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill, stroke, f(width), join))

    def path(self, d, fill="none", stroke=INK, width=1.2, dash=None, join="round"):
        ds = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="round"%s/>'
                 % (d, fill, stroke, f(width), join, ds))

    def rect(self, x, y, w, h, fill=WORK, stroke=INK, width=1.2, rx=0):
        r = ' rx="%s"' % f(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(x), f(y), f(w), f(h), fill, stroke, f(width), r))

    def circle(self, cx, cy, r, fill="none", stroke=INK, width=1.2, dash=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(cx), f(cy), f(r), fill, stroke, f(width), d))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, width=1.2, dash=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(cx), f(cy), f(rx), f(ry), fill, stroke, f(width), d))

    def text(self, x, y, s, size=11, anchor="middle", fill=INK, weight="normal", style="normal", family=FONT):
        s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        self.add('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" font-style="%s" text-anchor="%s" fill="%s">%s</text>'
                 % (f(x), f(y), family, f(size), weight, style, anchor, fill, s))

    # --- drafting -----------------------------------------------------------------------------
    def arrowhead(self, x, y, dx, dy, size=7, fill=INK):
        """A filled head with its tip at (x, y) pointing along (dx, dy)."""
        n = math.hypot(dx, dy) or 1.0
        ux, uy = dx / n, dy / n
        bx, by = x - ux * size, y - uy * size
        px, py = -uy * size * 0.38, ux * size * 0.38
        self.polygon([(x, y), (bx + px, by + py), (bx - px, by - py)], fill=fill, stroke=fill, width=0.6)

    def arrow(self, x1, y1, x2, y2, stroke=INK, width=1.4, size=8, both=False):
        n = math.hypot(x2 - x1, y2 - y1) or 1.0
        ux, uy = (x2 - x1) / n, (y2 - y1) / n
        sx, sy = (x1 + ux * size * 0.8, y1 + uy * size * 0.8) if both else (x1, y1)
        self.line(sx, sy, x2 - ux * size * 0.8, y2 - uy * size * 0.8, stroke, width)
        self.arrowhead(x2, y2, ux, uy, size, stroke)
        if both:
            self.arrowhead(x1, y1, -ux, -uy, size, stroke)

    def arc_arrow(self, cx, cy, r, a0, a1, stroke=INK, width=1.6, size=8, ry=None):
        """Arc from angle a0 to a1 (degrees, screen angles: increasing = clockwise on screen),
        arrow head at a1."""
        ry = r if ry is None else ry
        steps = max(8, int(abs(a1 - a0) / 4))
        pts = []
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            pts.append((cx + r * math.cos(a), cy + ry * math.sin(a)))
        # stop the line short of the head
        ex, ey = pts[-1]
        px, py = pts[-2]
        dx, dy = ex - px, ey - py
        n = math.hypot(dx, dy) or 1.0
        trimmed = pts[:-1] + [(ex - dx / n * size * 0.7, ey - dy / n * size * 0.7)]
        self.polyline(trimmed, stroke=stroke, width=width)
        self.arrowhead(ex, ey, dx, dy, size, stroke)

    def dim_h(self, x1, x2, y, label, ext_from=None, stroke=BLUE, size=11, above=True):
        """Horizontal dimension between x1 and x2 at height y; extension lines from ext_from."""
        if ext_from is not None:
            for x, y0 in ((x1, ext_from[0]), (x2, ext_from[1])):
                self.line(x, y0, x, y + (3 if y > y0 else -3), stroke, 0.8)
        self.arrow(x1, y, x2, y, stroke, 1.0, 6, both=True)
        self.text((x1 + x2) / 2, y - 4 if above else y + 12, label, size, fill=stroke, weight="bold")

    def dim_v(self, x, y1, y2, label, ext_from=None, stroke=BLUE, size=11, side="left"):
        if ext_from is not None:
            for y, x0 in ((y1, ext_from[0]), (y2, ext_from[1])):
                self.line(x0, y, x + (3 if x > x0 else -3), y, stroke, 0.8)
        self.arrow(x, y1, x, y2, stroke, 1.0, 6, both=True)
        if side == "left":
            self.text(x - 4, (y1 + y2) / 2 + 4, label, size, anchor="end", fill=stroke, weight="bold")
        else:
            self.text(x + 4, (y1 + y2) / 2 + 4, label, size, anchor="start", fill=stroke, weight="bold")

    def centre_line(self, x1, y1, x2, y2):
        self.line(x1, y1, x2, y2, THIN, 0.8, dash="10,3,2,3")


def rounded_path(pts, radius):
    """A closed or open polyline with its inner corners rounded by quadratic curves."""
    if radius <= 0:
        return "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in pts)
    out = ["M %s %s" % (f(pts[0][0]), f(pts[0][1]))]
    for i in range(1, len(pts) - 1):
        (x0, y0), (x1, y1), (x2, y2) = pts[i - 1], pts[i], pts[i + 1]
        d0 = math.hypot(x1 - x0, y1 - y0) or 1.0
        d2 = math.hypot(x2 - x1, y2 - y1) or 1.0
        r = min(radius, d0 / 2, d2 / 2)
        ax, ay = x1 - (x1 - x0) / d0 * r, y1 - (y1 - y0) / d0 * r
        bx, by = x1 + (x2 - x1) / d2 * r, y1 + (y2 - y1) / d2 * r
        out.append("L %s %s Q %s %s %s %s" % (f(ax), f(ay), f(x1), f(y1), f(bx), f(by)))
    out.append("L %s %s" % (f(pts[-1][0]), f(pts[-1][1])))
    return " ".join(out)


def profile_points(x0, x1, base, pitch, depth, crest, root, start_phase=0.0, up=-1):
    """Thread profile along x from x0 to x1. base: y of the root line; teeth rise by depth in
    direction up (-1 = towards smaller y). crest/root: flat widths. Returns the outline points.
    start_phase: x offset of the first crest centre from x0 (in the pitch)."""
    w = (pitch - crest - root) / 2.0
    pts = []
    # one pitch: root flat centred at 0 .. crest centred at pitch/2
    k = math.floor((x0 - (x0 + start_phase)) / pitch) - 1
    origin = x0 + start_phase - pitch / 2.0  # a root centre
    cur = origin + k * pitch
    while cur < x1 + pitch:
        seg = [(cur - root / 2, base), (cur + root / 2, base),
               (cur + root / 2 + w, base + up * depth), (cur + root / 2 + w + crest, base + up * depth)]
        pts.extend(seg)
        cur += pitch
    # clip to [x0, x1]
    clipped = []
    for i in range(len(pts) - 1):
        (ax, ay), (bx, by) = pts[i], pts[i + 1]
        if bx < x0 or ax > x1:
            continue
        if ax < x0 <= bx and bx != ax:
            ay = ay + (by - ay) * (x0 - ax) / (bx - ax)
            ax = x0
        if ax <= x1 < bx and bx != ax:
            by = ay + (by - ay) * (x1 - ax) / (bx - ax)
            bx = x1
        if not clipped or (abs(clipped[-1][0] - ax) > 1e-6 or abs(clipped[-1][1] - ay) > 1e-6):
            clipped.append((ax, ay))
        clipped.append((bx, by))
    return clipped
