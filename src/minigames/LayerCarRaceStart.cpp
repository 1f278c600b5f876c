/*
 * Builds the popup shown before the race screen and handles its two buttons. The init step fills
 * the texts by whether the race is open, then keeps the countdown current with a one-second tick.
 * Both buttons share one handler and are told apart by tag, 0 for close and 1 for start. The first
 * accepted press locks the popup and resets a closed race; after that the popup either closes or
 * makes way for the race screen.
 */
#include "src/minigames/LayerCarRaceStart.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerCarRaceEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using R = LayerCarRaceEvent;

} // namespace

LayerCarRaceStart* LayerCarRaceStart::create()
{
    return eng::makeObject<LayerCarRaceStart>();
}

bool LayerCarRaceStart::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, getTableString(3139), kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    // Language 0 shows node 90 in place of the title text; the other languages show the text and
    // hide that node.
    const bool english = LangText::getLanguageIndex() == 0;
    eng::ui::Text* title = tableChild<eng::ui::Text>(panel, 89);
    std::string titleText = LangText::getText(R::kTexts, 25);
    LangText::setLangString(title, titleText);
    title->setVisible(!english);
    tableChild<eng::Node>(panel, 90)->setVisible(english);

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* start = tableChild<eng::ui::Button>(panel, 76);
    start->setTag(1);
    start->setTouchCallback(handler);
    UiTheme::updateButton85Theme(start);
    std::string startText = LangText::getText(R::kTexts, 27);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(start, "Text"), startText);
    eng::ui::Button* close = tableChild<eng::ui::Button>(panel, 50);
    close->setTag(0);
    close->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close);
    message_ = tableChild<eng::ui::Text>(panel, 1038);
    // The message is picked once, while the popup is built: text 26 for an open race, 31 for a
    // closed one.
    std::string message = LangText::getText(R::kTexts, R::isRaceOpen() ? 26 : 31);
    LangText::setLangStringWrapped(message_, message, 2);

    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(panel, CountdownText::kNameEntry), this, CountdownText::kLayoutFile);
    // Set once here because the tick first fires a second later; until then the countdown would
    // not show the time left.
    countdown_->setSeconds(R::getSecondsLeft());
    schedule([this](float) { countdown_->setSeconds(R::getSecondsLeft()); }, 1.0f, "race_start_tick");
    return true;
}

void LayerCarRaceStart::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The feedback call comes first, so it still runs for touches that arrive after the popup is
    // locked.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Locked before anything else happens, so a second press during the closing delay cannot reset
    // the race or open the screen again.
    closing_ = true;
    // A closed race gives way to a new one in the same event window before either button acts.
    if (!R::isRaceOpen())
        R::reset();
    if (widget->tag() == 0)
    {
        closeEventPopup(this, timeline_.get());
        return;
    }
    playSound("twostoryOnto_thi_tall");
    // The race layer is added before the popup removes itself. The callback captures nothing and
    // asks for the running scene only when it fires, a third of a second after the press.
    runAction(eng::seq(eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [] {
                               addOnceTo<LayerCarRaceEvent>(eng::Stage::instance().runningScene(),
                                                            getTableString(MapScene::layerNameEntry(18)));
                           }),
                       eng::removeSelf()));
}
