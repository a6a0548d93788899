"""Threads seen from the side: the building blocks of the type, measurement, method and path
pictures. Right hand: on the near side of an external thread with its axis upright the crests
rise to the right; on the far wall of a cut-open internal thread they rise to the left."""
import math
from svgkit import *


def _axial_profile(u0, u1, pitch, depth, phase):
    """(u, v) points of a 60 degree profile along the axis, v = 0 at the root, depth at the
    crest. A crest centre lies at u = u0 + phase (mod pitch)."""
    crest, root = pitch / 8.0, pitch / 4.0
    pts = profile_points(u0, u1, 0.0, pitch, depth, crest, root, start_phase=phase, up=+1)
    return pts


def crest_positions(u0, u1, pitch, phase):
    out = []
    c = u0 + phase
    while c - pitch >= u0:
        c -= pitch
    while c <= u1:
        if c >= u0:
            out.append(c)
        c += pitch
    return out


def external_vertical(s, cx, ytop, ybot, rmaj, pitch, hand, fill=WORK, lines=True):
    """Threaded part of an upright stud between ytop and ybot (screen y grows downwards)."""
    depth = 0.541 * pitch
    rmin = rmaj - depth
    phase_left = pitch * 0.3
    phase_right = phase_left + pitch / 2.0
    left = [(cx - rmin - v, u) for u, v in _axial_profile(ytop, ybot, pitch, depth, phase_left)]
    right = [(cx + rmin + v, u) for u, v in _axial_profile(ytop, ybot, pitch, depth, phase_right)]
    s.polygon(left + list(reversed(right)), fill=fill, stroke=INK, width=1.3)
    if not lines:
        return rmin
    for c in crest_positions(ytop, ybot, pitch, phase_left):
        # right hand: the near-side crest climbs to the right (half a pitch higher there)
        other = c - pitch / 2.0 if hand == "R" else c + pitch / 2.0
        if ytop <= other <= ybot:
            s.line(cx - rmaj + 1, c, cx + rmaj - 1, other, INK, 1.0)
    for c in crest_positions(ytop, ybot, pitch, phase_left + pitch / 2.0):
        other = c - pitch / 2.0 if hand == "R" else c + pitch / 2.0
        if ytop <= other <= ybot:
            s.line(cx - rmin, c, cx + rmin, other, THIN, 0.6)
    return rmin


def internal_vertical(s, cx, ytop, ybot, rmaj, pitch, hand, x_left, x_right, fill=WORK):
    """Cut-open block with an upright internal thread between ytop and ybot."""
    depth = 0.541 * pitch
    rmin = rmaj - depth
    phase_left = pitch * 0.3
    phase_right = phase_left + pitch / 2.0
    left = [(cx - rmaj + v, u) for u, v in _axial_profile(ytop, ybot, pitch, depth, phase_left)]
    right = [(cx + rmaj - v, u) for u, v in _axial_profile(ytop, ybot, pitch, depth, phase_right)]
    # far wall first (seen through the bore), then the two cut walls in front of it
    s.rect(cx - rmaj, ytop, 2 * rmaj, ybot - ytop, fill="#eef2f6", stroke="none", width=0)
    for c in crest_positions(ytop, ybot, pitch, phase_right):
        # right hand: on the far wall the crest climbs to the left
        other = c - pitch / 2.0 if hand == "R" else c + pitch / 2.0
        if ytop <= other <= ybot:
            s.line(cx + rmin, c, cx - rmin, other, INK, 0.9)
    for c in crest_positions(ytop, ybot, pitch, phase_right + pitch / 2.0):
        other = c - pitch / 2.0 if hand == "R" else c + pitch / 2.0
        if ytop <= other <= ybot:
            s.line(cx + rmaj - 1, c, cx - rmaj + 1, other, THIN, 0.6)
    s.polygon([(x_left, ytop)] + left + [(x_left, ybot)], fill=fill, stroke=INK, width=1.3)
    s.polygon([(x_right, ytop)] + right + [(x_right, ybot)], fill=fill, stroke=INK, width=1.3)
    return rmin


def external_horizontal(s, cy, xleft, xright, rmaj, pitch, fill=WORK):
    """Right-hand thread with its axis across the picture (crests lean like a backslash)."""
    depth = 0.541 * pitch
    rmin = rmaj - depth
    phase_top = pitch * 0.4
    phase_bot = phase_top + pitch / 2.0
    top = [(u, cy - rmin - v) for u, v in _axial_profile(xleft, xright, pitch, depth, phase_top)]
    bot = [(u, cy + rmin + v) for u, v in _axial_profile(xleft, xright, pitch, depth, phase_bot)]
    s.polygon(top + list(reversed(bot)), fill=fill, stroke=INK, width=1.3)
    for c in crest_positions(xleft, xright, pitch, phase_top):
        if c + pitch / 2.0 <= xright:
            s.line(c, cy - rmaj + 1, c + pitch / 2.0, cy + rmaj - 1, INK, 1.0)
    for c in crest_positions(xleft, xright, pitch, phase_top + pitch / 2.0):
        if c + pitch / 2.0 <= xright:
            s.line(c, cy - rmin, c + pitch / 2.0, cy + rmin, THIN, 0.6)
    return rmin, phase_top


def internal_horizontal(s, cy, xleft, xright, rmaj, pitch, y_top, y_bot, fill=WORK):
    """Cut-open right-hand internal thread, axis across; the far wall crests lean like a slash."""
    depth = 0.541 * pitch
    rmin = rmaj - depth
    phase_top = pitch * 0.4
    phase_bot = phase_top + pitch / 2.0
    top = [(u, cy - rmaj + v) for u, v in _axial_profile(xleft, xright, pitch, depth, phase_top)]
    bot = [(u, cy + rmaj - v) for u, v in _axial_profile(xleft, xright, pitch, depth, phase_bot)]
    s.rect(xleft, cy - rmaj, xright - xleft, 2 * rmaj, fill="#eef2f6", stroke="none", width=0)
    for c in crest_positions(xleft, xright, pitch, phase_top):
        if c - pitch / 2.0 >= xleft:
            s.line(c, cy - rmin, c - pitch / 2.0, cy + rmin, INK, 0.9)
    for c in crest_positions(xleft, xright, pitch, phase_top + pitch / 2.0):
        if c - pitch / 2.0 >= xleft:
            s.line(c, cy - rmaj + 1, c - pitch / 2.0, cy + rmaj - 1, THIN, 0.6)
    s.polygon([(xleft, y_top)] + top + [(xright, y_top)], fill=fill, stroke=INK, width=1.3)
    s.polygon([(xleft, y_bot)] + bot + [(xright, y_bot)], fill=fill, stroke=INK, width=1.3)
    return rmin, phase_top
