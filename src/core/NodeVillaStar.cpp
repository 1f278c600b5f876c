/*
 * Shows the star balance with grouped thousands and raises it on a tap. updatePractice copies the
 * balance into shown_ and the label; onTouch adds to that copy, stores the sum and redraws.
 */
#include "src/core/NodeVillaStar.h"

#include "src/core/HudButtonSupport.h"
#include "src/core/LangText.h"
#include "src/core/StarBalance.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <climits>

NodeVillaStar* NodeVillaStar::create()
{
    return eng::makeObject<NodeVillaStar>();
}

void NodeVillaStar::setNodes(eng::Node* parent, eng::Node* hud)
{
    if (!parent || !hud)
        return;
    parent->addChild(this);
    button_ = hud::bindButton(hud, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    label_ = button_ ? eng::ui::child<eng::ui::Text>(button_, "Text") : nullptr;
    updatePractice();
}

void NodeVillaStar::updatePractice()
{
    shown_ = StarBalance::getTopStarNum();
    if (label_)
        label_->setText(LangText::formatThousands(shown_));
}

void NodeVillaStar::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!hud::hudPress(widget, event, true))
        return;
    // Compared before adding, because the sum could overflow an int: within 9 of INT_MAX the
    // balance is set to INT_MAX.
    StarBalance::setTopStarNum(shown_ <= INT_MAX - kTapStars ? shown_ + kTapStars : INT_MAX);
    updatePractice();
}
