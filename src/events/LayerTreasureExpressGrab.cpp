/*
 * Shows the prizes of a bought train and, on collect, closes itself and tells the sale screen to
 * send its train away. init reads the prizes from the sale's stored wagon cells and counts them at
 * boughtTier, so that static must be set before the popup is created. The sale screen is found by
 * name under the same parent when the close callback runs, so no pointer to it is held in between.
 */
#include "src/events/LayerTreasureExpressGrab.h"

#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerTreasureExpressSale.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerTreasureExpressGrab* LayerTreasureExpressGrab::create()
{
    return eng::makeObject<LayerTreasureExpressGrab>();
}

bool LayerTreasureExpressGrab::init()
{
    using S = LayerTreasureExpressSale;
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 20, 170);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    collect_ = bindCompleteButton(panel, 136, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    eng::ui::Text* title = child<eng::ui::Text>(panel, getTableString(89));
    LangText::setLangString(title, LangText::getString(S::kTextFile, 13));
    if (eng::Node* picture = eng::ui::findChild(panel, getTableString(90)))
    {
        // Language 0 has its title as a picture and the others use the text. Without a picture in
        // the layout, the title's visibility is left as it was.
        const bool english = LangText::getLanguageIndex() == 0;
        picture->setVisible(english);
        title->setVisible(!english);
    }
    std::string note = LangText::getString(S::kTextFile, 10);
    LangText::setLangStringWrapped(child<eng::ui::Text>(panel, getTableString(225)), note, 2);

    // The poll paid these prizes with the purchase; the popup only shows them.
    for (int i = 0; i < S::kWagons; ++i)
    {
        // Goes by the cell stored for each wagon, not by the number of loaded wagons. A cell
        // outside 0 to 11 is skipped before it can index rewardItems.
        const int c = S::getWagonCell(i);
        if (!S::isCell(c))
            continue;
        // The count uses the tier that was bought, which need not be the current run's tier.
        eng::Node* prize =
            GameItemStore::getNode(GameItem(S::rewardItems[size_t(c)]), S::getRewardCount(boughtTier, c), 5, true);
        if (!prize)
            continue;
        prize->setScale(0.6f);
        // The x position follows the wagon number, so prizes stand at 113, 221, 329 and 437 and a
        // skipped one leaves a gap.
        prize->setPosition(113.0f + 108.0f * float(i), 238.0f);
        panel->addChild(prize);
        ++prizes_;
    }
    return true;
}

void LayerTreasureExpressGrab::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Collect has tag 0, and closing_ keeps a second tap from starting another close and another
    // departure.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    closeWithFrames(this, timeline_.get(), 80, 100, 1.0f / 3.0f,
                    [this]
                    {
                        // The sale screen may have gone by now or never been open; the lookup and
                        // the cast then give null and the popup just closes.
                        if (eng::Node* parent = this->parent())
                            if (auto* sale = dynamic_cast<LayerTreasureExpressSale*>(
                                    parent->childByName(getTableString(LayerTreasureExpressSale::kNameEntry))))
                                sale->departTrain();
                    });
}
