/*
 * Puts the bingo event on the map as an icon with a countdown and a badge of paid draws. init
 * takes over the button's touch callback, adds the themed background and the badge, and starts a
 * one-second tick on refresh. refresh reads the event layer's static state anew each time, so the
 * icon keeps no copy of it. A tap ends in openEvent, which uses the layer's node name to keep a
 * second one from opening.
 */
#include "src/minigames/NodeBingoIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerPandaBingoEvent.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

NodeBingoIcon::NodeBingoIcon() : NodeEventIcon(&LayerPandaBingoEvent::getSecondsLeft, -1) {}

NodeBingoIcon* NodeBingoIcon::create()
{
    return eng::makeObject<NodeBingoIcon>();
}

const char* NodeBingoIcon::themeFrame(int theme)
{
    static constexpr const char* kFrames[6] = {
        "device/efficient/hist_adverb.png", "device/bloom/ghos_interacts.png", "device/buttons/ghos_containment.png",
        "device/dirty/poly_equivalent.png", "device/thing/poly_hash.png",      "device/tall/poly_runtime.png"};
    // Themes count from 1 and the table from 0, so theme 3 reads kFrames[2]. Theme 0 or 7 gives
    // null, and init then adds no background and leaves the label's colour alone.
    return theme >= 1 && theme <= 6 ? kFrames[theme - 1] : nullptr;
}

bool NodeBingoIcon::init()
{
    if (!NodeEventIcon::init())
        return false;
    if (auto* button = dynamic_cast<eng::ui::Button*>(childByName("Button")))
        button->setTouchCallback(
            [this](eng::ui::Widget* w, eng::ui::TouchEvent e)
            {
                // The feedback gets every touch event, while the event opens only on release.
                pressFeedback(w, e);
                if (e == eng::ui::TouchEvent::Ended)
                    openEvent();
            });
    if (const char* frame = themeFrame(GameConfig::ui_theme))
    {
        eng::Sprite* background = eng::Sprite::createWithFrameName(frame);
        background->setPosition(0, -40);
        addChild(background, -1, "countdown_bg");
        if (label())
            label()->setColor({255, 255, 255});
    }
    badge_ = eng::Node::create();
    badge_->setPosition(40, 40);
    addChild(badge_, 2, "badge");
    badgeText_ = eng::ui::Text::create();
    badgeText_->setName("Text");
    badge_->addChild(badgeText_);
    // Replaces the base icon's one-second tick: this icon shows formatTime and the draws badge.
    schedule([this](float) { refresh(); }, 1.0f, "icon_tick");
    // The tick first fires after a second, so this call fills the icon at once. It needs badge_
    // and badgeText_, which is why it follows their creation.
    refresh();
    return true;
}

void NodeBingoIcon::refresh()
{
    const int left = LayerPandaBingoEvent::getSecondsLeft();
    // At 0 seconds left the icon still shows; it hides from -1 down.
    setVisible(left >= 0);
    if (left >= 0 && label())
        label()->setText(formatTime(left));
    const auto progress = LayerPandaBingoEvent::getPlayProgress();
    badge_->setVisible(LayerPandaBingoEvent::canPlay());
    badgeText_->setText(std::to_string(progress.plays));
}

void NodeBingoIcon::openEvent()
{
    playSound("twostoryOnto_htt_zoo");
    eng::Node* host = MapScene::instance;
    // The same table string serves for the search and for the added layer's name; with two
    // different names each tap would stack another layer.
    const std::string name = getTableString(LayerPandaBingoEvent::kNameEntry);
    if (!host || host->childByName(name))
        return;
    if (LayerPandaBingoEvent* layer = LayerPandaBingoEvent::create())
        host->addChild(layer, 0, name);
}
