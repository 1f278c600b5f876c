// The star tournament's leaderboard: 30 rows in a scroll view, the player's row pinned while it is
// scrolled out of view, the hint for a player outside places 1..29, the countdown, and play.
#include "src/minigames/LayerStarTournamentEvent.h"

#include "src/core/MapScene.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"
#include "src/minigames/NodeStarTournamentRow.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <string>

namespace
{

// Builds the leaderboard popup from the current theme's layout and decides what of it is visible.
// init loads the names and bot stars, creates the pinned row and the 30 list rows, and then lets
// updateView choose between list and hint. After that, scrolling re-evaluates only the pinned row
// and a one-second timer refreshes only the countdown. Close and play share one handler that tells
// them apart by tag.
constexpr UiTheme::ByTheme kLeaderboardLayouts = {
    "shape/zero/url_equality.csb",   "macro/plus_priority.csb",    "festival/moth_slow.csb",
    "spirit/moth_fair.csb",          "break/spli_parentheses.csb", "rough/each_thread_safe.csb",
    "careless/each_constructor.csb",
};

} // namespace

LayerStarTournamentEvent* LayerStarTournamentEvent::create()
{
    return eng::makeObject<LayerStarTournamentEvent>();
}

bool LayerStarTournamentEvent::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, UiTheme::layoutForTheme(kLeaderboardLayouts), kRootName);
    timeline_ = parts.timeline;
    eng::Node* panel = parts.panel;

    hint_ = tableChild<eng::ui::Text>(panel, 3079);
    LangText::setLangStringByIdWrapped(hint_, 531, 2);

    loadNames();
    // Loaded afresh at each opening: the ranking would otherwise accept a full list already in
    // memory, whose counts were scaled to an earlier moment. It must come before getPlayerRank
    // below.
    loadBotStars();

    pinned_ = NodeStarTournamentRow::create();
    // The pinned row gets the player's rank as it stands at opening.
    pinned_->setNodes(tableChild<eng::Node>(panel, 3080), panel, getPlayerRank());

    scroll_ = tableChild<eng::ui::ScrollPanel>(panel, 426);
    scroll_->setScrollBarWidth(0);
    scroll_->setScrollCallback(
        [this](eng::ui::ScrollPanel*, eng::ui::ScrollEvent event)
        {
            if (event == eng::ui::ScrollEvent::Scrolling)
                updatePinnedRow();
        });
    scroll_->setInnerSize({scroll_->innerSize().width, kInnerHeight});
    const std::string rowName = getTableString(382);
    for (int j = 0; j < kRowCount; ++j)
    {
        eng::Node* layout = nullptr;
        // The first three rows are already part of the layout and are looked up by name; the
        // others are loaded one by one and added under the same naming, so row 3 gets the suffix
        // 4.
        if (j < 3)
        {
            layout = eng::ui::child<eng::Node>(scroll_, rowName + std::to_string(j + 1));
        }
        else
        {
            layout = eng::ui::LayoutLoader::load(getTableString(NodeStarTournamentRow::kRowLayoutEntry));
            scroll_->addItem(layout, 0, rowName + std::to_string(j + 1));
        }
        // A row that is not found is skipped, and from then on an index into rows_ no longer
        // equals the place.
        if (!layout)
            continue;
        // Row 0 sits at y 2219 and row 29 at y 44, so kInnerHeight has to grow with kRowCount and
        // kRowPitch.
        layout->setPosition(370.0f, kInnerHeight - 46.0f - kRowPitch * float(j));
        NodeStarTournamentRow* row = NodeStarTournamentRow::create();
        row->setNodes(layout, layout, j);
        rows_.push_back(row);
    }
    scroll_->jumpToPercentVertical(0);

    countdown_ = CountdownText::create();
    countdown_->setNodes(tableChild<eng::Node>(panel, CountdownText::kNameEntry), this, CountdownText::kLayoutFile);
    countdown_->setSeconds(getSecondsLeft());

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::ui::Button* close = tableChild<eng::ui::Button>(panel, 50);
    close->setTag(0);
    close->setTouchCallback(handler);
    UiTheme::updateButtonCloseTheme(close);
    LangText::setLangStringByIdWrapped(tableChild<eng::ui::Text>(panel, 111), 530, 2);
    eng::ui::Button* play = tableChild<eng::ui::Button>(panel, 136);
    play->setTag(1);
    play->setTouchCallback(handler);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(play, "Text"), 532);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(tableChild<eng::Node>(panel, 90), "Text"), 529);

    updateView();
    schedule([this](float) { countdown_->setSeconds(getSecondsLeft()); }, 1.0f, "tournament_tick");
    return true;
}

void LayerStarTournamentEvent::updateView()
{
    // The rank is 0-based: 28 is place 29, while 29 and the unranked 30 both get the hint.
    const bool listed = getPlayerRank() <= 28;
    hint_->setVisible(!listed);
    scroll_->setVisible(listed);
    if (listed)
        updatePinnedRow();
    else
        pinned_->setVisible(false);
}

void LayerStarTournamentEvent::updatePinnedRow()
{
    if (!pinned_ || !scroll_)
        return;
    const int k = getPlayerRank();
    // The band of rows in view, from the inner container's height: the top row is v, and about
    // 4.2 rows below it are in view.
    const int y = int(scroll_->innerPosition().y);
    // The integer division drops the fraction, so the band moves in whole rows. At y -1000, 1000 /
    // -75 gives -13 and v is 11.8: ranks 12 to 16 count as in view and hide the pinned row, while
    // 11 and 17 show it.
    const float v = float(std::abs(y) / -75) + 24.8f;
    pinned_->setVisible(float(k) + 0.5f < v || float(k) - 0.5f > v + 4.2f);
}

void LayerStarTournamentEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Set before the close starts, so further touches during it cannot open a second popup.
    closing_ = true;
    closeEventPopup(this, timeline_.get());
    if (widget->tag() == 1)
        MapScene::showStartPopup(MapScene::kPlayLevelLayer);
}
