/*
 * Builds meshes in memory and checks their geometry, index filtering in Mesh::Set, and the refusal
 * of bad texture input. Simple shapes go through one shared test as a table of expected bounds,
 * while roads and walls have tests that work their expected values out from the centreline.
 * Winding is judged throughout by the cross product of a triangle's first two edges from its first
 * vertex, which must point the way the surface faces. The tests share only the Wall helper and the
 * table, so they can run in any order.
 */
#include "platform/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

using br::Vector2;
using br::Vector3;

namespace {

// Walls 2 m thick and 3 m tall along the lines.
std::shared_ptr<br::Mesh> Wall(const std::vector<std::vector<Vector3>>& lines) {
    return br::MeshFactory::WallStrips(lines, 2.0f, 3.0f);
}

// One row of the shared test: a mesh and the two corners its bounds must have. The name is only
// for the failure trace.
struct MeshCase {
    const char* name;
    std::shared_ptr<br::Mesh> mesh;
    Vector3 min;
    Vector3 max;
};

// Sizes are full extents, so a 2 x 4 x 6 box spans -1..1, -2..2 and -3..3. The plane, cone and
// wall differ in y: the plane is flat at 0, and the other two stand on 0. The round shapes use
// side counts divisible by four, which lets a ring touch its full radius on both x and z; with 10
// sides the bounds would fall short on some side.
std::vector<MeshCase> Cases() {
    return {
        {"box", br::MeshFactory::Box(Vector3(2.0f, 4.0f, 6.0f)), {-1, -2, -3}, {1, 2, 3}},
        {"tiled box",
         br::MeshFactory::TiledBox(Vector3(9.0f, 30.0f, 12.0f), 3.0f),
         {-4.5f, -15, -6},
         {4.5f, 15, 6}},
        {"cylinder",
         br::MeshFactory::Cylinder(0.5f, 2.0f, 16),
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        {"plane", br::MeshFactory::Plane(Vector2(10.0f, 20.0f)), {-5, 0, -10}, {5, 0, 10}},
        {"sphere", br::MeshFactory::Sphere(1.0f, 12, 8), {-1, -1, -1}, {1, 1, 1}},
        {"cone", br::MeshFactory::Cone(1.0f, 3.0f, 12), {-1, 0, -1}, {1, 3, 1}},
        {"wall", Wall({{{0, 0, -5}, {0, 0, 0}, {0, 0, 5}}}), {-1, 0, -5}, {1, 3, 5}},
    };
}

}  // namespace

TEST(MeshFactoryTest, BoundsNormalsAndWindingAreSound) {
    for (const MeshCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const br::Mesh& mesh = *c.mesh;
        // An empty mesh would pass the loops below without checking anything. The sizes come next
        // because positions, normals and uvs share one index. A failed ASSERT leaves the whole
        // test, so later cases are not tried.
        ASSERT_GT(mesh.triangleCount(), 0u);
        ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
        ASSERT_EQ(mesh.uvs().size(), mesh.vertexCount());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh.bounds().min()[axis], c.min[axis], 1e-4f);
            EXPECT_NEAR(mesh.bounds().max()[axis], c.max[axis], 1e-4f);
        }
        for (const Vector3& n : mesh.normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        // Every triangle's winding agrees with its normals, so back-face culling keeps the
        // outside; and every closed mesh's normals point away from its centre.
        const auto& p = mesh.positions();
        const auto& idx = mesh.indices();
        int wrongWinding = 0, inward = 0;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            ASSERT_LT(idx[i + 2], mesh.vertexCount());
            const Vector3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
            // The sum is left unnormalised, since only the sign of the dot products matters.
            const Vector3 n =
                mesh.normals()[idx[i]] + mesh.normals()[idx[i + 1]] + mesh.normals()[idx[i + 2]];
            // Zero counts as wrong too, which catches triangles without area.
            if (glm::dot(face, n) <= 0.0f) ++wrongWinding;
            const Vector3 centroid = (p[idx[i]] + p[idx[i + 1]] + p[idx[i + 2]]) / 3.0f;
            // This works for convex shapes only: the inner faces of an L-shaped wall look toward
            // the middle of its bounds and would be counted. The flat plane gives about 0, which
            // the tolerance lets through.
            if (glm::dot(n, centroid - mesh.bounds().center) < -1e-4f) ++inward;
        }
        EXPECT_EQ(wrongWinding, 0);
        EXPECT_EQ(inward, 0);
    }
}

TEST(MeshFactoryTest, RoadStripHasTwoVerticesPerPointAcrossItsWidth) {
    // An L-shaped centreline: 20 m north, then 20 m east.
    const std::vector<Vector3> line = {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {10, 0, 20}, {20, 0, 20}};
    auto road = br::MeshFactory::RoadStrip(line, 8.0f, 10.0f, 0.05f);
    ASSERT_EQ(road->vertexCount(), 2 * line.size());
    EXPECT_EQ(road->triangleCount(), 2 * (line.size() - 1));
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vector3 left = road->positions()[2 * i], right = road->positions()[2 * i + 1];
        // Point 2 is the corner, where a joint may be wider than the road; a right-angled mitre
        // would measure 8 * sqrt(2), about 11.3 m.
        if (i != 2) {
            EXPECT_NEAR(glm::distance(left, right), 8.0f, 1e-4f) << "point " << i;
        }
        EXPECT_NEAR(((left + right) * 0.5f).x, line[i].x, 1e-4f);
        EXPECT_NEAR(left.y, 0.05f, 1e-6f);
        EXPECT_FLOAT_EQ(road->uvs()[2 * i].x, 0.0f);
        EXPECT_FLOAT_EQ(road->uvs()[2 * i + 1].x, 1.0f);
        EXPECT_FLOAT_EQ(road->uvs()[2 * i].y, static_cast<float>(i));  // 10 m per tile
    }
    // Driving north, u = 1 is on the right (+x); driving east it is to the south (-z).
    EXPECT_GT(road->positions()[1].x, road->positions()[0].x);
    // Vertices 8 and 9 are the left and right of point 4, the end of the eastward leg.
    EXPECT_LT(road->positions()[9].z, road->positions()[8].z);
    for (const Vector3& n : road->normals()) EXPECT_EQ(n, Vector3(0.0f, 1.0f, 0.0f));
    const auto& idx = road->indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const auto& p = road->positions();
        EXPECT_GT(glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]).y, 0.0f);
    }
}

TEST(MeshFactoryTest, WallStripsKeepTheirThicknessRoundACornerInOneMesh) {
    // An L-shaped wall and a separate short one; a one-point line adds nothing.
    const std::vector<std::vector<Vector3>> lines = {
        {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {{30, 0, 0}, {30, 0, 4}}, {{50, 0, 0}}};
    auto walls = Wall(lines);
    // 30 plus half the thickness. Had the lone point at x = 50 added vertices, the bounds would
    // reach at least 50.
    EXPECT_NEAR(walls->bounds().max().x, 31.0f, 1e-4f);
    EXPECT_NEAR(walls->bounds().max().z, 11.0f, 1e-4f);
    EXPECT_NEAR(walls->bounds().min().x, -1.0f, 1e-4f);
    // Every vertex of the long wall lies 1 m from its line, or on it (the caps' centre has
    // none): the corner is mitred, not pinched.
    auto toSegment = [](Vector3 p, Vector3 a, Vector3 b) {
        // Height is dropped so that top and bottom vertices are both measured in plan.
        p.y = 0.0f;
        const Vector3 d = b - a;
        // A mitred corner reaches half the thickness past the end of each segment.
        const float t = std::clamp(glm::dot(p - a, d) / glm::dot(d, d), -0.1f, 1.1f);
        return glm::length(p - (a + d * t));
    };
    int atCorner = 0;
    for (const Vector3& p : walls->positions()) {
        if (p.x > 20.0f) continue;
        const float nearest = std::min(toSegment(p, lines[0][0], lines[0][1]),
                                       toSegment(p, lines[0][1], lines[0][2]));
        EXPECT_NEAR(nearest, 1.0f, 1e-3f) << p.x << ", " << p.z;
        // (1, 9) is the inner corner, 1 m from both legs.
        if (std::abs(p.x - 1.0f) < 1e-3f && std::abs(p.z - 9.0f) < 1e-3f) ++atCorner;
    }
    EXPECT_GT(atCorner, 0);
    EXPECT_EQ(Wall({{{0, 0, 0}}})->triangleCount(), 0u);
}

TEST(MeshFactoryTest, RoadStripOfFewerThanTwoPointsIsEmpty) {
    const std::vector<Vector3> one = {{0, 0, 0}};
    // Too few points give an empty mesh rather than null, so the result can be dereferenced.
    EXPECT_EQ(br::MeshFactory::RoadStrip(one, 8.0f)->vertexCount(), 0u);
    EXPECT_EQ(br::MeshFactory::RoadStrip({}, 8.0f)->triangleCount(), 0u);
}

TEST(MeshFactoryTest, MeshDropsTrianglesThatPointPastItsVertices) {
    br::Mesh mesh;
    // Seven indices: 0, 2, 1 is kept, 0, 1, 7 is dropped because there are only three vertices,
    // and the last 2 is an incomplete triangle. The normals are passed empty and come back one per
    // vertex.
    mesh.Set({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {}, {}, {0, 2, 1, 0, 1, 7, 2});
    EXPECT_EQ(mesh.triangleCount(), 1u);
    EXPECT_EQ(mesh.normals().size(), 3u);
}

TEST(MeshFactoryTest, TextureRefusesPixelsOfTheWrongSize) {
    // 63 bytes, one short of a 4 x 4 image at four bytes per pixel. The 0 x 0 case below has a
    // matching byte count and is refused all the same.
    const std::vector<std::uint8_t> pixels(4 * 4 * 4 - 1);
    EXPECT_EQ(br::Texture::FromPixels(4, 4, pixels), nullptr);
    EXPECT_EQ(br::Texture::FromPixels(0, 0, {}), nullptr);
    EXPECT_EQ(br::Texture::LoadBytes({}), nullptr);
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_EQ(br::Texture::LoadBytes(junk), nullptr);
}
