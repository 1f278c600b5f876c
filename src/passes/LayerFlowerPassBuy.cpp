/*
 * Builds a popup that lists the VIP rewards of the reached tiers beside a buy button. The static
 * shownTiers() turns the player's level into a tier count, and init() uses that count to size or
 * centre the item row and to hide the items beyond it. Both buttons share one handler and are told
 * apart by tag: 1 sends the current product code to Java, 0 closes. Once closing_ is set, the
 * handler ignores further touches.
 */
#include "src/passes/LayerFlowerPassBuy.h"

#include "src/cardgame/LevelData.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerFlowerPass.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <string>

namespace
{
// String-table entries of the offer.
constexpr int kLayout = 4001;
constexpr int kTitleText = 4018;
constexpr int kText1 = 4034;
constexpr int kText2 = 4036;
constexpr int kCloseButton = 50;
constexpr int kBuyButton = 4011;
constexpr int kList = 4020;
constexpr int kItemPrefix = 4035;
} // namespace

LayerFlowerPassBuy* LayerFlowerPassBuy::create()
{
    return eng::makeObject<LayerFlowerPassBuy>();
}

// The trailing -1 leaves out the level still being played, so a level one above the cycle's base
// gives 0. A negative difference clamps to 0 and a large one to kTiers.
int LayerFlowerPassBuy::shownTiers()
{
    const long long done = static_cast<long long>(LevelData::level()) -
                           LayerFlowerPass::kCycleLevels * LayerFlowerPass::getCycleIndex() - 1;
    return int(std::clamp<long long>(done / LayerFlowerPass::kLevelsPerTier, 0, LayerFlowerPass::kTiers));
}

bool LayerFlowerPassBuy::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20);
    root_ = parts.root;
    root_->setName(kRootName);
    timeline_ = parts.timeline;

    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kTitleText)), 135);
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kText1)), 136);
    LangText::setLangStringById(child<eng::ui::Text>(root_, getTableString(kText2)), 137);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    close_ = child<eng::ui::Button>(root_, getTableString(kCloseButton));
    if (close_)
    {
        close_->setTag(0);
        close_->setTouchCallback(handler);
    }
    UiTheme::updateButtonCloseTheme(close_);
    if (auto* buy = child<eng::ui::Button>(root_, getTableString(kBuyButton)))
    {
        buy->setTag(1);
        buy->setTouchCallback(handler);
        LangText::setLangString(buy->title(),
                                LangText::getStringById(133) + " " + LayerFlowerPass::currentPrice().text);
    }

    // C above 69 fills more than the view: the list scrolls over its own places. Otherwise the
    // reached ones are centred.
    const long long c = static_cast<long long>(LevelData::level()) -
                        LayerFlowerPass::kCycleLevels * LayerFlowerPass::getCycleIndex() - 1;
    const int r = shownTiers();
    list_ = child<eng::ui::ScrollPanel>(root_, getTableString(kList));
    if (list_)
    {
        list_->setDirection(eng::ui::ScrollDirection::Horizontal);
        list_->setScrollBarVisible(false);
        // Must use the same limit as the centring below: past it the items keep their layout
        // positions, and the inner width becomes 113 per reached tier, for example 1130 for r =
        // 10.
        if (c > 69)
            list_->setInnerSize({float(113 * r), list_->innerSize().height});
    }
    eng::Node* inner = list_ ? list_->inner() : nullptr;
    for (int i = 0; i < LayerFlowerPass::kTiers; ++i)
    {
        eng::Node* node = child<eng::Node>(inner, getTableString(kItemPrefix) + std::to_string(i));
        // items_ has 20 slots, so kTiers must not exceed 20. An item absent from the layout is
        // kept as null and skipped.
        items_[size_t(i)] = node;
        if (!node)
            continue;
        // Spreads the r visible items evenly around x = 375: with r = 3 the first three land at
        // 262, 375 and 488. Items from r on get a position too, but are hidden below.
        if (c <= 69)
            node->setPositionX(float(113 * i) + 375.0f - float(113 * r - 113) / 2.0f);
        const int item = LayerFlowerPass::getVipReward(i);
        // -1 marks a tier without a VIP reward; its item stays hidden even when the tier is
        // reached.
        if (item == -1)
        {
            node->setVisible(false);
            continue;
        }
        if (eng::Node* icon = GameItemStore::getNode(toGameItem(item), LayerFlowerPass::getVipRewardCount(i), 5, false))
        {
            icon->setPosition(48.5f, 54.5f);
            icon->setScale(0.5f);
            // The count label inherits the icon's 0.5, so 1.5 brings it to 0.75 of its own size.
            if (eng::Node* text = icon->childByName("Text"))
                text->setScale(1.5f);
            node->addChild(icon);
        }
        node->setVisible(i < r);
    }
    return true;
}

void LayerFlowerPassBuy::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == 1)
    {
        sendJavaMessage(LayerFlowerPass::currentPrice().productCode);
        return;
    }
    if (widget->tag() == 0)
    {
        // Set before the close starts, so a second touch during the closing animation does
        // nothing.
        closing_ = true;
        closePopupLayout(this, timeline_.get(), true);
    }
}
