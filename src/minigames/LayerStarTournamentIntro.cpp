/*
 * Shows the tournament's intro popup and leads from it to the leaderboard. It keeps no tournament
 * data of its own: the remaining time comes from LayerStarTournamentEvent, once at opening and
 * then every second. Both buttons end in onButton, which closes the popup and moves on only for
 * play.
 */
#include "src/minigames/LayerStarTournamentIntro.h"

#include "src/core/MapScene.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/core/MiniGamePopup.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace
{

constexpr UiTheme::ByTheme kIntroLayouts = {
    "shape/zero/url_template.csb", "macro/plus_evening.csb", "festival/moth_coffee.csb", "spirit/moth_ole.csb",
    "break/spli_result.csb",       "rough/each_sheep.csb",   "careless/each_reach.csb",
};

} // namespace

LayerStarTournamentIntro* LayerStarTournamentIntro::create()
{
    return eng::makeObject<LayerStarTournamentIntro>();
}

bool LayerStarTournamentIntro::init()
{
    // This is the key the model reads as kShowedKey, so the two strings must stay equal. It is
    // written even if the base init below fails.
    eng::KeyValueStore::shared().setInt("tournament_showed", 1);
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, UiTheme::layoutForTheme(kIntroLayouts), kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* close = tableChild<eng::ui::Button>(panel, 50);
    close->setTag(0);
    close->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 152), 533, 2);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 153), 534, 2);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 154), 535, 2);
    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(panel, CountdownText::kNameEntry), this, CountdownText::kLayoutFile);
    // Set here as well, so the text is right at opening without waiting for the timer.
    countdown_->setSeconds(LayerStarTournamentEvent::getSecondsLeft());
    eng::ui::Button* play = tableChild<eng::ui::Button>(panel, 136);
    play->setTag(1);
    play->setTouchCallback(handler);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(play, "Text"), 532);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(panel, 90), "Text"), 529);
    schedule([this](float) { countdown_->setSeconds(LayerStarTournamentEvent::getSecondsLeft()); }, 1.0f, "intro_tick");
    return true;
}

void LayerStarTournamentIntro::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Later touches are ignored from here on, so a quick second tap cannot open the leaderboard
    // twice.
    closing_ = true;
    closeEventPopup(this, timeline_.get());
    // 4 is the leaderboard's popup number in the main scene; close, with tag 0, opens nothing.
    if (widget->tag() == 1)
        MapScene::showStartPopup(4);
}
