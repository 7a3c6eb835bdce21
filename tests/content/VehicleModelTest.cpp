/*
 * Builds vehicles and checks their size, orientation, named parts and brake lights through the
 * scene graph. Parts are looked up by child name, so those names are a contract between the
 * builder and its users. Sizes come from the joined world bounds of the mesh renderers, and lights
 * are judged by the emission colour of their materials.
 */
#include "content/VehicleModel.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using br::Vector3;

namespace {

// Joins the boxes of all mesh renderers under the model. The corners start inside out, at +1e9 and
// -1e9, so the first box replaces both; a model without renderers would keep that inverted box.
// The bounds are in world space, so they give the model's own size only while it stands unmoved
// and unturned, as it does right after Build.
br::Bounds ModelBounds(const br::GameObject& model) {
    Vector3 lo(1e9f), hi(-1e9f);
    for (br::MeshRenderer* r : model.GetComponentsInChildren<br::MeshRenderer>()) {
        lo = glm::min(lo, r->worldBounds().min());
        hi = glm::max(hi, r->worldBounds().max());
    }
    return br::Bounds::FromMinMax(lo, hi);
}

}  // namespace

using VehicleModelTest = RenderFixture;

TEST_F(VehicleModelTest, ModelsAreSizedInMetresOnTheGroundFacingPlusZ) {
    struct Case {
        br::VehicleModel::Kind kind;
        Vector3 size;
        float tolerance;
    };
    // Sizes are width, height and length in metres, and one tolerance covers all three axes: a bus
    // may be 11.5 to 12.5 long, and a car 1.10 to 1.80 high.
    const Case cases[] = {{br::VehicleModel::Kind::Bus, {2.5f, 3.2f, 12.0f}, 0.5f},
                          {br::VehicleModel::Kind::Car, {1.8f, 1.45f, 4.5f}, 0.35f},
                          {br::VehicleModel::Kind::PoliceCar, {1.8f, 1.7f, 4.5f}, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        br::VehicleModel::Options options;
        options.kind = c.kind;
        br::GameObject* model = br::VehicleModel::Build("Vehicle", options);
        const br::Bounds bounds = ModelBounds(*model);
        EXPECT_NEAR(bounds.min().y, 0.0f, 1e-3f) << "wheels stand on y = 0";
        // Axes 0, 1 and 2 are x, y and z.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.size()[axis], c.size[axis], c.tolerance) << "axis " << axis;
        }
        // Headlights at the front (+z), brake lights at the back.
        EXPECT_GT(model->transform()->Find("HeadLight_L")->position().z, 1.0f);
        // The front and back checks ask for more than a metre from the origin, so a model built
        // the wrong way round fails even though its bounds would be the same.
        EXPECT_LT(model->transform()->Find("BrakeLight_R")->position().z, -1.0f);
        // Left is -x.
        EXPECT_LT(model->transform()->Find("BrakeLight_L")->position().x, 0.0f);
        br::Destroy(model);
    }
}

TEST_F(VehicleModelTest, BusHasWindowsWheelsAndLightsByName) {
    br::GameObject* bus = br::VehicleModel::BuildBus("Bus", br::Color{1.0f, 0.8f, 0.0f, 1.0f});
    EXPECT_EQ(br::VehicleModel::Wheels(*bus).size(), 4u);
    for (const char* name : {"Body", "Windscreen_Front", "Windscreen_Rear", "Window_L0",
                             "Window_R4", "HeadLight_L", "HeadLight_R", "RoofSign"}) {
        EXPECT_NE(bus->transform()->Find(name), nullptr) << name;
    }
    // The paint colour must reach the body's material unchanged.
    EXPECT_EQ(
        bus->transform()->Find("Body")->GetComponent<br::MeshRenderer>()->sharedMaterial()->color,
        (br::Color{1.0f, 0.8f, 0.0f, 1.0f}));

    // The wheel count and the roof sign are options: the same checks as above now expect six
    // wheels and no child named RoofSign.
    br::VehicleModel::Options six;
    six.sixWheels = true;
    six.roofSign = false;
    br::GameObject* longBus = br::VehicleModel::Build("LongBus", six);
    EXPECT_EQ(br::VehicleModel::Wheels(*longBus).size(), 6u);
    EXPECT_EQ(longBus->transform()->Find("RoofSign"), nullptr);

    br::GameObject* police = br::VehicleModel::BuildPoliceCar("Police");
    EXPECT_NE(police->transform()->Find("LightBar_Red"), nullptr);
    EXPECT_NE(police->transform()->Find("LightBar_Blue"), nullptr);
}

TEST_F(VehicleModelTest, BrakeLightsSwitchPerVehicle) {
    br::GameObject* first = br::VehicleModel::BuildCar("A", br::Color{});
    br::GameObject* second = br::VehicleModel::BuildCar("B", br::Color{});
    // The renderers are fetched once, before any switching, and their material is read anew at
    // each check, so the test holds whether switching edits the material or puts another in its
    // place.
    const auto firstLights = br::VehicleModel::BrakeLights(*first);
    const auto secondLights = br::VehicleModel::BrakeLights(*second);
    ASSERT_EQ(firstLights.size(), 2u);
    ASSERT_NE(firstLights[0], nullptr);
    ASSERT_NE(firstLights[1], nullptr);
    // The second car is never switched, so its colour serves as the unlit reference for both cars.
    const br::Color idle = secondLights[0]->sharedMaterial()->emissionColor;

    br::VehicleModel::SetBrakeLights(*first, true);
    const br::Color lit = firstLights[0]->sharedMaterial()->emissionColor;
    EXPECT_GT(lit.r, idle.r);
    // Both lamps of a car must change together.
    EXPECT_EQ(firstLights[1]->sharedMaterial()->emissionColor, lit);
    EXPECT_EQ(secondLights[0]->sharedMaterial()->emissionColor, idle) << "other cars stay dark";

    // Switching off has to bring back exactly the idle colour, not just a darker one.
    br::VehicleModel::SetBrakeLights(*first, false);
    EXPECT_EQ(firstLights[0]->sharedMaterial()->emissionColor, idle);
}
