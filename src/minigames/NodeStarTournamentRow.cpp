/*
 * Fills one leaderboard row from the tournament's static getters. setNodes stores the index and
 * looks up the widgets, then calls updateView, which can be called again whenever the standings
 * change and skips widgets that were not found.
 */
#include "src/minigames/NodeStarTournamentRow.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerStarTournamentEvent.h"

#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeStarTournamentRow* NodeStarTournamentRow::create()
{
    return eng::makeObject<NodeStarTournamentRow>();
}

void NodeStarTournamentRow::setNodes(eng::Node* layoutNode, eng::Node* parent, int row)
{
    using eng::ui::child;
    if (parent)
        parent->addChild(this);
    row_ = row;
    layout_ = layoutNode;
    // Without a layout node a fresh row has joined its parent but keeps null widget pointers,
    // which updateView tolerates.
    if (!layoutNode)
        return;
    if (eng::ui::Timeline* timeline = playNodeTimeline(layoutNode, getTableString(kRowLayoutEntry), 0, 0, false))
        timeline_ = timeline;
    eng::Node* body = child<eng::Node>(layoutNode, getTableString(774));
    // Only the first rows of the layout carry a place text.
    place_ = eng::ui::findAs<eng::ui::Text>(body, getTableString(3101));
    if (place_)
        place_->setText(std::to_string(row + 1));
    name_ = child<eng::ui::Text>(body, getTableString(1815));
    prizeGroup_ = child<eng::Node>(body, getTableString(302));
    prize_ = child<eng::ui::Text>(prizeGroup_, "Text");
    stars_ = child<eng::ui::Text>(body, getTableString(254));
    highlight_ = child<eng::Node>(body, getTableString(3105));
    updateView();
}

void NodeStarTournamentRow::updateView()
{
    using T = LayerStarTournamentEvent;
    // The row index is compared with the current rank on each refresh, so the highlight moves when
    // the rank does.
    if (highlight_)
        highlight_->setVisible(row_ == T::getPlayerRank());
    if (name_)
        LangText::setLangString(name_, T::getRowName(row_));
    if (prizeGroup_)
        prizeGroup_->setVisible(row_ < 10);
    // getPrize is asked for rows 0 to 9 alone.
    if (row_ < 10 && prize_)
        prize_->setText(LangText::formatThousands(T::getPrize(row_)));
    if (stars_)
        stars_->setText(std::to_string(T::getRowStars(row_)));
}
