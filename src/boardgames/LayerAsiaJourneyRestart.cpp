/*
 * Builds a one-button notice on the shared page base and starts the journey again when it closes.
 * init fills the texts and sends the button's touches to onButton; the restart itself waits for
 * onClosed, which resets the stored run and then refreshes the board if one is found beside the
 * notice.
 */
#include "src/boardgames/LayerAsiaJourneyRestart.h"

#include "src/boardgames/LayerAsiaJourneyEvent.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

LayerAsiaJourneyRestart* LayerAsiaJourneyRestart::create()
{
    return eng::makeObject<LayerAsiaJourneyRestart>();
}

bool LayerAsiaJourneyRestart::init()
{
    if (!Node::init() || !build({"twostoryOnto_pla_unknown", 3031, "AsiaJourneyRestartRoot", 170, 20, 80, 100,
                                 {{225, 16, 2}}, false}))
        return false;
    eng::Node* inner = eng::ui::child<eng::Node>(panel_, getTableString(7));
    LangText::setLangString(eng::ui::child<eng::ui::Text>(inner, getTableString(89)),
                            LangText::getString("hit_asia_journey.csv", 0));
    ok_ = eng::ui::child<eng::ui::Button>(inner, getTableString(136));
    ok_->setTag(0);
    UiTheme::updateButton85Theme(ok_);
    ok_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    LangText::setLangString(eng::ui::child<eng::ui::Text>(ok_, "Text"), LangText::getString("hit_asia_journey.csv", 63));
    return true;
}

void LayerAsiaJourneyRestart::onClosed()
{
    // Comes before the board lookup, so the run restarts even with no board open, and before
    // updateView, which draws from the stored state.
    LayerAsiaJourneyEvent::reset();
    auto* board =
        parent() ? parent()->childAs<LayerAsiaJourneyEvent>(getTableString(LayerAsiaJourneyEvent::kNameEntry)) : nullptr;
    if (!board)
        return;
    if (eng::ui::ScrollPanel* scroll = board->scrollView())
        scroll->jumpToPercentHorizontal(0);
    board->updateView();
}
