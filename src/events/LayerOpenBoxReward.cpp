#include "src/events/LayerOpenBoxReward.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerOpenBoxEvent.h"
#include "src/minigames/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{
using B = LayerOpenBoxEvent;
}

LayerOpenBoxReward* LayerOpenBoxReward::create()
{
    return eng::makeObject<LayerOpenBoxReward>();
}

bool LayerOpenBoxReward::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), "OpenBoxRewardRoot", 0, 20, 215);
    timeline_ = parts.timeline;
    runAfterDelay(
        this,
        [this]
        {
            if (timeline_)
                timeline_->play(20, 160, true);
        },
        1.0f / 3.0f);
    const bool picture = LangText::getLanguageIndex() == 0;
    child<eng::Node>(parts.root, "title_picture")->setVisible(picture);
    eng::ui::Text* title = child<eng::ui::Text>(parts.root, "title");
    title->setVisible(!picture);
    LangText::setLangString(title, LangText::getString(B::kTextFile, 23));
    LangText::setLangString(child<eng::ui::Text>(parts.root, "message"), LangText::getString(B::kTextFile, 15) + " " +
                                                                             std::to_string(B::getBoard() + 1) + "! " +
                                                                             LangText::getString(B::kTextFile, 16));
    button_ = child<eng::ui::Button>(parts.root, "continue");
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    LangText::setLangStringById(button_->title(), 3);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    return true;
}

void LayerOpenBoxReward::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || widget->tag() != 0 || !button_->isEnabled())
        return;
    button_->setEnabled(false);
    playSound("twostoryOnto_thi_tall");
    if (timeline_)
        timeline_->play(180, 200, false);
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [this]
                           {
                               B* board = B::findBoard(parent());
                               if (B::bPassAll)
                               {
                                   B::bPassAll = false;
                                   if (board)
                                       board->rebuildBoard();
                               }
                               else if (board)
                                   board->showNextBoard();
                           }),
                       eng::removeSelf()));
}
