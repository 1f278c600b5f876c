/*
 * Builds a popup that totals the monthly quest's VIP rewards in two panels, one for the tiers
 * already reached and one for the rest. init opens the themed layout, wires the close and buy
 * buttons and fills both panels from vipTotals. fillPanel puts coins in a slot of their own and
 * the other items in numbered slots, with an invisible button over each of those. The wired
 * buttons all report to onButtonTouched, which picks closing, buying or the tooltip by the
 * widget's tag, so the tag ranges must stay apart.
 */
#include "src/passes/LayerMonthlyQuestRewards.h"

#include "src/core/GameConfig.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerMonthlyQuest.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace
{
// String-table entries of the overview.
constexpr int kCloseButton = 50;
constexpr int kBuyButton = 4011;
constexpr int kTooltip = 4053;
constexpr int kText1 = 4034;
constexpr int kText2 = 4036;
constexpr int kText3 = 4037;
constexpr int kLabel1 = 4054;
constexpr int kLabel2 = 4055;
constexpr int kPicture1 = 4056;
constexpr int kPicture2 = 4057;
constexpr int kPanelNow = 4058;
constexpr int kPanelLater = 4059;
constexpr int kCountLabel = 104;

constexpr int kTagClose = 0;
constexpr int kTagBuy = 1;
// Item 27 gets tag 127, clear of the range 1 to 99 that onButtonTouched treats as buying.
constexpr int kTagItem = 100; // + item
constexpr int kBundle = 30;
} // namespace

std::string LayerMonthlyQuestRewards::layoutFile(int uiTheme)
{
    static constexpr const char* kThemed[6] = {"macro/plus_call.csb",     "festival/moth_table_level.csb",
                                               "spirit/moth_windows.csb", "break/spli_range.csb",
                                               "rough/each_glass.csb",    "careless/each_browser_accessible.csb"};
    // Themes count from 1 and the table from 0, so theme 3 reads kThemed[2]. A number outside 1 to
    // 6, 0 included, gets the default layout.
    if (uiTheme >= 1 && uiTheme <= 6)
        return kThemed[uiTheme - 1];
    return "job/obje_aloud.csb";
}

std::map<int, int> LayerMonthlyQuestRewards::vipTotals(bool reached)
{
    const int r = LayerMonthlyQuest::getReachedTiers();
    std::map<int, int> totals;
    for (int i = 0; i < LayerMonthlyQuest::kTiers; ++i)
    {
        // Tiers below r are reached: with r = 5, the call with true takes tiers 0 to 4 and the
        // call with false takes the others, so no tier lands in both totals.
        if ((i < r) != reached)
            continue;
        const int item = LayerMonthlyQuest::vipRewards[size_t(i)];
        const int count = LayerMonthlyQuest::vipCounts[size_t(i)];
        // A bundle with count 2 adds 2 to each of its four perks and nothing under 30 itself. A
        // negative item is skipped, since the last branch takes 0 and up.
        if (item == kBundle)
            for (int perk = 26; perk <= 29; ++perk)
                totals[perk] += count;
        else if (item >= 0)
            totals[item] += count;
    }
    return totals;
}

LayerMonthlyQuestRewards* LayerMonthlyQuestRewards::create()
{
    return eng::makeObject<LayerMonthlyQuestRewards>();
}

bool LayerMonthlyQuestRewards::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, layoutFile(GameConfig::ui_theme), 0, 26);
    root_ = parts.root;
    root_->setName(kRootName);
    timeline_ = parts.timeline;
    // The tooltip waits at scale 0 until showTooltip grows it.
    tooltip_ = child<eng::Node>(root_, getTableString(kTooltip));
    if (tooltip_)
        tooltip_->setScale(0);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    auto* close = child<eng::ui::Button>(root_, getTableString(kCloseButton));
    if (close)
    {
        close->setTag(kTagClose);
        close->setTouchCallback(handler);
    }
    UiTheme::updateButtonCloseTheme(close);
    if (auto* buy = child<eng::ui::Button>(root_, getTableString(kBuyButton)))
    {
        buy->setTag(kTagBuy);
        buy->setTouchCallback(handler);
        LangText::setLangString(buy->title(), LangText::getStringById(133) + " " + LayerMonthlyQuest::kPriceText);
    }
    setLangStringFormat(child<eng::ui::Text>(root_, getTableString(kText1)), 70, 2);
    setLangStringFormat(child<eng::ui::Text>(root_, getTableString(kText2)), 71, 2);
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kText3)), 72);
    // English shows the two label pictures and other languages the two texts; both are switched
    // from the same flag so that they never overlap.
    const bool english = LangText::getLanguageIndex() == 0;
    const std::pair<int, int> labels[] = {{kLabel1, kPicture1}, {kLabel2, kPicture2}};
    const int labelIds[] = {68, 69};
    for (size_t k = 0; k < 2; ++k)
    {
        auto* label = child<eng::ui::Text>(root_, getTableString(labels[k].first));
        if (label)
        {
            LangText::setLangStringById(label, labelIds[k]);
            label->setVisible(!english);
        }
        if (eng::Node* picture = child<eng::Node>(root_, getTableString(labels[k].second)))
            picture->setVisible(english);
    }

    panels_[0] = child<eng::Node>(root_, getTableString(kPanelNow));
    panels_[1] = child<eng::Node>(root_, getTableString(kPanelLater));
    fillPanel(panels_[0], vipTotals(true));
    fillPanel(panels_[1], vipTotals(false));
    return true;
}

eng::Node* LayerMonthlyQuestRewards::makeItemNode(GameItem item, int count)
{
    eng::Node* node = GameItemStore::getNode(item, count, 0, true);
    if (!node)
        return nullptr;
    if (eng::Node* label = node->childByName(getTableString(kCountLabel)))
    {
        // Anchored at its left middle, the count starts at x 60 and grows to the right, however
        // many digits it has.
        label->setAnchor({0, 0.5f});
        label->setPosition(60, 0);
        label->setScale(1.7f);
    }
    return node;
}

void LayerMonthlyQuestRewards::fillPanel(eng::Node* panel, const std::map<int, int>& totals)
{
    using eng::ui::child;
    if (!panel)
        return;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    std::array<eng::Node*, kSlots> slots{};
    for (int k = 0; k < kSlots; ++k)
    {
        slots[size_t(k)] = child<eng::Node>(panel, "Node_" + std::to_string(k));
        if (slots[size_t(k)])
            slots[size_t(k)]->setScale(0.43f);
    }
    eng::Node* coinSlot = child<eng::Node>(panel, "Node");
    if (coinSlot)
        coinSlot->setScale(0.43f);

    // Counts the slots used, not the items seen: coins and totals of 0 or less take none. The map
    // is ordered by item number, so the lowest numbers fill the first slots.
    int next = 0;
    for (const auto& [item, total] : totals)
    {
        if (total <= 0)
            continue;
        if (item == toInt(GameItem::Coins))
        {
            if (coinSlot)
                if (eng::Node* node = makeItemNode(GameItem::Coins, total))
                    coinSlot->addChild(node, 0, "item");
            continue;
        }
        // Totals beyond the last slot are not shown.
        if (next >= kSlots)
            continue;
        eng::Node* slot = slots[size_t(next++)];
        if (!slot)
            continue;
        if (eng::Node* node = makeItemNode(toGameItem(item), total))
            slot->addChild(node, 0, "item");
        // The icon itself takes no touch here, so an invisible button lies above it. The other
        // items get one as well, but only perks 26 to 29 lead to a tooltip.
        eng::ui::Button* button = eng::ui::Button::create();
        button->setTag(kTagItem + item);
        button->setScaleX(2);
        button->setOpacity(0);
        button->setTouchCallback(handler);
        slot->addChild(button, 1, "button");
    }
}

void LayerMonthlyQuestRewards::showTooltip(eng::ui::Widget* button, int item)
{
    if (!tooltip_ || !tooltip_->parent() || !button)
        return;
    // A second tap restarts the tooltip; without this the earlier sequence would still shrink it
    // while the new one runs.
    tooltip_->stopAllActions();
    // Button and tooltip have different parents, so the position passes through world coordinates
    // before it is set.
    const eng::Vec2 world = button->parent() ? button->parent()->toWorld(button->position()) : button->toWorld({0, 0});
    const eng::Vec2 at = tooltip_->parent()->toNode(world);
    tooltip_->setPosition(at.x, at.y + 20);
    // Perks 26 to 29 read the language texts 73 to 76.
    setLangStringFormat(eng::ui::child<eng::ui::Text>(tooltip_, "Text"), item + 47, item == 27 ? 1 : 2);
    tooltip_->setScale(0);
    tooltip_->runAction(eng::seq(eng::scaleTo(0.2f, 1.0f), eng::delay(2.0f), eng::scaleTo(0.2f, 0.0f)));
}

void LayerMonthlyQuestRewards::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    const int tag = widget->tag();
    if (tag == kTagClose)
    {
        // Set before closing starts, so that further touches, the buy button's too, are dropped
        // while the popup leaves.
        closing_ = true;
        closePopupLayout(this, timeline_.get(), true);
    }
    else if (tag >= 1 && tag <= 99)
        sendJavaMessage(LayerMonthlyQuest::kProductCode);
    else if (tag >= kTagItem + 26 && tag <= kTagItem + 29)
        showTooltip(widget, tag - kTagItem);
}
