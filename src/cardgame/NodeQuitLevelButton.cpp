/*
 * Gives the quit button its label and panel animation, and passes a tap to the level HUD, which
 * opens the quit choice.
 */
#include "src/cardgame/NodeQuitLevelButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/core/LangText.h"

NodeQuitLevelButton* NodeQuitLevelButton::create()
{
    return eng::makeObject<NodeQuitLevelButton>();
}

void NodeQuitLevelButton::updateView()
{
    if (button() != nullptr)
        LangText::setLangStringById(eng::ui::child<eng::ui::Text>(button(), "Text"), 16);
}

void NodeQuitLevelButton::onTap()
{
    // A hud_ that is null or of another class fails the cast, and the tap does nothing.
    if (auto* hud = dynamic_cast<LayerLevelHud*>(hud_))
        hud->openQuitChoice();
}

void NodeQuitLevelButton::show()
{
    if (isShown())
        return;
    updateView();
    playPanel(0, 30, true);
}

void NodeQuitLevelButton::hide()
{
    if (isShown())
        playPanel(50, 65, false);
}
