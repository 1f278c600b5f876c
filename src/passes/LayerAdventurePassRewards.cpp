/*
 * Pays out pass rewards and shows them as a popup. init() reads rewardMode, takes either one bonus
 * chest or all open tiers from the pass model, credits the items in one batch and lays the prizes
 * out in cells. The claim button only starts the show: claim() sends the prizes off one after
 * another, and finish() plays the closing frames, updates an open pass layer and removes the
 * popup. prizes_, holders_, icons_ and labels_ share one index, and heldCoins_ follows the coins
 * from payment to their effect.
 */
#include "src/passes/LayerAdventurePassRewards.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerAdventurePass.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Ease.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{
using Pass = LayerAdventurePass;

// String-table entries of the popup.
constexpr int kLayout = 5880;
constexpr int kClaimButton = 5881;
constexpr int kHolderPrefix = 5882;
constexpr int kCountLabel = 5883;

constexpr eng::Vec2 kCoinTarget{45, 618};

// The text depends on the item id: 10 of item 7 reads "10min", item 11 is grouped by thousands,
// and 2 of item 3 reads "x2".
std::string countText(GameItem item, int count)
{
    switch (toInt(item))
    {
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 15:
        return std::to_string(count) + "min";
    case 11:
        return LangText::formatThousands(count);
    default:
        return "x" + std::to_string(count);
    }
}

// A node's position is relative to its parent, so the parent converts it. A missing node gives
// {640, 360}, the point the cells are laid out around.
eng::Vec2 worldOf(eng::Node* node)
{
    if (!node)
        return {640, 360};
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}
} // namespace

// Has to be set before create(), because init() reads it: 1 opens one bonus chest, any other value
// claims the open tiers.
int LayerAdventurePassRewards::rewardMode = 0;

LayerAdventurePassRewards* LayerAdventurePassRewards::create()
{
    return eng::makeObject<LayerAdventurePassRewards>();
}

bool LayerAdventurePassRewards::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 0);
    timeline_ = parts.timeline;
    // Holds the first frame until the delayed action at the end of init() starts the opening.
    timeline_->gotoFrameAndPause(0);

    // What the popup shows is claimed and paid here, in one write: a popup that leaves at any
    // moment after this (a scene change, the app ended) has lost nothing and pays nothing twice.
    {
        eng::KeyValueStore::Batch batch;
        if (rewardMode == 1)
        {
            // Only an opened chest is taken; a claim-all never takes one.
            const Item prize = Pass::openBonusChest();
            if (prize.item != GameItem::None)
                prizes_.push_back(prize);
            else
                ENG_LOGW("adventure pass: the bonus chest popup opened without a chest");
        }
        else
            for (const auto& [item, count] : Pass::claimAllTiers())
                if (count > 0 && isValidItem(toGameItem(item)))
                    prizes_.push_back({toGameItem(item), count});
        for (const Item& prize : prizes_)
        {
            // Coins are also noted in heldCoins_, which claim() later hands to the coin effect.
            if (prize.item == GameItem::Coins)
                heldCoins_.add(prize.count);
            GameItemStore::addCount(prize.item, prize.count);
        }
        if (!batch.commit())
        {
            ENG_LOGE("adventure pass: the rewards could not be written; nothing was paid");
            // With the prizes cleared the cells stay hidden, so the popup shows nothing that was
            // not paid.
            heldCoins_.release();
            prizes_.clear();
        }
    }

    // Prizes beyond the number of cells are paid but not shown.
    const int n = std::min(int(prizes_.size()), kHolders);
    for (int i = 0; i < kHolders; ++i)
    {
        eng::Node* holder = child<eng::Node>(parts.root, getTableString(kHolderPrefix) + std::to_string(i + 1));
        holders_[size_t(i)] = holder;
        if (holder)
            holder->setVisible(false);
    }
    for (int i = 0; i < n; ++i)
    {
        eng::Node* holder = holders_[size_t(i)];
        if (!holder)
            continue;
        holder->setVisible(true);
        float x = 0, y = 30;
        // Up to six prizes form one centred row, 160 apart: with six, x runs from 240 to 1040.
        // More make two rows: of eight, six stand at y 490 and two at x 560 and 720, y 300.
        if (n <= 6)
            x = 160.0f * (float(i) - float(n - 1) / 2.0f);
        else
        {
            const int row = i < 6 ? 0 : 1;
            const int inRow = row == 0 ? 6 : n - 6;
            const int k = row == 0 ? i : i - 6;
            x = 160.0f * (float(k) - float(inRow - 1) / 2.0f);
            y = row == 0 ? 130.0f : -60.0f;
        }
        holder->setPosition(640.0f + x, 360.0f + y);
        const Item& prize = prizes_[size_t(i)];
        if (eng::Node* icon = GameItemStore::getNode(prize.item, prize.count, 10, false))
        {
            icon->setScale(0.2f);
            if (eng::Node* text = icon->childByName("Text"))
                text->setVisible(false);
            holder->addChild(icon, 0, "icon");
            icons_[size_t(i)] = icon;
            icon->runAction(eng::seq(eng::delay(0.02f), eng::scaleTo(0.15f, 1.15f), eng::scaleTo(0.12f, 0.95f)));
        }
        eng::ui::Text* label = child<eng::ui::Text>(holder, getTableString(kCountLabel));
        labels_[size_t(i)] = label;
        if (label)
        {
            label->setText(countText(prize.item, prize.count));
            label->setScale(0.1f);
            label->setVisible(false);
            label->runAction(
                eng::seq(eng::delay(0.12f), eng::show(), eng::scaleTo(0.15f, 1.2f), eng::scaleTo(0.12f, 1.0f)));
        }
    }

    claim_ = child<eng::ui::Button>(parts.root, getTableString(kClaimButton));
    if (claim_)
    {
        claim_->setTag(0);
        claim_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
        UiTheme::updateButton85Theme(claim_);
        LangText::setLangStringById(claim_->title(), 310);
    }
    // The callbacks hold their own reference to the timeline instead of going through the popup.
    eng::Ptr<eng::ui::Timeline> held = timeline_;
    runAction(eng::seq(eng::delay(0.02f), eng::callFunc([held] { held->play(0, 45, false); }), eng::delay(0.37f),
                       eng::callFunc([held] { held->play(120, 155, false); })));
    return true;
}

void LayerAdventurePassRewards::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // claimed_ lets the sequence start once; a second run would animate the same prizes again.
    if (!popupButtonFeedback(widget, event) || claimed_ || widget->tag() != 0)
        return;
    claim();
}

// Only animates, as init() has already paid the prizes. Each one gets its own start time, and
// finish() follows the last.
void LayerAdventurePassRewards::claim()
{
    claimed_ = true;
    if (claim_)
        claim_->setEnabled(false);
    // The coin effect is given the popup's parent where there is one, because the popup itself is
    // removed soon after.
    eng::Node* host = parent() ? parent() : this;
    const eng::Vec2 buttonAt = worldOf(claim_);
    float start = 0;
    const int n = std::min(int(prizes_.size()), kHolders);
    for (int i = 0; i < n; ++i)
    {
        eng::Node* holder = holders_[size_t(i)];
        const eng::Vec2 from = worldOf(holder);
        // Each later prize waits longer by its cell's distance to the coin target over 1280: a
        // cell 640 units away adds half a second. The first starts at once.
        if (i >= 1)
            start += (kCoinTarget - from).length() / 1280.0f;
        const Item prize = prizes_[size_t(i)];
        eng::Node* icon = icons_[size_t(i)];
        eng::ui::Text* label = labels_[size_t(i)];
        eng::Ptr<eng::ui::Timeline> held = timeline_;
        runAfterDelay(
            this,
            [this, host, prize, from, icon, label, held, buttonAt]
            {
                if (label)
                    label->setVisible(false);
                if (prize.item == GameItem::Coins)
                {
                    NodeCoins::showPaidEffect(host, from, kCoinTarget, prize.count, &heldCoins_);
                    if (icon)
                        icon->runAction(eng::seq(eng::delay(0.3f), eng::hide()));
                    return;
                }
                playSound("twostoryOnto_com_persistence");
                if (!icon || !icon->parent())
                    return;
                // moveTo works in the space of the icon's parent, so the button's world position
                // is converted first.
                const eng::Vec2 to = icon->parent()->toNode(buttonAt);
                icon->runAction(eng::seq(eng::scaleTo(0.1f, 0.9f), eng::scaleTo(0.2f, 1.3f),
                                         eng::spawn(eng::ease(eng::moveTo(0.4f, to), eng::Easing::RateIn),
                                                    eng::scaleTo(0.4f, 0.3f), eng::rotateBy(0.4f, -45.0f)),
                                         eng::callFunc([held] { held->play(155, 167, false); }), eng::hide()));
            },
            start);
    }
    // The extra second covers the last icon's flight, which takes 0.1 + 0.2 + 0.4 = 0.7 seconds.
    runAfterDelay(
        this, [this] { finish(); }, start + 1.0f);
}

void LayerAdventurePassRewards::finish()
{
    playSound("twostoryOnto_thi_tall");
    timeline_->play(200, 216, false);
    runAction(eng::seq(eng::delay(0.3f),
                       eng::callFunc(
                           []
                           {
                               // Looked up at the end of the wait, as the layer may be gone by
                               // then; if it is still there, its chest view and buttons are
                               // brought in line with what was claimed.
                               eng::Node* scene = eng::Stage::instance().runningScene();
                               const std::string name = getTableString(LayerAdventurePass::kNodeNameEntry);
                               if (auto* pass =
                                       scene ? dynamic_cast<LayerAdventurePass*>(scene->childByName(name)) : nullptr)
                               {
                                   pass->updateBonusChestView();
                                   pass->updateButtons();
                               }
                           }),
                       eng::removeSelf()));
}
