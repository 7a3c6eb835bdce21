/*
 * Builds the profile page: picture buttons in a grid on the left, the name entry and the continue
 * button on the right. The page component is created first, because the buttons call it by
 * operation name and its fields receive the pictures, the name label and the continue button. A
 * stored name is put in once the field has its label, and the page is set to close itself as the
 * last step.
 */
#include "scenes/ProfilePageBuilder.h"

#include <string>

#include "menu/SelectProfile.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/TextureFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"
#include "state/PrefKeys.h"

namespace br {
namespace {

using F = UiFactory;

constexpr float PictureSize = 120.0f;
// Distances from centre to centre: with pictures of 120 units they leave gaps of 70 between
// columns and 55 between rows.
constexpr float PictureColumn = 190.0f;
constexpr float PictureRow = 175.0f;
// The grid's centre on the left half of the page.
constexpr Vector2 GridCentre{-250.0f, 10.0f};
// The name entry and the continue button on the right half.
constexpr float EntryX = 300.0f;
constexpr int NameLimit = 14;

}  // namespace

SelectProfile* ProfilePageBuilder::Build(const MenuUi& ui) {
    GameObject* object = ui.Page("SelectProfile", true);
    auto* page = object->AddComponent<SelectProfile>();
    Transform* root = object->transform();
    ui.Title(root, "PROFILE");
    // Back and the continue button call the same operation.
    ui.BackButton(root, page, "OpenMenu");

    Image* card =
        F::Panel("Pictures", root, F::Center, GridCentre, Vector2(620.0f, 400.0f), MenuUi::Card);
    // The card is only a backing. The pictures are its later siblings, not its children, which is
    // why GridCentre is added to their positions below.
    card->raycastTarget = false;
    const auto& faces = MenuPictures::Profiles();
    for (int i = 0; i < static_cast<int>(faces.size()); ++i) {
        // Three columns and two rows around the centre: picture 0 lands at (-440, 97.5) and
        // picture 4 at (-250, -77.5). The grid holds six; a seventh would land on top of picture
        // 3.
        const Vector2 at(GridCentre.x + (static_cast<float>(i % 3) - 1.0f) * PictureColumn,
                         GridCentre.y + (i < 3 ? 0.5f : -0.5f) * PictureRow);
        Button* picture = ui.TextButton("SelectPic_" + std::to_string(i), root, F::Center, at,
                                        Vector2(PictureSize), "", F::Gold, page, "SelectPic", i);
        // The gold given to the button would tint the face, so it is replaced by white before the
        // picture is set.
        Image* face = picture->GetComponent<Image>();
        face->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
        face->sprite.texture = faces[static_cast<std::size_t>(i)];
        // Added in loop order, so a picture's index in AllPics equals the number its button passes
        // to SelectPic.
        page->AllPics.emplace_back(picture->gameObject());
    }

    F::Label("NameCaption", root, F::Center, Vector2(EntryX, 130.0f), Vector2(400.0f, 44.0f),
             "YOUR NAME", 30, TextAnchor::MiddleLeft);
    Image* entryFace = F::Panel("NameField", root, F::Center, Vector2(EntryX, 70.0f),
                                Vector2(400.0f, 72.0f), Color(0.95f, 0.96f, 0.98f, 1.0f));
    // The field sits on the panel itself, making the whole box the entry, while the label inside
    // it shows the text.
    auto* field = entryFace->gameObject()->AddComponent<InputField>();
    field->characterLimit = NameLimit;
    page->PlayerName = F::Label("PlayerName", entryFace->transform(), F::Center, Vector2(0.0f),
                                Vector2(372.0f, 64.0f), "", 34, TextAnchor::MiddleLeft,
                                Color(0.08f, 0.10f, 0.16f, 1.0f));
    // Set before the stored name goes in, so the field already has a label to show it on.
    field->textComponent = page->PlayerName;
    // A returning player sees the stored name and may go straight on.
    const std::string stored = PrefsStore::GetString(PrefKeys::PlayerName);
    // A fresh install's stand-in name is not shown: the entry starts empty.
    if (stored != SelectProfile::DefaultName) field->SetText(stored);
    F::Label("NameHint", root, F::Center, Vector2(EntryX, 14.0f), Vector2(400.0f, 34.0f),
             "Two letters or more", 22, TextAnchor::MiddleLeft, Color(0.7f, 0.75f, 0.85f, 1.0f));

    Button* next = ui.TextButton("NextBtn", root, F::Center, Vector2(EntryX, -100.0f),
                                 Vector2(320.0f, 86.0f), "CONTINUE", F::Green, page, "OpenMenu");
    page->NextBtn = next->gameObject();
    // The name entry takes the focus first. The same group already holds the back button, bound
    // above.
    object->GetComponent<FocusGroup>()->first = field;
    MenuUi::WakeClosed(object);
    return page;
}

}  // namespace br
