/*
 * Builds the help page from a layout and closes it on the first accepted tap. init() fills the
 * texts and picks a picture or a text by language; onButton() then plays the closing on the
 * timeline that init() kept.
 */
#include "src/home/LayerDecorateHomeHelp.h"

#include "src/core/LangText.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
} // namespace

LayerDecorateHomeHelp* LayerDecorateHomeHelp::create()
{
    return eng::makeObject<LayerDecorateHomeHelp>();
}

bool LayerDecorateHomeHelp::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = decorate_home::openPopup(this, 5591, kRootName, 0, 108, 220);
    timeline_ = parts.timeline;
    eng::Node* c = at(parts.root, 41);
    bindCloseButton(at<eng::ui::Button>(c, 50), [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    // Strings 7, 8 and 9 go to texts 152, 153 and 154; the last is wrapped with 1 instead of 2.
    for (int i = 0; i < 3; ++i)
    {
        std::string text = LangText::getString(D::kTextFile, 7 + i);
        LangText::setLangStringWrapped(at<eng::ui::Text>(c, 152 + i), text, i < 2 ? 2 : 1);
    }
    eng::Node* under = at(c, 155);
    // Language index 0 shows the picture; the other languages show string 21 in its place.
    const bool picture = LangText::getLanguageIndex() == 0;
    at(under, 5491)->setVisible(picture);
    auto* label = at<eng::ui::Text>(under, 5492);
    label->setVisible(!picture);
    if (!picture)
        LangText::setLangString(label, LangText::getString(D::kTextFile, 21));
    decorate_home::setTitle(c, 7);
    return true;
}

void LayerDecorateHomeHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Taps after the first are dropped, so the closing starts once.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    closing_ = true;
    decorate_home::closePopup(this, timeline_.get(), 120, 140);
}
