/*
 * Runs a find-the-pairs game with limited moves, from the deal to the win, and keeps boosters,
 * level and tickets in a stored list. Taps go to onTileTapped(); the second one leads after a
 * delay to resolvePair(), and a match goes on to afterMatch() and, with tiles_ empty, to win(). A
 * booster joins the same path through useBooster() and runBoosterPick() but costs no move. busy_
 * blocks tile taps while a pair is pending, boosterRunning_ keeps that lock during a booster's
 * run, and closing_ blocks the buttons. updateView() also locks the board when the moves run out.
 */
#include "src/minigames/LayerMagicPairBoard.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerMagicPairQuit.h"
#include "src/minigames/LayerMagicPairShop.h"
#include "src/minigames/LayerMagicPairWin.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace
{
// Starting values, used when the stored list is too short and again by reset().
constexpr int kFirstBoosters = 2;
constexpr int kFirstLevel = 1;
constexpr int kFirstTickets = 30;
// Moves by level, read at level - 1, so level 3 gets 8.
constexpr std::array<int, 8> kMoves = {5, 7, 8, 8, 10, 10, 12, 12};

// Texts of the language table on the out-of-moves panels.
constexpr int kGiveUpText = 500;
constexpr int kBuyMovesMessage = 501;
constexpr int kBuyMovesText = 502;
// Where the two out-of-moves panels rest off screen and where they come to.
constexpr eng::Vec2 kGiveUpAway{220, -132}, kGiveUpShown{220, 132};
constexpr eng::Vec2 kBuyPanelAway{641, -132}, kBuyPanelShown{641, 124};
constexpr float kPanelSeconds = 0.3f;
constexpr float kEndCoverAway = -1280;
constexpr float kResolveDelay = 1.0f / 3.0f;
constexpr float kMatchDone = 0.8333f;
constexpr float kAppearDelay = 0.5f;
constexpr float kGuideDelay = 1.0f;
constexpr float kWinShowSeconds = 3.0f;
constexpr float kCloseSeconds = 1.0f / 3.0f;
constexpr float kBoosterLock = 2.0f;
constexpr float kBoosterPickDelay = 0.05f, kBoosterTurnBack = 0.5f, kBoosterResolve = 0.5f;
constexpr int kBoosterChance = 29; // a draw mod 100 up to this takes the tile

int slotIndex(MagicPairConfig slot)
{
    return static_cast<int>(slot);
}
} // namespace

// Loads the list, then judges by the stored text whether it was complete. With fewer than
// kConfigCount values the three starting values are put over what load() gave; the other slots
// stay as loaded.
void LayerMagicPairBoard::loadConfigs()
{
    const std::string stored = eng::KeyValueStore::shared().getString(kConfigKey);
    configs.load();
    if (StarList::parse(stored, 0).values.size() >= size_t(kConfigCount))
        return;
    std::vector<int> values = configs.values();
    values[size_t(slotIndex(MagicPairConfig::Boosters))] = kFirstBoosters;
    values[size_t(slotIndex(MagicPairConfig::Level))] = kFirstLevel;
    values[size_t(slotIndex(MagicPairConfig::Tickets))] = kFirstTickets;
    configs.assign(std::move(values));
}

void LayerMagicPairBoard::ensureLoaded()
{
    if (!configs.isLoaded())
        loadConfigs();
}

void LayerMagicPairBoard::saveConfigs()
{
    ensureLoaded();
    configs.save();
}

int LayerMagicPairBoard::readConfig(MagicPairConfig slot)
{
    ensureLoaded();
    return configs.get(slotIndex(slot));
}

void LayerMagicPairBoard::saveConfig(MagicPairConfig slot, int value)
{
    ensureLoaded();
    configs.set(slotIndex(slot), value);
}

int LayerMagicPairBoard::getBoosterCount()
{
    return readConfig(MagicPairConfig::Boosters);
}

// A level outside the table gets the moves of level 1: both 0 and 9 give 5.
int LayerMagicPairBoard::getMovesForLevel()
{
    const int level = readConfig(MagicPairConfig::Level);
    return level >= 1 && level <= int(kMoves.size()) ? kMoves[size_t(level - 1)] : kMoves[0];
}

void LayerMagicPairBoard::reset()
{
    ensureLoaded();
    std::vector<int> values = configs.values();
    values[size_t(slotIndex(MagicPairConfig::Tickets))] = kFirstTickets;
    values[size_t(slotIndex(MagicPairConfig::Boosters))] = kFirstBoosters;
    values[size_t(slotIndex(MagicPairConfig::Level))] = kFirstLevel;
    configs.assign(std::move(values));
}

// --- the board ------------------------------------------------------------------------------------

LayerMagicPairBoard* LayerMagicPairBoard::create()
{
    return eng::makeObject<LayerMagicPairBoard>();
}

void LayerMagicPairBoard::reopenEntryLayer(eng::Node* host)
{
    if (!host)
        return;
    const std::string name = getTableString(LayerMagicPairEvent::kNameEntry);
    host->removeChildByName(name);
    if (LayerMagicPairEvent* entry = LayerMagicPairEvent::create())
        host->addChild(entry, 0, name);
}

// Only the layout number is clamped, not the stored level: a level of 0 is drawn with layout 1
// while deal() still sees 0.
int LayerMagicPairBoard::layoutLevel(int level)
{
    const int clamped = std::clamp(level, 1, kLevelLayouts);
    if (clamped != level)
        ENG_LOGW("magic pair: stored level %d has no board layout; level %d's is used", level, clamped);
    return clamped;
}

// The order matters: deal() needs root_ from buildLayout(), and moves_ must be set before
// updateView(), which would take a zero for an exhausted board, lock it and bring the panels in.
bool LayerMagicPairBoard::init()
{
    if (!Node::init())
        return false;
    buildLayout();
    const int level = readConfig(MagicPairConfig::Level);
    deal(level);
    if (level == 1)
        runAfterDelay(
            this,
            [this]
            {
                // Only over the two tiles it names, while they wait untouched: a guide over tiles
                // already turned or gone would hold the board behind its overlay.
                if (!TutorialGuideLayer::instance || tiles_.size() < 2 || first_ || busy_)
                    return;
                const auto& slots = level_->children();
                if (slots.size() < 2 || tiles_[0]->slot() != slots[0].get() || tiles_[1]->slot() != slots[1].get())
                    return;
                TutorialGuideLayer::instance->tryShowMagicPairGuide(slots[0].get(), slots[1].get());
            },
            kGuideDelay);
    first_ = nullptr;
    second_ = nullptr;
    busy_ = false;
    moves_ = getMovesForLevel();
    updateView();
    return true;
}

void LayerMagicPairBoard::buildLayout()
{
    using eng::ui::child;
    const PopupParts parts = openEventPopup(this, getTableString(kLayoutEntry), kRootName, 0, 50);
    root_ = parts.root;
    timeline_ = parts.timeline;

    // The background fades in and covers screens larger than its picture.
    eng::Node* background = child<eng::Node>(child<eng::Node>(root_, getTableString(6)), "Background");
    background->setOpacity(0);
    background->runAction(eng::fadeIn(0.5f));
    const eng::Rect visible = eng::Stage::instance().visibleRect();
    // One factor for both axes keeps the picture's shape: at 1600 x 768 the ratios are 1.18 and 1,
    // and the larger one covers both sides.
    if (visible.size.width > 1356.0f || visible.size.height > 768.0f)
        background->setScale(std::max(visible.size.width / 1356.0f, visible.size.height / 768.0f));

    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); };
    const auto wire = [&handler](eng::ui::Button* b, int tag)
    {
        b->setTag(tag);
        b->setTouchCallback(handler);
        return b;
    };
    close_ = bindCloseButton(child<eng::ui::Button>(root_, "CloseButton"), handler);
    giveUp_ = wire(child<eng::ui::Button>(root_, "GiveUpButton"), kTagGiveUp);
    buyPanel_ = child<eng::Node>(root_, "BuyMovesPanel");
    buyMoves_ = wire(child<eng::ui::Button>(buyPanel_, "BuyMovesButton"), kTagBuyMoves);
    booster_ = wire(child<eng::ui::Button>(root_, "BoosterButton"), kTagBooster);
    shop_ = wire(child<eng::ui::Button>(root_, "ShopButton"), kTagShop);
    UiTheme::updateButton85Theme(giveUp_);
    UiTheme::updateButton85Theme(buyMoves_);
    LangText::setLangStringById(child<eng::ui::Text>(giveUp_, "Text"), kGiveUpText);
    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(buyPanel_, "Message"), kBuyMovesMessage, 2);
    LangText::setLangStringById(child<eng::ui::Text>(buyMoves_, "Text"), kBuyMovesText);
    child<eng::ui::Text>(buyMoves_, "Price")->setText(LangText::formatThousands(kMovesPrice));
    giveUp_->setPosition(kGiveUpAway);
    buyPanel_->setPosition(kBuyPanelAway);
    giveUp_->setVisible(false);
    buyPanel_->setVisible(false);

    badge_ = child<eng::Node>(booster_, "Badge");
    badgeText_ = child<eng::ui::Text>(badge_, "Count");
    buyMarker_ = child<eng::Node>(booster_, "BuyMarker");
    movesText_ = child<eng::ui::Text>(child<eng::Node>(root_, "MovesBoard"), "MovesText");
    if (NodeCoins* coins = NodeCoins::create())
        coins->setNodes(child<eng::Node>(root_, "CoinIcon"), this, false);
    endCover_ = child<eng::ui::Panel>(root_, "EndCover");
    endCover_->setPositionY(kEndCoverAway);
}

// Slots are the layout's children in their order there. Each dealt slot gets one tile, held both
// as a child of the board and in tiles_; the list says what is still to be found, so a matched
// tile leaves it at once but stays in the scene until it has flown off.
void LayerMagicPairBoard::deal(int level)
{
    const int layout = layoutLevel(level);
    level_ = eng::ui::LayoutLoader::load(getTableString(kFirstLevelLayoutEntry + layout - 1));
    eng::ui::child<eng::Node>(root_, "LevelHolder")->addChild(level_);

    std::vector<eng::Node*> slots;
    for (const eng::Ptr<eng::Node>& slot : level_->children())
        slots.push_back(slot.get());
    const int count = int(slots.size());
    if (count < 2)
    {
        ENG_LOGW("magic pair: level layout %d has %d slots, fewer than a pair; nothing is dealt", layout, count);
        for (eng::Node* slot : slots)
            slot->setVisible(false);
        return;
    }
    // Each kind twice; a slot takes a random kind of the pool and that entry leaves it, so every
    // kind lies on exactly two tiles. Level 1's first two slots hold kind 0 for its guide.
    std::vector<int> pool;
    // count / 2 rounds down: 7 slots give three kinds and six entries, and the seventh slot finds
    // the pool empty.
    for (int kind = 0; kind < count / 2; ++kind)
        pool.insert(pool.end(), {kind, kind});
    for (int i = 0; i < count; ++i)
    {
        if (pool.empty())
        {
            ENG_LOGW("magic pair: level layout %d has an odd %d slots; slot %d gets no kind and is hidden", layout,
                     count, i);
            slots[size_t(i)]->setVisible(false);
            continue;
        }
        // The pool starts as 0, 0, 1, 1 and so on, so pool[0] is kind 0 for both of the first two
        // slots of level 1.
        const int kind = level == 1 && i < 2 ? pool[0] : pool[size_t(eng::random::next()) % pool.size()];
        pool.erase(std::find(pool.begin(), pool.end(), kind));
        NodeMagicPairTile* tile = NodeMagicPairTile::create();
        addChild(tile);
        tile->setNodes(slots[size_t(i)], this);
        tile->setKind(kind);
        tile->updateView();
        tiles_.emplace_back(tile);
    }
    runAfterDelay(
        this,
        [this]
        {
            for (const eng::Ptr<NodeMagicPairTile>& tile : tiles_)
                tile->appear();
        },
        kAppearDelay);
}

eng::ui::Button* LayerMagicPairBoard::button(int tag) const
{
    switch (tag)
    {
    case kTagClose:
        return close_;
    case kTagGiveUp:
        return giveUp_;
    case kTagBuyMoves:
        return buyMoves_;
    case kTagBooster:
        return booster_;
    case kTagShop:
        return shop_;
    default:
        return nullptr;
    }
}

// Takes the first and the second pick. Tapping the open tile again changes nothing but still plays
// the sound, and once two are open busy_ drops further taps until the pair is settled.
void LayerMagicPairBoard::onTileTapped(NodeMagicPairTile* tile)
{
    if (busy_ || !tile)
        return;
    playSound("twostoryOnto_cho_mainland");
    if (!first_)
    {
        first_ = tile;
        tile->turnFaceUp();
        return;
    }
    if (second_ || tile == first_.get())
        return;
    second_ = tile;
    tile->turnFaceUp();
    busy_ = true;
    runAfterDelay(
        this, [this] { resolvePair(true); }, kResolveDelay);
}

// Settles the pair in first_ and second_, with costsMove true for taps and false for boosters. A
// call without a full pair does nothing and costs nothing.
void LayerMagicPairBoard::resolvePair(bool costsMove)
{
    if (!first_ || !second_)
        return;
    if (costsMove)
        --moves_;
    const bool byBooster = !costsMove;
    const eng::Ptr<NodeMagicPairTile> a = first_;
    const eng::Ptr<NodeMagicPairTile> b = second_;
    if (a->kind() != b->kind())
    {
        a->turnFaceDown();
        b->turnFaceDown();
        runAfterDelay(
            this,
            [this, byBooster]
            {
                // updateView() comes first because it locks the board when the last move is gone;
                // the check below then leaves busy_ set. The selection is cleared only now, so the
                // booster button is refused while the tiles turn back.
                updateView();
                first_ = nullptr;
                second_ = nullptr;
                if (byBooster)
                    boosterRunning_ = false;
                if (moves_ > 0 && !boosterRunning_)
                    busy_ = false;
            },
            kResolveDelay);
        return;
    }
    playSound("twostoryOnto_dbm_though");
    const bool aRight = a->slot()->toWorld({0, 0}).x > b->slot()->toWorld({0, 0}).x;
    a->flyAway(aRight ? 1 : -1);
    b->flyAway(aRight ? -1 : 1);
    // Taken out of tiles_ before updateView(), which looks at the list: a last pair found with the
    // last move has to read as a finished board, not an exhausted one.
    std::erase_if(tiles_, [&](const eng::Ptr<NodeMagicPairTile>& t) { return t == a || t == b; });
    // The win is stored when it is decided; the banner and the entry layer only show it.
    if (tiles_.empty())
        saveConfig(MagicPairConfig::LevelWon, 1);
    updateView();
    // The selection is free before the tiles are gone, so a booster can start during their flight;
    // the callback therefore holds its own a and b.
    first_ = nullptr;
    second_ = nullptr;
    runAfterDelay(
        this,
        [this, a, b, byBooster]
        {
            a->removeFromParent();
            b->removeFromParent();
            afterMatch(byBooster);
        },
        kMatchDone);
}

// Frees the board after a match. A booster started while a tapped pair was flying off is still
// running here, and boosterRunning_ then keeps the board locked for it.
void LayerMagicPairBoard::afterMatch(bool byBooster)
{
    if (byBooster)
        boosterRunning_ = false;
    if (moves_ > 0 && !boosterRunning_)
        busy_ = false;
    if (tiles_.empty())
        win();
}

// Locks tiles and buttons, shows the win layer for 3 seconds, then gives the leave animation a
// third of a second. The entry layer is reopened ahead of removeSelf(), because parent() is needed
// to find the host.
void LayerMagicPairBoard::win()
{
    busy_ = true;
    closing_ = true;
    endCover_->setPositionY(0);
    addSiblingOnce<LayerMagicPairWin>(this, LayerMagicPairWin::kName);
    runAction(eng::seq(eng::delay(kWinShowSeconds),
                       eng::callFunc(
                           [this]
                           {
                               if (timeline_)
                                   timeline_->play(80, 100, false);
                           }),
                       eng::delay(kCloseSeconds),
                       eng::callFunc(
                           [this]
                           {
                               if (eng::Node* host = parent())
                                   reopenEntryLayer(host);
                           }),
                       eng::removeSelf()));
}

// Refreshes the booster badge, the buy marker and the move count, and is also the check for
// running out: below one move it sets moves_ to 0, and if tiles remain it locks the board and
// calls showPanels(). With no tiles left it does neither.
void LayerMagicPairBoard::updateView()
{
    const int boosters = getBoosterCount();
    badge_->setVisible(boosters > 0);
    badgeText_->setText(std::to_string(boosters));
    buyMarker_->setVisible(boosters < 1);
    if (moves_ < 1)
    {
        moves_ = 0;
        if (!tiles_.empty())
        {
            busy_ = true;
            showPanels();
        }
    }
    movesText_->setText(std::to_string(moves_));
}

void LayerMagicPairBoard::showPanels()
{
    // Shown once per out-of-moves spell: a booster's match on the locked board leaves them still.
    if (panelsShown_)
        return;
    panelsShown_ = true;
    for (auto [node, away, shown] : {std::tuple{static_cast<eng::Node*>(giveUp_), kGiveUpAway, kGiveUpShown},
                                     std::tuple{buyPanel_, kBuyPanelAway, kBuyPanelShown}})
    {
        // Stops a retreat started by hidePanels(), whose final hide() would otherwise make the
        // panel vanish after it had come back.
        node->stopAllActions();
        node->setVisible(true);
        node->setPosition(away);
        node->runAction(eng::moveTo(kPanelSeconds, shown));
    }
}

void LayerMagicPairBoard::hidePanels()
{
    // Cleared at once, not at the end of the slide, so a second press on the way out buys nothing.
    panelsShown_ = false;
    for (auto [node, away] :
         {std::pair{static_cast<eng::Node*>(giveUp_), kGiveUpAway}, std::pair{buyPanel_, kBuyPanelAway}})
    {
        node->stopAllActions();
        node->runAction(eng::seq(eng::moveTo(kPanelSeconds, away), eng::hide()));
    }
}

void LayerMagicPairBoard::openShop()
{
    addSiblingOnce<LayerMagicPairShop>(this, LayerMagicPairShop::kName);
}

void LayerMagicPairBoard::onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case kTagClose:
    case kTagGiveUp:
        playSound("twostoryOnto_htt_zoo");
        addSiblingOnce<LayerMagicPairQuit>(this, LayerMagicPairQuit::kName);
        return;
    case kTagBuyMoves:
        // The panel's button acts only while the panel is out (it is on its way back after a buy).
        if (!panelsShown_)
            return;
        if (NodeCoins::count() < kMovesPrice)
        {
            openShop();
            return;
        }
        playSound("twostoryOnto_bri_device");
        NodeCoins::addCoins(-kMovesPrice);
        // Moves go up before updateView(), which would lock the board again at zero. busy_ follows
        // boosterRunning_, so a purchase during a booster's run does not open the board under it.
        moves_ += kBoughtMoves;
        busy_ = boosterRunning_;
        updateView();
        hidePanels();
        return;
    case kTagBooster:
    {
        // A pending pair or a booster run already under way would share the selection with it.
        if (tiles_.size() < 2 || second_ || boosterRunning_)
            return;
        // The lock lasts 2 seconds, while the delays of a booster run add up to at most 0.05 + 0.5
        // + 0.5 + 0.8333, about 1.88. A refused press returns above and starts no lock.
        booster_->setEnabled(false);
        runAfterDelay(
            this, [this] { booster_->setEnabled(true); }, kBoosterLock);
        playSound("twostoryOnto_htt_zoo");
        const int boosters = getBoosterCount();
        if (boosters < 1)
        {
            if (NodeCoins::count() < kBoosterPrice)
            {
                openShop();
                return;
            }
            NodeCoins::addCoins(-kBoosterPrice);
        }
        else
        {
            saveConfig(MagicPairConfig::Boosters, boosters - 1);
        }
        useBooster();
        return;
    }
    case kTagShop:
        openShop();
        return;
    default:
        closing_ = true;
        if (timeline_)
            timeline_->play(80, 100, false);
        runAction(eng::seq(eng::delay(kCloseSeconds), eng::removeSelf()));
        playSound("twostoryOnto_thi_tall");
        return;
    }
}

// Starts a booster from an empty selection: an open tile is turned back and gets half a second for
// it, so the pick waits 0.55 seconds, or 0.05 with nothing to turn.
void LayerMagicPairBoard::useBooster()
{
    boosterRunning_ = true;
    bool turned = false;
    for (const eng::Ptr<NodeMagicPairTile>& tile : tiles_)
        if (tile->isFaceUp())
        {
            tile->turnFaceDown();
            turned = true;
        }
    first_ = nullptr;
    second_ = nullptr;
    busy_ = true;
    updateView();
    runAfterDelay(
        this, [this] { runBoosterPick(); }, kBoosterPickDelay + (turned ? kBoosterTurnBack : 0.0f));
}

// Returns two indices of equal kinds, or {-1, -1} if there is no partner. It looks only for a
// partner of the first index taken, relying on the deal to put each kind on two tiles. draw is
// passed in, so the choice follows from its numbers alone.
std::pair<int, int> LayerMagicPairBoard::pickBoosterPair(const std::vector<int>& kinds,
                                                         const std::function<int()>& draw)
{
    const int count = int(kinds.size());
    int first = -1;
    // Pass after pass, each tile still face down is taken at 30 %: the first taken opens the
    // pair, a later taken tile of its kind closes it.
    for (int pass = 0; pass < kBoosterScanPasses; ++pass)
        for (int i = 0; i < count; ++i)
        {
            // With kinds 0, 1, 0, 1 and draws 50, 10, 5, 80 the first pass opens with index 1;
            // index 2 is taken but does not match. The next pass skips index 1 without a draw, and
            // draws 60, 40, 20 end it with {1, 3}.
            if (i == first || draw() % 100 > kBoosterChance)
                continue;
            if (first < 0)
                first = i;
            else if (kinds[size_t(i)] == kinds[size_t(first)])
                return {first, i};
        }
    // A scan left unfinished completes the pair in order.
    if (first < 0 && count > 0)
        first = 0;
    // The result need not be in rising order: an opening index of 3 can be closed by 1.
    for (int i = 0; i < count && first >= 0; ++i)
        if (i != first && kinds[size_t(i)] == kinds[size_t(first)])
            return {first, i};
    return {-1, -1};
}

// Copies the kinds in the order of tiles_, so the returned indices fit tiles_ directly. The pair
// is then resolved like a tapped one, half a second after both tiles turn up, but with no move
// charged.
void LayerMagicPairBoard::runBoosterPick()
{
    std::vector<int> kinds;
    for (const eng::Ptr<NodeMagicPairTile>& tile : tiles_)
        kinds.push_back(tile->kind());
    const auto [a, b] = pickBoosterPair(kinds, [] { return eng::random::next(); });
    if (a < 0)
    {
        ENG_LOGW("magic pair: the booster found no pair among %zu tiles", tiles_.size());
        boosterRunning_ = false;
        // Without a pair the board opens again only if moves are left; at zero it stays locked
        // behind the panels.
        busy_ = moves_ < 1;
        return;
    }
    first_ = tiles_[size_t(a)];
    second_ = tiles_[size_t(b)];
    first_->turnFaceUp();
    second_->turnFaceUp();
    runAfterDelay(
        this, [this] { resolvePair(false); }, kBoosterResolve);
}
