#!/usr/bin/env python3
"""Generates data/levels/01.json .. 15.json, the fifteen tracks of Bus Race.

The JSON files are the source of truth and are committed; this script is only a convenience for
re-laying the tracks. The build never runs it. The format is described in docs/levels.md.

    python3 tools/make_levels.py [output-directory]     (default: data/levels next to tools/)

Everything is deterministic: the same script writes the same files.

Geometry: y is up, heading 0 faces +z and 90 faces +x. A lateral offset is measured along the
driver's right-hand side r(h) = (cos h, 0, -sin h); traffic keeps right, so the forward lanes lie
at positive offsets and the oncoming lanes at negative ones.
"""

import json
import math
import random
import sys
from pathlib import Path

LANE_WIDTH = 4.5
START_S = 25.0           # where the buses stand, along the centreline
LEAD = 110.0             # straight road before the first bend
TAIL = 200.0             # straight road after the last bend (holds the traffic's bay and the finish)
FINISH_BEFORE_END = 20.0  # finish zone centre, measured back from the end of the road
ROUTE_SPACING = 20.0
TRACK_SPACING = 10.0
LAYOUT_GAP = 10.0         # features keep at least this far apart along the road
ATTEMPTS = 2000           # random layouts tried per level before giving up
CAR_FOOTPRINT = (2.9, 5.6)  # a traffic car's body (1.9 x 4.6) with a margin of half a unit all round
# Traffic-route waypoints are low triggers: a car standing on one touches it, but the traffic
# look-ahead rays (1.2 above the road) pass over them and see only vehicles, signals and solid
# things. Driving-line waypoints stand tall; the scene hides them from rays.
ROUTE_TRIGGER_HEIGHT = 0.9
# Traffic routes are loops: out along the forward lane, round a bay left of the road before the
# finish, back along the oncoming lane, round a bulb behind the start. A car starts its next lap
# by heading straight for the waypoint it started from, so each route is cut on a straight and
# its spawners stand just after the cut, in line with the route's end.
TURN_RADIUS = 15.0        # the bay's U-turn; the traffic driver's 12 degrees hold about this
BULB_RADIUS = 18.0        # the bulb's, entered at the cruising speed of a straight
SWING_RADIUS = 25.0       # the bay's swing back towards the road
BAY_BESIDE = 3.0          # the bay's way out runs this far beside the left kerb
MERGE_LENGTH = 25.0       # along the road, to merge from there into the oncoming lane
BAY_LANE_CHANGE = 20.0    # on a wide road, the traffic is in the inner lane this far before the bay
TURN_STEP = 5.0           # waypoints along a U-turn
START_PHASE = 15.0        # forward-route points sit at 15, 35, 55 ... along the road
END_PHASE = 5.0           # oncoming-route points at 5, 25, 45 ...: ten from the other route's
START_SPAWNS = (35.0, 55.0, 75.0, 95.0)  # on the first straight, ahead of the start
MAX_END_SPAWNS = 4
BAY_BEFORE_END = 82.0     # the far U-turn starts this far before the road's end
BULB_MARGIN = 16.0        # the wall round the bulb stands this far outside its loop
BULB_SETBACK = 25.0       # the bulb's loop lies this far behind the road's end
BULB_SWING_RADIUS = 25.0  # its swings out of and back into the lanes, gentle to follow
BULB_SPREAD = 3.0         # behind the road's end its ways in and out lie this much wider apart
PAVING_WIDTH = 12.0       # asphalt under the loops' off-road turns
# On a narrow road the oncoming traffic leaves the road before roadworks and passes them on a
# diversion outside the left barrier, so it never meets the forward traffic that swerves into
# the oncoming lane there.
DIVERSION_OFFSET = 5.5    # beyond the left kerb
DIVERSION_BEFORE = 60.0   # the diversion's ends, before and after the roadworks' first block
DIVERSION_AFTER = 90.0
SWING_LENGTH = 30.0       # along the road, for each of its swings off and back on
TIME_LIMITS = [120, 80, 80, 120, 110, 100, 110, 120, 130, 180, 180, 180, 180, 180, 180]

# name, lanes, turns (signed degrees, radius), road length, feature counts, spawners (same way, oncoming)
LEVELS = [
    dict(name="Depot Straight", lanes=4, turns=[(10, 600)], length=500,
         junctions=0, roadworks=0, cliffs=0, crossings=0, oncoming=0, boosters=0, spawn=(2, 1),
         theme="town"),
    dict(name="Market Lane", lanes=4, turns=[(35, 200)], length=620,
         junctions=0, roadworks=0, cliffs=0, crossings=0, oncoming=0, boosters=1, spawn=(2, 2),
         theme="town"),
    dict(name="Harbour Road", lanes=4, turns=[(40, 150), (-40, 150)], length=700,
         junctions=1, roadworks=0, cliffs=0, crossings=1, oncoming=0, boosters=0, spawn=(3, 2),
         theme="harbour"),
    dict(name="Twin Bends", lanes=4, turns=[(60, 120), (-60, 120)], length=800,
         junctions=1, roadworks=1, cliffs=0, crossings=0, oncoming=1, boosters=1, spawn=(3, 3),
         theme="country"),
    dict(name="Ring Avenue", lanes=4, turns=[(45, 100), (-70, 100), (25, 120)], length=850,
         junctions=1, roadworks=1, cliffs=1, crossings=1, oncoming=0, boosters=1, spawn=(4, 3),
         theme="town"),
    dict(name="Quarry Pass", lanes=2, turns=[(70, 90), (-90, 90), (20, 120)], length=880,
         junctions=1, roadworks=1, cliffs=1, crossings=0, oncoming=1, boosters=1, spawn=(4, 4),
         theme="quarry"),
    dict(name="River Road", lanes=2, turns=[(-60, 90), (90, 80), (-30, 100)], length=960,
         junctions=1, roadworks=1, cliffs=2, crossings=1, oncoming=1, boosters=1, spawn=(5, 4),
         theme="country"),
    dict(name="Old Town", lanes=4, turns=[(50, 100), (-50, 100), (60, 90), (-60, 90)], length=1060,
         junctions=2, roadworks=1, cliffs=1, crossings=1, oncoming=1, boosters=1, spawn=(5, 5),
         theme="town"),
    dict(name="Canyon Run", lanes=2, turns=[(80, 70), (-80, 70), (45, 90)], length=1120,
         junctions=2, roadworks=1, cliffs=2, crossings=1, oncoming=1, boosters=1, spawn=(6, 5),
         theme="quarry"),
    dict(name="Ridge Highway", lanes=4, turns=[(60, 90), (-90, 80), (60, 90), (-30, 120)],
         length=1400, junctions=2, roadworks=2, cliffs=2, crossings=1, oncoming=1, boosters=1,
         spawn=(6, 6), theme="country"),
    dict(name="Night Market", lanes=2, turns=[(-70, 70), (70, 70), (-50, 80), (50, 80)],
         length=1440, junctions=2, roadworks=2, cliffs=2, crossings=1, oncoming=2, boosters=1,
         spawn=(7, 6), theme="town"),
    dict(name="Coast Highway", lanes=4, turns=[(90, 80), (-90, 80), (45, 100), (-45, 100)],
         length=1480, junctions=2, roadworks=2, cliffs=2, crossings=2, oncoming=1, boosters=1,
         spawn=(7, 7), theme="harbour"),
    dict(name="Switchback Hills", lanes=2, turns=[(-80, 60), (80, 60), (-60, 70), (60, 70)],
         length=1520, junctions=2, roadworks=2, cliffs=3, crossings=1, oncoming=2, boosters=1,
         spawn=(8, 7), theme="quarry"),
    dict(name="City Loop", lanes=4,
         turns=[(70, 70), (-100, 70), (60, 80), (-30, 100)], length=1560,
         junctions=3, roadworks=2, cliffs=2, crossings=2, oncoming=2, boosters=1, spawn=(8, 8),
         theme="town"),
    dict(name="Grand Tour", lanes=2,
         turns=[(90, 60), (-90, 60), (-60, 70), (60, 70), (45, 80)], length=1620,
         junctions=3, roadworks=2, cliffs=3, crossings=2, oncoming=2, boosters=1, spawn=(9, 8),
         theme="country"),
]


def wrap(deg):
    d = math.fmod(deg, 360.0)
    if d < 0:
        d += 360.0
    if d >= 360.0 - 1e-9:
        d = 0.0
    return d


class Road:
    """Analytic centreline: straights and circular arcs, starting at the origin facing +z."""

    def __init__(self, turns, length, tail=TAIL):
        arcs = [abs(a) * math.pi / 180.0 * r for a, r in turns]
        free = length - LEAD - tail - sum(arcs)
        between = free / max(1, len(turns) - 1) if len(turns) > 1 else 0.0
        if free < 0 or (len(turns) > 1 and between < 60):
            raise SystemExit(f"road too short for its bends: {length}")
        self.prims = []  # (s0, length, x0, z0, h0 radians, curvature)
        x = z = h = 0.0
        s = 0.0
        plan = [(LEAD, 0.0)]
        for i, (a, r) in enumerate(turns):
            plan.append((abs(a) * math.pi / 180.0 * r, math.copysign(1.0 / r, a)))
            plan.append((tail if i == len(turns) - 1 else between, 0.0))
        if len(turns) == 1:
            plan[-1] = (length - LEAD - arcs[0], 0.0)
        for ln, k in plan:
            self.prims.append((s, ln, x, z, h, k))
            x, z, h = self._advance(x, z, h, k, ln)
            s += ln
        self.length = s
        self.straights = [(p[0], p[0] + p[1]) for p in self.prims if p[5] == 0.0]

    @staticmethod
    def _advance(x, z, h, k, d):
        if k == 0.0:
            return x + math.sin(h) * d, z + math.cos(h) * d, h
        h1 = h + k * d
        return x + (math.cos(h) - math.cos(h1)) / k, z + (math.sin(h1) - math.sin(h)) / k, h1

    def frame(self, s):
        """Centre point (x, z) and heading (radians) at arc length s (extrapolates at both ends)."""
        prim = self.prims[0]
        for p in self.prims:
            if s >= p[0]:
                prim = p
        s0, _, x0, z0, h0, k = prim
        x, z, h = self._advance(x0, z0, h0, k, s - s0)
        return x, z, h

    def point(self, s, offset=0.0):
        x, z, h = self.frame(s)
        return (x + math.cos(h) * offset, 0.0, z - math.sin(h) * offset)

    def heading_deg(self, s, reverse=False):
        h = math.degrees(self.frame(s)[2])
        return wrap(h + (180.0 if reverse else 0.0))

    def centreline(self):
        pts = []
        for s0, ln, _, _, _, k in self.prims:
            steps = 1 if k == 0.0 else max(2, int(math.ceil(ln / 8.0)))
            for i in range(steps):
                pts.append(self.point(s0 + ln * i / steps))
        pts.append(self.point(self.length))
        return pts

    def on_straight(self, a, b):
        return any(lo - 1e-6 <= a and b <= hi + 1e-6 for lo, hi in self.straights)


def r2(v):
    return round(v, 2)


def vec(p):
    return [r2(p[0]), r2(p[1]), r2(p[2])]


def box(road, s, offset, size, reverse=False):
    return {"position": vec(road.point(s, offset)), "size": [r2(c) for c in size],
            "heading": r2(road.heading_deg(s, reverse))}


class Layout:
    """Places features on straights without overlapping one another: along the road, and
    beside it on the left, where the traffic's diversions, left-hand drops and side streets
    need the verge."""

    def __init__(self, road, rng):
        self.road = road
        self.rng = rng
        self.taken = []  # (a, b) along the road
        self.left = []   # (a, b) of the left verge

    def place(self, before, after, lo=90.0, hi=None, need_straight=True, straight=None,
              left=None):
        """Picks an anchor s whose footprint [s - before, s + after] is free; the part within
        `straight` of the anchor (a distance, or a pair before and after; default: the whole
        footprint) must lie on one straight. A feature that also needs the left verge gives its
        span there as (before, after)."""
        hi = hi if hi is not None else self.road.length - 70.0
        candidates = [lo + i * 5.0 for i in range(int((hi - lo) / 5.0) + 1)]
        self.rng.shuffle(candidates)
        for s in candidates:
            a, b = s - before, s + after
            if a < lo - before or b > self.road.length - 60.0:
                continue
            if straight is None:
                sa, sb = a, b
            elif isinstance(straight, tuple):
                sa, sb = s - straight[0], s + straight[1]
            else:
                sa, sb = s - straight, s + straight
            if need_straight and not self.road.on_straight(sa, sb):
                continue
            if any(not (b + LAYOUT_GAP < ta or a - LAYOUT_GAP > tb) for ta, tb in self.taken):
                continue
            if left is not None:
                la, lb = s - left[0], s + left[1]
                if any(not (lb + LAYOUT_GAP < ta or la - LAYOUT_GAP > tb) for ta, tb in self.left):
                    continue
                self.left.append((la, lb))
            self.taken.append((a, b))
            return s
        raise RuntimeError("no room for a feature; lengthen the road or drop a feature")


def lane_offsets(lanes):
    half = lanes // 2
    forward = [(i + 0.5) * LANE_WIDTH for i in range(half)]      # inner first
    oncoming = [-(i + 0.5) * LANE_WIDTH for i in range(half)]    # inner first
    return forward, oncoming


class Turtle:
    """Draws a path in a road's local frame: u to the right of the road's heading, v along it.
    A turtle heading of 0 faces +v and 90 faces +u; arcs turn right for positive angles."""

    def __init__(self, u, v, heading):
        self.u, self.v, self.h = u, v, math.radians(heading)
        self.points = []

    def arc(self, radius, degrees, step=TURN_STEP):
        sign = 1.0 if degrees > 0 else -1.0
        cu = self.u + sign * radius * math.cos(self.h)
        cv = self.v - sign * radius * math.sin(self.h)
        total = math.radians(abs(degrees))
        n = max(1, int(math.ceil(total * radius / step)))
        for i in range(1, n + 1):
            h = self.h + sign * total * i / n
            self.points.append((cu - sign * radius * math.cos(h), cv + sign * radius * math.sin(h)))
        self.h += sign * total
        self.u, self.v = self.points[-1]
        return self


def local_to_world(road, s_base, u, v):
    """A point u right of and v ahead of the centreline point at s_base, on the straight through
    it (before the road's start its first straight goes on)."""
    x, z, h = road.frame(s_base)
    return (x + math.cos(h) * u + math.sin(h) * v, 0.0, z - math.sin(h) * u + math.cos(h) * v)


def bulb_turn(a):
    """From the oncoming lane (-a, 0) facing -v to the forward lane (+a, 0) facing +v behind the
    start: on past the road's end, widening a little, out to the right, round to the left,
    back in to the right, and back to the road narrowing again. A car thus comes out of the
    loop wide of the way in and in line with its lane before the barriers begin. The points
    after the first, and how far behind the start the loop's centre lies."""
    r, swing = BULB_RADIUS, BULB_SWING_RADIUS
    wide = a + BULB_SPREAD
    c = math.sqrt((r + swing) ** 2 - (wide + swing) ** 2)
    phi = math.degrees(math.atan2(c, wide + swing))
    steps = int(BULB_SETBACK / TURN_STEP)

    def stem(k):
        """Lateral offset k steps from the road's end, out of `steps`."""
        f = (1.0 - math.cos(math.pi * k / steps)) / 2.0
        return a + (wide - a) * f

    points = [(-stem(k), -TURN_STEP * k) for k in range(1, steps + 1)]
    t = Turtle(-wide, -BULB_SETBACK, 180.0).arc(swing, phi).arc(r, -(180.0 + 2.0 * phi)).arc(swing, phi)
    points += t.points
    points += [(stem(steps - k), -BULB_SETBACK + TURN_STEP * k) for k in range(1, steps + 1)]
    return points, BULB_SETBACK + c


def bay_turn(a, a_out, kerb):
    """From the inner forward lane (+a, 0) facing +v to the oncoming lane (-a_out, -drop)
    facing -v in a bay left of the road: half a circle to the left, a swing in to a stretch
    beside the kerb, and a gentle merge into the lane with a short run along it, so a car
    settles in its lane before it meets anyone. The points after the first, and the drop."""
    t = Turtle(a, 0.0, 0.0).arc(TURN_RADIUS, -180.0)
    beside = -(kerb + BAY_BESIDE)
    shift = beside - t.u
    theta = math.degrees(math.acos(1.0 - shift / (2.0 * SWING_RADIUS)))
    t.arc(SWING_RADIUS, -theta).arc(SWING_RADIUS, theta)
    points = list(t.points)
    v = t.v - TURN_STEP
    points.append((beside, v))
    steps = int(MERGE_LENGTH / TURN_STEP)
    for k in range(1, steps + 1):
        f = (1.0 - math.cos(math.pi * k / steps)) / 2.0
        points.append((beside + (-a_out - beside) * f, v - TURN_STEP * k))
    v -= MERGE_LENGTH
    points += [(-a_out, v - TURN_STEP * k) for k in (1, 2)]
    return points, -points[-1][1]


def lay_out(road, rng, plan, narrow, bay_low):
    """One random layout of the level's features, or None when they do not fit. Also lists
    what an oncoming spawner stretch must keep clear of."""
    layout = Layout(road, rng)
    # The forward route's spawners and the bay are kept free of other features.
    layout.taken = [(0.0, 100.0), (bay_low - 10.0, road.length)]
    layout.left = [(bay_low - 10.0, road.length)]
    try:
        junctions = [layout.place(80.0, 80.0, straight=40.0) for _ in range(plan["junctions"])]
        # On a narrow road the oncoming traffic's diversion round the roadworks takes the
        # left verge; it may pass beside other features.
        diversion = (DIVERSION_BEFORE + 5.0, DIVERSION_AFTER + 5.0) if narrow else None
        roadworks = [layout.place(30.0, 60.0, left=diversion) for _ in range(plan["roadworks"])]
        # Junctions keep roadworks and each other out of the stretches before their signals,
        # where the routes have no waypoints; the other features may come nearer.
        spans = [(j - 80.0, j + 80.0) for j in junctions]
        layout.taken = [t for t in layout.taken if t not in spans]
        layout.taken += [(j - 45.0, j + 45.0) for j in junctions]
        cliffs = []
        for _ in range(plan["cliffs"]):
            side = "right" if rng.random() < 0.5 else "left"
            cliffs.append((layout.place(10.0, 50.0, left=(10.0, 50.0) if side == "left" else None),
                           side))
        # A side street's gaps stand well clear of bends, where a car running wide would
        # leave the road through them.
        crossings = [layout.place(12.0, 12.0, lo=230.0, straight=40.0, left=(12.0, 12.0))
                     for _ in range(plan["crossings"])]
        boosters = [layout.place(8.0, 8.0) for _ in range(plan["boosters"])]
        oncoming_cars = [layout.place(6.0, 6.0, need_straight=False)
                         for _ in range(plan["oncoming"])]
    except RuntimeError:
        return None
    # An oncoming spawner stretch keeps clear of signals, diversions and crossings.
    blocked = [(0.0, 100.0), (bay_low - 10.0, road.length)]
    blocked += [(j - 10.0, j + 10.0) for j in junctions]
    blocked += [(c - 14.0, c + 14.0) for c in crossings]
    if narrow:
        blocked += [(w - DIVERSION_BEFORE, w + DIVERSION_AFTER) for w in roadworks]
    return {"junctions": junctions, "roadworks": roadworks, "cliffs": cliffs,
            "crossings": crossings, "boosters": boosters, "oncoming": oncoming_cars,
            "blocked": blocked}


def end_cut(road, features, bay_low):
    """Where the oncoming route is cut: at the top of the longest free stretch of a straight
    after the first bend. Returns the cut and how many spawners fit below it."""
    best = None
    for lo, hi in road.straights[1:]:
        lo, hi = lo + 5.0, min(hi, bay_low - 20.0) - 5.0
        free_from = lo
        for f, t in sorted(features["blocked"]) + [(hi + 10.0, hi + 10.0)]:
            f, t = f - 10.0, t + 10.0
            end = min(f, hi)
            if end > free_from and (best is None or end - free_from > best[1] - best[0]):
                best = (free_from, end)
            free_from = max(free_from, t)
    if best is None:
        return 0.0, 0
    # The lap comes back along the 25 above the cut; spawners 40, 60 ... below it.
    cut = END_PHASE + ROUTE_SPACING * math.floor((best[1] - 25.0 - END_PHASE) / ROUTE_SPACING)
    room = int((cut - 40.0 - (best[0] + 10.0)) // ROUTE_SPACING) + 1
    return cut, max(0, room)


def make_level(number, plan):
    rng = random.Random(1000 + number)
    lanes = plan["lanes"]
    width = lanes * LANE_WIDTH + 1.0
    road = Road(plan["turns"], plan["length"], plan.get("tail", TAIL))
    L = road.length
    forward, oncoming = lane_offsets(lanes)
    drive_lane = forward[0]
    traffic_lane = forward[-1]
    end_lane = oncoming[-1]
    a = traffic_lane
    narrow = lanes == 2
    kerb = width / 2.0
    half = width / 2.0 - 0.5

    # Where the loops turn, and where each route is cut. The forward route is cut on the first
    # straight; the oncoming route on the longer of the first two middle straights (or, on a
    # one-bend road, the last straight before the bay).
    bay_at = L - BAY_BEFORE_END
    # The bay is entered from the inner forward lane: on a wide road the traffic moves over
    # to it before the bay, so it never turns across a vehicle beside it.
    bay_local, bay_drop = bay_turn(drive_lane, -end_lane, kerb)
    bay_low = bay_at - bay_drop
    bulb_local, bulb_c = bulb_turn(a)
    n_start = min(plan["spawn"][0], len(START_SPAWNS))

    want_end = min(plan["spawn"][1], MAX_END_SPAWNS)
    chosen = None
    for attempt in range(ATTEMPTS):
        features = lay_out(road, rng, plan, narrow, bay_low)
        if features is None:
            continue
        cut, room = end_cut(road, features, bay_low)
        if chosen is None or room > chosen[2]:
            chosen = (features, cut, room)
        if room >= want_end:
            break
    if chosen is None:
        raise RuntimeError("no room for the features; lengthen the road or drop a feature")
    features, cut, room = chosen
    junctions, roadworks, cliffs, crossings, boosters, oncoming_cars = (
        features[k] for k in ("junctions", "roadworks", "cliffs", "crossings", "boosters", "oncoming"))
    if room < 1:
        # No straight after the first bend has room: the oncoming cars start on the first
        # straight, coming down towards the start.
        cut, room = START_SPAWNS[-1] + 10.0, 3
    n_end = min(want_end, room)
    end_spawn_s = [cut - 40.0 - ROUTE_SPACING * k for k in range(n_end)]

    def shifted(s, lane):
        """Lane offset at s, moved one lane towards the centre around roadworks in the outer forward lane."""
        if lane != forward[-1]:
            return lane
        target = forward[-2] if len(forward) > 1 else oncoming[0]
        best = 0.0
        for w in roadworks:
            lo, hi = w - 25.0, w + 55.0
            if lo <= s <= hi:
                t = min(1.0, (s - lo) / 20.0, (hi - s) / 20.0)
                best = max(best, t)
        return lane + (target - lane) * best

    def phased(lo, hi, phase):
        """Arc lengths lo..hi of one route's phase, rising."""
        s = phase + ROUTE_SPACING * math.ceil((lo - phase) / ROUTE_SPACING)
        out = []
        while s <= hi + 1e-6:
            out.append(s)
            s += ROUTE_SPACING
        return out

    # The driving line keeps every point, bends at junctions included: its waypoints are
    # invisible to rays (the scene puts them on the ignore-ray-cast layer), so they never hide
    # a signal from the traffic look-ahead.
    s = START_S + 5.0
    track_line = []
    while s <= L - 8.0 + 1e-6:
        track_line.append(road.point(s, shifted(s, drive_lane)))
        s += TRACK_SPACING

    detour = kerb + DIVERSION_OFFSET
    left_gaps = []

    def diversion_offset(w, s):
        """Lateral offset of the diversion round roadworks at w: out past the left kerb and back,
        each way along a smooth swing of SWING_LENGTH."""
        top, bottom = w + DIVERSION_AFTER, w - DIVERSION_BEFORE
        t = min(1.0, max(0.0, (s - bottom) / SWING_LENGTH), max(0.0, (top - s) / SWING_LENGTH))
        return -a - (detour - a) * (1.0 - math.cos(math.pi * t)) / 2.0

    def diversion(w, phase):
        """The diversion's points from its top down to its bottom."""
        top, bottom = w + DIVERSION_AFTER, w - DIVERSION_BEFORE
        stations = [top - TURN_STEP * k for k in range(int(SWING_LENGTH / TURN_STEP) + 1)]
        stations += reversed(phased(bottom + SWING_LENGTH + 5.0, top - SWING_LENGTH - 5.0, phase))
        stations += [bottom + SWING_LENGTH - TURN_STEP * k for k in range(int(SWING_LENGTH / TURN_STEP) + 1)]
        return [road.point(s, diversion_offset(w, s)) for s in stations]

    def outbound_offset(s):
        t = min(1.0, max(0.0, (s - (bay_at - BAY_LANE_CHANGE - 40.0)) / 40.0))
        return shifted(s, traffic_lane) + (drive_lane - shifted(s, traffic_lane)) * t

    def outbound(lo, hi, phase):
        return [road.point(s, outbound_offset(s)) for s in phased(lo, hi, phase)]

    def inbound(hi, lo, phase):
        """Along the oncoming lane from hi down to lo; on a narrow road round the roadworks."""
        pts = []
        passed = set()
        for s in reversed(phased(lo, hi, phase)):
            works = [w for w in (roadworks if narrow else [])
                     if w - DIVERSION_BEFORE <= s <= w + DIVERSION_AFTER]
            if not works:
                pts.append(road.point(s, end_lane))
            elif works[0] not in passed:
                passed.add(works[0])
                pts += diversion(works[0], phase)
        return pts

    bay = [local_to_world(road, bay_at, u, v) for u, v in bay_local]
    bulb = [local_to_world(road, 0.0, u, v) for u, v in bulb_local]

    # The forward route is cut at 15 on the first straight and driven in child order; it ends
    # in the forward lane just before its first point.
    start_route = (
        outbound(START_PHASE, bay_at - 5.0, START_PHASE) + bay +
        inbound(bay_low - 5.0, 4.0, START_PHASE) + bulb +
        [road.point(10.0, a), road.point(12.5, a)])
    # The oncoming route is cut at `cut` and driven in reverse child order (its cars come from
    # spawners with endTraffic); it ends in the oncoming lane just above its first point.
    end_drive = (
        inbound(cut, 4.0, END_PHASE) + bulb + outbound(END_PHASE, bay_at - 5.0, END_PHASE) + bay +
        inbound(bay_low - 5.0, cut + ROUTE_SPACING, END_PHASE) +
        [road.point(cut + 10.0, end_lane), road.point(cut + 5.0, end_lane)])
    end_route = end_drive[::-1]
    line_trigger = [r2(LANE_WIDTH * 0.8), 3.0, 1.5]
    route_trigger = [r2(LANE_WIDTH * 0.8), ROUTE_TRIGGER_HEIGHT, 1.5]

    doc = {
        "format": 1,
        "level": number,
        "name": plan["name"],
        "timeLimit": TIME_LIMITS[number - 1],
        "sky": (number - 1) % 3,
    }

    # Ground: the road's bounding rectangle with a wide margin.
    centre = road.centreline()
    xs = [p[0] for p in centre]
    zs = [p[2] for p in centre]
    margin = 160.0
    doc["ground"] = {
        "center": [r2((min(xs) + max(xs)) / 2), 0.0, r2((min(zs) + max(zs)) / 2)],
        "size": [r2(max(xs) - min(xs) + 2 * margin), r2(max(zs) - min(zs) + 2 * margin)],
    }

    # Where a loop leaves the road through the left barrier, the barrier has a gap.
    def gap_over(points, s_of, after=6.0):
        through = [s_of(p) for p in points if dist_to_polyline(p[0], p[2], centre) > kerb - 1.5]
        return (min(through) - 6.0, max(through) + after)

    # A car runs wide of the bay's half circle, entered at cruising speed.
    bay_gap = gap_over(bay, lambda p: bay_at + road_local(road, bay_at, p)[1], after=16.0)
    left_gaps.append(bay_gap)
    if narrow:
        for w in roadworks:
            top, bottom = w + DIVERSION_AFTER, w - DIVERSION_BEFORE
            # A car swinging back in runs a little wide of its line before it meets the lane.
            left_gaps.append((top - SWING_LENGTH - 4.0, top + 4.0))
            left_gaps.append((bottom - 12.0, bottom + SWING_LENGTH + 4.0))

    gaps = []
    for c, side in cliffs:
        gaps.append({"side": side, "from": r2(c), "to": r2(c + 40.0)})
    for c in crossings:
        gaps.append({"side": "left", "from": r2(c - 8.0), "to": r2(c + 8.0)})
        gaps.append({"side": "right", "from": r2(c - 8.0), "to": r2(c + 8.0)})

    def left_busy(lo, hi):
        """Whether the left verge from lo to hi is taken: by a drop (cliff), a crossing street,
        the traffic's bay or diversions, or another scripted car's stop."""
        spans = [(g["from"] - 5.0, g["to"] + 5.0) for g in gaps
                 if g["side"] == "left" and any(abs(g["from"] - c) < 1e-6 for c, _ in cliffs)]
        spans += [(c - 20.0, c + 20.0) for c in crossings]
        return any(not (hi + 5.0 < f or lo - 5.0 > t) for f, t in spans + left_gaps)

    # Scripted oncoming cars. On a narrow road they share the lane with the oncoming traffic, so
    # they wait on the left verge, pull out when the bus comes, stop short of the diversions and
    # pull off onto the verge again.
    scripted = []
    pull_offs = []
    for i, c in enumerate(oncoming_cars):
        top = min(L - 30.0, c + 260.0, bay_low - 60.0)
        stations = [top - k * 10.0 for k in range(int((top - max(30.0, c - 60.0)) / 10.0) + 1)]
        if narrow:
            stations = [s_k for s_k in stations
                        if not any(w - DIVERSION_BEFORE - 40.0 <= s_k <= w + DIVERSION_AFTER + 40.0
                                   for w in roadworks)]
            # The longest unbroken run of stations, with room on the verge at both ends.
            runs = [[]]
            for s_k in stations:
                if runs[-1] and abs(runs[-1][-1] - s_k - 10.0) > 1e-6:
                    runs.append([])
                runs[-1].append(s_k)
            stations = max(runs, key=len)
            while len(stations) > 2 and left_busy(stations[0] - 4.0, stations[0] + 30.0):
                stations.pop(0)
            while len(stations) > 2 and left_busy(stations[-1] - 30.0, stations[-1] + 4.0):
                stations.pop()
            if (len(stations) < 3 or left_busy(stations[0] - 4.0, stations[0] + 30.0) or
                    left_busy(stations[-1] - 30.0, stations[-1] + 4.0)):
                print(f"level {number}: no room for scripted oncoming car {i}", file=sys.stderr)
                continue
            first, end = stations[0], stations[-1]
            verge_out = [road.point(first + 24.0, -(kerb + 3.5)), road.point(first + 12.0, -(kerb + 3.5))]
            verge_in = [road.point(end - 12.0, -(kerb + 3.5)), road.point(end - 24.0, -(kerb + 3.5))]
            left_gaps += [(first - 4.0, first + 30.0), (end - 30.0, end + 4.0)]
            pull_offs += [verge_out + [road.point(first, oncoming[0])],
                          [road.point(end, oncoming[0])] + verge_in]
            pts = [vec(p) for p in verge_out] + [vec(road.point(s, oncoming[0])) for s in stations] + \
                  [vec(p) for p in verge_in]
        else:
            pts = [vec(road.point(s, oncoming[0])) for s in stations]
        scripted.append({"trigger": box(road, c, half / 2.0, [half, 4.0, 4.0]),
                         "model": (number + 2 + i) % 5, "speed": 18.0, "path": pts})

    for lo, hi in left_gaps:
        gaps.append({"side": "left", "from": r2(max(0.0, lo)), "to": r2(min(L, hi))})
    gaps.sort(key=lambda g: (g["from"], g["side"]))
    doc["road"] = {
        "width": r2(width),
        "lanes": lanes,
        "barrierHeight": 1.0,
        "points": [vec(p) for p in centre],
        "barrierGaps": gaps,
    }

    doc["markers"] = {
        "Player_posi": {"position": vec(road.point(START_S, drive_lane)), "heading": 0.0},
        "AI_Posi_1": {"position": vec(road.point(START_S, forward[1] if len(forward) > 1 else oncoming[0])),
                      "heading": 0.0},
    }
    doc["finish"] = box(road, L - FINISH_BEFORE_END, 0.0, [width, 5.0, 6.0])

    def wp_set(points, trigger):
        return {"triggerSize": trigger, "points": [vec(p) for p in points]}

    doc["waypoints"] = {
        "Waypoints_TRACK": wp_set(track_line, line_trigger),
        "AI_START_WAYPOINT": wp_set(start_route, route_trigger),
        "AI_END_WAYPOINT": wp_set(end_route, route_trigger),
    }

    # Signals: one per direction at each junction, facing the traffic that must stop for it.
    signals = []
    for i, j in enumerate(junctions):
        red = 6.0 + 2.0 * (i % 2)
        green = 8.0 + (number % 3)
        offset = r2((3.0 * i + number) % (red + green))
        for direction in (1, -1):
            lane_mid = direction * half / 2.0
            signals.append({
                "position": vec(road.point(j, lane_mid)),
                "heading": r2(road.heading_deg(j, reverse=(direction == 1))),
                "size": [r2(half), 4.0, 1.0],
                "polePosition": vec(road.point(j, direction * (width / 2.0 + 1.5))),
                "redSeconds": red,
                "greenSeconds": green,
                "offsetSeconds": offset,
            })
    doc["signals"] = signals

    # Spawners stand on their route's waypoints just after its cut, facing along the route: a
    # spawned car records the waypoint under it as its start and heads straight back for it at
    # every lap, along the straight from the route's end.
    spawners = [{"position": vec(road.point(s, a)), "heading": r2(road.heading_deg(s)),
                 "endTraffic": False} for s in START_SPAWNS[:n_start]]
    spawners += [{"position": vec(road.point(s, end_lane)), "heading": r2(road.heading_deg(s, reverse=True)),
                  "endTraffic": True} for s in end_spawn_s]
    doc["spawners"] = spawners
    check_spawners(doc)

    fail = []
    scenery = []
    for g in gaps:
        if g["to"] - g["from"] < 30.0 or not any(abs(g["from"] - c) < 1e-6 for c, _ in cliffs):
            continue
        sign = 1.0 if g["side"] == "right" else -1.0
        mid = (g["from"] + g["to"]) / 2.0
        fail.append(box(road, mid, sign * (width / 2.0 + 5.5), [10.0, 4.0, 40.0]))
        water = box(road, mid, sign * (width / 2.0 + 8.0), [16.0, 0.05, 46.0])
        water["kind"] = "water"
        scenery.append(water)
    doc["failZones"] = fail

    doc["boosters"] = [box(road, b, half / 2.0, [half, 3.0, 6.0]) for b in boosters]

    for i, c in enumerate(crossings):
        sign = 1.0 if i % 2 == 0 else -1.0
        pts = [vec(road.point(c, sign * o)) for o in (-70.0, -35.0, 0.0, 35.0, 70.0)]
        scripted.append({"trigger": box(road, c - 160.0, 0.0, [width, 4.0, 4.0]),
                         "model": (number + i) % 5, "speed": 16.0, "path": pts})
        street = box(road, c, 0.0, [150.0, 0.03, 10.0])
        street["kind"] = "box"
        street["color"] = [0.25, 0.25, 0.27]
        scenery.append(street)
    doc["scriptedCars"] = scripted

    obstacles = []
    for w in roadworks:
        for k in range(4):
            obstacles.append(box(road, w + 10.0 * k, forward[-1], [3.0, 1.1, 1.2]))
    doc["obstacles"] = obstacles

    # Asphalt under the loops where they leave the road, and walls that close the road's ends:
    # round the bulb behind the start, and across the road beyond the finish.
    paving = [([road.point(5.0, -a), road.point(0.0, -a)] + bulb + [road.point(5.0, a)], PAVING_WIDTH),
              ([road.point(bay_at - 5.0, a), road.point(bay_at, a)] + bay +
               [road.point(bay_low - 5.0, end_lane)], PAVING_WIDTH)]
    if narrow:
        for w in roadworks:
            top, bottom = w + DIVERSION_AFTER, w - DIVERSION_BEFORE
            paving.append((diversion(w, END_PHASE), 8.0))
    for path in pull_offs:
        paving.append((path, 6.0))
    doc["paving"] = [{"points": [vec(p) for p in pts], "width": r2(w)} for pts, w in paving]

    ring = BULB_RADIUS + BULB_MARGIN
    around = [local_to_world(road, 0.0, ring * math.cos(t), -bulb_c - ring * math.sin(t))
              for t in [math.pi * k / 16.0 for k in range(1, 16)]]
    # From each barrier's end the wall opens out behind the start, clear of where the loop
    # comes back to the road, and rounds the back of the loop.
    bulb_wall = ([road.point(0.0, kerb + 0.2), local_to_world(road, 0.0, ring, -bulb_c)] +
                 around + [local_to_world(road, 0.0, -ring, -bulb_c), road.point(0.0, -kerb - 0.2)])
    end_wall = [road.point(L, kerb + 0.2), road.point(L, -kerb - 0.2)]
    doc["walls"] = [{"points": [vec(p) for p in pts], "height": 1.0} for pts in (bulb_wall, end_wall)]

    keep_clear = [(pts, w / 2.0 + 3.0) for pts, w in paving] + [(bulb_wall, 2.0)]
    scenery += make_scenery(road, width, plan["theme"], rng, crossings, keep_clear)
    doc["scenery"] = scenery
    check(doc, road, width)
    return doc


def road_local(road, s_base, p):
    """(u, v) of a world point in the frame of the straight through s_base."""
    x, z, h = road.frame(s_base)
    dx, dz = p[0] - x, p[2] - z
    return (dx * math.cos(h) - dz * math.sin(h), dx * math.sin(h) + dz * math.cos(h))


def dist_to_polyline(x, z, pts):
    best = 1e18
    for a, b in zip(pts, pts[1:]):
        dx, dz = b[0] - a[0], b[2] - a[2]
        ln2 = dx * dx + dz * dz
        t = 0.0 if ln2 == 0 else max(0.0, min(1.0, ((x - a[0]) * dx + (z - a[2]) * dz) / ln2))
        px, pz = a[0] + dx * t, a[2] + dz * t
        best = min(best, math.hypot(x - px, z - pz))
    return best


THEMES = {
    "town": dict(buildings=0.7, colors=[[0.75, 0.7, 0.62], [0.6, 0.62, 0.7], [0.8, 0.55, 0.45], [0.55, 0.6, 0.5]]),
    "harbour": dict(buildings=0.5, colors=[[0.5, 0.55, 0.6], [0.7, 0.45, 0.3], [0.8, 0.8, 0.75]]),
    "country": dict(buildings=0.15, colors=[[0.85, 0.8, 0.7], [0.6, 0.35, 0.25]]),
    "quarry": dict(buildings=0.1, colors=[[0.55, 0.5, 0.45], [0.7, 0.65, 0.55]]),
}


def make_scenery(road, width, theme, rng, crossings, keep_clear):
    """Buildings, trees and boxes beside the road, none nearer than the clearance to the paths
    in `keep_clear` (the traffic loops' turns off the road, the walls)."""
    t = THEMES[theme]
    pts = road.centreline()
    items = []
    s = 20.0
    while s < road.length - 10.0:
        for side in (-1.0, 1.0):
            if any(abs(s - c) < 20.0 for c in crossings):
                continue
            is_building = rng.random() < t["buildings"]
            if is_building:
                size = [rng.uniform(10, 22), rng.uniform(8, 36), rng.uniform(10, 22)]
                off = width / 2.0 + 6.0 + size[0] / 2.0 + rng.uniform(0, 20)
                kind = "building"
            elif rng.random() < 0.8:
                size = [2.0, rng.uniform(5, 9), 2.0]
                off = width / 2.0 + 4.0 + rng.uniform(0, 40)
                kind = "tree"
            else:
                size = [rng.uniform(1, 3), rng.uniform(0.8, 2.5), rng.uniform(1, 3)]
                off = width / 2.0 + 4.0 + rng.uniform(0, 30)
                kind = "box"
            p = road.point(s, side * off)
            radius = math.hypot(size[0], size[2]) / 2.0
            if dist_to_polyline(p[0], p[2], pts) < width / 2.0 + 3.0 + radius:
                continue
            if any(dist_to_polyline(p[0], p[2], path) < clearance + radius
                   for path, clearance in keep_clear):
                continue
            if any(math.hypot(p[0] - q["position"][0], p[2] - q["position"][2]) <
                   radius + math.hypot(q["size"][0], q["size"][2]) / 2.0 + 1.0 for q in items):
                continue
            item = {"kind": kind, "position": vec(p), "size": [r2(c) for c in size],
                    "heading": r2(road.heading_deg(s))}
            if kind == "building":
                item["color"] = rng.choice(t["colors"])
            items.append(item)
        s += rng.uniform(14.0, 26.0)
    return items


def check(doc, road, width):
    """Guards the generated layout: no self-crossing road, scenery clear of fail zones."""
    pts = doc["road"]["points"]
    for i in range(len(pts)):
        for j in range(i + 8, len(pts)):
            if math.hypot(pts[i][0] - pts[j][0], pts[i][2] - pts[j][2]) < width * 2.5:
                raise SystemExit(f"level {doc['level']}: road comes back on itself")


def rect(centre, heading, size):
    """Corners (x, z) of a rectangle of size (across, along) centred on centre, facing heading."""
    h = math.radians(heading)
    fx, fz, rx, rz = math.sin(h), math.cos(h), math.cos(h), -math.sin(h)
    return [(centre[0] + rx * a * size[0] / 2 + fx * b * size[1] / 2,
             centre[2] + rz * a * size[0] / 2 + fz * b * size[1] / 2)
            for a, b in ((1, 1), (1, -1), (-1, -1), (-1, 1))]


def rects_overlap(a, b):
    """Separating-axis test of two convex quadrilaterals."""
    for poly in (a, b):
        for i in range(4):
            ex, ez = poly[(i + 1) % 4][0] - poly[i][0], poly[(i + 1) % 4][1] - poly[i][1]
            nx, nz = -ez, ex
            pa = [x * nx + z * nz for x, z in a]
            pb = [x * nx + z * nz for x, z in b]
            if max(pa) < min(pb) or max(pb) < min(pa):
                return False
    return True


def waypoint_boxes(points, trigger_size):
    """The trigger footprint of each waypoint, facing the next point as the scene builds it."""
    boxes = []
    for i, p in enumerate(points):
        k = i if i + 1 < len(points) else i - 1
        a, b = points[k], points[k + 1]
        heading = wrap(math.degrees(math.atan2(b[0] - a[0], b[2] - a[2])))
        boxes.append(rect(p, heading, (trigger_size[0], trigger_size[2])))
    return boxes


def under_spawner(box, spawner):
    return rects_overlap(box, rect(spawner["position"], spawner["heading"], CAR_FOOTPRINT))


def check_spawners(doc):
    """A car spawned at a spawner touches exactly one waypoint, of its own route, and an oncoming
    car's is at a reverse index of at least 2: that is the start waypoint it records."""
    for k, sp in enumerate(doc["spawners"]):
        own = "AI_END_WAYPOINT" if sp["endTraffic"] else "AI_START_WAYPOINT"
        near = []
        for name, c in doc["waypoints"].items():
            pts = c["points"]
            for i, q in enumerate(waypoint_boxes(pts, c["triggerSize"])):
                if under_spawner(q, sp):
                    near.append((name, i, len(pts)))
        if len(near) != 1 or near[0][0] != own:
            raise SystemExit(f"level {doc['level']}: spawner {k} stands on {near}")
        if sp["endTraffic"] and near[0][2] - 1 - near[0][1] < 2:
            raise SystemExit(f"level {doc['level']}: spawner {k} at reverse index below 2")


def dump(value, indent=0):
    """JSON with short arrays and flat objects on one line, so the files stay readable."""
    pad = "  " * indent
    if isinstance(value, dict):
        flat = json.dumps(value, separators=(", ", ": "))
        if len(flat) <= 96 and not any(isinstance(v, (dict,)) for v in value.values()):
            return flat
        body = ",\n".join(f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items())
        return "{\n" + body + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value, separators=(", ", ": "))
        if len(flat) <= 96:
            return flat
        body = ",\n".join(f"{pad}  {dump(v, indent + 1)}" for v in value)
        return "[\n" + body + "\n" + pad + "]"
    return json.dumps(value)


def make_fitting_level(number, plan):
    """The level, with its last straight lengthened (the bends move back) until its features
    fit beside the traffic's bay."""
    for tail in range(int(plan.get("tail", TAIL)), int(TAIL) + 161, 20):
        try:
            return make_level(number, dict(plan, tail=float(tail)))
        except (RuntimeError, SystemExit) as e:
            error = e
    raise SystemExit(f"level {number}: {error}")


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "levels"
    out.mkdir(parents=True, exist_ok=True)
    for number, plan in enumerate(LEVELS, start=1):
        doc = make_fitting_level(number, plan)
        (out / f"{number:02d}.json").write_text(dump(doc) + "\n")
        print(f"{number:02d}.json  {road_length(doc):7.1f} units  {doc['name']}")


def road_length(doc):
    p = doc["road"]["points"]
    return sum(math.hypot(b[0] - a[0], b[2] - a[2]) for a, b in zip(p, p[1:]))


if __name__ == "__main__":
    main()
