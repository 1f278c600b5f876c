// The panda home's notices: all pictures found, the cycle restarting, and the help page.

#include "src/home/LayerPandaHomeFoundAll.h"
#include "src/home/LayerPandaHomeHelp.h"
#include "src/home/LayerPandaHomeRestart.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/home/LayerPandaHomeAlbum.h"
#include "src/home/LayerPandaHomeFoundAllWon.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{
/// The notice frame: layout, title, the text of label 111 and the button 136 with its label.
eng::ui::Button* openNotice(eng::Node* owner, PopupParts& parts, int layout, const char* sound, int title, int text,
                            int lines, int buttonText)
{
    parts = openPopupLayout(owner, getTableString(layout), 0, 20, 220, sound);
    setHomeTitle(parts.panel, title);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(parts.panel, 111), text, lines);
    eng::ui::Button* button = tableChild<eng::ui::Button>(parts.panel, 136);
    UiTheme::updateButton85Theme(button);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(button, "Text"), buttonText);
    return button;
}
} // namespace

LayerPandaHomeFoundAll* LayerPandaHomeFoundAll::create()
{
    return eng::makeObject<LayerPandaHomeFoundAll>();
}

bool LayerPandaHomeFoundAll::init()
{
    if (!Node::init())
        return false;
    button_ = openNotice(this, parts_, 1359, "twostoryOnto_com_firewall", 659, 660, 1, 48);
    wireHomeButton(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerPandaHomeFoundAll::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    playSound("twostoryOnto_thi_tall");
    button_->setEnabled(false);
    parts_.timeline->play(80, 100, false);
    eng::Ptr<LayerPandaHomeFoundAll> self(this);
    runAction(eng::seq(eng::delay(0.267f),
                       eng::callFunc(
                           [self]
                           {
                               addPandaPopupOnce(self.get(), LayerPandaHomeFoundAllWon::kNameEntry,
                                                 [] { return LayerPandaHomeFoundAllWon::create(); });
                           }),
                       eng::removeSelf()));
}

LayerPandaHomeRestart* LayerPandaHomeRestart::create()
{
    return eng::makeObject<LayerPandaHomeRestart>();
}

bool LayerPandaHomeRestart::init()
{
    if (!Node::init())
        return false;
    button_ = openNotice(this, parts_, 1382, "twostoryOnto_pla_unknown", 661, 652, 2, 48);
    wireHomeButton(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerPandaHomeRestart::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !button_->isEnabled())
        return;
    playSound("twostoryOnto_thi_tall");
    button_->setEnabled(false);
    parts_.timeline->play(80, 100, false);
    eng::Ptr<LayerPandaHomeRestart> self(this);
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [self]
                           {
                               if (auto* album = dynamic_cast<LayerPandaHomeAlbum*>(
                                       pandaSibling(self.get(), LayerPandaHomeAlbum::kNameEntry)))
                                   album->close();
                           }),
                       eng::removeSelf()));
}

LayerPandaHomeHelp* LayerPandaHomeHelp::create()
{
    return eng::makeObject<LayerPandaHomeHelp>();
}

bool LayerPandaHomeHelp::init()
{
    if (!Node::init())
        return false;
    parts_ = openPopupLayout(this, getTableString(1253), 0, 108, 220, "twostoryOnto_pla_unknown");
    eng::Node* panel = parts_.panel;
    setHomeTitle(panel, 328);
    eng::Node* picture = tableChild<eng::Node>(panel, 155);
    const bool language0 = LangText::getLanguageIndex() == 0;
    tableChild<eng::Node>(picture, 1183)->setVisible(language0);
    auto* label = tableChild<eng::ui::Text>(picture, 1184);
    label->setVisible(!language0);
    LangText::setLangStringByIdWrapped(label, 658, 2);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 152), 649, 3);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 153), 650, 2);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 154), 651, 3);
    close_ = tableChild<eng::ui::Button>(panel, 50);
    wireHomeButton(close_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButtonCloseTheme(close_);
    return true;
}

void LayerPandaHomeHelp::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || !close_->isEnabled())
        return;
    close_->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    parts_.timeline->play(120, 140, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
