/*
 * Loads a themed layout, binds its widgets by name and puts the progress, the badge and the tap on
 * them. loadLayout has to run before bindParts, which searches the root it set. Notifications
 * taken up through observe end in the derived class's updateView.
 */
#include "src/passes/NodePassIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

namespace
{
// String-table entries of the icon.
constexpr int kButton = 10;
constexpr int kBadge = 4041;
constexpr int kProgressBar = 4006;
constexpr int kProgressText = 4005;
} // namespace

NodePassIcon::~NodePassIcon()
{
    // The observer callbacks capture this, so they must not outlive the icon.
    eng::Notifications::instance().removeAllObservers(this);
}

void NodePassIcon::loadLayout(const std::string& file, const char* rootName, float scale)
{
    root_ = eng::ui::LayoutLoader::load(file);
    root_->setName(rootName);
    root_->setScale(scale);
    addChild(root_);
}

void NodePassIcon::bindParts()
{
    using eng::ui::child;
    timeline_ = root_->runTimeline();
    timeline_->gotoFrameAndPause(0);
    button_ = child<eng::ui::Button>(root_, getTableString(kButton));
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    badge_ = child<eng::Node>(root_, getTableString(kBadge));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    progressBar_ = child<eng::ui::ProgressBar>(root_, getTableString(kProgressBar));
    progressText_ = child<eng::ui::Text>(root_, getTableString(kProgressText));
}

void NodePassIcon::observe(const char* notification)
{
    eng::Notifications::instance().addObserver(this, notification, [this] { onUpdateNotification(); });
}

void NodePassIcon::showProgress(int levels)
{
    // Ten levels fill the bar: 7 levels give 70 percent and the text "7/10".
    if (progressBar_)
        progressBar_->setPercent(float(levels) / 10.0f * 100.0f);
    if (progressText_)
        progressText_->setText(std::to_string(levels) + "/10");
}

// The count is written even when the badge is hidden, so the two arguments are independent.
void NodePassIcon::showBadge(int count, bool visible)
{
    if (badgeText_)
        badgeText_->setText(std::to_string(count));
    if (badge_)
        badge_->setVisible(visible);
}

void NodePassIcon::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback gets each touch phase, while only a touch that ends on the button goes on to
    // the popup.
    pressFeedback(widget, event);
    if (widget == nullptr || event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    MapScene::showStartPopup(popup_);
}
