/*
 * Builds the icon from a string-table layout, then refreshes it once a second. init binds the
 * widgets, applies the theme and the level gate, and schedules updateView, which reads the watch
 * count from FreeCoinsWatches and picks between a countdown and the badge. A finished tap adds a
 * LayerFreeCoins popup to the scene the icon is in.
 */
#include "src/core/NodeFreeCoinsIcon.h"

#include "src/core/PlayerLevel.h"
#include "src/core/FreeCoinsWatches.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerFreeCoins.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{

constexpr int kLayout = 3376;
constexpr int kButton = 10;
constexpr int kImage = 128;
constexpr int kBadge = 121;

// Indexed directly by theme. Slot 0 only fills the place, since init loads a frame for themes 1 to
// 6 alone.
constexpr const char* kIconFrames[] = {
    "",
    "device/efficient/hist_adverb.png",
    "device/bloom/ghos_interacts.png",
    "device/buttons/ghos_containment.png",
    "device/dirty/poly_equivalent.png",
    "device/thing/poly_hash.png",
    "device/tall/poly_runtime.png",
};

// Whether the icon is live: it shows only above card level 30.
bool iconActive()
{
    return PlayerLevel::level() >= 31;
}

} // namespace

NodeFreeCoinsIcon* NodeFreeCoinsIcon::create()
{
    return eng::makeObject<NodeFreeCoinsIcon>();
}

bool NodeFreeCoinsIcon::init()
{
    if (!Node::init())
        return false;
    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    nameLayoutRoot(this, root_);
    root_->setScale(1.15f);
    addChild(root_);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 110, true);

    using eng::ui::child;
    button_ = child<eng::ui::Button>(root_, getTableString(kButton));
    image_ = child<eng::ui::Image>(button_, getTableString(kImage));
    status_ = child<eng::ui::Text>(image_, "Text");
    badge_ = child<eng::Node>(button_, getTableString(kBadge));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    if (button_)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });

    // Any theme outside 1 to 6 keeps the layout's own picture and badge colour; the test also
    // keeps the array index in range.
    const int theme = GameConfig::ui_theme;
    if (theme >= 1 && theme <= 6)
    {
        if (auto* image = dynamic_cast<eng::ui::Image*>(image_))
            image->loadTexture(kIconFrames[theme]);
        if (badgeText_)
            badgeText_->setTextColor({255, 255, 255});
    }

    // Visibility is decided once, here. updateView tests the level again only before it shows the
    // badge.
    if (!iconActive())
    {
        if (image_)
            image_->setColor({200, 200, 200});
        if (badge_)
            badge_->setVisible(false);
        if (image_)
            image_->setVisible(false);
        if (button_)
            button_->setEnabled(false);
        setVisible(false);
    }
    else
    {
        setVisible(true);
    }
    // Fills the labels at once; the scheduled call would leave the layout's texts standing for the
    // first second.
    updateView();
    schedule([this](float) { updateView(); }, 1.0f, "free_coins_icon_view");
    return true;
}

void NodeFreeCoinsIcon::updateView()
{
    // Renewal comes before the count is read, so a watch it gives back shows in this same pass.
    LayerFreeCoins::checkRenewWatches();
    const int left = FreeCoinsWatches::left();
    if (badgeText_)
        badgeText_->setText(std::to_string(left));
    if (left < 1)
    {
        const int seconds = FreeCoinsWatches::secondsToNext(getGameTime());
        // A negative time leaves the status text as it was.
        if (seconds >= 0)
            LangText::setLangString(status_, formatTimeShort(seconds));
        if (badge_)
            badge_->setVisible(false);
        return;
    }
    LangText::setLangStringById(status_, 22);
    if (!badge_)
        return;
    // With watches left but no video ready the badge goes, while the status text stays.
    if (!RewardedVideo::isReady)
        badge_->setVisible(false);
    else if (iconActive())
        badge_->setVisible(true);
}

void NodeFreeCoinsIcon::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Feedback gets each event, so it must run before the filter that lets only Ended through.
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    eng::Node* host = scene();
    if (!host)
        return;
    if (LayerFreeCoins* popup = LayerFreeCoins::create())
        host->addChild(popup, 0, getTableString(LayerFreeCoins::kNameEntry));
}
