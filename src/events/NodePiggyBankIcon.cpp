/*
 * Loads the piggy bank icon's layout, finds its parts and keeps them current with a one-second
 * tick. Unlike the other map icons here it derives straight from Node, so it wires its own button
 * and clock. The time left, the bought flag and the full-coins limit come from LayerPiggyBank.
 */
#include "src/events/NodePiggyBankIcon.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayoutNames.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/events/LayerPiggyBank.h"

#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

NodePiggyBankIcon* NodePiggyBankIcon::create()
{
    return eng::makeObject<NodePiggyBankIcon>();
}

bool NodePiggyBankIcon::init()
{
    if (!Node::init())
        return false;
    setName(typeName());
    root_ = eng::ui::LayoutLoader::load(getTableString(289));
    root_->setName("PiggyBankIconRoot");
    addChild(root_);
    root_->setScale(1.1f);
    timeline_ = root_->runTimeline();
    // The timeline rests on frame 0 unless the stored coins already reach the limit. updateView
    // does not repeat this test, so coins gained later leave the animation as it is.
    timeline_->gotoFrameAndPause(0);
    if (eng::KeyValueStore::shared().getInt("piggy_coins", 0) >= LayerPiggyBank::fullCoinsCount)
        timeline_->play(0, 200, true);
    button_ = tableChild<eng::ui::Button>(root_, 10);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    badge_ = tableChild<eng::Node>(tableChild<eng::Node>(tableChild<eng::Node>(button_, 170), 293), 294);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(badge_, "Text"), 583);
    eng::Node* clock = tableChild<eng::Node>(root_, 128);
    countdown_ = eng::ui::child<eng::ui::Text>(clock, "Text");
    static constexpr const char* kThemed[6] = {
        "device/efficient/hist_adverb.png", "device/bloom/ghos_interacts.png", "device/buttons/ghos_containment.png",
        "device/dirty/poly_equivalent.png", "device/thing/poly_hash.png",      "device/tall/poly_runtime.png"};
    // Themes 1 to 6 pick entries 0 to 5, so theme 3 loads kThemed[2]; another value keeps the
    // layout's own clock picture and text colour.
    const int theme = GameConfig::ui_theme;
    if (theme >= 1 && theme <= 6)
    {
        if (auto* image = dynamic_cast<eng::ui::Image*>(clock))
            image->loadTexture(kThemed[theme - 1]);
        countdown_->setColor({255, 255, 255});
    }
    schedule([this](float) { updateView(); }, 1.0f, "piggy_icon_tick");
    updateView();
    return true;
}

void NodePiggyBankIcon::updateView()
{
    const int left = LayerPiggyBank::getSecondsLeft();
    setVisible(left > 0 && !LayerPiggyBank::isBought());
    // The badge also covers 0 seconds left, but the icon itself is hidden by then. A negative
    // value hides the badge and returns before formatTime sees it.
    badge_->setVisible(left >= 0 && left <= LayerPiggyBank::kLastDay);
    if (left < 0)
        return;
    countdown_->setText(formatTime(left));
}

void NodePiggyBankIcon::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // Feedback gets each touch phase, while the sound and the popup wait for the finger to lift on
    // the button.
    pressFeedback(sender, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    MapScene::showStartPopup(6);
}
