#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace br {

class Mesh;

// Meshes built in code, sized in metres, centred on the origin unless said otherwise.
class MeshFactory {
public:
    // A box of the given size with one face per side (uv 0..1 on each face).
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1.0f));
    // A box whose faces repeat the texture once per `tileSize` metres (building walls).
    static std::shared_ptr<Mesh> TiledBox(const Vector3& size, float tileSize);
    // An upright cylinder along y, `segments` around, with caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f,
                                          int segments = 16);
    // A flat square in x/z facing up; uv repeats `uvRepeat` times across it.
    static std::shared_ptr<Mesh> Plane(const Vector2& size = Vector2(10.0f),
                                       const Vector2& uvRepeat = Vector2(1.0f));
    // A low-poly sphere of latitude and longitude bands.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
    // A cone along y with its base at y = 0 (tree tops).
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 10);
    // A flat road along a centreline (world x/z, y kept) of the given width. Two vertices per
    // point; u runs 0..1 across, v counts metres along divided by `uvLength`, so a marking
    // texture repeats every `uvLength` metres. Fewer than two points give an empty mesh.
    static std::shared_ptr<Mesh> RoadStrip(std::span<const Vector3> centreline, float width,
                                           float uvLength = 10.0f, float lift = 0.0f);
    // Walls standing on polylines (world x/z, base at each point's y), `thickness` across and
    // `height` tall, mitred at the joints and closed at both ends: one mesh for any number of
    // separate walls. u counts metres along over `uvLength`, v runs 0..1 up the sides. Lines
    // of fewer than two points are skipped.
    static std::shared_ptr<Mesh> WallStrips(std::span<const std::vector<Vector3>> lines,
                                            float thickness, float height, float uvLength = 4.0f);
};

}  // namespace br
