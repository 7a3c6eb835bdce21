/*
 * Pins down how a renderer shares its material and copies it on writing, and how its world bounds
 * follow its transform. Reading through sharedMaterial() leaves the sharing alone, while
 * material() gives the renderer an instance of its own on first use, which then takes the place of
 * the shared one. Pointer comparisons tell shared from copied, and colours show that a write stays
 * on the right side.
 */
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"

using br::Vector3;

using MeshRendererTest = RenderFixture;

TEST_F(MeshRendererTest, MaterialIsCopiedOnFirstUseAndTheSharedOneStaysAsItWas) {
    auto shared = std::make_shared<br::Material>("Lamp", br::Color{0.5f, 0.0f, 0.0f, 1.0f});
    br::MeshRenderer* a = MakeRenderer(Vector3(0.0f), nullptr, shared);
    br::MeshRenderer* b = MakeRenderer(Vector3(0.0f), nullptr, shared);
    EXPECT_FALSE(a->hasMaterialInstance());

    // The call to material() makes the copy before the colour is written, so even a caller that
    // only wants to read through it ends the sharing.
    a->material().emissionColor = br::Color{1.0f, 0.0f, 0.0f, 1.0f};
    br::Material* instance = &a->material();

    EXPECT_TRUE(a->hasMaterialInstance());
    EXPECT_EQ(&a->material(), instance) << "the instance is made once";
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(a->sharedMaterial().get(), instance);
    EXPECT_EQ(shared->emissionColor, (br::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(instance->color, shared->color) << "the copy starts from the shared values";
    EXPECT_EQ(b->sharedMaterial(), shared);

    // Writing the shared material reaches every renderer still using it.
    shared->color = br::Color{0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(b->sharedMaterial()->color, shared->color);
    EXPECT_NE(a->sharedMaterial()->color, shared->color);

    // Setting a shared material drops the instance, so the red emission written above no longer
    // belongs to this renderer.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->hasMaterialInstance());
}

TEST_F(MeshRendererTest, CopiesOfATemplateShareItsMaterialUntilTheyWrite) {
    br::MeshRenderer* original = MakeRenderer(Vector3(0.0f));
    // This already gives the original its own instance, and it is that instance the copy must
    // share below, not the material it was made with.
    original->material().color = br::Color{0.2f, 0.2f, 0.2f, 1.0f};
    br::GameObject* copy = br::Instantiate(*original->gameObject());
    auto* copied = copy->GetComponent<br::MeshRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->sharedMaterial(), original->sharedMaterial());
    EXPECT_EQ(copied->mesh(), original->mesh());

    copied->material().color = br::Color{0.9f, 0.9f, 0.9f, 1.0f};
    EXPECT_NE(copied->sharedMaterial(), original->sharedMaterial());
    EXPECT_EQ(original->sharedMaterial()->color, (br::Color{0.2f, 0.2f, 0.2f, 1.0f}));
}

TEST_F(MeshRendererTest, MaterialWithoutASharedOneStartsFromDefaults) {
    br::MeshRenderer* renderer = MakeRenderer(Vector3(0.0f));
    renderer->SetSharedMaterial(nullptr);
    // With nothing to copy from, material() still has to return a usable object, as it returns a
    // reference.
    EXPECT_EQ(renderer->material().color, br::Color{});
}

TEST_F(MeshRendererTest, WorldBoundsFollowPositionRotationAndScale) {
    br::MeshRenderer* renderer =
        MakeRenderer(Vector3(10.0f, 0.0f, 0.0f), br::MeshFactory::Box(Vector3(4.0f, 1.0f, 2.0f)));
    renderer->transform()->SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    renderer->transform()->SetLocalScale(Vector3(1.0f, 3.0f, 1.0f));
    // The half sizes start as 2, 0.5 and 1. Scale triples the y one to 1.5, and the quarter turn
    // about y then swaps x and z, giving 1, 1.5 and 2.
    const br::Bounds bounds = renderer->worldBounds();
    EXPECT_NEAR(bounds.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(bounds.extents.x, 1.0f, 1e-4f);  // the 2 m depth now lies along x
    EXPECT_NEAR(bounds.extents.y, 1.5f, 1e-4f);
    EXPECT_NEAR(bounds.extents.z, 2.0f, 1e-4f);
}
