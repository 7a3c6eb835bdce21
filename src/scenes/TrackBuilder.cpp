/*
 * Turns one track's data into a tree of game objects under a single root, generating the meshes,
 * colliders, tags and layers in code. Control enters through Build, which fills the root at once,
 * or through BuildOnFirstUse and BuildAll, which leave an empty inactive root and a callback that
 * fills it later; both ways end in Fill. Fill first completes the shared materials in one Looks
 * value, then runs the builders for the track's parts, so they can rely on Looks being ready. A
 * box's position is the middle of its base, so boxes drawn or collided with are raised by half
 * their height. Layers decide what rays meet: they pass through rule zones but find signals and
 * the traffic routes' waypoints.
 */
#include "scenes/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "content/GameLayers.h"
#include "content/GameTextures.h"
#include "menu/ArrowPanelAnimation.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/PathMover.h"
#include "race/CheckTrigger.h"
#include "race/SpawnAiTraffic.h"
#include "race/TrafficSignal.h"
#include "scenes/FinishGateBuilder.h"
#include "scenes/VehicleTemplates.h"
#include "tracks/TrackData.h"
#include "tracks/TrackNames.h"

namespace br {

namespace {

// Wall meshes, their colliders, the barriers' distance from the centreline and the clearance of
// the finish posts all use this value, so a change here keeps them in step.
constexpr float BarrierThickness = 0.4f;
// Lane markings repeat every this many metres along the road: one dash and one gap.
constexpr float MarkingLength = 12.0f;
// The road surface floats this far above the ground so the two never flicker.
constexpr float RoadLift = 0.03f;
// Paving lies between the ground and the road, so the road covers it where the two meet.
constexpr float PavingLift = 0.02f;

Vector3 HeadingEuler(float heading) {
    return Vector3(0.0f, heading, 0.0f);
}

// Degrees about the vertical axis, with 0 along +z and 90 along +x, which is why x comes first in
// atan2. Height is ignored. A step towards -x gives -90 and is wrapped to 270. Two equal points
// give 0.
float HeadingOf(const Vector3& from, const Vector3& to) {
    const float degrees = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// A copy of the mesh moved by `offset`, so a box mesh can stand on its object's origin.
std::shared_ptr<Mesh> Shifted(const std::shared_ptr<Mesh>& mesh, const Vector3& offset) {
    // The source mesh stays as it was; only this copy's positions change. A move without rotation
    // leaves normals and texture coordinates valid, so those are passed on as they are.
    std::vector<Vector3> positions = mesh->positions();
    for (Vector3& p : positions) p += offset;
    std::vector<Color> colors = mesh->colors();
    std::vector<std::uint32_t> indices = mesh->indices();
    auto result = std::make_shared<Mesh>(mesh->name());
    result->Set(std::move(positions), mesh->normals(), mesh->uvs(), std::move(indices),
                std::move(colors));
    return result;
}

// A box mesh whose base is on the origin.
std::shared_ptr<Mesh> StandingBox(const Vector3& size) {
    // The shift of half the height undoes the centring of the factory's box: a box 3 high spans
    // -1.5 to 1.5 before it and 0 to 3 after it.
    return Shifted(MeshFactory::Box(size), Vector3(0.0f, size.y * 0.5f, 0.0f));
}

// Track colours carry no alpha, so everything coloured through here gets an alpha of 1.
Color Rgb(const glm::vec3& c) {
    return Color(c.r, c.g, c.b, 1.0f);
}

// Each call makes a new material, so parts share a look only when they are handed the same
// pointer. Without a texture, mainTexture is null.
std::shared_ptr<Material> MakeMaterial(const std::string& name, Color color,
                                       std::shared_ptr<Texture> texture = nullptr) {
    auto material = std::make_shared<Material>(name, color);
    material->mainTexture = std::move(texture);
    return material;
}

// Shared looks of one track.
struct Looks {
    // Parts that use the same entry hold the same material object, so a change made to it later
    // shows on all of them. Items with a colour of their own, such as trees and buildings, get a
    // separate material instead.
    std::shared_ptr<Material> barrier = MakeMaterial("Barrier", {0.75f, 0.75f, 0.78f, 1.0f});
    std::shared_ptr<Material> trunk = MakeMaterial("Trunk", {0.4f, 0.26f, 0.13f, 1.0f});
    std::shared_ptr<Material> pole = MakeMaterial("Pole", {0.2f, 0.2f, 0.22f, 1.0f});
    std::shared_ptr<Material> lamp = MakeMaterial("Lamp", {0.1f, 0.1f, 0.1f, 1.0f});
    std::shared_ptr<Material> marker = MakeMaterial("Marker", {0.2f, 0.6f, 1.0f, 1.0f});
    std::shared_ptr<Material> zone = MakeMaterial("Zone", {1.0f, 0.9f, 0.2f, 0.4f});
    std::shared_ptr<Material> obstacle = MakeMaterial("Roadworks", {1.0f, 0.45f, 0.05f, 1.0f});
    // The two booster materials start out null and are filled in by Fill, which must do so before
    // BuildZones is given these looks.
    std::shared_ptr<Material> booster;
    std::shared_ptr<Material> boosterArrows;
    std::shared_ptr<Material> paving = MakeMaterial("Paving", {0.3f, 0.3f, 0.32f, 1.0f});
    std::shared_ptr<Material> hazard =
        MakeMaterial("Hazard", {1.0f, 1.0f, 1.0f, 1.0f}, GameTextures::HazardStripes());
    // Picks the lit or unlit variant of the building windows and is passed on to the finish gate,
    // so it has to be set before either is built.
    bool night = false;
};

// An empty parent that carries no position of its own; it only keeps the parts of one kind
// together in the tree.
GameObject* Group(const std::string& name, GameObject* root) {
    return GameObject::Create(name, root->transform());
}

std::string Numbered(const std::string& prefix, std::size_t index) {
    // Room for the underscore, 14 digits and the terminator; snprintf cuts a longer number short
    // rather than writing past the end. Calls can be nested: Sign, 3 and then 1 give Sign_3_1.
    char digits[16];
    std::snprintf(digits, sizeof digits, "_%zu", index);
    return prefix + digits;
}

// An object at the box's base, turned to its heading.
GameObject* Placed(const std::string& name, const TrackBox& box, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent->transform());
    object->transform()->SetPosition(box.position);
    object->transform()->SetEulerAngles(HeadingEuler(box.heading));
    return object;
}

// The collider's centre is lifted by half the height so that it rests on the object's origin and
// coincides with a StandingBox of the same size: a height of 1.4 puts the centre at 0.7. A trigger
// reports contact without blocking; otherwise the box is solid.
BoxCollider* AddBoxCollider(GameObject* object, const Vector3& size, bool trigger) {
    auto* collider = object->AddComponent<BoxCollider>();
    collider->size = size;
    collider->center = Vector3(0.0f, size.y * 0.5f, 0.0f);
    collider->isTrigger = trigger;
    return collider;
}

// The renderer is returned because some callers go on with it: signals hand theirs to the light
// cycle, and booster pads replace its material list.
MeshRenderer* AddRenderer(GameObject* object, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material) {
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// A zone whose contact rule sits on the zone itself. Ray casts pass through zones so the
// traffic cars' look-ahead only sees vehicles, waypoints and signals.
GameObject* RuleZone(const std::string& name, const char* tag, const TrackBox& box,
                     GameObject* parent) {
    // The tag tells the kinds of zone apart, as they all carry the same component.
    // BuildScriptedCars later fetches that CheckTrigger from the returned object, so it must be
    // added here.
    GameObject* zone = Placed(name, box, parent);
    zone->SetTag(tag);
    zone->SetLayer(Layers::IgnoreRaycast);
    AddBoxCollider(zone, box.size, true);
    zone->AddComponent<CheckTrigger>();
    return zone;
}

void BuildGround(const TrackData& track, GameObject* root) {
    GameObject* ground = GameObject::Create("Ground", root->transform());
    ground->SetLayer(Layers::Road);
    ground->transform()->SetPosition(track.ground.center);
    // The collider is a slab 1 metre thick whose centre lies 0.5 below the origin, so its top is
    // level with the drawn plane. The ground size is two-dimensional: its y is the extent along z.
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->size = Vector3(track.ground.size.x, 1.0f, track.ground.size.y);
    floor->center = Vector3(0.0f, -0.5f, 0.0f);
    // The plane's second argument grows with the ground, one unit for every 8 metres, so the grass
    // pattern keeps its scale on tracks of any size; a side of 400 metres gives 50.
    AddRenderer(ground, MeshFactory::Plane(track.ground.size, track.ground.size / 8.0f),
                MakeMaterial("Grass", {1.0f, 1.0f, 1.0f, 1.0f}, GameTextures::Grass()));
}

void BuildRoad(const TrackData& track, GameObject* root) {
    GameObject* road = GameObject::Create("Road", root->transform());
    road->SetLayer(Layers::Road);
    const std::vector<Vector3>& points = track.road.points;
    std::shared_ptr<Mesh> mesh =
        MeshFactory::RoadStrip(points, track.road.width, MarkingLength, RoadLift);
    AddRenderer(road, mesh,
                MakeMaterial("Asphalt", {1.0f, 1.0f, 1.0f, 1.0f},
                             GameTextures::LaneMarkings(track.road.lanes)));
    // The collider is made from the drawn mesh itself, so vehicles drive on exactly the surface
    // that is shown, lift included. The indices are copied because the collider takes them as int
    // while the mesh stores another integer type.
    std::vector<int> indices(mesh->indices().begin(), mesh->indices().end());
    road->AddComponent<MeshCollider>()->SetMesh(mesh->positions(), std::move(indices));
}

// The right of the direction of travel at each centreline point, as the road mesh has it.
std::vector<Vector3> EdgeDirections(const std::vector<Vector3>& points) {
    std::vector<Vector3> rights(points.size(), Vector3(1.0f, 0.0f, 0.0f));
    // Keeps the last usable direction, so a point whose neighbours coincide inherits the one
    // before it instead of dividing by zero. Until a usable direction turns up, +x stands in.
    Vector3 last(1.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at an inner point runs from its previous to its next neighbour, which
        // averages the bend; the first and last points use the one neighbour they have. Travel
        // along +z gives a right of +x, and travel along +x gives -z.
        Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        along.y = 0.0f;
        if (glm::length(along) > 1e-6f) last = glm::normalize(Vector3(along.z, 0.0f, -along.x));
        rights[i] = last;
    }
    return rights;
}

// A solid wall along the lines, drawn as one mitred mesh. Its pieces are boxes under one
// frozen body, so whatever brushes along it makes one contact, not one per piece or bend.
void BuildWall(const std::string& name, const std::vector<std::vector<Vector3>>& lines,
               float height, const Looks& looks, GameObject* parent) {
    GameObject* wall = GameObject::Create(name, parent->transform());
    wall->SetLayer(Layers::Barriers);
    AddRenderer(wall, MeshFactory::WallStrips(lines, BarrierThickness, height), looks.barrier);
    auto* body = wall->AddComponent<Rigidbody>();
    // Kinematic and without gravity, the body is moved neither by collisions nor by its own
    // weight, while the piece colliders below it still block what hits them.
    body->isKinematic = true;
    body->useGravity = false;
    // Runs on across all the lines, so piece names stay unique within the wall even where gaps
    // split it into several lines.
    std::size_t count = 0;
    for (const std::vector<Vector3>& line : lines) {
        // Writing the test as i + 1 keeps an empty or one-point line from wrapping the unsigned
        // size; such a line simply yields no pieces.
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            Vector3 along = line[i + 1] - line[i];
            // The piece's length is measured on the ground, because the box is only turned about
            // the vertical axis and never tilted. On a slope it stands level at the mean height of
            // its two ends.
            along.y = 0.0f;
            GameObject* piece = GameObject::Create(Numbered(name, count++), wall->transform());
            piece->SetLayer(Layers::Barriers);
            piece->transform()->SetPosition((line[i] + line[i + 1]) * 0.5f);
            piece->transform()->SetEulerAngles(HeadingEuler(HeadingOf(line[i], line[i + 1])));
            // A little overlap closes the wedges between pieces on the outside of a bend.
            AddBoxCollider(piece, Vector3(BarrierThickness, height, glm::length(along) + 0.3f),
                           false);
        }
    }
}

// The arc-length stretches of one side that its gaps leave standing, in order.
std::vector<std::pair<float, float>> BarrierStretches(float length, const TrackRoad& road,
                                                      RoadSide side) {
    // Starts with the whole side as one stretch and lets each gap cut what is left, so gaps may
    // overlap and come in any order. With length 100, a gap 20 to 30 leaves 0 to 20 and 30 to 100;
    // a further gap 25 to 50 leaves 0 to 20 and 50 to 100.
    std::vector<std::pair<float, float>> stretches{{0.0f, length}};
    for (const BarrierGap& gap : road.barrierGaps) {
        if (gap.side != side) continue;
        std::vector<std::pair<float, float>> kept;
        for (const auto& [from, to] : stretches) {
            // A gap that only touches the end of a stretch leaves it whole.
            if (gap.to <= from || gap.from >= to) {
                kept.emplace_back(from, to);
                continue;
            }
            // A gap inside a stretch leaves both ends standing, one that overlaps an end leaves a
            // single remainder, and one that covers the stretch leaves nothing.
            if (gap.from > from) kept.emplace_back(from, gap.from);
            if (gap.to < to) kept.emplace_back(gap.to, to);
        }
        stretches = std::move(kept);
    }
    // Remainders shorter than 0.1 metres, including the empty stretch of a road without length,
    // are dropped so that no sliver of wall is built.
    std::erase_if(stretches, [](const auto& s) { return s.second - s.first < 0.1f; });
    return stretches;
}

// Each side's barrier is one wall mesh and one collider, so a bus brushing along it makes one
// contact however many bends the stretch has.
void BuildBarriers(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* barriers = Group("Barriers", root);
    const std::vector<Vector3>& points = track.road.points;
    const std::vector<Vector3> rights = EdgeDirections(points);
    // The wall's middle line lies half its thickness outside the road edge, so its inner face
    // meets the edge: a road 10 wide gives 5.2, and the face is at 5.0.
    const float offset = track.road.width * 0.5f + BarrierThickness * 0.5f;
    // The distance travelled along the centreline up to each point. Both sides measure their gaps
    // by it, so a gap with the same range lies opposite its counterpart even in a bend, where the
    // two edges differ in length.
    std::vector<float> arc(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        arc[i] = arc[i - 1] + glm::length(points[i] - points[i - 1]);
    }
    for (RoadSide side : {RoadSide::Left, RoadSide::Right}) {
        const float sign = side == RoadSide::Right ? 1.0f : -1.0f;
        auto edgeAt = [&](std::size_t i) { return points[i] + rights[i] * (sign * offset); };
        // The edge point at arc length s, within segment i.
        auto edgeOn = [&](std::size_t i, float s) {
            // The lower bound keeps the division below defined when two road points coincide.
            const float span = std::max(arc[i + 1] - arc[i], 1e-4f);
            return edgeAt(i) + (edgeAt(i + 1) - edgeAt(i)) * ((s - arc[i]) / span);
        };
        std::vector<std::vector<Vector3>> lines;
        for (const auto& [from, to] : BarrierStretches(arc.back(), track.road, side)) {
            std::vector<Vector3> line;
            // Collects the edge points that lie inside the stretch and adds exact end points where
            // it starts or stops within a segment. With points at 0, 10, 20 and 30 and a stretch
            // of 5 to 25, the line runs through 5, 10, 20 and 25.
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                if (arc[i + 1] < from || arc[i] > to) continue;
                if (line.empty()) line.push_back(edgeOn(i, std::max(from, arc[i])));
                if (arc[i + 1] < to) {
                    line.push_back(edgeAt(i + 1));
                } else {
                    // The stretch ends in this segment, so the line is closed at its exact end and
                    // the later segments are not looked at.
                    line.push_back(edgeOn(i, to));
                    break;
                }
            }
            if (line.size() >= 2) lines.push_back(std::move(line));
        }
        // A side whose gaps leave nothing standing gets no wall object at all.
        if (lines.empty()) continue;
        BuildWall(side == RoadSide::Right ? "Barrier_R" : "Barrier_L", lines,
                  track.road.barrierHeight, looks, barriers);
    }
}

void BuildPaving(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* group = Group("Paving", root);
    for (std::size_t i = 0; i < track.paving.size(); ++i) {
        const PavedStrip& strip = track.paving[i];
        GameObject* paving = GameObject::Create(Numbered("Paving", i), group->transform());
        // Paving is only drawn. It has no collider, so whatever drives over it is carried by the
        // ground's box just below.
        AddRenderer(paving, MeshFactory::RoadStrip(strip.points, strip.width, 10.0f, PavingLift),
                    looks.paving);
    }
}

void BuildWalls(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* group = Group("Walls", root);
    for (std::size_t i = 0; i < track.walls.size(); ++i) {
        // Unlike barriers, these walls follow their points as given, with no sideways offset, and
        // each has its own height.
        BuildWall(Numbered("Wall", i), {track.walls[i].points}, track.walls[i].height, looks,
                  group);
    }
}

// The nearest point of the road's centreline to p, on the ground plane.
Vector3 NearestOnRoad(const std::vector<Vector3>& points, const Vector3& p) {
    // With a single road point the loop below does not run and that point is the answer; the list
    // must not be empty.
    Vector3 best = points.front();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 a = points[i], d = points[i + 1] - points[i];
        const float t =
            std::clamp(glm::dot(p - a, d) / std::max(glm::dot(d, d), 1e-6f), 0.0f, 1.0f);
        // The clamp on t keeps the point within the segment. For a segment from z 0 to z 10 and a
        // point at x 3, z 14, t would be 1.4 but becomes 1, so the nearest point is the end at z
        // 10, a distance of 5. On a tie the earlier segment wins.
        const Vector3 q = a + d * t;
        const float distance = glm::length(Vector3(p.x - q.x, 0.0f, p.z - q.z));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = q;
        }
    }
    return best;
}

// Every fail zone is marked: a striped warning board on a post at each of the two corners of
// the zone nearest the road, facing the road. The boards have no collider.
void BuildWarningSigns(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* group = Group("WarningSigns", root);
    constexpr float postHeight = 1.8f;
    const Vector3 board(2.4f, 1.2f, 0.1f);
    for (std::size_t i = 0; i < track.failZones.size(); ++i) {
        const TrackBox& zone = track.failZones[i];
        const float h = glm::radians(zone.heading);
        // The zone's own axes in the world, matching HeadingOf: at heading 0 along is +z and
        // across is +x, at heading 90 they are +x and -z. The corners therefore follow a turned
        // zone.
        const Vector3 along(std::sin(h), 0.0f, std::cos(h));
        const Vector3 across(std::cos(h), 0.0f, -std::sin(h));
        std::vector<Vector3> corners;
        for (const float x : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                corners.push_back(zone.position + across * (x * zone.size.x) +
                                  along * (z * zone.size.z));
            }
        }
        auto toRoad = [&](const Vector3& c) {
            return glm::length(NearestOnRoad(track.road.points, c) - c);
        };
        // After sorting by distance to the road, the first two corners are the ones that get a
        // sign.
        std::sort(corners.begin(), corners.end(),
                  [&](const Vector3& a, const Vector3& b) { return toRoad(a) < toRoad(b); });
        for (std::size_t k = 0; k < 2; ++k) {
            GameObject* sign =
                GameObject::Create(Numbered(Numbered("Sign", i), k), group->transform());
            sign->transform()->SetPosition(corners[k]);
            sign->transform()->SetEulerAngles(
                HeadingEuler(HeadingOf(corners[k], NearestOnRoad(track.road.points, corners[k]))));
            GameObject* post = GameObject::Create("Post", sign->transform());
            AddRenderer(post,
                        Shifted(MeshFactory::Cylinder(0.08f, postHeight, 8),
                                Vector3(0.0f, postHeight * 0.5f, 0.0f)),
                        looks.pole);
            GameObject* face = GameObject::Create("Board", sign->transform());
            // The board starts where the post ends, spanning heights 1.8 to 3.0, and is set
            // forward towards the road.
            face->transform()->SetLocalPosition(Vector3(0.0f, postHeight, 0.12f));
            AddRenderer(face, StandingBox(board), looks.hazard);
        }
    }
}

void BuildTree(const SceneryItem& item, const Looks& looks, GameObject* tree) {
    const Vector3 size = item.box.size;
    // The narrower ground side sets the width, so the tree stays round and inside its box. A box
    // of 4 by 6 by 5 gives a trunk radius of 0.48, a trunk height of 2.4 and a crown of radius 2.
    const float spread = std::min(size.x, size.z);
    const float trunkRadius = std::max(0.1f, spread * 0.12f);
    const float trunkHeight = size.y * 0.4f;
    GameObject* trunk = GameObject::Create("Trunk", tree->transform());
    AddRenderer(trunk,
                Shifted(MeshFactory::Cylinder(trunkRadius, trunkHeight, 8),
                        Vector3(0.0f, trunkHeight * 0.5f, 0.0f)),
                looks.trunk);
    GameObject* crown = GameObject::Create("Crown", tree->transform());
    // The crown begins at 30 percent of the height and takes up 70 percent, so it ends at the top
    // of the box. The trunk reaches 40 percent, which hides its upper end inside the crown.
    crown->transform()->SetLocalPosition(Vector3(0.0f, size.y * 0.3f, 0.0f));
    AddRenderer(crown, MeshFactory::Cone(spread * 0.5f, size.y * 0.7f, 10),
                MakeMaterial("Leaves", Rgb(item.color)));
    // Only a column as thick as the trunk is solid, though over the full height, so a vehicle can
    // brush through the outer part of the crown without being stopped.
    AddBoxCollider(tree, Vector3(trunkRadius * 2.0f, size.y, trunkRadius * 2.0f), false);
}

void BuildScenery(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* scenery = Group("Scenery", root);
    // The number in a name is the item's place in the whole scenery list, not a count per kind, so
    // a name leads straight back to its data entry: Box_0 may be followed by Tree_1 and Box_2.
    for (std::size_t i = 0; i < track.scenery.size(); ++i) {
        const SceneryItem& item = track.scenery[i];
        const Vector3 size = item.box.size;
        switch (item.kind) {
            case SceneryKind::Box: {
                GameObject* box = Placed(Numbered("Box", i), item.box, scenery);
                AddRenderer(box, StandingBox(size), MakeMaterial("Box", Rgb(item.color)));
                AddBoxCollider(box, size, false);
                break;
            }
            case SceneryKind::Tree:
                BuildTree(item, looks, Placed(Numbered("Tree", i), item.box, scenery));
                break;
            case SceneryKind::Building: {
                GameObject* building = Placed(Numbered("Building", i), item.box, scenery);
                AddRenderer(
                    building,
                    Shifted(MeshFactory::TiledBox(size, 3.5f), Vector3(0.0f, size.y * 0.5f, 0.0f)),
                    MakeMaterial("Building", Rgb(item.color),
                                 GameTextures::BuildingWindows(64, looks.night)));
                AddBoxCollider(building, size, false);
                break;
            }
            case SceneryKind::Water: {
                // A sheet without collider: what falls in keeps falling into the fail zone.
                GameObject* water = Placed(Numbered("Water", i), item.box, scenery);
                water->SetLayer(Layers::Water);
                // It lies flat on the ground, so it is pulled forward in depth to win there.
                auto sheet = MakeMaterial("Water", Rgb(item.color));
                sheet->depthOffset = 2.0f;
                AddRenderer(water, MeshFactory::Plane(Vector2(size.x, size.z), Vector2(4.0f)),
                            std::move(sheet));
                break;
            }
        }
    }
}

// Markers hold nothing but a name and a pose; they are neither drawn nor solid.
void BuildMarker(const char* name, const TrackPose& pose, GameObject* root) {
    GameObject* marker = GameObject::Create(name, root->transform());
    marker->transform()->SetPosition(pose.position);
    marker->transform()->SetEulerAngles(HeadingEuler(pose.heading));
}

void BuildFinish(const TrackData& track, const Looks& looks, GameObject* root) {
    // The tag serves as the name too while the zone is made, and the name is replaced straight
    // after; the tag stays.
    GameObject* finish = RuleZone(TrackNames::FinishTag, TrackNames::FinishTag, track.finish, root);
    finish->SetName("Finish");
    // The posts stand just beyond the barriers on both sides.
    FinishGateBuilder::Build(track.finish, BarrierThickness + 0.3f, looks.night, finish);
}

void BuildWaypoints(const WaypointSet& set, GameObject* root) {
    GameObject* container = GameObject::Create(set.name, root->transform());
    // Only the traffic routes are looked for by ray: the driving line's waypoints stay out of
    // the traffic look-ahead, so they never hide a signal or pass for a car's start waypoint.
    const bool seenByRays = set.name != TrackNames::TrackLine;
    // Waypoints become children of the container in route order, and their order is the only thing
    // here that links one to the next. A heading takes two points, so a set needs at least two.
    const std::size_t n = set.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TrackWaypoint& point = set.points[i];
        GameObject* waypoint = GameObject::Create(point.name, container->transform());
        waypoint->SetTag(TrackNames::WaypointTag);
        waypoint->SetLayer(seenByRays ? Layers::Zones : Layers::IgnoreRaycast);
        waypoint->transform()->SetPosition(point.position);
        // Facing the next point; the last faces like the one before it.
        const std::size_t from = i + 1 < n ? i : i - 1;
        const float heading = HeadingOf(set.points[from].position, set.points[from + 1].position);
        waypoint->transform()->SetEulerAngles(HeadingEuler(heading));
        // The box is a trigger, so vehicles pass through it, and because it is turned with the
        // waypoint its x size lies across the route. One size serves the whole set.
        AddBoxCollider(waypoint, set.triggerSize, true);
    }
}

void BuildSignals(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* signals = Group("Signals", root);
    for (std::size_t i = 0; i < track.signals.size(); ++i) {
        const TrackSignal& data = track.signals[i];
        GameObject* signal = Placed(Numbered("Signal", i), data.box, signals);
        // The starting tag is worked out from the cycle at time 0, offset included, so a signal
        // that begins on green is not taken for a red one before its component first runs.
        signal->SetTag(data.RedAt(0.0f) ? TrackNames::RedSignalTag : TrackNames::GreenSignalTag);
        // Signals stay visible to rays, unlike the rule zones, because the traffic cars have to
        // see them ahead in order to react.
        signal->SetLayer(Layers::Zones);
        AddBoxCollider(signal, data.box.size, true);

        constexpr float poleHeight = 5.0f;
        GameObject* pole = GameObject::Create("Pole", signal->transform());
        // The box covers the stretch where the signal applies, while the pole has its own position
        // in the data, so it can stand beside the road. It has no collider.
        pole->transform()->SetPosition(data.polePosition);
        AddRenderer(pole,
                    Shifted(MeshFactory::Cylinder(0.12f, poleHeight, 8),
                            Vector3(0.0f, poleHeight * 0.5f, 0.0f)),
                    looks.pole);
        GameObject* lamp = GameObject::Create("Lamp", pole->transform());
        // The lamp's centre is 5.3 up and its radius 0.35, so it reaches down to 4.95 and sits on
        // the pole without a gap.
        lamp->transform()->SetLocalPosition(Vector3(0.0f, poleHeight + 0.3f, 0.0f));

        auto* cycle = signal->AddComponent<TrafficSignal>();
        cycle->redSeconds = data.redSeconds;
        cycle->greenSeconds = data.greenSeconds;
        cycle->offsetSeconds = data.offsetSeconds;
        // The cycle gets the lamp's renderer directly, so it does not have to search the tree for
        // it.
        cycle->Lamp = AddRenderer(lamp, MeshFactory::Sphere(0.35f, 10, 6), looks.lamp);
    }
}

void BuildSpawners(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* spawners = Group("Spawners", root);
    for (std::size_t i = 0; i < track.spawners.size(); ++i) {
        const TrafficSpawner& data = track.spawners[i];
        GameObject* spawner =
            GameObject::Create(Numbered("SpawnAiTraffic", i), spawners->transform());
        spawner->transform()->SetPosition(data.pose.position);
        spawner->transform()->SetEulerAngles(HeadingEuler(data.pose.heading));
        spawner->SetLayer(Layers::IgnoreRaycast);
        // The spawner's pose comes from the track data, and so does the EndTraffic value that
        // tells its component which kind of spawner it is.
        spawner->AddComponent<SpawnAiTraffic>()->EndTraffic = data.endTraffic;
        // Shown while laying out tracks; the spawner hides it when it starts.
        AddRenderer(spawner, StandingBox(Vector3(1.0f, 1.0f, 2.0f)), looks.marker);
    }
}

void BuildZones(const std::vector<TrackBox>& boxes, const char* tag, const char* groupName,
                GameObject* root, const Looks* padLooks) {
    // Serves both fail zones and boosters. A null padLooks leaves the zones invisible, as for fail
    // zones, which are marked by the warning signs; otherwise each zone also gets a pad.
    GameObject* group = Group(groupName, root);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        GameObject* zone = RuleZone(Numbered(tag, i), tag, boxes[i], group);
        if (padLooks) {
            // The pad, and its arrows glowing over it and running along the road.
            GameObject* pad = GameObject::Create("Pad", zone->transform());
            // A pad lies 0.01 above the road surface, at 0.04 over the zone's base, so that it is
            // not drawn in the same plane as the road.
            pad->transform()->SetLocalPosition(Vector3(0.0f, RoadLift + 0.01f, 0.0f));
            const Vector2 size(boxes[i].size.x, boxes[i].size.z);
            // The second argument follows the pad's proportions, so the arrows are not stretched
            // on long pads: 4 wide and 8 long gives 1 by 2. The single material set first is then
            // replaced by a list of two, which draws the arrows over the pad.
            AddRenderer(pad, MeshFactory::Plane(size, Vector2(1.0f, size.y / size.x)),
                        padLooks->booster)
                ->SetSharedMaterials({padLooks->booster, padLooks->boosterArrows});
            // The texture runs along v; a falling offset moves the arrows forward.
            auto* arrows = pad->AddComponent<ArrowPanelAnimation>();
            arrows->front = true;
            arrows->backward = true;
            // Matches the place of the arrows in the material list above, where the pad itself is
            // 0, so the order of that list and this value belong together.
            arrows->indexValue = 1;
            arrows->AnimationSpeed = 1.2f;
        }
    }
}

void BuildObstacles(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* group = Group("Obstacles", root);
    for (std::size_t i = 0; i < track.obstacles.size(); ++i) {
        const TrackBox& box = track.obstacles[i];
        GameObject* obstacle = Placed(Numbered(TrackNames::ObstacleTag, i), box, group);
        obstacle->SetTag(TrackNames::ObstacleTag);
        // Obstacles are solid, and the collider has the same size and base as the drawn box, so
        // contact happens where the player sees it. They carry a tag but no contact rule of their
        // own.
        AddBoxCollider(obstacle, box.size, false);
        AddRenderer(obstacle, StandingBox(box.size), looks.obstacle);
    }
}

void BuildScriptedCars(const TrackData& track, const Looks& looks, GameObject* root) {
    GameObject* group = Group("ScriptedCars", root);
    for (std::size_t i = 0; i < track.scriptedCars.size(); ++i) {
        const ScriptedCar& data = track.scriptedCars[i];
        GameObject* holder = GameObject::Create(Numbered("ScriptedCar", i), group->transform());

        // The path is a sibling of the car, not its child; under the car its points would move
        // along with it and could never be reached.
        GameObject* path = GameObject::Create("pathContainer", holder->transform());
        for (std::size_t k = 0; k < data.path.size(); ++k) {
            GameObject* point = GameObject::Create(Numbered("Point", k), path->transform());
            point->transform()->SetPosition(data.path[k]);
        }

        GameObject* car =
            VehicleTemplates::TrafficCarModel(data.model, "AICar", holder->transform());
        car->transform()->SetPosition(data.path[0]);
        // The car starts on the first point and already faces the second, so it does not swing
        // round when it sets off. The path must therefore have at least two points.
        car->transform()->SetEulerAngles(HeadingEuler(HeadingOf(data.path[0], data.path[1])));
        // A moving obstacle: solid, but driven by its path, not by physics. Traffic cars pass
        // through it (see RaceSceneBuilder), so it never shoves one against a barrier; they
        // brake for it all the same, and a bus does collide with it.
        car->SetLayer(Layers::Movers);
        auto* body = car->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->mass = 1000.0f;
        auto* shell = car->AddComponent<BoxCollider>();
        // One box fits all models. It is set up by hand rather than through AddBoxCollider because
        // it must not rest on the ground: centred at 0.85 with a height of 1.4, it spans 0.15 to
        // 1.55.
        shell->size = Vector3(1.9f, 1.4f, 4.6f);
        shell->center = Vector3(0.0f, 0.85f, 0.0f);
        auto* mover = car->AddComponent<PathMover>();
        mover->pathContainer = path;
        mover->speed = data.speed;

        GameObject* zone = RuleZone(TrackNames::ScriptedCarTriggerTag,
                                    TrackNames::ScriptedCarTriggerTag, data.trigger, holder);
        // Ties the zone to this particular car, so the mover has to exist before the zone is wired
        // up. Each car has its own zone under the same holder.
        zone->GetComponent<CheckTrigger>()->AICar = mover;
        // Visible while laying out tracks; the zone hides it when it starts.
        AddRenderer(zone, StandingBox(data.trigger.size), looks.zone);
    }
}

GameObject* CreateRoot(const TrackData& track) {
    char name[16];
    // Pads the level to two digits, so level 3 becomes Level_03 and level 12 Level_12.
    std::snprintf(name, sizeof name, "Level_%02d", track.level);
    return GameObject::Create(name);
}

void Fill(const TrackData& track, GameObject* root) {
    // Made anew for each track, so tracks never share materials. The value itself ends with this
    // call, while the shared pointers handed to the renderers keep the materials in use alive.
    Looks looks;
    looks.night = track.sky == 2;
    looks.booster = MakeMaterial("Booster", {0.75f, 0.28f, 0.04f, 1.0f});
    // Pad and arrows get the same pull towards the viewer, which lets both win over the road
    // beneath them without setting one against the other.
    looks.booster->depthOffset = 1.0f;
    looks.boosterArrows =
        MakeMaterial("BoosterArrows", {1.0f, 1.0f, 1.0f, 1.0f}, GameTextures::Arrows());
    looks.boosterArrows->additive = true;
    looks.boosterArrows->unlit = true;
    looks.boosterArrows->depthOffset = 1.0f;
    looks.lamp->unlit = true;

    BuildGround(track, root);
    BuildRoad(track, root);
    BuildBarriers(track, looks, root);
    BuildPaving(track, looks, root);
    BuildWalls(track, looks, root);
    BuildScenery(track, looks, root);
    BuildMarker(TrackNames::PlayerStart, track.playerStart, root);
    // The second start marker and the two traffic routes are optional in the data; a track without
    // them simply has no such object, so code that looks for one must cope with its absence.
    if (track.aiStart) BuildMarker(TrackNames::AiStart, *track.aiStart, root);
    BuildFinish(track, looks, root);
    BuildWaypoints(track.trackLine, root);
    if (track.startRoute) BuildWaypoints(*track.startRoute, root);
    if (track.endRoute) BuildWaypoints(*track.endRoute, root);
    BuildSignals(track, looks, root);
    BuildSpawners(track, looks, root);
    BuildZones(track.failZones, TrackNames::FailTag, "FailZones", root, nullptr);
    BuildWarningSigns(track, looks, root);
    BuildZones(track.boosters, TrackNames::BoosterTag, "Boosters", root, &looks);
    BuildScriptedCars(track, looks, root);
    BuildObstacles(track, looks, root);
}

}  // namespace

GameObject* TrackBuilder::Build(const TrackData& track) {
    BuildScope build;
    GameObject* root = CreateRoot(track);
    Fill(track, root);
    // Switched off only after everything is in place, so the finished tree is left as an inactive
    // template.
    root->SetActive(false);
    return root;
}

GameObject* TrackBuilder::BuildOnFirstUse(TrackData track) {
    // The name is read from the track here, before the capture below moves the data away, so this
    // call has to come first.
    GameObject* root = CreateRoot(track);
    root->SetActive(false);
    // The callback owns the track data, because the caller's copy may be long gone when the
    // template is filled. It fills the object it is handed, which is still empty apart from its
    // name until then.
    Engine::Get().MarkAsTemplate(*root, [track = std::move(track)](GameObject& filled) {
        Fill(track, &filled);
    });
    return root;
}

std::vector<GameObject*> TrackBuilder::BuildAll(std::vector<TrackData> tracks) {
    std::vector<GameObject*> templates;
    templates.reserve(tracks.size());
    // Each track is moved out of the list, which is this function's own copy, so no level data is
    // duplicated on the way into its callback.
    for (TrackData& track : tracks) templates.push_back(BuildOnFirstUse(std::move(track)));
    return templates;
}

}  // namespace br
