/*
 * Runs the renderer without a window and checks what it decided to draw: which renderers were
 * culled, how the rest were batched, and how many draw calls and triangles that came to. A test
 * places a camera and renderers through the RenderFixture helpers, calls Render, then reads
 * stats() and queue(). The last test instead registers a RenderSystem with the engine and lets the
 * runner's steps trigger the drawing. Expected totals are worked out by hand from the objects
 * placed, so adding one to a scene means recounting them.
 */
#include "platform/render/NullRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPass.h"
#include "platform/render/RenderSystem.h"

using br::Vector3;

// GoogleTest builds a new fixture object for each test, so the renderer's frame count and overlay
// list start afresh.
class NullRendererTest : public RenderFixture {
protected:
    br::NullRenderer renderer;
};

TEST_F(NullRendererTest, DrawsWhatIsInFrontAndCullsWhatIsBehindOrOutside) {
    br::Camera* camera = MakeCamera(Vector3(0.0f, 1.0f, 0.0f));
    MakeRenderer(Vector3(0.0f, 1.0f, 10.0f));    // ahead
    MakeRenderer(Vector3(0.0f, 1.0f, -10.0f));   // behind
    MakeRenderer(Vector3(0.0f, 1.0f, 2000.0f));  // beyond the far plane
    MakeRenderer(Vector3(60.0f, 1.0f, 10.0f));   // far off to the side

    renderer.Render(camera, 1280, 720);

    // The visible and culled counts add up to the renderers considered: 1 + 3 = 4.
    EXPECT_EQ(renderer.stats().renderers, 4);
    EXPECT_EQ(renderer.stats().visible, 1);
    EXPECT_EQ(renderer.stats().culled, 3);
    ASSERT_EQ(renderer.queue().items().size(), 1u);
    // glm matrices are indexed by column, so world[3] is the translation and [2] its z. This shows
    // that the item kept is the one ahead, not just that one was kept.
    EXPECT_FLOAT_EQ(renderer.queue().items()[0].world[3][2], 10.0f);
}

TEST_F(NullRendererTest, TurningTheCameraRoundSwapsWhatIsCulled) {
    br::Camera* camera = MakeCamera(Vector3(0.0f), 180.0f);
    MakeRenderer(Vector3(0.0f, 0.0f, 10.0f));
    MakeRenderer(Vector3(0.0f, 0.0f, -10.0f));

    renderer.Render(camera, 800, 600);
    ASSERT_EQ(renderer.stats().visible, 1);
    EXPECT_FLOAT_EQ(renderer.queue().items()[0].world[3][2], -10.0f);
}

// The plane is 200 m deep around z = -50, so it runs from -150 to 50. Culling has to use the
// extent of the mesh, as a test of its centre alone would drop it.
TEST_F(NullRendererTest, BigObjectStraddlingTheCameraIsKept) {
    br::Camera* camera = MakeCamera(Vector3(0.0f, 1.0f, 0.0f));
    // The ground's centre is behind the camera but its far half is in view.
    MakeRenderer(Vector3(0.0f, 0.0f, -50.0f), br::MeshFactory::Plane(br::Vector2(200.0f)));
    renderer.Render(camera, 1280, 720);
    EXPECT_EQ(renderer.stats().visible, 1);
}

TEST_F(NullRendererTest, DisabledInactiveAndDestroyedRenderersAreNotDrawn) {
    br::HeadlessRunner runner;
    br::Camera* camera = MakeCamera(Vector3(0.0f));
    br::MeshRenderer* disabled = MakeRenderer(Vector3(0.0f, 0.0f, 10.0f));
    br::MeshRenderer* inactive = MakeRenderer(Vector3(1.0f, 0.0f, 10.0f));
    br::MeshRenderer* destroyed = MakeRenderer(Vector3(-1.0f, 0.0f, 10.0f));
    MakeRenderer(Vector3(0.0f, 1.0f, 10.0f));
    MakeRenderer(Vector3(0.0f, 1.0f, 10.0f))->SetMesh(nullptr);  // nothing to draw

    disabled->SetEnabled(false);
    inactive->gameObject()->SetActive(false);
    br::Destroy(destroyed->gameObject());
    // The step comes between Destroy and the render, so the destroyed object is gone when the
    // renderers are counted.
    runner.Step();

    renderer.Render(camera, 1280, 720);
    // Of the five made, three are disabled, inactive or destroyed. The one without a mesh still
    // counts as a renderer but not as visible.
    EXPECT_EQ(renderer.stats().renderers, 2);
    EXPECT_EQ(renderer.stats().visible, 1);

    inactive->gameObject()->SetActive(true);
    disabled->SetEnabled(true);
    renderer.Render(camera, 1280, 720);
    // The two switched back on join the plain box with no step in between; the destroyed one stays
    // gone.
    EXPECT_EQ(renderer.stats().visible, 3);
}

TEST_F(NullRendererTest, RenderersSharingMeshAndMaterialFormOneBatch) {
    br::Camera* camera = MakeCamera(Vector3(0.0f));
    auto mesh = br::MeshFactory::Box();
    auto red = std::make_shared<br::Material>("Red", br::Color{1.0f, 0.0f, 0.0f, 1.0f});
    auto blue = std::make_shared<br::Material>("Blue", br::Color{0.0f, 0.0f, 1.0f, 1.0f});
    for (int i = 0; i < 5; ++i) MakeRenderer(Vector3(0.0f, 0.0f, 10.0f + i), mesh, red);
    for (int i = 0; i < 3; ++i) MakeRenderer(Vector3(1.0f, 0.0f, 10.0f + i), mesh, blue);
    // A renderer with its own material instance breaks out of its batch.
    br::MeshRenderer* odd = MakeRenderer(Vector3(2.0f, 0.0f, 10.0f), mesh, red);
    // material() gives this renderer its own copy to write to, so the five that share red keep
    // both their colour and their batch.
    odd->material().color = br::Color{0.0f, 1.0f, 0.0f, 1.0f};

    renderer.Render(camera, 1280, 720);
    EXPECT_EQ(renderer.stats().visible, 9);
    // Five red, three blue and the odd one.
    EXPECT_EQ(renderer.stats().batches, 3);
    EXPECT_EQ(renderer.stats().drawCalls, 4);  // the sky and three batches
    EXPECT_EQ(renderer.stats().triangles, 9 * 12);
    int instances = 0;
    // The batch counts must add up to the visible items, so that none is lost or drawn twice.
    for (const auto& batch : renderer.queue().batches()) instances += batch.count;
    EXPECT_EQ(instances, 9);
}

TEST_F(NullRendererTest, EachMaterialOfARendererDrawsItsOwnSubMeshAndExtrasDrawTheLastAgain) {
    br::Camera* camera = MakeCamera(Vector3(0.0f));
    // A box split in two: its first four faces (24 indices), then its last two.
    auto mesh = br::MeshFactory::Box();
    // A box has 36 indices, so the first two runs cover it exactly and the run at 99 lies outside.
    mesh->SetSubMeshes({{0, 24}, {24, 12}, {99, 3}});
    ASSERT_EQ(mesh->subMeshCount(), 2u) << "a run past the end is dropped";
    auto a = std::make_shared<br::Material>("A");
    auto b = std::make_shared<br::Material>("B");
    auto overlay = std::make_shared<br::Material>("Overlay");
    overlay->additive = true;
    br::MeshRenderer* split = MakeRenderer(Vector3(0.0f, 0.0f, 10.0f), mesh, a);
    split->SetSharedMaterials({a, b, overlay});
    // A single-material renderer draws its whole mesh, as before.
    MakeRenderer(Vector3(3.0f, 0.0f, 10.0f), br::MeshFactory::Box(), a);

    renderer.Render(camera, 1280, 720);
    // Visible counts queued items here, not renderers: three from the split box, one for each
    // material, and one from the plain box.
    EXPECT_EQ(renderer.stats().visible, 4);
    // Indices divided by three: 24 give 8 triangles, 12 give 4, the overlay repeats those 4, and
    // the whole plain box has 12.
    EXPECT_EQ(renderer.stats().triangles, 8 + 4 + 4 + 12);
    const auto& batches = renderer.queue().batches();
    // Material a appears in two batches because the two boxes are different meshes.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_TRUE(batches.back().additive) << "added light is drawn after everything solid";
    EXPECT_EQ(batches.back().material, overlay.get());
    EXPECT_EQ(batches.back().firstIndex, 24u) << "over the last sub-mesh again";
    EXPECT_EQ(batches.back().indexCount, 12u);
    for (const auto& batch : batches) {
        if (batch.material == b.get()) {
            EXPECT_EQ(batch.firstIndex, 24u);
        }
        // The mesh is compared as well because a also draws the plain box, whose run is all 36
        // indices.
        if (batch.material == a.get() && batch.mesh == mesh.get()) {
            EXPECT_EQ(batch.indexCount, 24u);
        }
    }

    // Slots are copied on first write, each on its own; the others stay shared.
    split->material(1).color = br::Color{0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_TRUE(split->hasMaterialInstance(1));
    EXPECT_FALSE(split->hasMaterialInstance(0));
    // Slot 0 still points at a, while slot 1 now holds a copy. The colour went into that copy, so
    // b keeps its default.
    EXPECT_EQ(split->sharedMaterials()[0], a);
    EXPECT_NE(split->sharedMaterials()[1], b);
    EXPECT_EQ(b->color, br::Color{});
    // A new set of vertices forgets the split.
    mesh->Set(mesh->positions(), mesh->normals(), mesh->uvs(), mesh->indices());
    EXPECT_EQ(mesh->subMeshCount(), 1u);
    // Index 5 is out of range and still yields a run that covers the whole mesh.
    EXPECT_EQ(mesh->subMesh(5).indexCount, mesh->indices().size());
}

TEST_F(NullRendererTest, MainCameraPrefersTheTaggedOneAndSkipsInactiveCameras) {
    EXPECT_EQ(br::Camera::main(), nullptr);
    br::Camera* first = MakeCamera(Vector3(0.0f));
    br::Camera* tagged = MakeCamera(Vector3(0.0f));
    // With no tag set, the camera made first is chosen. The later answers change as soon as the
    // tag or active state does, without a step.
    EXPECT_EQ(br::Camera::main(), first);
    tagged->gameObject()->SetTag(br::Camera::MainCameraTag);
    EXPECT_EQ(br::Camera::main(), tagged);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(br::Camera::main(), first);
}

namespace {
// Draw returns the number of draw calls it made, which the renderer adds to its stats. The fixed 2
// makes the overlay's share easy to tell apart from the sky and the batches.
struct CountingPass : br::RenderPass {
    int calls = 0;
    int Draw(int, int) override {
        ++calls;
        return 2;
    }
};
}  // namespace

TEST_F(NullRendererTest, RenderSystemDrawsFromTheMainCameraEveryFrameThenTheOverlays) {
    CountingPass ui;
    renderer.AddOverlayPass(&ui);
    renderer.AddOverlayPass(&ui);  // added once only
    br::RenderSystem system(renderer);
    br::Engine::Get().AddSystem(&system);
    br::HeadlessRunner runner;

    runner.Step(2);  // no camera yet: overlays only
    // Two steps, one call each; a pass registered twice would have been called four times.
    EXPECT_EQ(ui.calls, 2);
    // Still 2 after two frames, so the stats cover the latest frame only.
    EXPECT_EQ(renderer.stats().drawCalls, 2);

    MakeCamera(Vector3(0.0f))->gameObject()->SetTag(br::Camera::MainCameraTag);
    MakeRenderer(Vector3(0.0f, 0.0f, 5.0f));
    runner.Step(1);
    // Unlike the stats, this count runs on across frames, and it includes the two without a
    // camera.
    EXPECT_EQ(renderer.framesRendered(), 3);
    EXPECT_EQ(renderer.stats().visible, 1);
    // The sky, one batch for the box, and the two calls reported by the overlay.
    EXPECT_EQ(renderer.stats().drawCalls, 1 + 1 + 2);
    // The system is a local object registered by address, so it is taken off the shared engine
    // before the test ends. A failing ASSERT added above would return before this line.
    br::Engine::Get().RemoveSystem(&system);
}
