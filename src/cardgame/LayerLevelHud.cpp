/*
 * Builds the level's controls around the card table and passes the table's calls on to them.
 * Ticket kinds register a row holding a pointer to their count and a factory; init creates one
 * counter per registered kind, and counts are read and written through the rows, so they outlive
 * any single HUD. init must have succeeded before the other instance methods are used, as many of
 * them use the controls without a check. reset returns an existing HUD to the start of a level,
 * while the quit path goes from the extra-cards offer to the quit popup.
 */
#include "src/cardgame/LayerLevelHud.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerAddFiveByVideo.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerConfirmQuitLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LayerSettings.h"
#include "src/core/LevelStarProgress.h"
#include "src/cardgame/NodeAddFiveCards.h"
#include "src/core/NodeCoins.h"
#include "src/cardgame/NodeDeckButton.h"
#include "src/cardgame/NodeHudExtra.h"
#include "src/core/NodeLevelTicket.h"
#include "src/cardgame/NodeQuitLevelButton.h"
#include "src/cardgame/NodeStreakBar.h"
#include "src/cardgame/NodeUndoButton.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include <array>
#include <optional>

namespace
{
// String-table entries of the groups and placeholders.
constexpr int kRightGroup = 47;
constexpr int kLeftGroup = 44;
constexpr int kCoins = 317;
constexpr int kExtra = 5434;
constexpr int kStars = 5433;
constexpr int kUndo = 5435;
constexpr int kAddFive = 5432;
constexpr int kQuit = 5430;
constexpr int kStreak = 5436;
constexpr int kDeck = 5437;
// The first of a run of consecutive entries, one per place in kColumnOrder: the counter at k = 2
// uses entry 5440.
constexpr int kFirstTicket = 5438;
constexpr int kSettings = 682;
constexpr int kSettingsTag = 1;

std::array<std::optional<LayerLevelHud::TicketRow>, kTicketKinds>& ticketRows()
{
    // Being local to the function, the table is built on first use, so a registration made during
    // static initialisation also finds it ready.
    static std::array<std::optional<LayerLevelHud::TicketRow>, kTicketKinds> rows;
    return rows;
}

NodeLevelTicket* createTicket(TicketKind kind)
{
    const LayerLevelHud::TicketRow* row = LayerLevelHud::ticketRow(kind);
    // Null for a kind without a row or without a factory; init stores that null and the ticket
    // methods check for it.
    return row != nullptr && row->create != nullptr ? row->create() : nullptr;
}
} // namespace

const char* LayerLevelHud::layoutFile(int uiTheme)
{
    switch (uiTheme)
    {
    case 1:
        return "macro/plus_or.csb";
    case 2:
        return "festival/moth_concrete.csb";
    case 3:
        return "spirit/moth_scheme.csb";
    case 4:
        return "break/spli_modifier.csb";
    case 5:
        return "rough/spli_iteration.csb";
    case 6:
        return "careless/each_festival.csb";
    // Theme 0 and any unknown number get this layout.
    default:
        return "twostoryOnto_comp_disk.csb";
    }
}

// The first registration of a kind stays and later ones are refused. The count pointer must not be
// null, because ticketCount dereferences it unchecked, and what it points to must live as long as
// the row.
void LayerLevelHud::registerTicket(TicketKind kind, const TicketRow& row)
{
    // A negative kind turns into a huge index here, so the single comparison below refuses it too.
    const size_t index = size_t(kind);
    if (index >= ticketRows().size() || ticketRows()[index] || row.count == nullptr)
    {
        ENG_LOGE("ticket kind %d refused: outside the kinds, without a count or registered twice", int(kind));
        return;
    }
    ticketRows()[index] = row;
}

const LayerLevelHud::TicketRow* LayerLevelHud::ticketRow(TicketKind kind)
{
    const size_t index = size_t(kind);
    return index < ticketRows().size() && ticketRows()[index] ? &*ticketRows()[index] : nullptr;
}

// Gives a reference that can be written to for any kind. Unregistered kinds share one scratch
// number, so callers need no check, but what is read back for such a kind means nothing.
int& LayerLevelHud::ticketCount(TicketKind kind)
{
    if (const TicketRow* row = ticketRow(kind))
        return *row->count;
    static int scratch = 0;
    return scratch;
}

void LayerLevelHud::clearTicketCounts()
{
    for (TicketKind kind : kColumnOrder)
    {
        ticketCount(kind) = 0;
        if (const TicketRow* row = ticketRow(kind); row != nullptr && row->credited != nullptr)
            *row->credited = false;
    }
}

LayerLevelHud* LayerLevelHud::create()
{
    return eng::makeObject<LayerLevelHud>();
}

LayerLevelHud::~LayerLevelHud()
{
    // The language observer captures this, so it must not outlive the HUD.
    eng::Notifications::instance().removeAllObservers(this);
}

// A node found in the layout keeps its own position; spot is used only for one made here.
eng::Node* LayerLevelHud::placeholder(eng::Node* group, int entry, eng::Vec2 spot)
{
    const std::string name = getTableString(entry);
    if (eng::Node* found = eng::ui::findChild(group, name))
        return found;
    // A layout without this node: the placeholder takes the HUD's own spot for it, along the
    // screen's edges and clear of the card table.
    eng::Node* made = eng::ui::child<eng::Node>(group, name);
    if (made != nullptr)
        made->setPosition(spot);
    return made;
}

bool LayerLevelHud::init()
{
    using eng::ui::child;
    if (!eng::Node::init())
        return false;
    setName("LayerLevelHud");
    level_ = LevelData::level();
    // A new level: nothing won yet, and this level's extra-cards offer is still to come.
    clearTicketCounts();
    LayerAddFiveByVideo::hasShowAdd3 = false;

    const int width = UiTheme::screenSize;
    // Half of the width beyond the layout's own. On a screen 200 wider the shift is 100: the root
    // moves right by 100, the left group moves back by 100 and stays at the left edge, and the
    // right group ends up 200 further right.
    const float shift = float(width - UiTheme::kLayoutWidth) / 2.0f;
    const char* file = layoutFile(GameConfig::ui_theme);
    root_ = eng::ui::LayoutLoader::load(file);
    root_->setName(kRootName);
    addChild(root_);
    root_->setPositionX(root_->positionX() + shift);
    timeline_ = root_->runTimeline();
    timeline_->gotoFrameAndPause(0);
    right_ = placeholder(root_, kRightGroup, {0.0f, 0.0f});
    left_ = placeholder(root_, kLeftGroup, {0.0f, 0.0f});
    right_->setPositionX(shift);
    left_->setPositionX(-shift);

    coins_ = NodeCoins::create();
    coins_->setNodes(placeholder(left_, kCoins, {150.0f, 680.0f}), this, true);

    extra_ = NodeHudExtra::create();
    extra_->setNodes(placeholder(root_, kExtra, {640.0f, 690.0f}), this);

    stars_ = LevelStarProgress::create();
    stars_->setNodes(placeholder(left_, kStars, {450.0f, 680.0f}), this);

    eng::Node* undoSpot = placeholder(right_, kUndo, {1190.0f, 90.0f});
    // On narrow screens this button moves outwards by 120, and the add-five button below by 100
    // the other way.
    if (width < 1200)
        undoSpot->setPositionX(undoSpot->positionX() + 120.0f);
    undo_ = NodeUndoButton::create();
    undo_->setNodes(undoSpot, this);
    // Hidden from the start, like the add-five and quit spots below.
    undoSpot->setVisible(false);

    eng::Node* addFiveSpot = placeholder(left_, kAddFive, {190.0f, 90.0f});
    if (width < 1200)
        addFiveSpot->setPositionX(addFiveSpot->positionX() - 100.0f);
    addFive_ = NodeAddFiveCards::create();
    addFive_->setNodes(addFiveSpot, this);
    addFiveSpot->setVisible(false);

    quit_ = NodeQuitLevelButton::create();
    eng::Node* quitSpot = placeholder(left_, kQuit, {90.0f, 200.0f});
    quit_->setNodes(quitSpot, this);
    quit_->updateView();
    quitSpot->setVisible(false);

    eng::Node* streakSpot = placeholder(right_, kStreak, {900.0f, 680.0f});
    streak_ = NodeStreakBar::create();
    streak_->setNodes(streakSpot, this);

    eng::Node* deckSpot = placeholder(right_, kDeck, {1190.0f, 200.0f});
    deck_ = NodeDeckButton::create();
    deck_->setNodes(deckSpot, this);
    deck_->updateView();

    for (size_t k = 0; k < kColumnOrder.size(); ++k)
    {
        const TicketKind kind = kColumnOrder[k];
        NodeLevelTicket* counter = createTicket(kind);
        // Indexed by kind and not by column place, so the other methods can find a counter
        // directly from its kind.
        tickets_[size_t(kind)] = counter;
        if (counter != nullptr)
            counter->setNodes(placeholder(right_, kFirstTicket + int(k), {kColumnX, kColumnTop}), this);
    }

    // The layout's own button is preferred and keeps its place; only one created here needs a
    // position.
    settings_ = eng::ui::findAs<eng::ui::Button>(right_, getTableString(kSettings));
    if (settings_ == nullptr)
    {
        settings_ = child<eng::ui::Button>(right_, getTableString(kSettings));
        if (settings_ != nullptr)
            settings_->setPosition(1230.0f, 680.0f);
    }
    if (settings_ != nullptr)
    {
        settings_->setTag(kSettingsTag);
        if (eng::Node* image = eng::ui::findChild(settings_, "Image"))
            image->setScale(1.25f);
        settings_->setTouchCallback([this](eng::ui::Widget* widget, eng::ui::TouchEvent event)
                                    { onButton(widget, event); });
    }

    eng::Notifications::instance().addObserver(this, "update_language", [this] { refreshLanguage(); });
    layoutTicketColumn();
    // Only the spots are hidden on the first two levels; the streak bar and the deck button still
    // exist, so calls to them keep working.
    if (level_ <= 2)
    {
        streakSpot->setVisible(false);
        deckSpot->setVisible(false);
    }
    return true;
}

// Hidden counters take no slot, so the column has no gaps: if only the first and third kinds are
// shown, they stand at kColumnTop and one kColumnStep below it.
void LayerLevelHud::layoutTicketColumn()
{
    int slot = 0;
    for (TicketKind kind : kColumnOrder)
    {
        NodeLevelTicket* counter = tickets_[size_t(kind)];
        if (counter == nullptr || !counter->isShown())
            continue;
        counter->placeholder()->setPosition(kColumnX, kColumnTop - kColumnStep * float(slot));
        ++slot;
    }
}

// The counts are cleared before each counter refreshes, so that it shows the new value, and the
// column is laid out last because it depends on which counters are still shown.
void LayerLevelHud::reset()
{
    if (streak_ != nullptr)
        streak_->restart();
    if (stars_ != nullptr)
        stars_->resetBar();
    undo_->hide();
    addFive_->hide();
    quit_->hide();
    closeAddFiveOffer();
    bool first = true;
    for (TicketKind kind : kColumnOrder)
    {
        ticketCount(kind) = 0;
        if (NodeLevelTicket* counter = tickets_[size_t(kind)])
        {
            counter->updateVisible();
            counter->updateView();
        }
        if (first)
            LayerAddFiveByVideo::hasShowAdd3 = false;
        first = false;
    }
    layoutTicketColumn();
}

void LayerLevelHud::showUndoButton(bool visible)
{
    if (visible)
        undo_->show();
    else
        undo_->hide();
}

bool LayerLevelHud::isUndoButtonShown() const
{
    return undo_->isShown();
}

// Hiding the buttons also closes an open extra-cards offer; insertRewardCardsIntoStock relies on
// this when new cards reach the stock. Showing them opens nothing.
void LayerLevelHud::showStockEmptyButtons(bool visible)
{
    if (visible)
    {
        addFive_->show();
        quit_->show();
        return;
    }
    addFive_->hide();
    quit_->hide();
    closeAddFiveOffer();
}

bool LayerLevelHud::areStockEmptyButtonsShown() const
{
    return addFive_->isShown() && quit_->isShown();
}

void LayerLevelHud::showKeyCount(bool visible, int keys)
{
    keyCountShown_ = visible;
    keys_ = keys;
    extra_->setCount(keys);
    extra_->updateView();
    // Once the key count is switched off, the extra control gets its glow if it is still shown.
    if (!visible && extra_->isShown())
        extra_->setGlowVisible(true);
}

bool LayerLevelHud::advanceStreak(int kind)
{
    return streak_->advanceStreak(kind);
}

void LayerLevelHud::decreaseStreak(int kind)
{
    streak_->decreaseStreak(kind);
}

void LayerLevelHud::resetStreak()
{
    streak_->resetStreak();
}

int LayerLevelHud::streakSteps() const
{
    return streak_->count();
}

// An offer that is already open blocks a second one. Otherwise the extra-cards offer comes first,
// and the quit popup opens only when neither condition for the offer holds.
void LayerLevelHud::openQuitChoice()
{
    if (addFiveOffer() != nullptr)
        return;
    if (LayerAddFiveByVideo::shouldOffer() || LayerAddFiveByVideo::canOfferVideo())
    {
        if (LayerAddFiveByVideo* offer = LayerAddFiveByVideo::create())
            addChild(offer, 0, LayerAddFiveByVideo::nodeName());
        return;
    }
    LayerConfirmQuitLevel::openQuitPopup(this, true);
}

LayerAddFiveByVideo* LayerLevelHud::addFiveOffer() const
{
    // The cast of a missing child gives null. An offer that is already closing counts as none, so
    // closeAddFiveOffer does not close it twice.
    auto* offer = dynamic_cast<LayerAddFiveByVideo*>(childByName(LayerAddFiveByVideo::nodeName()));
    return offer != nullptr && !offer->isClosing() ? offer : nullptr;
}

void LayerLevelHud::closeAddFiveOffer()
{
    if (LayerAddFiveByVideo* offer = addFiveOffer())
        offer->close();
}

// A kind without a counter has nothing to fly to, so its tickets are added at once; an n below 1
// adds nothing.
void LayerLevelHud::flyTicket(TicketKind kind, eng::Vec2 from, int n)
{
    if (NodeLevelTicket* counter = tickets_[size_t(kind)])
        counter->flyTicket(from, n);
    else
        ticketCount(kind) += n < 1 ? 0 : n;
}

void LayerLevelHud::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // While the table forbids input, the press is dropped before it gets any visual feedback.
    if (LayerCardTable::isForbid)
        return;
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended || widget->tag() != kSettingsTag)
        return;
    playSound("twostoryOnto_htt_zoo");
    // One settings popup at a time; a further press only plays the sound.
    if (childByName(kSettingsName) != nullptr)
        return;
    // In-level mode: its quit entry opens the quit popup that fits what is at stake, here.
    LayerSettings::type = 1;
    // The mode above is set first, so it is already in place when the popup is created.
    if (LayerSettings* settings = LayerSettings::create())
        addChild(settings, 0, kSettingsName);
}

// Runs on each "update_language" notification and redraws these four controls.
void LayerLevelHud::refreshLanguage()
{
    undo_->updateView();
    addFive_->updateView();
    quit_->updateView();
    deck_->updateView();
}
