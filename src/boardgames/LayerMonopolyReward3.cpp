/*
 * Pays a fixed set of three rewards as soon as the popup is built, then lets one button fly them
 * to their counters. Setup draws the rewards, shows their icons and commits them together, so
 * closing without a claim loses nothing. The claim only starts the flights and a timed close.
 * Closing consumes the board's static building flag, which decides whether the parent board is
 * refreshed.
 */
#include "src/boardgames/LayerMonopolyReward3.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerMonopolyReward3* LayerMonopolyReward3::create()
{
    return eng::makeObject<LayerMonopolyReward3>();
}

bool LayerMonopolyReward3::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(5250), 0, 35, 170, "twostoryOnto_fil_modifier");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* container = tableChild<eng::Node>(parts.root, 2368);
    LangText::setLangStringById(tableChild<eng::ui::Text>(container, 2430), 303);
    LangText::setLangStringById(tableChild<eng::ui::Text>(container, 5037), 309);
    // Turns without end, one full circle every 3 s.
    tableChild<eng::Node>(container, 5254)->runAction(eng::repeatForever(eng::rotateBy(3.0f, 360.0f)));
    claim_ = tableChild<eng::ui::Button>(container, 5255);
    UiTheme::updateButton85Theme(claim_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(claim_, "Text"), 310);
    claim_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });

    // The order matters: cell 0 must hold the coins, since its count goes to heldCoins_, and cell
    // 2 the die, since the claim sends that index to its own target. The middle reward is one of
    // items 0 to 5.
    rewards_ = {Item{GameItem::Coins, 2000}, Item{toGameItem(eng::random::next() % 6), 1},
                Item{GameItem::MonopolyDice, 1}};
    for (size_t i = 0; i < 3; ++i)
    {
        cells_[i] = eng::ui::child<eng::Node>(container, getTableString(57) + std::to_string(i + 1));
        // A reward without an icon leaves its cell empty and is still paid below.
        if (eng::Node* icon = GameItemStore::getNode(rewards_[i].item, rewards_[i].count, 0, false))
        {
            icon->setScale(1.3f);
            cells_[i]->addChild(icon);
        }
    }
    // Paid as drawn, in one batch; the claim only flies them.
    heldCoins_.add(rewards_[0].count);
    // Payment is part of init(), so every popup created pays once, whether or not it is claimed. A
    // failed commit is logged and the popup still opens.
    eng::KeyValueStore::Batch batch;
    for (const Item& reward : rewards_)
        GameItemStore::addCount(reward.item, reward.count);
    if (!batch.commit())
        ENG_LOGE("monopoly building reward could not be written");
    return true;
}

void LayerMonopolyReward3::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // The button test drops taps after the first, which would otherwise start a second set of
    // flights and a second close.
    if (!popupButtonFeedback(sender, event) || !claim_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    claim_->setEnabled(false);
    eng::Node* board = parent();
    eng::Node* host = board && board->parent() ? board->parent() : (board ? board : this);
    const float w = float(UiTheme::screenSize);
    for (size_t i = 0; i < 3; ++i)
    {
        const Item reward = rewards_[i];
        // The start point is taken now, in the host's space, before the closing animation begins.
        const eng::Vec2 from = host->toNode(cells_[i]->toWorld({}));
        const eng::Vec2 to = i == 2 ? eng::Vec2{w - 120, 110} : eng::Vec2{60, 600};
        // The flights start at 0, 0.2 and 0.4 s. They are scheduled on this popup and use its
        // heldCoins_, so it has to stay until the last one has started.
        runAfterDelay(
            this,
            [this, host, reward, from, to]
            {
                GameItemStore::flyPaidItemEffect(reward.item, host, from, to, reward.count, 0.6f, false, &heldCoins_);
                playSound("twostoryOnto_com_persistence");
            },
            0.2f * float(i));
    }
    // The closing frames begin at 0.6 s, after the last flight has started, and the popup leaves
    // about 1.27 s after the tap.
    runAction(eng::seq(eng::delay(0.6f), eng::callFunc([this] { timeline_->play(182, 204, false); }),
                       eng::delay(0.6667f), eng::callFunc([this] { close(); })));
}

void LayerMonopolyReward3::close()
{
    if (closed_)
        return;
    closed_ = true;
    eng::Ptr<LayerMonopolyReward3> keep = this;
    // The flag is read and cleared before the refresh, so the board already sees it false and a
    // later popup does not inherit it.
    const bool building = LayerMonopolyEvent::isMonopoly;
    LayerMonopolyEvent::isMonopoly = false;
    if (building)
        if (auto* board = dynamic_cast<LayerMonopolyEvent*>(parent()))
            board->refreshAfterPopup();
    removeFromParent();
}
