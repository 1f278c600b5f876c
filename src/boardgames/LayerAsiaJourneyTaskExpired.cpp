/*
 * Tells the player that the task has expired, and does nothing to the task itself. init fills the
 * texts and gives the OK and close buttons the same handler, so either one ends the notice. The
 * first finished touch sets closing_, plays the closing frames and removes the node a third of a
 * second later.
 */
#include "src/boardgames/LayerAsiaJourneyTaskExpired.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
constexpr const char* kText = "hit_asia_journey.csv";

} // namespace

LayerAsiaJourneyTaskExpired* LayerAsiaJourneyTaskExpired::create()
{
    return eng::makeObject<LayerAsiaJourneyTaskExpired>();
}

bool LayerAsiaJourneyTaskExpired::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_afr_odbc");
    root_ = loadCentredLayout(this, getTableString(2972));
    root_->setName(kRootName);
    addTouchDim(root_, tableChild<eng::Node>(root_, 6), 220);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 20, false);
    eng::Node* panel = tableChild<eng::Node>(root_, 41);
    eng::Node* inner = tableChild<eng::Node>(panel, 7);
    LangText::setLangString(tableChild<eng::ui::Text>(inner, 89), LangText::getString(kText, 0));
    LangText::setLangString(tableChild<eng::ui::Text>(inner, 2980), LangText::getString(kText, 22));
    std::string body = LangText::getString(kText, 23);
    LangText::setLangStringWrapped(tableChild<eng::ui::Text>(inner, 2981), body, 2);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* ok = tableChild<eng::ui::Button>(inner, 136);
    // Both buttons carry tag 0, and onButton does not read the tag.
    ok->setTag(0);
    ok->setTouchCallback(handler);
    UiTheme::updateButton85Theme(ok);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(ok, "Text"), LangText::getString(kText, 63));
    eng::ui::Button* close = tableChild<eng::ui::Button>(panel, 50);
    close->setTag(0);
    close->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close);
    return true;
}

void LayerAsiaJourneyTaskExpired::onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!sender)
        return;
    pressFeedback(sender, event);
    // The press feedback above still answers touches during the closing, but without the closing_
    // test a second tap would restart the frames and queue another removal.
    if (event != eng::ui::TouchEvent::Ended || closing_)
        return;
    closing_ = true;
    playSound("twostoryOnto_thi_tall");
    timeline_->play(120, 140, false);
    // removeSelf stands last because it takes away the node that runs the sequence; the sound has
    // to start before it.
    runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::callFunc([] { playSound("twostoryOnto_pos_cloudy"); }),
                       eng::removeSelf()));
}
