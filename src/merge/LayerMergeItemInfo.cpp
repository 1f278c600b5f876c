/*
 * Shows one item chain, with a slot for each level. openOnShell finds the layer to sit on, adds
 * the popup there and then calls setType, which fills the header with the item asked for and the
 * slots with the whole chain. What a slot reveals depends on whether the collection has that level
 * unlocked.
 */
#include "src/merge/LayerMergeItemInfo.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeBoard.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/LayerMergeEntry.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"
#include "src/merge/NodeMergeItemInfoRow.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

using merge_ui::at;

namespace
{
// setType finds the row of an earlier call by this name, so adding and removing must use the same
// one.
const char* const kRowName = "NodeMergeItemInfoRow";
} // namespace

std::string LayerMergeItemInfo::getChainTitle(int type)
{
    // Chain titles lie in type order in the string table: type 27 reads string 476.
    return LangText::getStringById(type + 449);
}

LayerMergeItemInfo* LayerMergeItemInfo::openOnShell(eng::Node* from, int type, int level)
{
    eng::Node* shell = nullptr;
    // The search starts at the given node itself and climbs to the nearest merge screen. A null
    // start, or one outside the screen, falls back to the parent of the current board.
    for (eng::Node* n = from; n != nullptr && shell == nullptr; n = n->parent())
        if (dynamic_cast<LayerMergeEntry*>(n) != nullptr)
            shell = n;
    if (shell == nullptr && LayerMergeBoard::instance != nullptr)
        shell = LayerMergeBoard::instance->parent();
    // Type 0 opens nothing; callers must expect null here and also when addOnce turns the popup
    // down.
    if (type == 0 || shell == nullptr)
        return nullptr;
    LayerMergeItemInfo* popup = create();
    if (!farm_popup::addOnce(shell, popup, 1, kNodeName))
        return nullptr;
    popup->setType(type, level);
    return popup;
}

LayerMergeItemInfo* LayerMergeItemInfo::create()
{
    return eng::makeObject<LayerMergeItemInfo>();
}

bool LayerMergeItemInfo::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(6263), 0, 20, 170, "twostoryOnto_cra_equality");
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    merge_ui::bindCloseButton(panel, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    merge_ui::setTitle(panel, 406);
    LangText::setLangStringById(at<eng::ui::Text>(panel, 6274), 407);
    LangText::setLangStringFormat(at<eng::ui::Text>(panel, 6275), 408, 2);
    eng::Node* note = at<eng::Node>(panel, 328);
    eng::ui::Text* noteText = at<eng::ui::Text>(note, 329);
    LangText::setLangString(noteText, merge_ui::text(96));
    merge_ui::showTitle(noteText, at<eng::Node>(note, 6280));
    name_ = at<eng::ui::Text>(panel, 111);
    icon_ = at<eng::Sprite>(panel, 641);
    slots_ = at<eng::Node>(panel, 1827);
    return true;
}

eng::Node* LayerMergeItemInfo::slot(int i) const
{
    return eng::ui::findChild(slots_, getTableString(706) + std::to_string(i));
}

void LayerMergeItemInfo::setType(int type, int level)
{
    // The header shows the requested item whether or not it is unlocked; the unlock test applies
    // to the slots only.
    if (name_ != nullptr)
        LangText::setLangString(name_, getChainTitle(type) + " lv." + std::to_string(level));
    if (auto* sprite = dynamic_cast<eng::Sprite*>(icon_))
        sprite->setFrame(NodeMergeItem::getIconPath(type, level));
    const int last = NodeMergeItem::getMaxLevel(type);
    for (int i = 1; i <= kSlots; ++i)
    {
        eng::Node* s = eng::ui::child<eng::Node>(slots_, getTableString(706) + std::to_string(i));
        if (s == nullptr)
            continue;
        // Slots past the chain's last level are hidden and left unfilled: with a last level of 6,
        // slots 7 and up disappear.
        s->setVisible(i <= last);
        if (i > last)
            continue;
        LangText::setLangString(eng::ui::child<eng::ui::Text>(at<eng::Node>(s, 1830), "Text"), std::to_string(i));
        // A locked level shows the placeholder in place of its picture, though its number stays
        // readable.
        const bool made = LayerMergeCollection::isUnlocked(type, i);
        auto* picture = at<eng::Sprite>(s, 641);
        if (eng::Node* placeholder = at<eng::Node>(s, 6283))
            placeholder->setVisible(!made);
        if (picture != nullptr)
        {
            picture->setVisible(made);
            if (made)
                picture->setFrame(NodeMergeItem::getIconPath(type, i));
        }
        // Removed before the test below, so a second setType neither stacks rows nor leaves one on
        // a slot that no longer has birth items.
        s->removeChildByName(kRowName);
        if (made && NodeMergeItem::getBirthItems(type, i) != nullptr)
        {
            NodeMergeItemInfoRow* row = NodeMergeItemInfoRow::create();
            row->setData({type, i});
            row->setPosition(35, 35);
            s->addChild(row, 2, kRowName);
        }
    }
}

void LayerMergeItemInfo::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_ || widget->tag() != 0)
        return;
    // Set before the closing starts, so that a further tap cannot run closePopupLayout twice.
    closing_ = true;
    playSound("twostoryOnto_cra_equality");
    closePopupLayout(this, timeline_.get(), false);
}
