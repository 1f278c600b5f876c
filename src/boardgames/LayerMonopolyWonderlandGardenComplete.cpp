/*
 * Shows one bought pack in a popup: init reads buyIndex once, makes that pack's view visible out
 * of three, and fills it with icons and counts from the LayerMonopolyEvent tables. Nothing is
 * granted here. The layout loops its idle frames until a tap on the close button plays the closing
 * frames and removes the node.
 */
#include "src/boardgames/LayerMonopolyWonderlandGardenComplete.h"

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
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

int LayerMonopolyWonderlandGardenComplete::buyIndex = 0;

LayerMonopolyWonderlandGardenComplete* LayerMonopolyWonderlandGardenComplete::create()
{
    return eng::makeObject<LayerMonopolyWonderlandGardenComplete>();
}

bool LayerMonopolyWonderlandGardenComplete::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(5302), 0, 35, 170, "twostoryOnto_pla_unknown");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Ptr<eng::ui::Timeline> timeline = timeline_;
    // The opening ends at frame 35, which is 0.5833 s at 60 frames a second; then frames 35 to 335
    // loop. The callback holds its own reference to the timeline instead of going through this.
    runAction(eng::seq(eng::delay(0.5833f), eng::callFunc([timeline] { timeline->play(35, 335, true); })));
    eng::Node* content = tableChild<eng::Node>(parts.root, 41);
    LangText::setLangStringById(tableChild<eng::ui::Text>(content, 2430), 17);
    close_ = tableChild<eng::ui::Button>(content, 2427);
    close_->setTag(0);
    UiTheme::updateButton85Theme(close_);
    LangText::setLangStringById(tableChild<eng::ui::Text>(close_, 2432), 3);
    close_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    // All three views are hidden before the index is checked, so an index out of range leaves none
    // showing.
    for (int v = 1; v <= 3; ++v)
        eng::ui::child<eng::Node>(content, getTableString(102) + std::to_string(v))->setVisible(false);
    const int q = buyIndex;
    if (q < 0 || q > 2)
    {
        // The close button is already wired here, so the empty popup can still be dismissed. pack_
        // stays -1 and dice_ stays null, which callers of diceLabel() must allow for.
        ENG_LOGW("monopoly shop popup for pack %d, outside 0..2; it shows nothing", q);
        return true;
    }
    // The poll paid the pack with the purchase; this only shows it.
    pack_ = q;
    eng::Node* view = eng::ui::child<eng::Node>(content, getTableString(102) + std::to_string(q + 1));
    view->setVisible(true);
    for (int j = 0; j < 4; ++j)
    {
        const int item = LayerMonopolyEvent::shopItems[size_t(q)][size_t(j)];
        if (item == -1)
            continue;
        eng::Node* icon = GameItemStore::getNode(toGameItem(item),
                                                 LayerMonopolyEvent::shopItemsCounts[size_t(q)][size_t(j)], 5, true);
        if (!icon)
            continue;
        icon->setScale(0.8f);
        if (eng::Node* count = icon->seekByName(getTableString(104)))
            count->setScale(1.0f);
        eng::ui::child<eng::Node>(view, getTableString(103) + std::to_string(j + 1))->addChild(icon);
    }
    dice_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(view, 339), 104);
    // The label takes slot 0's count straight from the table, whether or not that slot got an
    // icon.
    dice_->setText("X" + std::to_string(LayerMonopolyEvent::shopItemsCounts[size_t(q)][0]));
    return true;
}

void LayerMonopolyWonderlandGardenComplete::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || sender->tag() != 0 || !close_->isEnabled())
        return;
    close_->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    // Frames 343 to 365 are 22 frames, 0.3667 s at 60 frames a second, so the removal follows the
    // last one.
    timeline_->play(343, 365, false);
    runAction(eng::seq(eng::delay(0.3667f), eng::removeSelf()));
}
