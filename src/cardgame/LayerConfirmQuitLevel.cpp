/*
 * Chooses between two quit popups and builds the one that lists what would be lost. openQuitPopup
 * asks countAtStake, which reads the same list of possible cells that buildCells later turns into
 * nodes, so the choice and the content rest on the same live counters. The stars appear as a cell
 * but do not bring this popup up by themselves. Once open, either button closes it, and giving up
 * is passed on as a notification.
 */
#include "src/cardgame/LayerConfirmQuitLevel.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerQuitLevel.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LevelStarProgress.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/StringTable.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kContainer = 6018;
constexpr int kQuestPicture = 710;
constexpr int kMark = 6055;
// Named because countAtStake has to leave this cell out.
constexpr int kStarsCell = 6026;
} // namespace

std::vector<LayerConfirmQuitLevel::Cell> LayerConfirmQuitLevel::possibleCells()
{
    std::vector<Cell> cells = {
        {6019, NodeLevelQuest::tempCount, true},
        {kStarsCell, LevelStarProgress::getStarsCount(), false},
    };
    // A kind nobody registered has no row and so no cell; for the others the count is read through
    // the row's pointer at the time of the call.
    for (int k = 0; k < kTicketKinds; ++k)
        if (const LayerLevelHud::TicketRow* row = LayerLevelHud::ticketRow(TicketKind(k)))
            cells.push_back({row->quitCellEntry, *row->count, false});
    // The layout's cells run in the order of their entries.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.layoutEntry < b.layoutEntry; });
    return cells;
}

bool LayerConfirmQuitLevel::countAtStake()
{
    for (const Cell& cell : possibleCells())
        if (cell.layoutEntry != kStarsCell && cell.count > 0)
            return true;
    return false;
}

// Both names are checked because either popup may already be open on this parent. withSound
// matters only for the plain quit popup; the branch for this one plays nothing here.
void LayerConfirmQuitLevel::openQuitPopup(eng::Node* parent, bool withSound)
{
    if (parent == nullptr || parent->childByName(kNodeName) != nullptr ||
        parent->childByName(LayerQuitLevel::kNodeName) != nullptr)
        return;
    if (countAtStake())
    {
        if (LayerConfirmQuitLevel* popup = create())
            parent->addChild(popup, 0, kNodeName);
        return;
    }
    if (withSound)
        playSound("twostoryOnto_htt_zoo");
    if (LayerQuitLevel* popup = LayerQuitLevel::create())
        parent->addChild(popup, 0, LayerQuitLevel::kNodeName);
}

LayerConfirmQuitLevel* LayerConfirmQuitLevel::create()
{
    return eng::makeObject<LayerConfirmQuitLevel>();
}

bool LayerConfirmQuitLevel::init()
{
    using eng::ui::child;
    if (!eng::Node::init())
        return false;
    setName(kNodeName);
    // Has to come before the lookups below, which search the panel.
    open(kLayouts, 0, 135);
    LangText::setLangStringFormat(child<eng::ui::Text>(panel(), getTableString(111)), 99, 2);
    // The second argument is the tag onButton receives: 1 goes back to the level, 0 gives up.
    eng::ui::Button* back = wireButton(6054, 1);
    wireButton(50, 0);
    LangText::setLangStringById(child<eng::ui::Text>(back, "Text"), 100);
    buildCells();
    return true;
}

void LayerConfirmQuitLevel::buildCells()
{
    using eng::ui::child;
    container_ = child<eng::Node>(panel(), getTableString(kContainer));
    const std::vector<Cell> possible = possibleCells();
    // The number of cells must be known before the first is placed, since each position depends on
    // the total as well as the index.
    int total = 0;
    for (const Cell& cell : possible)
        total += cell.count > 0 ? 1 : 0;
    int index = 0;
    for (const Cell& cell : possible)
    {
        // The same test as in the count above, so index runs from 0 to total - 1 without gaps.
        if (cell.count <= 0)
            continue;
        const std::string layout = getTableString(cell.layoutEntry);
        eng::ui::LayoutRoot* node = eng::ui::LayoutLoader::load(layout);
        const eng::Vec2 at = getStackOffsetByIndex({360.0f, 133.0f}, index, total, 120);
        node->setPosition(at);
        container_->addChild(node);
        if (eng::ui::Text* label = child<eng::ui::Text>(node, "Text"))
            label->setText("x" + std::to_string(cell.count));
        if (cell.quest)
            if (eng::ui::Image* picture = child<eng::ui::Image>(node, getTableString(kQuestPicture)))
                picture->loadTexture("chopstick/type" + std::to_string(NodeLevelQuest::type() + 1) + ".png");
        eng::ui::Timeline* timeline = node->runTimeline();
        timeline->play(0, 59, false);
        // Each cell but the quest's gets a mark at its own position after kMarkDelay. The delay is
        // tied to the container, and the callback captures that and the position, not the popup.
        if (!cell.quest)
        {
            eng::Node* box = container_;
            runAfterDelay(
                box,
                [box, at]
                {
                    eng::ui::LayoutRoot* mark = eng::ui::LayoutLoader::load(getTableString(kMark));
                    mark->setPosition(at);
                    box->addChild(mark);
                },
                kMarkDelay);
        }
        cells_.push_back(node);
        ++index;
    }
}

void LayerConfirmQuitLevel::onButton(int tag)
{
    // When close returns false the press ends here, and no loss is announced.
    if (!close(215, 235))
        return;
    if (tag == 0)
    {
        // Giving up: the level scene opens the level-lost popup under "LayerLose", which records
        // the loss once.
        eng::Notifications::instance().post("show_lose");
    }
}
