/*
 * Builds the popup that offers the pass's VIP track and passes a purchase request to the Java
 * side. The stage is read from the pass model while the popup is built, and it picks the price,
 * the panel and the reward counts. Taps on both buttons go through one handler that tells them
 * apart by tag. Buying only sends a message and leaves the popup open, while closing plays the end
 * of the layout's timeline and then removes the node.
 */
#include "src/passes/LayerAdventurePassBuy.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/passes/LayerAdventurePass.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
using Pass = LayerAdventurePass;

// String-table entries of the popup.
constexpr int kLayout = 5865;
constexpr int kCloseButton = 50;
constexpr int kBuyButton = 5866;
constexpr int kPrice = 5867;
constexpr int kPanel1 = 5868;
constexpr int kPanel2 = 5869;
constexpr int kCellPrefix = 5870;
constexpr int kText1 = 5871;
constexpr int kText2 = 5872;
constexpr int kTitleText = 5873;
constexpr int kTitlePicture = 5874;

// Tags carried by the two wired buttons; onButtonTouched branches on them, so they must stay
// distinct.
constexpr int kTagClose = 0;
constexpr int kTagBuy = 1;
} // namespace

LayerAdventurePassBuy* LayerAdventurePassBuy::create()
{
    return eng::makeObject<LayerAdventurePassBuy>();
}

bool LayerAdventurePassBuy::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20);
    timeline_ = parts.timeline;
    const int stage = Pass::getStage();
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); };
    close_ = child<eng::ui::Button>(parts.root, getTableString(kCloseButton));
    if (close_)
    {
        close_->setTag(kTagClose);
        close_->setTouchCallback(handler);
        UiTheme::updateButtonCloseTheme(close_);
    }
    auto* buy = child<eng::ui::Button>(parts.root, getTableString(kBuyButton));
    if (buy)
    {
        buy->setTag(kTagBuy);
        buy->setTouchCallback(handler);
        UiTheme::updateButton85Theme(buy);
    }
    price_ = child<eng::ui::Text>(buy, getTableString(kPrice));
    // Display text only; the tap handler picks the message by stage separately, so the two choices
    // have to be kept in step.
    if (price_)
        price_->setText(stage == 2 ? "$9.99" : "$4.99");
    std::string text = LangText::getString(Pass::kTextFile, 10);
    LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, getTableString(kText1)), text, 4);
    text = LangText::getString(Pass::kTextFile, 12);
    LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, getTableString(kText2)), text, 1);
    // Language index 0 shows the title as a picture, every other language as text, so exactly one
    // of the two is visible.
    const bool first = LangText::getLanguageIndex() == 0;
    if (eng::ui::Text* title = child<eng::ui::Text>(parts.root, getTableString(kTitleText)))
    {
        LangText::setLangStringById(title, 72);
        title->setVisible(!first);
    }
    if (eng::Node* picture = child<eng::Node>(parts.root, getTableString(kTitlePicture)))
        picture->setVisible(first);

    eng::Node* panel1 = child<eng::Node>(parts.root, getTableString(kPanel1));
    eng::Node* panel2 = child<eng::Node>(parts.root, getTableString(kPanel2));
    if (panel1)
        panel1->setVisible(stage != 2);
    if (panel2)
        panel2->setVisible(stage == 2);
    // Both panels use the same cell names, so the lookups below must start from the visible panel,
    // not the root.
    panel_ = stage == 2 ? panel2 : panel1;
    for (int i = 0; i < 7; ++i)
    {
        // Cell names count from 1 while the arrays count from 0: i = 0 fills the cell whose name
        // ends in 1.
        eng::Node* cell = child<eng::Node>(panel_, getTableString(kCellPrefix) + std::to_string(i + 1));
        cells_[size_t(i)] = cell;
        if (!cell)
            continue;
        // Stage 2 doubles the table's count, so an entry of 3 would show as 6.
        const int count = Pass::vipBuyRewardsCount[size_t(i)] * (stage == 2 ? 2 : 1);
        if (eng::Node* icon = GameItemStore::getNode(toGameItem(Pass::vipBuyRewards[size_t(i)]), count, -34, false))
        {
            icon->setScale(0.55f);
            icon->setPosition(55.5f, 84.0f);
            if (eng::Node* label = icon->childByName("Text"))
                label->setScale(0.96f);
            cell->addChild(icon, 0, "reward");
        }
    }
    return true;
}

void LayerAdventurePassBuy::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Feedback runs first, even during closing; the closing flag then stops a late tap from
    // sending a purchase message.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    if (widget->tag() == kTagBuy)
    {
        playSound("twostoryOnto_htt_zoo");
        // Nothing changes here: the purchase poll grants the pass once the Java side reports it.
        sendJavaMessage(Pass::getStage() == 2 ? 136 : 135);
        // No closing here, so the popup stays up while the purchase is pending.
        return;
    }
    if (widget->tag() == kTagClose)
        closeTransactional();
}

void LayerAdventurePassBuy::closeTransactional()
{
    // Makes closing one-shot: a second call would replay the sound and queue another removal.
    if (closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    if (close_)
        close_->setEnabled(false);
    if (timeline_)
        timeline_->play(80, 100, false);
    // The wait lets the closing animation finish before the node goes: frames 80 to 100 are 20
    // frames, a third of a second at 60 per second. Change both together.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
