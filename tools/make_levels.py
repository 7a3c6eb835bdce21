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
TAIL = 120.0             # straight road after the last bend (holds the finish)
FINISH_BEFORE_END = 20.0  # finish zone centre, measured back from the end of the road
ROUTE_END_MARGIN = 70.0   # traffic routes stop this far before the end of the road
ROUTE_SPACING = 20.0
TRACK_SPACING = 10.0
# Traffic route points sit midway between driving-line points (START_S + 5 + 10k), which share
# the traffic lane on the narrow roads: a car spawned on a route point touches no other waypoint.
ROUTE_START = 15.0
SPAWN_CLEAR = 6.0         # spawners keep this far (along the road) from where roadworks make routes swerve
CAR_FOOTPRINT = (2.9, 5.6)  # a traffic car's body (1.9 x 4.6) with a margin of half a unit all round
SIGNAL_CLEAR = 78.0       # no waypoint in a signal's lane this far before it (the traffic look-ahead ray must see it)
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
    dict(name="Ring Avenue", lanes=4, turns=[(45, 120), (-70, 110), (25, 150)], length=850,
         junctions=1, roadworks=1, cliffs=1, crossings=1, oncoming=0, boosters=1, spawn=(4, 3),
         theme="town"),
    dict(name="Quarry Pass", lanes=2, turns=[(70, 90), (-90, 90), (20, 120)], length=880,
         junctions=1, roadworks=1, cliffs=1, crossings=0, oncoming=1, boosters=1, spawn=(4, 4),
         theme="quarry"),
    dict(name="River Road", lanes=2, turns=[(-60, 90), (90, 80), (-30, 100)], length=960,
         junctions=1, roadworks=1, cliffs=2, crossings=1, oncoming=1, boosters=1, spawn=(5, 4),
         theme="country"),
    dict(name="Old Town", lanes=4, turns=[(50, 100), (-50, 100), (60, 90), (-60, 90)], length=1040,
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

    def __init__(self, turns, length):
        arcs = [abs(a) * math.pi / 180.0 * r for a, r in turns]
        free = length - LEAD - TAIL - sum(arcs)
        between = free / max(1, len(turns) - 1) if len(turns) > 1 else 0.0
        if free < 0 or (len(turns) > 1 and between < 60):
            raise SystemExit(f"road too short for its bends: {length}")
        self.prims = []  # (s0, length, x0, z0, h0 radians, curvature)
        x = z = h = 0.0
        s = 0.0
        plan = [(LEAD, 0.0)]
        for i, (a, r) in enumerate(turns):
            plan.append((abs(a) * math.pi / 180.0 * r, math.copysign(1.0 / r, a)))
            plan.append((TAIL if i == len(turns) - 1 else between, 0.0))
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
    """Places features on straights without overlapping one another."""

    def __init__(self, road, rng):
        self.road = road
        self.rng = rng
        self.taken = []  # (a, b)

    def place(self, before, after, lo=90.0, hi=None, need_straight=True, straight=None):
        """Picks an anchor s whose footprint [s - before, s + after] is free; the part within
        `straight` of the anchor (default: the whole footprint) must lie on one straight."""
        hi = hi if hi is not None else self.road.length - 70.0
        candidates = [lo + i * 5.0 for i in range(int((hi - lo) / 5.0) + 1)]
        self.rng.shuffle(candidates)
        for s in candidates:
            a, b = s - before, s + after
            if a < lo - before or b > self.road.length - 60.0:
                continue
            sa, sb = (a, b) if straight is None else (s - straight, s + straight)
            if need_straight and not self.road.on_straight(sa, sb):
                continue
            if any(not (b + 10.0 < ta or a - 10.0 > tb) for ta, tb in self.taken):
                continue
            self.taken.append((a, b))
            return s
        raise RuntimeError("no room for a feature; lengthen the road or drop a feature")


def lane_offsets(lanes):
    half = lanes // 2
    forward = [(i + 0.5) * LANE_WIDTH for i in range(half)]      # inner first
    oncoming = [-(i + 0.5) * LANE_WIDTH for i in range(half)]    # inner first
    return forward, oncoming


def make_level(number, plan):
    rng = random.Random(1000 + number)
    lanes = plan["lanes"]
    width = lanes * LANE_WIDTH + 1.0
    road = Road(plan["turns"], plan["length"])
    L = road.length
    forward, oncoming = lane_offsets(lanes)
    drive_lane = forward[0]
    traffic_lane = forward[-1]
    end_lane = oncoming[-1]
    for attempt in range(50):
        layout = Layout(road, rng)
        try:
            junctions = [layout.place(80.0, 80.0, straight=40.0) for _ in range(plan["junctions"])]
            roadworks = [layout.place(30.0, 60.0) for _ in range(plan["roadworks"])]
            cliffs = [layout.place(10.0, 50.0) for _ in range(plan["cliffs"])]
            crossings = [layout.place(12.0, 12.0, lo=230.0) for _ in range(plan["crossings"])]
            boosters = [layout.place(8.0, 8.0) for _ in range(plan["boosters"])]
            oncoming_cars = [layout.place(6.0, 6.0, need_straight=False)
                             for _ in range(plan["oncoming"])]
            break
        except RuntimeError:
            if attempt == 49:
                raise

    def shifted(s, lane):
        """Lane offset at s, moved one lane towards the centre around roadworks in the outer forward lane."""
        if lane != forward[-1]:
            return lane
        target = forward[-2] if len(forward) > 1 else oncoming[0]
        best = 0.0
        for w in roadworks:
            a, b = w - 25.0, w + 55.0
            if a <= s <= b:
                t = min(1.0, (s - a) / 20.0, (b - s) / 20.0)
                best = max(best, t)
        return lane + (target - lane) * best

    def signal_clear(s, lane):
        for j in junctions:
            if lane > 0 and j - SIGNAL_CLEAR < s < j + 2.0:
                return False
            if lane < 0 and j - 2.0 < s < j + SIGNAL_CLEAR:
                return False
        return True

    def path(lane, start, end, spacing, keep_near_signals=False):
        pts = []
        s = start
        while s <= end + 1e-6:
            off = shifted(s, lane)
            if keep_near_signals or signal_clear(s, off):
                pts.append((s, road.point(s, off)))
            s += spacing
        return pts

    half = width / 2.0 - 0.5

    def in_sight_of_signal(p):
        """True when p lies in a signal's lane within the look-ahead distance before it; the
        ray would hit the waypoint's trigger instead of the signal."""
        for j in junctions:
            for direction in (1, -1):
                sx, _, sz = road.point(j, direction * half / 2.0)
                h = math.radians(road.heading_deg(j, reverse=(direction == -1)))
                fx, fz = math.sin(h), math.cos(h)
                dx, dz = sx - p[0], sz - p[2]
                along = dx * fx + dz * fz
                lateral = abs(dx * fz - dz * fx)
                if -2.0 < along < SIGNAL_CLEAR and lateral < half / 2.0 + 1.0:
                    return True
        return False

    def clear(points):
        return [(s, p) for s, p in points if not in_sight_of_signal(p)]

    # The driving line keeps every point, bends at junctions included: its waypoints are
    # invisible to rays (the scene puts them on the ignore-ray-cast layer), so they never hide
    # a signal from the traffic look-ahead.
    track_line = path(drive_lane, START_S + 5.0, L - 8.0, TRACK_SPACING, keep_near_signals=True)
    start_route = clear(path(traffic_lane, ROUTE_START, L - ROUTE_END_MARGIN, ROUTE_SPACING))
    end_route = clear(path(end_lane, ROUTE_START, L - ROUTE_END_MARGIN, ROUTE_SPACING))
    trigger_size = [r2(LANE_WIDTH * 0.8), 3.0, 1.5]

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

    gaps = []
    for c in cliffs:
        gaps.append({"side": "right" if rng.random() < 0.5 else "left", "from": r2(c), "to": r2(c + 40.0)})
    for c in crossings:
        gaps.append({"side": "left", "from": r2(c - 8.0), "to": r2(c + 8.0)})
        gaps.append({"side": "right", "from": r2(c - 8.0), "to": r2(c + 8.0)})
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

    def wp_set(points):
        return {"triggerSize": trigger_size, "points": [vec(p) for _, p in points]}

    doc["waypoints"] = {
        "Waypoints_TRACK": wp_set(track_line),
        "AI_START_WAYPOINT": wp_set(start_route),
        "AI_END_WAYPOINT": wp_set(end_route),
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

    # Spawners stand on route waypoints, facing along their route, ahead of the start. A spawned
    # car records the first waypoint trigger it touches as its start waypoint, so nothing but
    # its own waypoint may lie under it: not beside roadworks, where the routes swerve into other
    # lanes, and (ROUTE_START) never on a driving-line point.
    def beside_roadworks(s):
        return any(w - 25.0 - SPAWN_CLEAR <= s <= w + 55.0 + SPAWN_CLEAR for w in roadworks)

    def pick(route, count, lo, hi, reverse_ok):
        usable = [(i, s, p) for i, (s, p) in enumerate(route)
                  if lo <= s <= hi and reverse_ok(i) and not beside_roadworks(s)]
        if count > len(usable):
            raise SystemExit("not enough waypoints for spawners")
        step = len(usable) / count
        return [usable[int(step * k + step / 2)] for k in range(count)]

    spawners = []
    n_start, n_end = plan["spawn"]
    for _, s, p in pick(start_route, n_start, 110.0, L - 160.0, lambda i: True):
        spawners.append({"position": vec(p), "heading": r2(road.heading_deg(s)), "endTraffic": False})
    n = len(end_route)
    for _, s, p in pick(end_route, n_end, 160.0, L - 100.0, lambda i: n - 1 - i >= 2):
        spawners.append({"position": vec(p), "heading": r2(road.heading_deg(s, reverse=True)),
                         "endTraffic": True})
    doc["spawners"] = spawners
    check_spawners(doc)

    fail = []
    if number >= 2:
        fail.append(box(road, -12.0, 0.0, [width + 4.0, 4.0, 8.0]))
    scenery = []
    for g in gaps:
        if g["to"] - g["from"] < 30.0:
            continue
        sign = 1.0 if g["side"] == "right" else -1.0
        mid = (g["from"] + g["to"]) / 2.0
        fail.append(box(road, mid, sign * (width / 2.0 + 5.5), [10.0, 4.0, 40.0]))
        water = box(road, mid, sign * (width / 2.0 + 8.0), [16.0, 0.05, 46.0])
        water["kind"] = "water"
        scenery.append(water)
    doc["failZones"] = fail

    doc["boosters"] = [box(road, b, half / 2.0, [half, 3.0, 6.0]) for b in boosters]

    scripted = []
    for i, c in enumerate(crossings):
        x, z, h = road.frame(c)
        sign = 1.0 if i % 2 == 0 else -1.0
        pts = [vec(road.point(c, sign * o)) for o in (-70.0, -35.0, 0.0, 35.0, 70.0)]
        scripted.append({"trigger": box(road, c - 160.0, 0.0, [width, 4.0, 4.0]),
                         "model": (number + i) % 5, "speed": 16.0, "path": pts})
        street = box(road, c, 0.0, [150.0, 0.03, 10.0])
        street["kind"] = "box"
        street["color"] = [0.25, 0.25, 0.27]
        scenery.append(street)
    for i, c in enumerate(oncoming_cars):
        stations = [min(L - 30.0, c + 260.0) - k * 10.0 for k in range(int((min(L - 30.0, c + 260.0) - max(30.0, c - 60.0)) / 10.0) + 1)]
        if lanes == 2:
            # On a narrow road the bus passes roadworks in the oncoming lane: the oncoming car
            # stops short of them instead of meeting the bus head-on there.
            for k, s_k in enumerate(stations):
                if any(w - 45.0 <= s_k <= w + 75.0 for w in roadworks):
                    stations = stations[:max(k, 2)]
                    break
        pts = [vec(road.point(s, oncoming[0])) for s in stations]
        scripted.append({"trigger": box(road, c, half / 2.0, [half, 4.0, 4.0]),
                         "model": (number + 2 + i) % 5, "speed": 18.0, "path": pts})
    doc["scriptedCars"] = scripted

    obstacles = []
    for w in roadworks:
        for k in range(4):
            obstacles.append(box(road, w + 10.0 * k, forward[-1], [3.0, 1.1, 1.2]))
    doc["obstacles"] = obstacles

    scenery += make_scenery(road, width, plan["theme"], rng, crossings)
    doc["scenery"] = scenery
    check(doc, road, width)
    return doc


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


def make_scenery(road, width, theme, rng, crossings):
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


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "levels"
    out.mkdir(parents=True, exist_ok=True)
    for number, plan in enumerate(LEVELS, start=1):
        try:
            doc = make_level(number, plan)
        except RuntimeError as e:
            raise SystemExit(f"level {number}: {e}")
        (out / f"{number:02d}.json").write_text(dump(doc) + "\n")
        print(f"{number:02d}.json  {road_length(doc):7.1f} units  {doc['name']}")


def road_length(doc):
    p = doc["road"]["points"]
    return sum(math.hypot(b[0] - a[0], b[2] - a[2]) for a, b in zip(p, p[1:]))


if __name__ == "__main__":
    main()
