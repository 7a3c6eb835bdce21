/*
 * Checks the stored taken flag first, then opens the page if one has registered.
 */
#include "ads/WelcomeGiftOpener.h"

#include "ads/WelcomeGiftPage.h"

namespace br {

void WelcomeGiftOpener::Start() {
    if (WelcomeGiftPage::IsTaken()) return;
    if (WelcomeGiftPage* page = WelcomeGiftPage::instance.Get()) page->Open();
}

}  // namespace br
