/*
 * Fills in the popup's texts and wires its two buttons in init, after which a press on either one
 * just closes it.
 */
#include "src/cardgame/LayerLevelComment.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

LayerLevelComment* LayerLevelComment::create()
{
    return eng::makeObject<LayerLevelComment>();
}

bool LayerLevelComment::init()
{
    using eng::ui::child;
    if (!eng::Node::init())
        return false;
    setName(kNodeName);
    // Loads the panel, so it must precede the text lookups and the button wiring.
    open(kLayouts, 0, 20);
    LangText::setLangStringFormat(child<eng::ui::Text>(panel(), getTableString(171)), 42, 2);
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(panel(), getTableString(90)), "Text"), 41);
    eng::ui::Button* ok = wireButton(136, 1);
    wireButton(50, 0);
    LangText::setLangStringById(child<eng::ui::Text>(ok, "Text"), 3);
    return true;
}

// The tag is ignored, as both buttons do the same.
void LayerLevelComment::onButton(int)
{
    close(80, 100);
}
