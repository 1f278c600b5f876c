/*
 * Builds a single help page: init opens the layout, fills in its texts for the current language
 * and wires the close button, whose only action is to close the popup through the timeline kept
 * from opening.
 */
#include "src/minigames/LayerPandaBingoHelp.h"

#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerPandaBingoHelp* LayerPandaBingoHelp::create()
{
    return eng::makeObject<LayerPandaBingoHelp>();
}

bool LayerPandaBingoHelp::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, kLayout, kRootName, 0, 108, 220);
    timeline_ = parts.timeline;
    const char* file = "hit_bingo.csv";
    LangText::setLangString(child<eng::ui::Text>(parts.root, "label"), LangText::getText(file, 17));
    // Each pair holds the text's number in the file and the last argument of the wrapping call;
    // "text_1" gets text 6 with 2.
    static constexpr int kExplained[3][2] = {{6, 2}, {7, 1}, {8, 3}};
    for (int i = 0; i < 3; ++i)
    {
        std::string text = LangText::getText(file, kExplained[i][0]);
        LangText::setLangStringWrapped(child<eng::ui::Text>(parts.root, "text_" + std::to_string(i + 1)), text,
                                       kExplained[i][1]);
    }
    // Language index 0 shows the title as a picture; the others hide it and use a text instead, so
    // the two never overlap.
    const bool pictureTitle = LangText::getLanguageIndex() == 0;
    child<eng::Node>(parts.root, "title_picture")->setVisible(pictureTitle);
    eng::ui::Text* title = child<eng::ui::Text>(parts.root, "title");
    title->setVisible(!pictureTitle);
    if (!pictureTitle)
        LangText::setLangStringById(title, 328);
    eng::ui::Button* close = child<eng::ui::Button>(parts.root, "close");
    close->setTag(0);
    UiTheme::updateButtonCloseTheme(close);
    close->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerPandaBingoHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Set before closing starts, so a second tap during the animation cannot start it again.
    closing_ = true;
    closeEventPopup(this, timeline_.get(), 120, 140);
}
