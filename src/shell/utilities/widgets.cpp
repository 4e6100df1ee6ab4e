/*
 * Keeps page dots in step with a scroll view and carries out a play-or-quit choice.
 */
#include "shell/utilities/widgets.h"

#include "engine/platform/services.h"
#include "engine/scene/scenes.h"

namespace thistlecap::shell {

void PaginationComponent::onStart() {
    mHorizonatlScrollComp_->pageChanged.add(*this, [this](int page) { OnPageChanged(page); });
    // No page change has been reported yet at the start, so page 0 is marked by hand.
    OnPageChanged(0);
}

void PaginationComponent::OnPageChanged(int page) {
    for (int i = 0; i < std::ssize(mPageIndicators_); ++i)
        mPageIndicators_[i]->color = i == page ? black : white;
}

void MenuBehavior::triggerMenuBehavior(int choice) {
    constexpr int quitChoice = 1;
    if (choice == quitChoice)
        services().quit();
    else
        scenes().load("Level");
}

} // namespace thistlecap::shell
