/*
 * Builds box, cylinder, plane, sphere, cone, road and wall meshes by computing vertices and
 * joining them by index. Every generator fills a local MeshBuilder, which gathers the vertex
 * arrays and fixes the winding of triangles, and ends with Finish, which hands the arrays to a new
 * Mesh. No state is shared between calls. Vertices are duplicated wherever a normal or a texture
 * coordinate must differ at the same point, so hard edges and texture seams depend on that
 * duplication. RoadStrip and WallStrips both walk a polyline, and WallStrips takes its sideways
 * offsets from MitreOffsets.
 */
#include "platform/render/MeshFactory.h"

#include <cmath>

#include "platform/render/Mesh.h"

namespace br {
namespace {

// Collects vertices and triangles; triangles are turned so their winding agrees with the
// vertex normals, whatever order the caller gave.
struct MeshBuilder {
    // The three vertex arrays run in parallel: entry i of each describes vertex i. Append through
    // Vertex so they stay the same length.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    // The vertices must exist already, as both positions and normals are read here. The normals
    // decide the front: if the cross product of the edges points against their sum, b and c trade
    // places. A triangle without area gives a dot product of zero and keeps the order it came in.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Corners must follow the outline, in either direction, because the quad is split along the
    // diagonal a-c. Corners given crosswise would make overlapping triangles.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the arrays out, so this is the last call on a builder.
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->Set(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
        return mesh;
    }
};

// A `tile` of zero or less stretches the texture once over each face. Otherwise the repeats follow
// the face's size: 8 m across with a tile of 4 gives a half edge of 4 and uMax = 4 * 2 / 4 = 2.
void AddBoxFaces(MeshBuilder& b, const Vector3& size, float tile) {
    const Vector3 h = size * 0.5f;
    struct Face {
        Vector3 normal, u, v;
    };
    // On the four upright faces v points along +y, so textures stand upright. For the top and
    // bottom, u cross v points into the box, and Triangle turns those faces round.
    const Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        // The product is per component, so the unit normal picks out the half size on its own
        // axis.
        const Vector3 centre = f.normal * h;
        const Vector3 du = f.u * h, dv = f.v * h;
        // Tiled boxes repeat the texture once per `tile` metres of face.
        const float uMax = tile > 0.0f ? glm::length(du) * 2.0f / tile : 1.0f;
        const float vMax = tile > 0.0f ? glm::length(dv) * 2.0f / tile : 1.0f;
        // Four fresh vertices per face: corners shared between faces would need one normal for
        // three directions and lose the sharp edges.
        const auto a = b.Vertex(centre - du - dv, f.normal, {0.0f, 0.0f});
        const auto c1 = b.Vertex(centre + du - dv, f.normal, {uMax, 0.0f});
        const auto c2 = b.Vertex(centre + du + dv, f.normal, {uMax, vMax});
        const auto d = b.Vertex(centre - du + dv, f.normal, {0.0f, vMax});
        b.Quad(a, c1, c2, d);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Box(const Vector3& size) {
    MeshBuilder b;
    AddBoxFaces(b, size, 0.0f);
    return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshFactory::TiledBox(const Vector3& size, float tileSize) {
    MeshBuilder b;
    // The floor keeps the tile above zero; a zero would otherwise select the stretched 0..1
    // mapping in AddBoxFaces.
    AddBoxFaces(b, size, glm::max(tileSize, 1e-3f));
    return b.Finish("TiledBox");
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    segments = glm::max(segments, 3);
    MeshBuilder b;
    const float half = height * 0.5f;
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? half : -half;
        const Vector3 n(0.0f, cap == 0 ? 1.0f : -1.0f, 0.0f);
        const auto centre = b.Vertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
        std::vector<std::uint32_t> ring;
        for (int i = 0; i < segments; ++i) {
            const float a = 2.0f * math::Pi * static_cast<float>(i) / static_cast<float>(segments);
            ring.push_back(b.Vertex({radius * std::cos(a), y, radius * std::sin(a)}, n,
                                    {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
        }
        // The cap ring stores no closing vertex; the modulo joins the last point to the first.
        for (int i = 0; i < segments; ++i) b.Triangle(centre, ring[i], ring[(i + 1) % segments]);
    }
    // The side goes one step further than the caps, to i == segments, so the seam has two vertex
    // pairs, with u = 0 and u = 1. Sharing one pair would squeeze the whole texture backwards into
    // the last segment.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float a = 2.0f * math::Pi * t;
        const Vector3 n(std::cos(a), 0.0f, std::sin(a));
        b.Vertex({radius * n.x, -half, radius * n.z}, n, {t, 0.0f});
        b.Vertex({radius * n.x, half, radius * n.z}, n, {t, 1.0f});
    }
    // The side's vertices were added last, so their start is counted back from the end. With 16
    // segments the caps take 2 * 17 = 34 vertices and the side another 34, so it starts at 68 - 34
    // = 34.
    const auto sideStart = static_cast<std::uint32_t>(b.positions.size() - 2 * (segments + 1));
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t v = sideStart + 2 * static_cast<std::uint32_t>(i);
        // Even offsets are bottom vertices and odd ones top: bottom i, bottom i + 1, top i + 1,
        // top i.
        b.Quad(v, v + 2, v + 3, v + 1);
    }
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MeshFactory::Plane(const Vector2& size, const Vector2& uvRepeat) {
    MeshBuilder b;
    const Vector3 n(0.0f, 1.0f, 0.0f);
    // The y of `size` is the extent along z.
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    const auto a = b.Vertex({-hx, 0.0f, -hz}, n, {0.0f, 0.0f});
    const auto c1 = b.Vertex({hx, 0.0f, -hz}, n, {uvRepeat.x, 0.0f});
    const auto c2 = b.Vertex({hx, 0.0f, hz}, n, {uvRepeat.x, uvRepeat.y});
    const auto d = b.Vertex({-hx, 0.0f, hz}, n, {0.0f, uvRepeat.y});
    // In this order the edges of a 10 x 10 plane cross to (0, -100, 0), against the upward
    // normals, so Triangle swaps the corners to make it face up.
    b.Quad(a, c1, c2, d);
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
    segments = glm::max(segments, 3);
    // One ring would be first and last at once, and the pole tests below would then drop every
    // triangle.
    rings = glm::max(rings, 2);
    MeshBuilder b;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = math::Pi * v;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = 2.0f * math::Pi * u;
            const Vector3 n(std::sin(polar) * std::cos(a), std::cos(polar),
                            std::sin(polar) * std::sin(a));
            b.Vertex(n * radius, n, {u, v});
        }
    }
    // A row holds segments + 1 vertices, the last repeating the first position with u = 1. The
    // pole rows are full rows too, all at one point but with different u.
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t i = static_cast<std::uint32_t>(r) * stride + s;
            // At the top pole i and i + 1 coincide, and in the last band the two lower vertices
            // do, so the triangle without area is left out there. With 12 segments and 8 rings
            // that leaves 2 * 12 * 8 - 24 = 168 triangles.
            if (r != 0) b.Triangle(i, i + 1, i + stride + 1);
            if (r != rings - 1) b.Triangle(i, i + stride + 1, i + stride);
        }
    }
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshFactory::Cone(float radius, float height, int segments) {
    segments = glm::max(segments, 3);
    MeshBuilder b;
    // Upward part of the side normal for an outward part of 1. With radius 0.5 and height 1 it is
    // 0.5, and (1, 0.5) is perpendicular to the side's line (-0.5, 1). The floor avoids dividing
    // by a zero height.
    const float slope = radius / glm::max(height, 1e-4f);
    const auto centre = b.Vertex({0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {0.5f, 0.5f});
    std::vector<std::uint32_t> base;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * math::Pi * static_cast<float>(i) / static_cast<float>(segments);
        base.push_back(b.Vertex({radius * std::cos(a), 0.0f, radius * std::sin(a)},
                                {0.0f, -1.0f, 0.0f}, {0.5f, 0.5f}));
    }
    for (int i = 0; i < segments; ++i) b.Triangle(centre, base[i], base[(i + 1) % segments]);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * math::Pi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * math::Pi * static_cast<float>(i + 1) / static_cast<float>(segments);
        // No single normal suits the apex, so each side gets its own tip vertex with the normal of
        // its middle angle. The base corners use the normals of their own angles, which
        // neighbouring sides have in common, so the shading runs on smoothly there.
        const float am = 0.5f * (a0 + a1);
        auto normalAt = [slope](float a) {
            return glm::normalize(Vector3(std::cos(a), slope, std::sin(a)));
        };
        const auto p0 = b.Vertex({radius * std::cos(a0), 0.0f, radius * std::sin(a0)}, normalAt(a0),
                                 {0.0f, 0.0f});
        const auto p1 = b.Vertex({radius * std::cos(a1), 0.0f, radius * std::sin(a1)}, normalAt(a1),
                                 {1.0f, 0.0f});
        const auto tip = b.Vertex({0.0f, height, 0.0f}, normalAt(am), {0.5f, 1.0f});
        b.Triangle(p0, p1, tip);
    }
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> MeshFactory::RoadStrip(std::span<const Vector3> centreline, float width,
                                             float uvLength, float lift) {
    MeshBuilder b;
    if (centreline.size() < 2) return b.Finish("RoadStrip");
    const float half = width * 0.5f;
    const float tile = glm::max(uvLength, 1e-3f);
    const Vector3 up(0.0f, 1.0f, 0.0f);
    float travelled = 0.0f;
    // Used when the first points give no horizontal direction.
    Vector3 lastRight(1.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < centreline.size(); ++i) {
        // Measured in 3D, before the slope is flattened away below, so markings keep their length
        // on hills.
        if (i > 0) travelled += glm::length(centreline[i] - centreline[i - 1]);
        const Vector3 ahead = centreline[std::min(i + 1, centreline.size() - 1)];
        const Vector3 behind = centreline[i == 0 ? 0 : i - 1];
        // Inside the line this spans both neighbours, which averages the direction at a bend; at
        // the ends it covers the one segment there is.
        Vector3 along = ahead - behind;
        along.y = 0.0f;
        // Right of the direction of travel: heading 0 (+z) has +x on its right.
        Vector3 right = glm::length(along) > 1e-6f
                            ? glm::normalize(Vector3(along.z, 0.0f, -along.x))
                            : lastRight;
        // A repeated point or a vertical step has no direction to normalise, so such a point
        // reuses the right side of the one before.
        lastRight = right;
        const Vector3 centre = centreline[i] + up * lift;
        // With a `uvLength` of 10, a point 25 m along gets v = 2.5.
        const float v = travelled / tile;
        b.Vertex(centre - right * half, up, {0.0f, v});
        b.Vertex(centre + right * half, up, {1.0f, v});
    }
    for (std::uint32_t i = 0; i + 1 < centreline.size(); ++i) {
        // Point i owns vertices 2i (left) and 2i + 1 (right).
        const std::uint32_t l0 = 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        b.Quad(l0, r0, r1, l1);
    }
    return b.Finish("RoadStrip");
}

namespace {

// The sideways offset of each joint of a wall's line: perpendicular to the mean of the
// directions in and out, lengthened on a bend so the wall keeps its thickness (up to 3 times).
std::vector<Vector3> MitreOffsets(const std::vector<Vector3>& line, float halfThickness) {
    std::vector<Vector3> offsets(line.size(), Vector3(0.0f));
    // Gives zero for points that coincide in x/z; the code below reads that as no direction.
    auto flatDirection = [&](std::size_t from, std::size_t to) {
        Vector3 d = line[to] - line[from];
        d.y = 0.0f;
        return glm::length(d) > 1e-6f ? glm::normalize(d) : Vector3(0.0f);
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vector3 in = i > 0 ? flatDirection(i - 1, i) : Vector3(0.0f);
        const Vector3 out = i + 1 < line.size() ? flatDirection(i, i + 1) : Vector3(0.0f);
        Vector3 along = in + out;
        // The sum vanishes when the line doubles straight back, or when neither side has a
        // direction. In the first case the outgoing direction is used.
        if (glm::length(along) < 1e-6f) along = glm::length(out) > 0.0f ? out : in;
        // The offset stays zero, which WallStrips checks for before normalising.
        if (glm::length(along) < 1e-6f) continue;
        along = glm::normalize(along);
        const Vector3 right(along.z, 0.0f, -along.x);
        const Vector3 segment = glm::length(out) > 0.0f ? out : in;
        // The cosine of half the turn. For a right-angle bend it is 0.707, so a half thickness of
        // 0.1 becomes an offset of 0.141. The floor of 1/3 stops sharp bends from throwing out
        // long spikes.
        const float cosine = glm::max(glm::dot(along, segment), 1.0f / 3.0f);
        offsets[i] = right * (halfThickness / cosine);
    }
    return offsets;
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::WallStrips(std::span<const std::vector<Vector3>> lines,
                                              float thickness, float height, float uvLength) {
    MeshBuilder b;
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const float tile = glm::max(uvLength, 1e-3f);
    for (const std::vector<Vector3>& line : lines) {
        if (line.size() < 2) continue;
        const std::vector<Vector3> offsets = MitreOffsets(line, thickness * 0.5f);
        float travelled = 0.0f;
        // Shared by both sides and the crown, so their textures line up; the distance starts again
        // at zero for each line.
        std::vector<float> along(line.size(), 0.0f);
        for (std::size_t i = 1; i < line.size(); ++i) {
            travelled += glm::length(line[i] - line[i - 1]);
            along[i] = travelled / tile;
        }
        // Each face has its own vertices so the edges stay sharp: the right face, the left.
        for (const float sign : {1.0f, -1.0f}) {
            // Indices are relative to this face's first vertex, as the builder already holds
            // earlier faces and walls.
            const auto first = static_cast<std::uint32_t>(b.positions.size());
            for (std::size_t i = 0; i < line.size(); ++i) {
                const Vector3 base = line[i] + offsets[i] * sign;
                // A joint without an offset has no sideways direction, and normalising zero would
                // give NaN.
                const Vector3 normal =
                    glm::length(offsets[i]) > 0.0f ? glm::normalize(offsets[i]) * sign : up;
                b.Vertex(base, normal, {along[i], 0.0f});
                b.Vertex(base + up * height, normal, {along[i], 1.0f});
            }
            for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
                const std::uint32_t v = first + 2 * i;
                b.Quad(v, v + 2, v + 3, v + 1);
            }
        }
        const auto top = static_cast<std::uint32_t>(b.positions.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Vector3 crown = line[i] + up * height;
            // The crown repeats the side faces' upper positions with upward normals. Here v runs
            // across the thickness, left to right.
            b.Vertex(crown - offsets[i], up, {along[i], 0.0f});
            b.Vertex(crown + offsets[i], up, {along[i], 1.0f});
        }
        for (std::uint32_t i = 0; i + 1 < line.size(); ++i) {
            const std::uint32_t v = top + 2 * i;
            b.Quad(v, v + 1, v + 3, v + 2);
        }
        // End caps, facing out along the line.
        for (const std::size_t end : {std::size_t{0}, line.size() - 1}) {
            // The neighbour inside the wall, so that end minus neighbour points outward at either
            // end.
            const std::size_t next = end == 0 ? 1 : end - 1;
            Vector3 outward = line[end] - line[next];
            outward.y = 0.0f;
            outward = glm::length(outward) > 1e-6f ? glm::normalize(outward) : up;
            // An end joint has only one segment, so its offset is square to the wall and
            // unstretched, and the cap is exactly `thickness` wide.
            const Vector3 l = line[end] - offsets[end];
            const Vector3 r = line[end] + offsets[end];
            const auto a = b.Vertex(l, outward, {0.0f, 0.0f});
            const auto c1 = b.Vertex(r, outward, {1.0f, 0.0f});
            const auto c2 = b.Vertex(r + up * height, outward, {1.0f, 1.0f});
            const auto d = b.Vertex(l + up * height, outward, {0.0f, 1.0f});
            b.Quad(a, c1, c2, d);
        }
    }
    return b.Finish("WallStrips");
}

}  // namespace br
