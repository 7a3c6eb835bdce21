#pragma once

#include <memory>

#include "EngineTest.h"
#include "platform/core/Math.h"

namespace br {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace br

// A fresh engine and the day sky for every test, with helpers that place things.
class RenderFixture : public EngineTest {
protected:
    // A camera at `position` looking along +z (or at `heading` degrees).
    br::Camera* MakeCamera(const br::Vector3& position, float heading = 0.0f);
    br::MeshRenderer* MakeRenderer(const br::Vector3& position,
                                   std::shared_ptr<br::Mesh> mesh = nullptr,
                                   std::shared_ptr<br::Material> material = nullptr);
};
