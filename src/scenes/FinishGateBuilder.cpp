#include "scenes/FinishGateBuilder.h"

#include <memory>
#include <string>

#include "content/GameTextures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "tracks/TrackData.h"

namespace br {
namespace {

// The strip lies this high over the road surface, pulled forward in depth as well.
constexpr float StripLift = 0.05f;
constexpr float StripLength = 2.4f;
// One chequer square is about this many metres.
constexpr float Square = 0.8f;

GameObject* Part(const char* name, GameObject* parent, const Vector3& at,
                 std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject* part = GameObject::Create(name, parent->transform());
    part->transform()->SetLocalPosition(at);
    auto* renderer = part->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterial(std::move(material));
    return part;
}

}  // namespace

void FinishGateBuilder::Build(const TrackBox& box, float clearance, bool night,
                              GameObject* finish) {
    const float halfRoad = box.size.x * 0.5f;
    const float postX = halfRoad + clearance + PostRadius;
    const float top = BannerBottom + BannerHeight;

    auto chequer = std::make_shared<Material>("FinishChequer", Color{1.0f, 1.0f, 1.0f, 1.0f});
    chequer->mainTexture = GameTextures::Chequer();
    auto posts = std::make_shared<Material>("FinishPost", Color{0.92f, 0.92f, 0.92f, 1.0f});
    posts->mainTexture = chequer->mainTexture;
    posts->mainTextureScale = Vector2(1.0f, top / (8.0f * 0.35f));
    auto banner = std::make_shared<Material>("FinishBanner", Color{1.0f, 1.0f, 1.0f, 1.0f});
    banner->mainTexture = GameTextures::FinishBanner();
    // Upright and the right way round for a bus driving towards it: a box's face towards the
    // bus has its texture turned half round.
    banner->mainTextureScale = Vector2(-1.0f, -1.0f);
    banner->mainTextureOffset = Vector2(1.0f, 1.0f);
    // Readable at night as well: the banner is lit from within.
    banner->unlit = night;

    for (float side : {-1.0f, 1.0f}) {
        Part(side < 0.0f ? "FinishPost_L" : "FinishPost_R", finish,
             Vector3(side * postX, top * 0.5f, 0.0f), MeshFactory::Cylinder(PostRadius, top, 12),
             posts);
    }
    Part("FinishBanner", finish, Vector3(0.0f, BannerBottom + BannerHeight * 0.5f, 0.0f),
         MeshFactory::Box(Vector3(2.0f * postX, BannerHeight, 0.25f)), banner);

    // The strip across the road: the squares repeat across its width and along its length.
    const Vector2 strip(2.0f * halfRoad, StripLength);
    chequer->depthOffset = 2.0f;
    Part("FinishLine", finish, Vector3(0.0f, StripLift, 0.0f),
         MeshFactory::Plane(strip, strip / (Square * 8.0f)), chequer);
}

}  // namespace br
