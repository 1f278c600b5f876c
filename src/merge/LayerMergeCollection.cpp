// The merge collection's popup: a row per chain, a cell per level, and the cells' chests.

#include "src/merge/LayerMergeCollection.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeCollectionChest.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

using merge_ui::at;

namespace
{
// updateView both adds the chest and looks it up under this name; that is how a second pass finds
// the existing one.
const char* const kChestName = "NodeMergeCollectionChest";
} // namespace

LayerMergeCollection* LayerMergeCollection::create()
{
    return eng::makeObject<LayerMergeCollection>();
}

eng::Node* LayerMergeCollection::row(int t) const
{
    return eng::ui::findChild(content_, getTableString(7) + std::to_string(t));
}

eng::Node* LayerMergeCollection::cell(int t, int i) const
{
    return eng::ui::findChild(row(t), getTableString(1229) + std::to_string(i));
}

bool LayerMergeCollection::init()
{
    if (!Node::init())
        return false;
    setName(kNodeName);
    const PopupParts parts = openPopupLayout(this, getTableString(6380), 0, 20, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    merge_ui::bindCloseButton(panel, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    merge_ui::setTitle(panel, 389);
    auto* scroll = at<eng::ui::ScrollPanel>(panel, 426);
    if (scroll != nullptr)
        scroll->setScrollBarVisible(false);
    content_ = at<eng::Node>(scroll, 170);

    const int height = getContentHeight();
    const int progress = LayerMergeBuild::index();
    for (int t = 1; t <= kChains; ++t)
    {
        eng::Node* r = eng::ui::child<eng::Node>(content_, getTableString(7) + std::to_string(t));
        LangText::setLangString(eng::ui::child<eng::ui::Text>(r, "Text"), LangText::getString("hit_merge.csv", t + 4));
        // Chains 9..14 show in pairs as the build mode moves on.
        const bool shown = t <= 8 || t == 15 || progress > (t - 9) / 2;
        // Halving t - 9 gives 0 for chains 9 and 10, 1 for 11 and 12, 2 for 13 and 14. At build
        // index 2, chains 9 to 12 show while 13 and 14 stay hidden; 1 to 8 and 15 show at every
        // index.
        if (r != nullptr)
            r->setVisible(shown);
        for (int i = 0; i < NodeMergeItem::getMaxLevel(t) && i < 16; ++i)
            eng::ui::child<eng::Node>(r, getTableString(1229) + std::to_string(i));
    }
    if (content_ != nullptr)
        content_->setPositionY(float(height));
    // The content was just raised to y = height, so 100 - height brings row 15 to 100 in the space
    // of the content's parent, whatever the height (with no scaling). A height of 3229 puts the
    // row at -3129.
    if (eng::Node* last = row(15))
        last->setPositionY(100.0f - float(height));
    updateView();
    return true;
}

// Fills the cells from the stored bits and can be run again after a change: texts and pictures are
// set anew, and a chest widget is created only where none is found.
void LayerMergeCollection::updateView()
{
    for (int t = 1; t <= kChains; ++t)
    {
        const int cells = std::min(NodeMergeItem::getMaxLevel(t), 16);
        for (int i = 0; i < cells; ++i)
        {
            eng::Node* c = cell(t, i);
            if (c == nullptr)
                continue;
            // Cells count from 0 and levels from 1: cell 2 is level 3, the first with a chest.
            const int level = i + 1;
            LangText::setLangString(eng::ui::child<eng::ui::Text>(at<eng::Node>(c, 1830), "Text"),
                                    std::to_string(level));
            // The arrow is hidden at the end of each group of five and on the chain's last cell:
            // with 7 cells, cells 4 and 6 have none.
            if (eng::Node* arrow = at<eng::Node>(c, 6397))
                arrow->setVisible(!(i % 5 == 4 || i == cells - 1));
            const bool made = isUnlocked(t, level);
            if (eng::Node* mark = at<eng::Node>(c, 6283))
                mark->setVisible(!made);
            if (auto* picture = at<eng::Sprite>(c, 641))
            {
                picture->setVisible(made);
                if (made)
                    picture->setFrame(NodeMergeItem::getIconPath(t, level));
            }
            if (!isChestLevel(level))
                continue;
            auto* chest = dynamic_cast<NodeMergeCollectionChest*>(c->childByName(kChestName));
            if (chest == nullptr)
            {
                chest = NodeMergeCollectionChest::create();
                chest->setPosition(5, 95);
                c->addChild(chest, 2, kChestName);
            }
            chest->setItem(t, level);
            // Discovery is tested before the claim, so an undiscovered item shows a locked chest
            // even if its claim bit is set.
            if (!made)
                chest->showLocked();
            else if (isClaimed(t, level))
                chest->showOpened();
            else
                chest->showReady();
        }
    }
}

void LayerMergeCollection::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call stands first so that it runs for each event, even while closing. closing_
    // is never set back, so one popup starts its closing only once.
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    closing_ = true;
    playSound("twostoryOnto_cra_equality");
    closePopupLayout(this, timeline_.get(), false);
}
