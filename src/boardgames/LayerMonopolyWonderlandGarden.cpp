/*
 * Builds a shop popup from a layout and gives its close button and three buy buttons one touch
 * handler, which tells them apart by tag. The pack contents come from the tables in
 * LayerMonopolyEvent, so icons and counts follow those tables. A buy tap only sends a message to
 * the Java side; a close tap plays the closing frames and then removes the node.
 */
#include "src/boardgames/LayerMonopolyWonderlandGarden.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

LayerMonopolyWonderlandGarden* LayerMonopolyWonderlandGarden::create()
{
    return eng::makeObject<LayerMonopolyWonderlandGarden>();
}

bool LayerMonopolyWonderlandGarden::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, getTableString(5287), 0, 30, 220, "twostoryOnto_afr_odbc");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    eng::Node* content = tableChild<eng::Node>(tableChild<eng::Node>(parts.root, 41), 7);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); };
    buttons_[0] = tableChild<eng::ui::Button>(content, 50);
    buttons_[0]->setTag(0);
    buttons_[0]->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    for (int p = 0; p < 3; ++p)
    {
        eng::Node* pack = eng::ui::child<eng::Node>(content, "Item_" + std::to_string(p + 1));
        for (int j = 0; j < 4; ++j)
        {
            // A slot holding -1 is empty, so a pack may show fewer than four icons.
            const int item = LayerMonopolyEvent::shopItems[size_t(p)][size_t(j)];
            if (item == -1)
                continue;
            eng::Node* icon = GameItemStore::getNode(
                toGameItem(item), LayerMonopolyEvent::shopItemsCounts[size_t(p)][size_t(j)], 0, true);
            if (!icon)
                continue;
            icon->setScale(0.55f);
            if (eng::Node* count = icon->seekByName(getTableString(104)))
            {
                // The label also takes on the icon's scale of 0.55, so 1.36 shows it at about 0.75
                // (0.55 x 1.36).
                count->setScale(1.36f);
                count->setPosition(count->position() + eng::Vec2{40, 25});
            }
            eng::ui::child<eng::Node>(pack, getTableString(102) + std::to_string(j + 1))->addChild(icon);
        }
        eng::ui::Button* buy = tableChild<eng::ui::Button>(pack, 72);
        // The tag is also the index into buttons_ and the offset of the message code, so the three
        // must change together.
        buy->setTag(p + 1);
        buy->setTouchCallback(handler);
        UiTheme::updateButton85Theme(buy);
        LangText::setLangStringById(tableChild<eng::ui::Text>(tableChild<eng::Node>(buy, 64), 66), 416);
        buttons_[size_t(p + 1)] = buy;
    }
    eng::Node* title = tableChild<eng::Node>(content, 90);
    // Just one form of the title shows: node 5301 for language index 0, the translated text for
    // the others.
    const bool english = LangText::getLanguageIndex() == 0;
    auto* label = tableChild<eng::ui::Text>(title, 89);
    label->setVisible(!english);
    if (!english)
        LangText::setLangString(label, LangText::getString("hit_super_roulette.csv", 13));
    tableChild<eng::Node>(title, 5301)->setVisible(english);
    return true;
}

void LayerMonopolyWonderlandGarden::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event))
        return;
    const int tag = sender->tag();
    if (tag >= 1 && tag <= 3)
    {
        // Tags 1 to 3 give codes 139 to 141; the second pack, tag 2, sends 140.
        sendJavaMessage(138 + tag);
        return;
    }
    if (tag != 0 || !buttons_[0]->isEnabled())
        return;
    // Once disabled, the button fails the check above, so further taps are dropped while the popup
    // closes. Frames 80 to 100 take 1/3 s at 60 frames a second, which is the delay before
    // removal.
    buttons_[0]->setEnabled(false);
    timeline_->play(80, 100, false);
    playSound("twostoryOnto_thi_tall");
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
