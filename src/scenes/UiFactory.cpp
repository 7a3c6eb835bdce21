/*
 * Each helper creates a game object, adds the components it needs and fills in their fields, and
 * the caller gets back the part it is most likely to adjust. Panel and Label build on Element,
 * which gives a fixed-size rectangle pinned to one anchor point, while a page and a button's
 * caption use Stretched to follow their parent's size. Nothing is remembered between calls.
 */
#include "scenes/UiFactory.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace br {

GameObject* UiFactory::Canvas(const std::string& name, int sortingOrder) {
    GameObject* object = GameObject::Create(name);
    // The br:: is needed because plain Canvas here names this member function, not the component.
    object->AddComponent<br::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

GameObject* UiFactory::Element(const std::string& name, Transform* parent, Vector2 anchor,
                               Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Equal minimum and maximum anchors make sizeDelta the plain size. With the pivot there too,
    // TopRight and position (-10, -10) put the element's top right corner 10 units in from the
    // parent's.
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

GameObject* UiFactory::Stretched(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

Image* UiFactory::Panel(const std::string& name, Transform* parent, Vector2 anchor,
                        Vector2 position, Vector2 size, Color color) {
    auto* image = Element(name, parent, anchor, position, size)->AddComponent<Image>();
    image->color = color;
    return image;
}

Text* UiFactory::Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, const std::string& text, int fontSize, TextAnchor alignment,
                       Color color) {
    auto* label = Element(name, parent, anchor, position, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    return label;
}

Button* UiFactory::TextButton(const std::string& name, Transform* parent, Vector2 anchor,
                              Vector2 position, Vector2 size, const std::string& caption,
                              Color color, Component* target, const std::string& operation) {
    Image* face = Panel(name, parent, anchor, position, size, color);
    auto* button = face->gameObject()->AddComponent<Button>();
    // An empty caption leaves a bare coloured face with no "Text" child.
    if (!caption.empty()) {
        GameObject* text = Stretched("Text", face->transform());
        auto* label = text->AddComponent<Text>();
        label->text = caption;
        // As large as the button's height allows, and small enough for its width: bold glyphs
        // run about 0.65 of the size wide. The drawing shrinks what still does not fit.
        const float fitWidth = size.x * 0.85f / (0.65f * static_cast<float>(caption.size()));
        // A 200 x 60 button with 5 letters gets min(25.2, 52.3), so size 25; with 20 letters the
        // width decides and gives 13. The length is counted in bytes, so accented letters count
        // more than once.
        label->fontSize = static_cast<int>(std::min(size.y * 0.42f, fitWidth));
        label->alignment = TextAnchor::MiddleCenter;
        label->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    // With a null target the button is returned without a call.
    if (target) button->AddCall(target, operation);
    return button;
}

GameObject* UiFactory::Page(const std::string& name, Transform* parent, Vector2 boxSize) {
    GameObject* page = Stretched(name, parent);
    auto* dim = page->AddComponent<Image>();
    dim->color = Dim;
    dim->raycastTarget = true;
    Panel("Box", page->transform(), Center, Vector2(0.0f), boxSize, BoxColor);
    return page;
}

}  // namespace br
