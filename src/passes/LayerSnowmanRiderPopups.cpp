/*
 * Fills a panel that the caller has already loaded, keeping no state of its own: the title follows
 * the language index, and the haul is read from LayerSnowmanRiderEvent at each call.
 */
#include "src/passes/LayerSnowmanRiderPopups.h"

#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/passes/LayerSnowmanRiderEvent.h"

#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace snowman_popups
{

void showTitle(eng::Node* panel, int textId)
{
    const bool picture = LangText::getLanguageIndex() == 0;
    eng::ui::child<eng::Node>(panel, getTableString(kTitlePicture))->setVisible(picture);
    eng::ui::Text* text = eng::ui::child<eng::ui::Text>(panel, getTableString(kTitleText));
    text->setVisible(!picture);
    LangText::setLangStringById(text, textId);
}

int showHaul(eng::Node* panel, float scale)
{
    using E = LayerSnowmanRiderEvent;
    int shown = 0;
    for (int i = 0; i < E::kRewardPairs; ++i)
    {
        eng::Node* place = eng::ui::child<eng::Node>(panel, getTableString(kHaulPlace) + std::to_string(i + 1));
        // The place is emptied before any check, so a pair that is not shown leaves no old icon
        // behind and a repeated call does not stack icons.
        place->removeAllChildren();
        if (!E::isRewardShown(i))
            continue;
        if (eng::Node* icon = GameItemStore::getNode(toGameItem(E::getRewardKind(i)), E::getRewardCount(i), 0, false))
        {
            icon->setScale(scale);
            place->addChild(icon);
            // Counted only when an icon was really made, so the result can be below kRewardPairs.
            ++shown;
        }
    }
    return shown;
}

} // namespace snowman_popups
