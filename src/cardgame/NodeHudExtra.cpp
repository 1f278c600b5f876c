/*
 * Shows a count label that swaps with a glow, on a placeholder that is visible only in levels with
 * more than one table.
 */
#include "src/cardgame/NodeHudExtra.h"

#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "src/cardgame/LevelData.h"

#include <string>

NodeHudExtra* NodeHudExtra::create()
{
    return eng::makeObject<NodeHudExtra>();
}

void NodeHudExtra::setNodes(eng::Node* placeholder, eng::Node* hud)
{
    using eng::ui::child;
    placeholder_ = placeholder;
    if (placeholder != nullptr)
    {
        label_ = child<eng::ui::Text>(placeholder, "Text");
        glow_ = child<eng::Node>(placeholder, "Glow");
        glass_ = child<eng::Node>(placeholder, "Glass");
        setGlowVisible(false);
    }
    if (hud != nullptr && parent() == nullptr)
        hud->addChild(this);
    updateView();
}

void NodeHudExtra::setCount(int n)
{
    // Kept even without a label; with one, 3 reads "x3".
    count_ = n;
    if (label_ != nullptr)
        label_->setText("x" + std::to_string(n));
}

void NodeHudExtra::setGlowVisible(bool glow)
{
    // Glow and label take turns: showing one hides the other, and setNodes starts with the label.
    if (glow_ != nullptr)
        glow_->setVisible(glow);
    if (label_ != nullptr)
        label_->setVisible(!glow);
}

void NodeHudExtra::updateView()
{
    // A count of 1 means the main table alone, which hides the whole placeholder.
    if (placeholder_)
        placeholder_->setVisible(LevelData::getTableCount() > 1);
}
