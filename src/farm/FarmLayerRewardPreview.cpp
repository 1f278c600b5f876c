#include "src/farm/FarmLayerRewardPreview.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/farm/FarmLayerAreaCompleted.h"
#include "src/farm/FarmLayerBuild.h"
#include "src/farm/FarmMapLayer.h"
#include "src/farm/NodeFarmBuildButton.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// String-table entries of the list.
constexpr int kLayout = 4142;
constexpr int kSideLeft = 4143;
constexpr int kSideRight = 4144;
constexpr int kSlotPrefix = 4145;
constexpr int kCollectButton = 4146;

constexpr eng::Vec2 kCoinTarget{45, 612};

FarmMapLayer* farmMapOf(eng::Node* scene)
{
    return scene != nullptr ? dynamic_cast<FarmMapLayer*>(scene->childByName("FarmMapLayer")) : nullptr;
}
} // namespace

FarmLayerRewardPreview* FarmLayerRewardPreview::create()
{
    return eng::makeObject<FarmLayerRewardPreview>();
}

void FarmLayerRewardPreview::formatRewardCount(eng::ui::Text* label, GameItem item, int count)
{
    if (label == nullptr)
        return;
    switch (int(item))
    {
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 15:
        label->setText(std::to_string(count) + "min");
        return;
    case 11:
        label->setText(LangText::formatThousands(count));
        return;
    default:
        label->setText("x" + std::to_string(count));
        return;
    }
}

eng::Vec2 FarmLayerRewardPreview::slotPosition(int j, int k)
{
    const float even = k % 2 == 0 ? 105.0f : 0.0f;
    if (k <= 6)
        return {float((j - k / 2) * 210) + even, 30.0f};
    if (j < 6)
        return {float(210 * j - 210 * (k / 2)) + float(210 * k - 1260) / 2.0f + even, 130.0f};
    return {float(210 * j - 210 * (k / 2) - 630) + even, -60.0f};
}

bool FarmLayerRewardPreview::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 0, 220);
    parts.root->setName("FarmLayerRewardPreviewRoot");
    timeline_ = parts.timeline;
    eng::Ptr<eng::ui::Timeline> tl = timeline_;
    runAction(eng::seq(eng::delay(0.02f), eng::callFunc([tl] { tl->play(0, 45, false); }), eng::delay(0.37f),
                       eng::callFunc([tl] { tl->play(120, 155, false); })));
    const float shift = float(UiTheme::layoutOffsetX());
    if (eng::Node* left = child<eng::Node>(parts.root, getTableString(kSideLeft)))
        left->setPositionX(left->positionX() - shift);
    if (eng::Node* right = child<eng::Node>(parts.root, getTableString(kSideRight)))
        right->setPositionX(right->positionX() + shift);
    collect_ = child<eng::ui::Button>(parts.panel, getTableString(kCollectButton));
    if (collect_ != nullptr)
    {
        collect_->setTag(0);
        collect_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
        UiTheme::updateButton85Theme(collect_);
        LangText::setLangStringById(child<eng::ui::Text>(collect_, "Text"), 310);
    }

    // The entry of the viewed chapter's build step; none shows no rewards.
    const int step = FarmMapLayer::getStep(-1);
    for (const std::vector<int>& entry : FarmMapLayer::m_rewardData)
    {
        if (entry.size() < 2 || entry[0] != step)
            continue;
        const int k = std::min(entry[1], int(entry.size() - 2) / 2);
        for (int j = 0; j < k && j < kSlots; ++j)
            pairs_.emplace_back(entry[size_t(2 + 2 * j)], entry[size_t(3 + 2 * j)]);
        break;
    }
    const std::string prefix = getTableString(kSlotPrefix);
    for (int n = 1; n <= kSlots; ++n)
        if (eng::Node* slot = child<eng::Node>(parts.panel, prefix + std::to_string(n)))
            slot->setVisible(false);
    const int k = int(pairs_.size());
    for (int j = 0; j < k; ++j)
    {
        eng::Node* slot = child<eng::Node>(parts.panel, prefix + std::to_string(j + 1));
        slot->setVisible(true);
        slot->setPosition(slotPosition(j, k));
        slots_.push_back(slot);
        const GameItem item = GameItem(pairs_[size_t(j)].first);
        const int count = pairs_[size_t(j)].second;
        eng::Node* icon = GameItemStore::getNode(item, count, 10, false);
        if (icon != nullptr)
        {
            if (eng::Node* text = eng::ui::findChild(icon, "Text"))
                text->setVisible(false);
            slot->addChild(icon);
            icon->setScale(0.2f);
            icon->runAction(eng::seq(eng::delay(0.02f), eng::scaleTo(0.15f, 1.3f), eng::scaleTo(0.12f, 1.1f)));
        }
        icons_.push_back(icon);
        eng::ui::Text* label = child<eng::ui::Text>(slot, "Count");
        formatRewardCount(label, item, count);
        if (label != nullptr)
        {
            label->setScale(0.1f);
            label->setVisible(false);
            label->runAction(
                eng::seq(eng::delay(0.12f), eng::show(), eng::scaleTo(0.15f, 1.2f), eng::scaleTo(0.12f, 1.0f)));
        }
        labels_.push_back(label);
    }
    return true;
}

FarmLayerRewardPreview::~FarmLayerRewardPreview()
{
    // Left before every pair landed (a scene change): what is still owed is paid now.
    FarmMapLayer::grantOwedStepReward();
}

void FarmLayerRewardPreview::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || collected_ || widget->tag() != 0)
        return;
    collect();
}

void FarmLayerRewardPreview::collect()
{
    collected_ = true;
    if (collect_ != nullptr)
        collect_->setEnabled(false);
    const eng::Vec2 button = collect_ != nullptr ? collect_->toWorld({0, 0}) : eng::Vec2{640, 120};
    float delay = 0.0f;
    for (size_t i = 0; i < pairs_.size(); ++i)
    {
        const int item = pairs_[i].first;
        const int count = pairs_[i].second;
        eng::Node* icon = icons_[i];
        const eng::Vec2 from = icon != nullptr ? icon->toWorld({0, 0}) : button;
        const float flight = std::hypot(from.x - button.x, from.y - button.y) / 1280.0f;
        if (item == int(GameItem::Coins))
        {
            eng::Ptr<eng::Node> keep(icon);
            runAction(eng::seq(eng::delay(delay), eng::callFunc(
                                                      [this, keep, from, count]
                                                      {
                                                          // The coin flight carries the coins from here on.
                                                          FarmMapLayer::takeOwedPair(int(GameItem::Coins), count);
                                                          eng::Node* target = parent() != nullptr ? parent() : this;
                                                          NodeCoins::showAddEffect(target, target->toNode(from),
                                                                                   kCoinTarget, count);
                                                          if (keep)
                                                              keep->runAction(eng::seq(eng::delay(0.3f), eng::hide()));
                                                      })));
        }
        else
        {
            FarmMapLayer::takeOwedPair(item, count);
            GameItemStore::addCount(GameItem(item), count);
            if (icon != nullptr)
            {
                eng::Node* slot = slots_[i];
                const eng::Vec2 to = slot->toNode(button);
                eng::Ptr<eng::ui::Timeline> tl = timeline_;
                icon->runAction(eng::seq(eng::delay(delay),
                                         eng::callFunc([] { playSound("twostoryOnto_com_persistence"); }),
                                         eng::scaleTo(0.1f, 0.9f), eng::scaleTo(0.2f, 1.3f),
                                         eng::spawn(eng::ease(eng::moveTo(flight, to), eng::Easing::SineIn),
                                                    eng::scaleTo(flight, 0.3f), eng::rotateTo(flight, -45.0f)),
                                         eng::callFunc([tl] { tl->play(155, 167, false); }), eng::hide()));
            }
        }
        if (eng::ui::Text* label = labels_[i])
            label->runAction(eng::seq(eng::delay(delay), eng::hide()));
        delay += flight;
    }
    const float lastDelay = pairs_.empty() ? 0.0f : delay - 0.0f;
    runAction(eng::seq(eng::delay(lastDelay + 1.0f),
                       eng::callFunc(
                           [this]
                           {
                               playSound("twostoryOnto_thi_tall");
                               timeline_->play(200, 216, false);
                           }),
                       eng::delay(0.2667f),
                       eng::callFunc(
                           [this]
                           {
                               if (FarmMapLayer* map = farmMapOf(parent()))
                                   map->hideStepReward();
                               setVisible(false);
                           }),
                       eng::delay(0.0833f),
                       eng::callFunc(
                           [this]
                           {
                               FarmMapLayer* map = farmMapOf(parent());
                               if (FarmLayerBuild::isCompleted)
                               {
                                   FarmLayerBuild::isCompleted = false;
                                   if (map != nullptr)
                                       map->hideCompletedAreaMarks();
                                   if (parent() != nullptr)
                                       if (FarmLayerAreaCompleted* done = FarmLayerAreaCompleted::create())
                                           parent()->addChild(done, 0, "FarmLayerAreaCompleted");
                               }
                               else if (map != nullptr)
                                   map->focusNextItem(false);
                               if (parent() != nullptr)
                                   if (auto* b = dynamic_cast<NodeFarmBuildButton*>(
                                           parent()->seekByName("NodeFarmBuildButton")))
                                       b->updateView();
                           }),
                       eng::removeSelf()));
}
