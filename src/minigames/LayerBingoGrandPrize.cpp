/*
 * Shows the three top rewards of the bingo event and, on a press of the collect button, plays
 * their flights and leaves. init fills the popup from the event's reward arrays and keeps the
 * three holders, whose positions later serve as the starting points. onButton then runs one timed
 * sequence: flights, closing timeline, hiding, the restart popup, and removal of this layer. No
 * reward is stored here.
 */
#include "src/minigames/LayerBingoGrandPrize.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerBingoRestart.h"
#include "src/minigames/LayerPandaBingoEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using Bingo = LayerPandaBingoEvent;
using eng::ui::child;
} // namespace

LayerBingoGrandPrize* LayerBingoGrandPrize::create()
{
    return eng::makeObject<LayerBingoGrandPrize>();
}

bool LayerBingoGrandPrize::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName, 0, 40);
    root_ = parts.root;
    timeline_ = parts.timeline;
    // Language index 0 has its title as a picture; the others hide the picture and use the text
    // label instead.
    const bool pictureTitle = LangText::getLanguageIndex() == 0;
    child<eng::Node>(root_, "title_picture")->setVisible(pictureTitle);
    eng::ui::Text* title = child<eng::ui::Text>(root_, "title");
    title->setVisible(!pictureTitle);
    if (!pictureTitle)
        LangText::setLangString(title, LangText::getText("hit_bingo.csv", 16));
    LangText::setLangString(child<eng::ui::Text>(root_, "text_1"), LangText::getText("hit_bingo.csv", 15));
    LangText::setLangString(child<eng::ui::Text>(root_, "text_2"), LangText::getText("hit_bingo.csv", 13));
    button_ = child<eng::ui::Button>(root_, "collect");
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    LangText::setLangStringById(button_->title(), 144);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    for (int k = 0; k < 3; ++k)
    {
        const GameItem item = Bingo::topRewardItems[k];
        const int count = Bingo::topRewardItemsCounts[k];
        // The arrays count from 0 and the layout names from 1, so reward 0 belongs to "tool_1" and
        // "count_1".
        eng::Node* holder = child<eng::Node>(root_, "tool_" + std::to_string(k + 1));
        prizes_[k] = holder;
        if (eng::Node* icon = GameItemStore::getNode(item, count, 0, false))
        {
            // The icon's own label is hidden because the amount is written to a separate count
            // label below.
            icon->setScale(0.6f);
            if (eng::Node* own = icon->seekByName("Text"))
                own->setVisible(false);
            holder->addChild(icon);
        }
        eng::ui::Text* countText = child<eng::ui::Text>(root_, "count_" + std::to_string(k + 1));
        // Coins are written with thousands grouping, other items with a leading x, so a count of 5
        // reads "x5".
        countText->setText(item == GameItem::Coins ? LangText::formatThousands(count) : "x" + std::to_string(count));
    }
    return true;
}

void LayerBingoGrandPrize::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    // Together with the check above this allows one collect only; a second press would start the
    // flights and the closing sequence again.
    button_->setEnabled(false);
    // The prize is already in the store (written with the stage's end): these flights show it.
    const auto from = [this](int k) { return toNode(prizes_[k]->toWorld({0, 0})); };
    // Slot 0 is taken to be the coins without looking at the array, and the loop below therefore
    // starts at 1.
    flyShownCoins(this, from(0), {45, 680});
    for (int k = 1; k < 3; ++k)
    {
        const GameItem item = LayerPandaBingoEvent::topRewardItems[k];
        const int count = LayerPandaBingoEvent::topRewardItemsCounts[k];
        const eng::Vec2 start = from(k);
        // Staggers the flights: the coins leave at once, slot 1 after 0.2 seconds and slot 2 after
        // 0.4. The start point is worked out beforehand and captured by value.
        runAfterDelay(
            this,
            [this, item, count, start] {
                flyShownItem(item, this, start, {48, 625}, count, 0.5f);
            },
            0.2f * float(k));
    }
    // The closing timeline starts at 0.6 seconds, after the last flight has left, and the layer
    // hides a third of a second later. The restart popup is added at about 1.03 seconds, while
    // this layer still has a parent to add it to, so removeSelf has to stay last. The name check
    // keeps a second restart popup from being added.
    runAction(eng::seq(eng::delay(0.6f),
                       eng::callFunc(
                           [this]
                           {
                               playSound("twostoryOnto_thi_tall");
                               if (timeline_)
                                   timeline_->play(80, 100, false);
                           }),
                       eng::delay(1.0f / 3.0f), eng::hide(), eng::delay(0.1f),
                       eng::callFunc(
                           [this]
                           {
                               eng::Node* host = parent();
                               if (host && !host->childByName(LayerBingoRestart::kName))
                                   if (LayerBingoRestart* restart = LayerBingoRestart::create())
                                       host->addChild(restart, 0, LayerBingoRestart::kName);
                           }),
                       eng::delay(0.1f), eng::removeSelf()));
}
