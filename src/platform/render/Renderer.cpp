/*
 * Keeps the list of overlay passes and draws them in the order added, summing the counts they
 * return.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/render/RenderPass.h"

namespace br {

void Renderer::AddOverlayPass(RenderPass* pass) {
    // A pass listed twice would draw twice per frame.
    if (pass && std::find(overlays_.begin(), overlays_.end(), pass) == overlays_.end()) {
        overlays_.push_back(pass);
    }
}

void Renderer::RemoveOverlayPass(RenderPass* pass) {
    std::erase(overlays_, pass);
}

int Renderer::DrawOverlays(int width, int height) {
    int calls = 0;
    for (RenderPass* pass : overlays_) calls += pass->Draw(width, height);
    return calls;
}

}  // namespace br
