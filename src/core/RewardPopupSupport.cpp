/*
 * Supplies the layout, dim, panel lookup and press look that popups share. openCentredLayout
 * chains the steps: load and shift the layout, add the dim, then play the opening frames. The
 * shift has to come before addPopupDim, which reads the root's position.
 */
#include "src/core/RewardPopupSupport.h"

#include "src/core/LayoutNames.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/scene/Stage.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

eng::ui::LayoutRoot* loadCentredLayout(eng::Node* popup, std::string_view layout)
{
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(layout);
    nameLayoutRoot(popup, root);
    popup->addChild(root);
    root->setPositionX(root->positionX() + float(UiTheme::layoutOffsetX()));
    return root;
}

void addPopupDim(eng::ui::LayoutRoot* root, DimOver over)
{
    eng::Node* background = eng::ui::child<eng::ui::Panel>(root, getTableString(6));
    if (!background)
        background = eng::ui::findChild(root, getTableString(6));
    if (!background)
        return;
    // Cancels the root's own offset: with the root at (140, 0) the background goes to (-140, 0),
    // which puts it at the popup's origin.
    if (root->isAuto())
        background->setPosition(
            {-root->positionX(), -root->positionY()}); // a made-up panel covers the screen, not the layout box
    addTouchDim(root, background, 170, 1.2f, over);
}

eng::ui::LayoutRoot* openCentredLayout(eng::Node* popup, std::string_view layout, eng::Ptr<eng::ui::Timeline>& timeline,
                                       int from, int to)
{
    eng::ui::LayoutRoot* root = loadCentredLayout(popup, layout);
    addPopupDim(root);
    timeline = root->runTimeline();
    timeline->play(from, to, false);
    return root;
}

eng::Node* popupPanel(eng::Node* root)
{
    using eng::ui::child;
    return child<eng::Node>(child<eng::Node>(root, getTableString(41)), getTableString(7));
}

eng::Vec2 coinCounterTarget()
{
    // An endPos of (0, 0) counts as not set up. The fallback for a 1280 x 720 design is (1076,
    // 670).
    if (NodeCoins::endPos.x != 0 || NodeCoins::endPos.y != 0)
        return NodeCoins::endPos;
    const eng::Size design = eng::Stage::instance().designSize();
    return {design.width - 84.0f - 120.0f, design.height - 50.0f};
}

// Release restores scale 1 and white, not the widget's earlier values, so a button given another
// scale or tint loses it after a press. Other events change nothing.
void pressFeedback(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!widget)
        return;
    if (event == eng::ui::TouchEvent::Began)
    {
        widget->setScale(0.95f);
        widget->setColor({180, 180, 180});
    }
    else if (event == eng::ui::TouchEvent::Ended || event == eng::ui::TouchEvent::Cancelled)
    {
        widget->setScale(1.0f);
        widget->setColor({255, 255, 255});
    }
}
