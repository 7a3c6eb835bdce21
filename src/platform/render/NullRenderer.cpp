/*
 * Stands in for drawing a frame: it resets the stats, builds the queue from the camera's view and
 * derives the draw calls from the batches.
 */
#include "platform/render/NullRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"

namespace br {

void NullRenderer::Render(const Camera* camera, int width, int height) {
    ++frames_;
    stats_ = RenderStats{};
    if (camera) {
        const float aspect = height > 0 ? static_cast<float>(width) / height : 1.0f;
        queue_.Build(Frustum(camera->ViewProjectionMatrix(aspect)),
                     camera->transform()->position());
        stats_ = queue_.stats();
        // The sky pass, then one instanced call per batch.
        stats_.drawCalls = (camera->clearSky ? 1 : 0) + stats_.batches;
    }
    // Added after the camera branch, so overlays run and count without a camera too.
    stats_.drawCalls += DrawOverlays(width, height);
}

}  // namespace br
