#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/Layers.h"
#include "platform/physics/RaycastHit.h"

namespace br {

// Queries and settings of the physics world of the active scene.
class Physics {
public:
    static constexpr std::uint32_t DefaultRaycastLayers = Layers::DefaultRaycastMask;

    // The first collider along the ray within maxDistance whose layer is in the mask; triggers
    // count. Colliders that contain the origin are passed through.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        RaycastHit& hit, std::uint32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        std::uint32_t layerMask = DefaultRaycastLayers);

    // The 32 x 32 layer table: whether objects on two layers touch (contacts and triggers).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Every pair of layers touches again, as at launch.
    static void ResetLayerCollisions();

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
};

}  // namespace br
