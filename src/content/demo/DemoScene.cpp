/*
 * Lays out a straight street along +z, with everything static and placed by arithmetic from the
 * block count. Build hands an empty Result to Populate, which creates the ground, road, roadside,
 * vehicles and camera in turn and fills in the bus and camera pointers. Populate holds a
 * BuildScope for its whole body, so the scope has closed by the time Build counts the renderers.
 * Meshes and materials are made once and shared by the repeated pieces through Place.
 */
#include "content/demo/DemoScene.h"

#include <cmath>
#include <vector>

#include "content/GameTextures.h"
#include "content/VehicleModel.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace br {
namespace {

constexpr float BlockLength = 120.0f;
// Kerbs, pavements, buildings and trees are offset from half of this width and the lanes from a
// quarter of it, so changing it moves them together.
constexpr float RoadWidth = 8.0f;

// The position is local to the parent, so it is a world position only when no parent is given.
// Mesh and material are shared pointers, and callers pass the same ones many times.
MeshRenderer* Place(const std::string& name, const std::shared_ptr<Mesh>& mesh,
                    const std::shared_ptr<Material>& material, const Vector3& position,
                    Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// The heading is in degrees about the vertical axis: 0 faces along +z, the way the street runs,
// and 180 faces back.
void Vehicle(GameObject* vehicle, const Vector3& position, float heading) {
    vehicle->transform()->SetPosition(position);
    vehicle->transform()->SetEulerAngles(Vector3(0.0f, heading, 0.0f));
}

}  // namespace

DemoScene::Result DemoScene::Build(const Options& options) {
    Result result;
    // Population is a separate call so that its BuildScope ends on return. Moving the count below
    // into Populate would take it while the build is still open.
    Populate(options, result);
    // Counted once the build is over and every renderer has woken.
    result.renderers = static_cast<int>(MeshRenderer::Active().size());
    return result;
}

void DemoScene::Populate(const Options& options, Result& result) {
    BuildScope build;
    // Zero and negative counts are raised to 1, so the street is never shorter than 120 units.
    const int blocks = options.blocks < 1 ? 1 : options.blocks;
    const float streetLength = BlockLength * static_cast<float>(blocks);

    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(48.0f, -35.0f, 0.0f));
    sun->AddComponent<Light>();

    auto grass = std::make_shared<Material>("Grass");
    grass->mainTexture = GameTextures::Grass();
    // The extra 800 units are split between both ends by centring on the middle of the street: one
    // block gives 920 units, from z = -400 to 520. The second pair grows with the length, so the
    // grass keeps its scale however many blocks there are.
    const float groundLength = streetLength + 800.0f;
    Place("Ground",
          MeshFactory::Plane(Vector2(800.0f, groundLength), Vector2(80.0f, groundLength / 10.0f)),
          grass, Vector3(0.0f, 0.0f, streetLength * 0.5f));

    std::vector<Vector3> centreline;
    // The road starts behind the bus and runs 300 units past the last block, so its end stays far
    // from the traffic. One block gives 97 points, from -60 to 420.
    for (float z = -60.0f; z <= streetLength + 300.0f; z += 5.0f)
        centreline.emplace_back(0.0f, 0.0f, z);
    auto road = std::make_shared<Material>("Road");
    road->mainTexture = GameTextures::LaneMarkings(2);
    Place("Road", MeshFactory::RoadStrip(centreline, RoadWidth, 12.0f, 0.02f), road, Vector3(0.0f));
    auto kerb = std::make_shared<Material>("Kerb", Color{0.62f, 0.62f, 0.6f, 1.0f});
    auto kerbMesh = MeshFactory::Box(Vector3(1.5f, 0.15f, 12.0f));
    auto pavementMesh = MeshFactory::Box(Vector3(3.0f, 0.12f, 12.0f));
    auto pavement = std::make_shared<Material>("Pavement", Color{0.72f, 0.7f, 0.66f, 1.0f});

    const Color buildingColours[] = {{0.85f, 0.8f, 0.72f, 1.0f},
                                     {0.7f, 0.74f, 0.8f, 1.0f},
                                     {0.86f, 0.68f, 0.58f, 1.0f},
                                     {0.78f, 0.78f, 0.74f, 1.0f}};
    std::vector<std::shared_ptr<Material>> buildingMaterials;
    auto windows = GameTextures::BuildingWindows();
    for (const Color& c : buildingColours) {
        auto m = std::make_shared<Material>("Building", c);
        m->mainTexture = windows;
        buildingMaterials.push_back(m);
    }
    const Vector3 buildingSizes[] = {
        {12.0f, 18.0f, 14.0f}, {10.0f, 30.0f, 12.0f}, {14.0f, 12.0f, 18.0f}, {9.0f, 24.0f, 10.0f}};
    std::vector<std::shared_ptr<Mesh>> buildingMeshes;
    // Kept in the same order as buildingSizes, because one index picks both the mesh and the size
    // used to position it.
    for (const Vector3& size : buildingSizes)
        buildingMeshes.push_back(MeshFactory::TiledBox(size, 3.0f));

    auto trunkMesh = MeshFactory::Cylinder(0.18f, 2.0f, 8);
    auto crownMesh = MeshFactory::Cone(1.6f, 4.5f, 10);
    auto bark = std::make_shared<Material>("Bark", Color{0.4f, 0.27f, 0.16f, 1.0f});
    auto leaves = std::make_shared<Material>("Leaves", Color{0.18f, 0.45f, 0.18f, 1.0f});

    for (float z = -60.0f; z < streetLength + 240.0f; z += 12.0f) {
        for (float side : {-1.0f, 1.0f}) {
            // Half the road is 4, so a kerb 1.5 wide centred at 4.75 spans 4 to 5.5 and starts at
            // the road's edge. Adding 6 centres each 12-unit piece on its step, which makes the
            // pieces meet end to end.
            Place("Kerb", kerbMesh, kerb,
                  Vector3(side * (RoadWidth * 0.5f + 0.75f), 0.075f, z + 6.0f));
            // Centred at 7 and 3 wide, it spans 5.5 to 8.5 and so begins where the kerb ends.
            Place("Pavement", pavementMesh, pavement,
                  Vector3(side * (RoadWidth * 0.5f + 3.0f), 0.06f, z + 6.0f));
        }
    }
    int index = 0;
    for (float z = -40.0f; z < streetLength + 240.0f; z += 22.0f, ++index) {
        for (float side : {-1.0f, 1.0f}) {
            // The right side is always one kind ahead of the left, so facing buildings differ:
            // index 0 gives kinds 0 and 1, index 1 gives 3 and 0.
            const int kind = (index * 3 + (side > 0.0f ? 1 : 0)) % 4;
            const Vector3 size = buildingSizes[kind];
            // Half the width is added to the offset so that the front stays 13 units from the
            // centre line for every size. A building 10 wide is centred at 18.
            Place("Building", buildingMeshes[static_cast<std::size_t>(kind)],
                  buildingMaterials[static_cast<std::size_t>((index + kind) % 4)],
                  Vector3(side * (RoadWidth * 0.5f + 9.0f + size.x * 0.5f), size.y * 0.5f, z));
            GameObject* tree = GameObject::Create("Tree");
            // Halfway between two buildings, which stand 22 apart, and at 8.2 just inside the
            // pavement's outer edge.
            tree->transform()->SetPosition(
                Vector3(side * (RoadWidth * 0.5f + 4.2f), 0.0f, z + 11.0f));
            Place("Trunk", trunkMesh, bark, Vector3(0.0f, 1.0f, 0.0f), tree->transform());
            Place("Crown", crownMesh, leaves, Vector3(0.0f, 1.6f, 0.0f), tree->transform());
        }
    }

    const float laneOffset = RoadWidth * 0.25f;
    result.bus = VehicleModel::BuildBus("Bus", Color{0.95f, 0.72f, 0.08f, 1.0f});
    Vehicle(result.bus, Vector3(laneOffset, 0.0f, 0.0f), 0.0f);
    VehicleModel::SetBrakeLights(*result.bus, true);

    const Color carColours[] = {{0.8f, 0.1f, 0.1f, 1.0f},
                                {0.1f, 0.3f, 0.8f, 1.0f},
                                {0.15f, 0.6f, 0.25f, 1.0f},
                                {0.9f, 0.9f, 0.9f, 1.0f}};
    for (int block = 0; block < blocks; ++block) {
        const float base = BlockLength * static_cast<float>(block);
        for (int car = 0; car < options.carsPerBlock; ++car) {
            const bool oncoming = car % 2 == 1;
            // Cars go in pairs 38 units apart, the oncoming one 14 further on. In the first block
            // cars 0 to 3 stand at 24, 38, 62 and 76.
            const float z =
                base + 24.0f + 38.0f * static_cast<float>(car / 2) + (oncoming ? 14.0f : 0.0f);
            GameObject* model = VehicleModel::BuildCar(
                "Car", carColours[static_cast<std::size_t>((block + car) % 4)]);
            Vehicle(model, Vector3(oncoming ? -laneOffset : laneOffset, 0.0f, z),
                    oncoming ? 180.0f : 0.0f);
        }
        // The first block gets no second bus, so the yellow one is alone there; block 1 has its
        // oncoming bus at z = 190.
        if (block > 0) {
            GameObject* other = VehicleModel::BuildBus("Bus", Color{0.2f, 0.45f, 0.85f, 1.0f});
            Vehicle(other, Vector3(-laneOffset, 0.0f, base + 70.0f), 180.0f);
        }
        GameObject* police = VehicleModel::BuildPoliceCar("PoliceCar");
        Vehicle(police, Vector3(laneOffset, 0.0f, base + 95.0f), 0.0f);
    }

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    // Behind the bus and a little to its left, so its side shows too.
    cameraObject->transform()->SetPosition(Vector3(laneOffset - 3.2f, 4.0f, -12.5f));
    // Comes after SetPosition, since the direction is taken from where the camera stands.
    cameraObject->transform()->LookAt(Vector3(laneOffset, 1.4f, 8.0f));
    result.camera = cameraObject->AddComponent<Camera>();
    // Reaches the end of the ground for up to four blocks: that lies at z = 880, or 892.5 from the
    // camera along the street.
    result.camera->farClipPlane = 900.0f;
}

}  // namespace br
