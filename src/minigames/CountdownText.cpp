/*
 * Builds a clock widget from a layout and writes a given time into its label. setNodes must come
 * before setSeconds, and the caller has to pass each new time, since nothing here counts down by
 * itself.
 */
#include "src/minigames/CountdownText.h"

#include "engine/actions/Actions.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/core/GameUtils.h"

CountdownText* CountdownText::create()
{
    return eng::makeObject<CountdownText>();
}

bool CountdownText::init()
{
    if (!eng::Node::init())
        return false;
    setName("CountdownText");
    return true;
}

void CountdownText::setNodes(eng::Node* node, eng::Node* owner, std::string_view clockLayout)
{
    (void)owner;
    if (node == nullptr)
        return;
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(clockLayout);
    addChild(root);
    label_ = eng::ui::child<eng::ui::Text>(root, "Text");
    // The icon is optional; when present it turns 360 degrees in each kTurnSeconds, without end.
    if (eng::Node* icon = eng::ui::child<eng::Node>(root, "Image"))
        icon->runAction(eng::repeatForever(eng::rotateBy(kTurnSeconds, 360.0f)));
    // A widget that already has a parent stays where it is.
    if (parent() == nullptr)
        node->addChild(this);
}

void CountdownText::setSeconds(int secs)
{
    if (label_ != nullptr)
        label_->setText(formatTime(secs));
}
