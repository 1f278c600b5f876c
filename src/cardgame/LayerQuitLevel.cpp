/*
 * Asks whether to leave the level and turns the answer into a notification. init passes tag 1 for
 * the leave button and tag 0 for the other two, and onButton acts on that tag.
 */
#include "src/cardgame/LayerQuitLevel.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

LayerQuitLevel* LayerQuitLevel::create()
{
    return eng::makeObject<LayerQuitLevel>();
}

bool LayerQuitLevel::init()
{
    using eng::ui::child;
    if (!eng::Node::init())
        return false;
    setName(kNodeName);
    open(kLayouts, 0, 20);
    LangText::setLangStringFormat(child<eng::ui::Text>(panel(), getTableString(3433)), 86, 2);
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(panel(), getTableString(90)), "Text"), 85);
    eng::ui::Button* leave = wireButton(184, 1);
    eng::ui::Button* stay = wireButton(183, 0);
    wireButton(50, 0);
    LangText::setLangStringById(child<eng::ui::Text>(leave, "Text"), 87);
    LangText::setLangStringById(child<eng::ui::Text>(stay, "Text"), 88);
    return true;
}

void LayerQuitLevel::onButton(int tag)
{
    playSound("twostoryOnto_htt_zoo");
    // close stands first in the condition, so it runs for tag 0 as well; when it returns false
    // nothing is posted, whatever the tag.
    if (!close(80, 100) || tag != 1)
        return;
    if (LayerCardTable::hasPlayed())
    {
        playSound("twostoryOnto_htt_zoo");
        eng::Notifications::instance().post("show_lose");
        return;
    }
    // Set before the post, so that a listener reading fromType while it handles go_to_level finds
    // LevelLeft.
    MapScene::fromType = EnterLevelFromType::LevelLeft;
    eng::Notifications::instance().post("go_to_level");
}
