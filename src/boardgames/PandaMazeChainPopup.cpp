/*
 * Builds a one-button maze popup from a Form and passes the first press that popupButtonFeedback
 * accepts to the derived class through onTap. A derived popup has to call build first, because
 * parts_ and button_ are filled there and playClose goes through parts_.timeline. The parent node
 * links the chain: findBuild looks up the build screen there and handOver adds the next popup
 * there, so both need this popup still attached.
 */
#include "src/boardgames/PandaMazeChainPopup.h"

#include "src/boardgames/LayerPandaMazeBuild.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

bool PandaMazeChainPopup::build(const Form& form)
{
    parts_ = openMazePopup(this, form.layoutEntry, "twostoryOnto_pla_unknown", 35);
    parts_.root->setName(form.rootName);
    eng::Node* panel = parts_.panel;
    setMazeTitle(panel, mazeText(form.titleText));
    eng::ui::Text* body = mazeChild<eng::ui::Text>(panel, 171);
    std::string text = mazeText(form.bodyText);
    if (form.bodyLines > 0)
        LangText::setLangStringWrapped(body, text, form.bodyLines);
    else
        LangText::setLangString(body, text);
    button_ = mazeChild<eng::ui::Button>(panel, 136);
    wireMazeButton(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    if (form.wideButton)
        UiTheme::updateButton69Theme(button_);
    else
        UiTheme::updateButton85Theme(button_);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(button_, "Text"), form.buttonText);
    return true;
}

void PandaMazeChainPopup::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || tapped_)
        return;
    // Set before onTap, so that another tap while the closing frames play cannot run the step
    // twice.
    tapped_ = true;
    onTap();
}

void PandaMazeChainPopup::playClose()
{
    playSound("twostoryOnto_thi_tall");
    parts_.timeline->play(80, 100, false);
}

LayerPandaMazeBuild* PandaMazeChainPopup::findBuild() const
{
    return parent() ? parent()->childAs<LayerPandaMazeBuild>(mazeEntry(LayerPandaMazeBuild::kNameEntry)) : nullptr;
}

void PandaMazeChainPopup::handOver(eng::Node* next, std::string_view name)
{
    if (next && parent())
        parent()->addChild(next, 0, name);
}
