#include "src/home/HomePopup.h"

#include "src/core/LangText.h"
#include "src/core/TableChild.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void setHomeTitle(eng::Node* holder, int textId, std::string_view textFile)
{
    const bool picture = LangText::getLanguageIndex() == 0;
    if (eng::Node* image = tableChild(holder, 90))
        image->setVisible(picture);
    eng::ui::Text* title = tableChild<eng::ui::Text>(holder, 89);
    if (!title)
        return;
    title->setVisible(!picture);
    if (!picture)
        LangText::setLangString(title,
                                textFile.empty() ? getStringById(textId) : LangText::getString(textFile, textId));
}

eng::ui::Button* wireHomeButton(eng::ui::Button* button, int tag,
                                const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler)
{
    if (!button)
        return nullptr;
    button->setTag(tag);
    button->setTouchCallback(handler);
    return button;
}
