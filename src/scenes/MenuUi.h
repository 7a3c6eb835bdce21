#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace br {

class Button;
class Component;
class FocusGroup;
class GameObject;
class Image;
class SoundManager;
class Text;
class Texture;
class Transform;

// The look shared by the menu pages, laid out in canvas units (1280 x 720 reference; the
// centre of every page also fits the 1108 x 831 canvas of an 800 x 600 window). Every button
// plays the click sound before it calls its page, and every page is a focus group whose back
// button is its back binding.
class MenuUi {
public:
    MenuUi(Transform* canvas, SoundManager* sound) : canvas_(canvas), sound_(sound) {}

    Transform* canvas() const { return canvas_; }

    // A page stretched over the screen: opaque pages carry the menu backdrop and catch every
    // press; clear ones let the garage stage show through.
    GameObject* Page(const std::string& name, bool opaque) const;
    // The page's title in the top bar.
    Text* Title(Transform* page, const std::string& text) const;
    // A coloured button with a caption, calling `operation` on `target`.
    Button* TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, const std::string& caption, Color color, Component* target,
                       const std::string& operation) const;
    // The same for an operation that takes one whole number.
    Button* TextButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, const std::string& caption, Color color, Component* target,
                       const std::string& operation, int argument) const;
    // A round button showing a white picture on a coloured disc.
    Button* IconButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                       float size, std::shared_ptr<Texture> icon, Color color, Component* target,
                       const std::string& operation) const;
    // The top-left back button, which Escape and a gamepad's B press too.
    Button* BackButton(Transform* page, Component* target, const std::string& operation) const;
    // The coin counter in the top-right corner: a pulsing coin and the balance.
    void CoinCounter(Transform* page) const;
    // A picture on a new element.
    static Image* Picture(const std::string& name, Transform* parent, Vector2 anchor,
                          Vector2 position, Vector2 size, std::shared_ptr<Texture> texture,
                          Color color = Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Lets the page wake (so it records itself) and then closes it until something opens it.
    static void WakeClosed(GameObject* page);

    // Colours of the menu.
    static constexpr Color Backdrop{0.06f, 0.09f, 0.17f, 1.0f};
    static constexpr Color Card{0.12f, 0.17f, 0.28f, 0.96f};
    static constexpr Color TopBar{0.03f, 0.05f, 0.10f, 0.85f};
    static constexpr Color Bronze{0.72f, 0.45f, 0.20f, 1.0f};
    static constexpr Color Silver{0.55f, 0.60f, 0.68f, 1.0f};
    static constexpr Color Purple{0.50f, 0.28f, 0.70f, 1.0f};

    // The top bar's height and the size of its round buttons.
    static constexpr float TopBarHeight = 100.0f;
    static constexpr float CornerButton = 76.0f;

private:
    void AddClick(Button& button) const;

    Transform* canvas_;
    SoundManager* sound_;
};

}  // namespace br
