/*
 * Shows the rules popup and removes it on a tap of its close button. init prepares every text
 * while the timeline rests on frame 0 and only then plays the opening. onButton uses the button's
 * enabled state as its guard against closing twice.
 */
#include "src/boardgames/LayerDreamDashHelp.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

LayerDreamDashHelp* LayerDreamDashHelp::create()
{
    return eng::makeObject<LayerDreamDashHelp>();
}

bool LayerDreamDashHelp::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_one_crosstab");
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(getTableString(2508));
    root->setName("DreamDashHelpRoot");
    addChild(root, 5);
    root->setPositionX(float(UiTheme::layoutOffsetX()));
    timeline_ = root->runTimeline();
    timeline_->gotoFrameAndPause(0);
    addTouchDim(root, tableChild<eng::Node>(root, 6), 220);
    eng::Node* panel = tableChild<eng::Node>(root, 41);
    close_ = tableChild<eng::ui::Button>(panel, 50);
    close_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButtonCloseTheme(close_);
    // Language index 0 shows node 279 in place of the title text; the other languages show the
    // text. One of the two is visible at a time.
    const bool english = LangText::getLanguageIndex() == 0;
    tableChild<eng::Node>(panel, 279)->setVisible(english);
    eng::ui::Text* title = tableChild<eng::ui::Text>(panel, 89);
    title->setVisible(!english);
    LangText::setLangStringById(title, 328);
    // Layout entries and string ids run in step: entries 152, 153 and 154 take strings 558, 559
    // and 560, so neither group can be renumbered alone.
    for (int i = 0; i < 3; ++i)
        LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 152 + i), 558 + i, 3);
    timeline_->play(0, 108, false);
    return true;
}

void LayerDreamDashHelp::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // A disabled close button means that the closing is already under way, so later touches stop
    // here.
    if (!popupButtonFeedback(sender, event) || !close_->isEnabled())
        return;
    playSound("twostoryOnto_htt_zoo");
    playSound("twostoryOnto_one_crosstab");
    timeline_->play(120, 140, false);
    close_->setEnabled(false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}
