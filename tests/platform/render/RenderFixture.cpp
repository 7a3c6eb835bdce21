/*
 * Builds the two kinds of object the render tests need, a camera and a drawable thing, each as a
 * new game object placed first and then given its component. The pointer returned is to the
 * component, and tests reach the object through it to tag, disable or destroy it.
 */
#include "RenderFixture.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

br::Camera* RenderFixture::MakeCamera(const br::Vector3& position, float heading) {
    br::GameObject* object = br::GameObject::Create("Camera");
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles(br::Vector3(0.0f, heading, 0.0f));
    return object->AddComponent<br::Camera>();
}

br::MeshRenderer* RenderFixture::MakeRenderer(const br::Vector3& position,
                                              std::shared_ptr<br::Mesh> mesh,
                                              std::shared_ptr<br::Material> material) {
    br::GameObject* object = br::GameObject::Create("Thing");
    object->transform()->SetPosition(position);
    auto* renderer = object->AddComponent<br::MeshRenderer>();
    // Without a mesh or material given, each call makes new ones, so two such renderers share
    // neither. A test about sharing or batching has to pass its own.
    renderer->SetMesh(mesh ? std::move(mesh) : br::MeshFactory::Box());
    renderer->SetSharedMaterial(material ? std::move(material)
                                         : std::make_shared<br::Material>("Test"));
    return renderer;
}
