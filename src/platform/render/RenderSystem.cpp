/*
 * Hands the main camera and a target size to the renderer on each OnRender, and puts the sky back
 * on an engine reset.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/render/Window.h"

namespace br {

RenderSystem::RenderSystem(Renderer& renderer, Window* window)
    : renderer_(renderer), window_(window) {}

void RenderSystem::SetTargetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void RenderSystem::OnRender() {
    // The window's size is read on every call; SetTargetSize counts only without a window.
    const int width = window_ ? window_->width() : width_;
    const int height = window_ ? window_->height() : height_;
    renderer_.Render(Camera::main(), width, height);
}

void RenderSystem::OnEngineReset() {
    Sky::Reset();
}

}  // namespace br
