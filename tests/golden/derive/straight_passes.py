#!/usr/bin/env python3
"""Independent derivation of the pass lines of straight-thread golden jobs.

Written from the rules of the thread, tooling and operation records, the pass rule of Finish
and the straight-thread program blocks, without reading the C++ generators. For a job file it
works out, for every radial pass, the thread diameters of the pass, the coolant-tool cutting
length, the cycles, the start clearance, the tangential entry arc (radius, angle, Z travel),
the start depth, the step between cycles, the feeds, and then writes the lines of each pass the
way the program blocks do, adapted for the controller (Siemens "D10"/"U-", the vertical
spindle's exchange of Y and Z). It then checks that these lines stand, in this order, in the
job's .nc file. Lines that the merge of two passes or the chamfer step rewrite (the first move
of an internal second pass, the lines a merge drops) are not derived here; the job comments
derive them by hand.

Usage: straight_passes.py JOB [JOB ...]      exit status 1 when a derived line is missing
       straight_passes.py --print JOB        print the derived pass lines
"""
import configparser
import math
import os
import sqlite3
import sys
from decimal import Decimal, ROUND_HALF_UP, ROUND_HALF_EVEN

PI_7 = 3.1415926          # the records' pi
TWO_PI_TEXT = 6.2831852   # the generators' 2 pi


# ---------------------------------------------------------------------------------------------
# Number text: a pattern of "#" and "0" places; ties away from zero decided on the value written
# with 15 significant digits; a negative value that rounds to zero keeps its "-".
def fmt(value, pattern):
    int_pattern, _, frac_pattern = pattern.partition(".")
    places = len(frac_pattern)
    r = Decimal("%.15g" % abs(value)).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    text = format(r, "f")
    if "0" not in int_pattern:
        if places == 0 and r == 0:
            return ""
        if text.startswith("0"):
            text = text[1:]
    return ("-" if value < 0 else "") + text


def f3(v):
    return fmt(v, "#####0.000")


def half_even(v):
    return int(Decimal(repr(v)).quantize(Decimal(1), rounding=ROUND_HALF_EVEN))


def single(v):
    import struct
    return struct.unpack("f", struct.pack("f", v))[0]


def round_trip15(v):
    return float("%.15g" % v)


# ---------------------------------------------------------------------------------------------
class Job:
    def __init__(self, path):
        self.path = path
        cp = configparser.ConfigParser(comment_prefixes=(";",), inline_comment_prefixes=None, strict=False)
        cp.optionxform = str
        with open(path, encoding="utf-8") as f:
            cp.read_string(f.read())
        self.j, self.t, self.o = cp["Job"], cp["Thread"], cp["Operation"]
        self.tl = cp["Tooling"]

    def num(self, section, key, default=0.0):
        return float(section.get(key, default))


def holder_family(holder):
    if not holder:
        return ""
    db = os.environ.get("ZQ_CATALOGUE")
    if db and os.path.exists(db):
        try:
            con = sqlite3.connect(db)
            row = con.execute("SELECT Family FROM Holders WHERE Code = ?", (holder,)).fetchone()
            con.close()
            if row:
                return row[0]
        except sqlite3.Error:
            pass
    return {"WPKM040-1ISO": "WPK", "ZM115-06": "Standard"}.get(holder, "")


def pitch_mm(standard, text, unit):
    v = float(text)
    if unit == "mm":
        return v
    if unit == "tpi":
        return 25.4 / v
    return v * 25.4 if standard.startswith("OTHER") else v


def diameters(standard, ei, do, p):
    """Minor diameter and adjusted major diameter of a parallel thread."""
    h30 = (0.5 * p) / math.tan(PI_7 / 6)
    if standard in ("ISO", "UN"):
        if ei == "I":
            return do - (10 * h30) / 8, do + (p / 8) * (1 / math.cos(PI_7 / 6) - math.tan(PI_7 / 6))
        return do - (17 * h30) / 12, None
    raise SystemExit("standard %s not covered by this calculator" % standard)


def clearance(ei, minor, major, ro_dia, d2):
    """Radial start clearance of the tangential entry (internal: the quarter-circle rule)."""
    if ei == "I":
        ri = minor / 2
        rt = d2 / 2
        ro = ro_dia / 2
        c = (minor - d2) / 2
        while True:
            s = ri - c
            t = (ro - 2 * s) * 2 * rt + rt * rt - ro * ro + 2 * s * s
            if t < 0:
                c = c - 0.05
            else:
                break
        return 1.0 if c > 1 else c
    cl = (major - minor) * 0.8 / 2
    return 1.0 if cl > 1 else cl


def entry_z_advance(ei, minor, major, p, d2):
    """Axial advance of the helix during the entry arc of a tool of diameter d2 (internal)."""
    if ei != "I":
        return 0.0
    ri, ro, rt = minor / 2, major / 2, d2 / 2
    cl = clearance(ei, minor, major, major, d2)
    u = ri - cl
    t = (ro - 2 * u) * 2 * rt + rt * rt - ro * ro + 2 * u * u
    if single(t) < 0:
        return 0.0
    re = (ro + rt - math.sqrt(t)) / 2
    angle = math.atan(re / (ro - re))
    return p * angle / 6.2831852


def cycles(path_type, length, p, le):
    if path_type == "PathContinues":
        # One turn per pitch of the length, less the whole pitches the cutting length covers
        # beyond the first (rounded half to even), and at least one.
        a = half_even(le / p)
        h, r = 0, 0.0
        while r - length < p:
            h += 1
            r = h * p + p
        return max(h - a + 1, 1)
    if length <= le:
        return 1
    b = math.floor(round_trip15(le / p))
    count, r = 0, 0.0
    while r - length < p:
        count += 1
        r = count * (b * p) + p
    return count


class Pass:
    pass


def derive_pass(job, first, percent):
    t, tl, o, j = job.t, job.tl, job.o, job.j
    ei, rl, method = t["EI"], t["RL"], o["Method"]
    standard = t["Standard"]
    metric = j.get("MeasurementUnits", "Metric") == "Metric"
    p = pitch_mm(standard, t["Pitch"], t["PitchUM"])
    major = float(t["MajorDia"])
    length = float(t["Length"])
    minor, ro1 = diameters(standard, ei, major, p)
    if ro1 is None:
        ro1 = 0.0
    d2, l1, le = float(tl["D2"]), float(tl["L1"]), float(tl["Le"])
    family = holder_family(tl.get("Holder", ""))

    # Finish's pass rule: the coolant and chamfering families mill to the major diameter; a
    # first of two passes stops short of the full profile by (100 - percent) %.
    if family in ("WPK", "VX3", "WP") or (family == "WPT" and standard in ("UN", "ISO")):
        ro1 = major
    if first:
        if ei == "I":
            r = (ro1 - minor) / 2 * percent / 100
            ro1 = minor + 2 * r
        else:
            r = (major - minor) / 2 * percent / 100
            minor = major - 2 * r
    if family in ("WPK", "WP", "WPT"):
        le = l1 - entry_z_advance(ei, minor, major, p, d2)

    path_type = j["PathType"]
    n_cycles = cycles(path_type, length, p, le)
    cl = clearance(ei, minor, major, ro1, d2)

    # Speeds and feeds.
    vc = float(o["CuttingSpeed"])
    n = vc * 1000 / (d2 * PI_7)
    z = float(tl.get("EffectiveInserts", tl.get("NumberOfInserts", "1")))
    f1 = z * float(o["FeedPerTooth"]) * n
    f2 = f1 * (1 - d2 / ro1) if ei == "I" else f1 * (1 + d2 / major)
    f2a = f2 * float(o["Approach"]) / 100
    if metric:
        helix_feed, approach_feed = half_even(f2), half_even(f2a)
        zr = float(o["Zr"])
    else:
        helix_feed, approach_feed = f2 * 25.4, f2a * 25.4
        zr = float(o["Zr"]) * 25.4

    # The tangential entry.
    continuous = path_type == "PathContinues"
    cut_length = 2 * p if continuous else le
    dx = 0.0
    if ei == "E":
        dx = (major - minor) / 2
        if dx > 1:
            dx = 1.0
        elif not dx > 0.001:
            dx = 9999.0
    minor_r, major_r = minor / 2, major / 2
    disc = (major_r + cl) * (major_r + cl) - (minor_r - dx) * (minor_r - dx)
    if disc < 0:
        raise SystemExit("negative clearance discriminant")
    root = math.sqrt(disc)
    tool_r = d2 / 2
    if ei == "I":
        thread_r = ro1 / 2
        u = minor_r - cl
        tangent = (thread_r - 2 * u) * 2 * tool_r + tool_r * tool_r - thread_r * thread_r + 2 * u * u
        if single(tangent) < 0:
            raise SystemExit("negative tangent term")
        re = (thread_r + tool_r - math.sqrt(tangent)) / 2
        angle = math.atan(re / (thread_r - re))
        angle_deg = 90.0
        start_x, arc_x, start_y = thread_r - re, re, re
        ext_r = 0.0
    else:
        thread_r = 0.0
        re = ((major_r + cl) * (major_r + cl) - minor_r * minor_r + 2 * minor_r * dx) / (2 * dx)
        angle = math.atan(root / (minor_r - dx))
        angle_deg = math.atan(root / (re - dx)) * 360 / 6.2831852
        start_x, arc_x, start_y = minor_r - dx, dx, root
        ext_r = major_r + cl + tool_r
    ext_y = math.tan(angle) * ext_r
    arc_z = angle * p / 6.2831852
    tpc = math.floor(cut_length / p)
    downward = (ei, method, rl) in (("I", "Conventional", "R"), ("I", "Climb", "L"),
                                    ("E", "Climb", "R"), ("E", "Conventional", "L"))
    if downward:
        if tpc > 2:
            start_depth = length - (tpc - 1) * ((n_cycles - 1) * p) - arc_z - n_cycles * p
        else:
            start_depth = length - arc_z - n_cycles * p
    else:
        start_depth = length + arc_z
    step = tpc * p - 2 * arc_z - p
    ext_dist = math.sqrt(ext_y * ext_y + ext_r * ext_r)

    # External lead-in. The rapid that switches the compensation on stops on the entry arc's
    # tangent line, back from the entry point E, where the tool (square to that line) has its edge
    # on the clearance circle; a feed line then goes on to E. With E = (start_x, -root) and the arc
    # centre (minor_r - re, 0): the unit tangent is t = (root, re - dx) / re and the outward normal
    # n = (re - dx, -root) / re; the tool's centre at E - L t + r n is r + rc from the axis when
    # L^2 - 2 L (E.t) + 2 r (E.n - rc) = 0 (|E| = rc), so L = E.t + sqrt((E.t)^2 + 2 r (rc - E.n)).
    lead_x = lead_y = 0.0
    if ei == "E":
        rc = major_r + cl
        e_t = root * (minor_r - re) / re
        e_n = (start_x * (re - dx) + root * root) / re
        lead = e_t + math.sqrt(e_t * e_t + 2 * tool_r * (rc - e_n))
        lead_x = start_x - lead * root / re
        lead_y = root + lead * (re - dx) / re

    ps = Pass()
    ps.__dict__.update(dict(ei=ei, rl=rl, method=method, metric=metric, p=p, minor=minor, ro1=ro1,
                            major=major, le=le, cycles=n_cycles, cl=cl, n=n, helix_feed=helix_feed,
                            approach_feed=approach_feed, zr=zr, re=re, angle_deg=angle_deg,
                            start_x=start_x, arc_x=arc_x, start_y=start_y, ext_r=ext_r, ext_y=ext_y,
                            arc_z=arc_z, start_depth=start_depth, step=step, ext_dist=ext_dist,
                            thread_r=thread_r, minor_r=minor_r, downward=downward, family=family,
                            lead_x=lead_x, lead_y=lead_y, continuous=continuous))
    return ps


# ---------------------------------------------------------------------------------------------
# The pass lines (body: from the start move to the last exit), by program block.
def iso_internal(s):
    assert not s.continuous, "continuous ISO paths not covered"
    assert s.metric, "inch ISO internal not covered"
    rh_climb = s.rl == "R" and s.method == "Climb"
    climb_like = s.method == "Climb"   # G41, G03, -Y on entry (right-hand Climb and left-hand Climb)
    comp = "G41" if climb_like else "G42"
    arc = "G03" if climb_like else "G02"
    ey = -s.start_y if climb_like else s.start_y
    ay = s.re if climb_like else -s.re
    zsign = -1 if s.downward else 1
    sign_test = (s.rl, s.method) in (("R", "Conventional"), ("L", "Climb"))
    if sign_test and not single(s.start_depth) > 0:
        first = "G91 G00 X0 Y0 Z" + f3(abs(s.start_depth))
    else:
        first = "G91 G00 X0 Y0 Z" + f3(-s.start_depth)
    lines = [first]
    for i in range(1, s.cycles + 1):
        if single(s.cl) > 0:
            lines.append("%s D60 X%s Y%s Z0" % (comp, f3(s.start_x), f3(ey)))
        else:
            lines.append("G01 %s D60 X%s Y%s Z0 F%s" % (comp, f3(s.start_x), f3(ey), fmt(s.approach_feed, "######")))
        ysep = "  Y" if rh_climb else " Y"
        lines.append("G91 %s X%s%s%s Z%s R%s F%s" % (arc, f3(s.re), ysep, f3(ay), f3(zsign * s.arc_z), f3(s.re),
                                                   fmt(s.approach_feed, "######")))
        isep = "  I-" if rh_climb else " I-"
        lines.append("G91 %s X0 Y0 Z%s%s%s J0 F%s" % (arc, f3(zsign * s.p), isep, f3(s.thread_r),
                                                      fmt(s.helix_feed, "######")))
        lines.append("G91 %s X%s Y%s Z%s R%s" % (arc, f3(-s.re), f3(ay), f3(zsign * s.arc_z), f3(s.re)))
        lines.append("G00 G40 X%s Y%s Z0" % (f3(-s.start_x), f3(ey)))
        if i < s.cycles:
            lines.append("G91 G00 Z" + f3(zsign * s.step))
    return lines


def iso_external(s):
    assert not s.continuous, "continuous ISO paths not covered"
    assert s.metric, "inch ISO external not covered"
    conv = s.method == "Conventional"
    sy = -s.ext_y if conv else s.ext_y
    comp = "G42" if conv else "G41"
    ey = -s.start_y if conv else s.start_y
    arc = "G03" if conv else "G02"
    ay = s.start_y if conv else -s.start_y
    ry = s.ext_r if conv else -s.ext_r
    ret = "G02" if conv else "G03"
    zsign = -1 if s.downward else 1
    lines = ["G90 G00 G57 X%s Y%s" % (f3(s.ext_r), f3(sy)),
             None,  # the tool call
             "G90 G00 X%s Y%s Z%s" % (f3(s.ext_r), f3(sy), f3(-s.start_depth))]
    for i in range(1, s.cycles + 1):
        ly = -s.lead_y if conv else s.lead_y
        lines.append("G90 G00 %s D60 X%s Y%s" % (comp, f3(s.lead_x), f3(ly)))
        lines.append("G90 G01 X%s Y%s F%s" % (f3(s.start_x), f3(ey), fmt(s.approach_feed, "######")))
        lines.append("G91 %s X%s Y%s Z%s R%s F%s" % (arc, f3(s.arc_x), f3(ay), f3(zsign * s.arc_z), f3(s.re),
                                                   fmt(s.approach_feed, "######")))
        lines.append("G91 %s X0 Y0 Z%s I-%s J0 F%s" % (arc, f3(zsign * s.p), f3(s.minor_r),
                                                      fmt(s.helix_feed, "######")))
        lines.append("G91 %s X%s Y%s Z%s R%s" % (arc, f3(-s.arc_x), f3(ay), f3(zsign * s.arc_z), f3(s.re)))
        lines.append("G90 G00 G40 X%s Y%s" % (f3(s.ext_r), f3(ry)))
        if i < s.cycles:
            lines.append("G91 G00 Z" + f3(zsign * s.step))
            lines.append("G90 %s X%s Y%s R%s" % (ret, f3(s.ext_r), f3(sy), f3(s.ext_dist)))
    return lines


def conv_external(s):
    # Lengths: metric three decimals of millimetres, inch four decimals of inches.
    u = f3 if s.metric else (lambda v: fmt(v / 25.4, "######0.0000"))
    climb = s.method == "Climb"
    # Z side of the start point and of the entry point: Climb members on the other side.
    zs = -1 if climb else 1
    ysign = -1 if s.downward else 1
    if climb and s.rl == "R":
        dr_entry = " DR- F"
    elif climb:
        dr_entry = " DR-  F"
    else:
        dr_entry = " DR+  F"
    dr = " DR-" if climb else " DR+"
    dr_ret = " DR+" if climb else " DR-"
    ipa = "CP IPA-" if climb else "CP IPA"
    helix = "CP IPA-360.0 IY" if climb else "CP IPA360.0 IY"
    comp = " RL FMAX" if climb else " RR FMAX"
    af = fmt(s.approach_feed, "######") if s.metric else fmt(s.approach_feed / 25.4, "####0.00")
    hf = fmt(s.helix_feed, "######") if s.metric else fmt(s.helix_feed / 25.4, "#0.00")
    sign_test = (s.rl, s.method) in (("R", "Climb"), ("L", "Conventional"))
    if sign_test and not single(s.start_depth) > 0:
        depth = "L Y%s FMAX" % u(abs(s.start_depth))
    else:
        depth = "L Y%s FMAX" % u(-s.start_depth)
    lines = ["L X%s Z%s R0 FMAX M3" % (u(s.ext_r), u(zs * s.ext_y)), depth]
    diff = s.re - s.arc_x
    # A continuous path enters before the first turn and leaves after the last only.
    for i in range(1, s.cycles + 1):
        if not s.continuous or i == 1:
            lines.append("L X%s Z%s%s" % (u(s.lead_x), u(zs * s.lead_y), comp))
            lines.append("L X%s Z%s F%s" % (u(s.start_x), u(zs * s.start_y), af))
            lines.append("CC IX%s IZ%s" % (u(-diff), u(-zs * s.start_y)))
            lines.append("%s%s IY%s%s%s" % (ipa, f3(s.angle_deg), u(ysign * s.arc_z), dr_entry, af))
        lines.append("CC IX%s IZ0" % u(-s.minor / 2))
        lines.append("%s%s%s F%s" % (helix, u(ysign * s.p), dr, hf))
        if not s.continuous or i == s.cycles:
            lines.append("CC IX%s IZ0" % u(-s.re))
            lines.append("%s%s IY%s%s" % (ipa, f3(s.angle_deg), u(ysign * s.arc_z), dr))
            lines.append("L X%s Z%s R0 FMAX" % (u(s.ext_r), u(-zs * s.ext_r)))
        if i < s.cycles and not s.continuous:
            lines.append("L IX0 IZ0 IY%s FMAX" % u(ysign * s.step))
            lines.append("CR X%s Z%s R%s%s" % (u(s.ext_r), u(zs * s.ext_y), u(s.ext_dist), dr_ret))
    return lines


# ---------------------------------------------------------------------------------------------
# Controller adaptation of a body line, and the vertical spindle's exchange of Y and Z.
def siemens(line):
    if "D60" in line:
        line = line.replace("D60", "D10", 1)
    if "R" in line:
        k = line.index("R")
        line = line[:k] + "U-" + line[k + 1:]
    return line


def vertical(line):
    out = []
    for ch in line:
        out.append("Z" if ch == "Y" else "Y-" if ch == "Z" else ch)
    line = "".join(out)
    for a, b in (("Y-O", "Y0"), ("Z-O", "Z0"), ("--", "")):
        while a in line:
            line = line.replace(a, b)
    i = 0
    while True:
        k = line.find("-0", i)
        if k < 0:
            break
        if line.find("-0.", k) >= 0:
            i = k + 1
        else:
            line = line[:k] + "0" + line[k + 2:]
            i = k
    return line


def pass_lines(job, s):
    ctl = job.j["ControllerName"]
    heidenhain = ctl.startswith("Heidenhain")
    if s.ei == "I" and not heidenhain:
        lines = iso_internal(s)
    elif s.ei == "E" and not heidenhain:
        lines = iso_external(s)
    elif s.ei == "E":
        lines = conv_external(s)
    else:
        raise SystemExit("internal conversational not covered")
    lines = [l for l in lines if l is not None]
    if ctl == "Siemens":
        lines = [siemens(l) for l in lines]
    if ctl == "Heidenhain-Vertical":
        lines = [vertical(l) for l in lines]
    return lines


def derive(job):
    passes = int(job.j.get("Passes", "1"))
    percent = float(job.j.get("FirstPassPercent", "70")) if passes == 2 else 100.0
    result = []
    for k in range(passes):
        s = derive_pass(job, k == 0, percent)
        lines = pass_lines(job, s)
        # The merge rewrites the first move of an internal second pass (pass 1's travel).
        if k == 1 and s.ei == "I":
            lines = lines[1:]
        # The merge drops the positioning head of a second ISO external pass.
        if k == 1 and s.ei == "E" and not job.j["ControllerName"].startswith("Heidenhain"):
            lines = lines[1:]
        result.append((s, lines))
    return result


def check(path):
    job = Job(path)
    nc_path = os.path.splitext(path)[0] + ".nc"
    with open(nc_path, "rb") as f:
        nc = f.read().decode("utf-8").split("\r\n")
    at = 0
    missing = []
    for k, (s, lines) in enumerate(derive(job)):
        for line in lines:
            try:
                at = nc.index(line, at) + 1
            except ValueError:
                missing.append("pass %d: %s" % (k + 1, line))
    name = os.path.basename(path)
    if missing:
        print("%s: %d derived line(s) not found in order:" % (name, len(missing)))
        for m in missing:
            print("  " + m)
        return False
    print("%s: every derived pass line found" % name)
    return True


def main(argv):
    if argv and argv[0] == "--print":
        for path in argv[1:]:
            for k, (s, lines) in enumerate(derive(Job(path))):
                print("; pass %d: minor %.6f ro1 %.6f Le %.6f cycles %d CL %.6f Re %.6f ArcZ %.6f depth %.6f"
                      % (k + 1, s.minor, s.ro1, s.le, s.cycles, s.cl, s.re, s.arc_z, s.start_depth))
                print("\n".join(lines))
        return 0
    ok = all([check(p) for p in argv])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
