/*
 * Draws one booster slot and turns its taps into a choice or a coin purchase. The choice flags
 * live in LayerPlayLevel::isSelect and not in the slot, so slots of the same booster share one
 * flag and the static methods work without a slot. setNodes has to run before a slot can show
 * anything: it builds the parts, wires the button to onTap and ends with updateView. A tap that
 * gets past the lock and window checks changes the flag, the count or the coins, and updateView
 * then redraws from them.
 */
#include "src/cardgame/NodeBoosterButton.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/SceneBase.h"

#include <string>

namespace
{

int selectIndex(GameItem booster)
{
    // The boosters are numbered in a row, so with the first at 3, item 5 gives index 2. Item 2
    // gives -1, which callers must test before casting to size_t.
    const int index = toInt(booster) - toInt(GameItem::StartBooster1);
    return index >= 0 && index < LayerPlayLevel::kBoosterCount ? index : -1;
}

} // namespace

NodeBoosterButton* NodeBoosterButton::create(GameItem booster)
{
    if (selectIndex(booster) < 0)
        return nullptr;
    return eng::makeObject<NodeBoosterButton>(booster);
}

bool NodeBoosterButton::init(GameItem booster)
{
    if (!Node::init())
        return false;
    booster_ = booster;
    return true;
}

bool NodeBoosterButton::isSelected(GameItem booster)
{
    const int index = selectIndex(booster);
    return index >= 0 && LayerPlayLevel::isSelect[size_t(index)];
}

void NodeBoosterButton::setSelected(GameItem booster, bool selected)
{
    const int index = selectIndex(booster);
    if (index >= 0)
        LayerPlayLevel::isSelect[size_t(index)] = selected;
}

void NodeBoosterButton::setNodes(eng::Node* placeholder, eng::Node* popup)
{
    popup_ = popup;
    if (placeholder == nullptr)
        return;
    placeholder->addChild(this, 0, typeName());
    // The slot's parts are its own, centred on the place the popup gives it.
    button_ = eng::ui::Button::create();
    button_->setName("Button");
    // The slot draws no picture of its own, so its button takes a frameless picture's small box,
    // centred on the place: without a box no finger could hit it.
    button_->setAnchor({0.5f, 0.5f});
    button_->setContentSize(eng::ui::AutoLayout::kBoxSize);
    addChild(button_);
    const auto addPart = [this](eng::Node* part, const char* name)
    {
        part->setName(name);
        addChild(part, 1);
        return part;
    };
    lock_ = addPart(eng::Node::create(), "Lock");
    check_ = addPart(eng::Node::create(), "Check");
    count_ = static_cast<eng::ui::Text*>(addPart(eng::ui::Text::create(), "Count"));
    price_ = static_cast<eng::ui::Text*>(addPart(eng::ui::Text::create(), "Price"));
    unlimited_ = static_cast<eng::ui::Text*>(addPart(eng::ui::Text::create(), "Time"));
    if (button_ != nullptr)
        button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTap(w, e); });
    updateView();
}

void NodeBoosterButton::addGuideCopy(GameItem booster, eng::Node* look, eng::Node* owner)
{
    if (NodeBoosterButton* copy = create(booster))
    {
        copy->setNodes(look, owner);
        // Has to follow setNodes, whose closing updateView enables the button of an unlocked
        // booster that has no unlimited window running.
        if (copy->button())
            copy->button()->setEnabled(false);
    }
}

void NodeBoosterButton::updateView()
{
    const auto show = [](eng::Node* node, bool visible)
    {
        if (node != nullptr)
            node->setVisible(visible);
    };
    const bool unlocked = GameItemStore::isUnlocked(booster_);
    const bool unlimited = unlocked && GameItemStore::isUnlimitedActive(booster_);
    const int owned = GameItemStore::getCount(booster_);
    if (button_ != nullptr)
        button_->setOpacity(unlocked ? 255 : 128);
    show(lock_, !unlocked);
    if (!unlocked || unlimited)
    {
        show(check_, false);
        show(count_, false);
        show(price_, false);
        show(unlimited_, unlimited);
        if (unlimited)
        {
            // The refresh itself makes the choice while the window runs, because a tap cannot: the
            // button is disabled below and onTap returns early.
            setSelected(booster_, true);
            if (unlimited_ != nullptr)
                unlimited_->setText(formatTimeShort(GameItemStore::getUnlimitedBoosterTimeLeft(booster_)));
        }
        if (button_ != nullptr)
            button_->setEnabled(false);
        return;
    }
    if (button_ != nullptr)
        button_->setEnabled(true);
    show(unlimited_, false);
    const bool selected = isSelected(booster_);
    show(check_, selected);
    // With no choice made, 0 owned shows the price and 2 owned shows "2". Once the booster is
    // chosen, the check mark replaces both.
    show(price_, !selected && owned <= 0);
    show(count_, !selected && owned > 0);
    if (price_ != nullptr)
        price_->setText(LangText::formatThousands(GameItemStore::getBoosterPrice(booster_)));
    if (count_ != nullptr)
        count_->setText(std::to_string(owned));
}

void NodeBoosterButton::onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (widget == nullptr)
        return;
    const bool plainTheme = GameConfig::ui_theme == 0;
    if (event == TouchEvent::Began)
    {
        widget->setScale(plainTheme ? 1.05f : 0.95f);
        return;
    }
    if (event == TouchEvent::Cancelled)
    {
        widget->setScale(1.0f);
        return;
    }
    if (event != TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    widget->runAction(eng::scaleTo(0.05f, plainTheme ? 1.0f : 0.9f));
    // Tested again because the button's enabled state dates from the last updateView, and a window
    // may have started since. The sound and the scaling have already run by then.
    if (!GameItemStore::isUnlocked(booster_) || GameItemStore::isUnlimitedActive(booster_))
        return;
    if (GameItemStore::getCount(booster_) <= 0)
    {
        // With none owned, a set flag is only cleared, and no coins move.
        if (isSelected(booster_))
            setSelected(booster_, false);
        else
        {
            const int price = GameItemStore::getBoosterPrice(booster_);
            // A balance equal to the price is enough. When it is short, the flag, count and coins
            // stay as they are and only the store notification goes out.
            if (CoinBalance::count() < price)
                eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
            else
            {
                // The bought booster goes into the owned count, not straight into the level. At a
                // price of 300, a balance of 500 drops to 200 and the count rises to 1, so later
                // taps take the branch below and toggle the choice for free.
                setSelected(booster_, true);
                CoinBalance::addCoins(-price);
                GameItemStore::addCount(booster_, 1);
            }
        }
    }
    else
        setSelected(booster_, !isSelected(booster_));
    updateView();
}

void NodeBoosterButton::consume(GameItem booster)
{
    // The choice flag is left as it is; this touches only the owned count, which the test below
    // keeps from going under zero.
    if (selectIndex(booster) < 0 || GameItemStore::isUnlimitedActive(booster))
        return;
    if (GameItemStore::getCount(booster) >= 1)
        GameItemStore::addCount(booster, -1);
}
