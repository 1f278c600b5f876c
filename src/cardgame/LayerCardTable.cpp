/*
 * Puts card nodes on screen for the model's cards and turns taps into model calls followed by
 * animations. The model changes first and reports what happened; the nodes catch up through timed
 * actions, and a landing callback tells the model when a flight has ended. nodes_ links a CardRef
 * to its node, isForbid locks input during deals and the win sequence, and won_ shuts the table
 * until restart. A deal runs through dealTable and finishDeal; a cleared table goes through
 * checkTableCleared to the next deal or, by way of the stock payout, to the win screen.
 */
#include "src/cardgame/LayerCardTable.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "src/cardgame/CardNodeFactory.h"
#include "src/cardgame/CardNodeBottle.h"
#include "src/cardgame/CardNodeNormal.h"
#include "src/cardgame/CardNodeNormalEffects.h"
#include "src/cardgame/CardTableEffects.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/LevelTaskReports.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LevelStarData.h"
#include "src/core/LevelStarProgress.h"
#include "src/core/NodeCoins.h"
#include "src/cardgame/NodeDeckButton.h"
#include "src/core/NodeLevelQuest.h"
#include "src/cardgame/NodeUndoButton.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"

#include <algorithm>
#include <cmath>

namespace
{

// Streak sounds by the streak before the play; the 14th and later all play the last.
constexpr const char* kStreakSounds[] = {
    "twostoryOnto_del_farm",       "twostoryOnto_ste_hurry",    "twostoryOnto_pri_ear",     "twostoryOnto_pro_hot",
    "twostoryOnto_int_cube",       "twostoryOnto_poi_feature",  "twostoryOnto_mob_worried", "twostoryOnto_lea_monitor",
    "twostoryOnto_ver_backup",     "twostoryOnto_dol_formal",   "twostoryOnto_exc_to",      "twostoryOnto_arm_sentence",
    "twostoryOnto_fru_genericity", "twostoryOnto_hol_maintain",
};

// Shared by the drawn card's flight, the stock's slide to close the gap and the timer that calls
// landStockDraw. Give them one value, or the card lands in the model before or after it arrives on
// screen.
constexpr float kDrawSeconds = 0.33333f;

// Shared by the slide of the stock cards and the timer that then fixes their final positions, so
// the timer must not run ahead of the slide.
constexpr float kUndoStockSeconds = 0.31667f;

} // namespace

LayerCardTable* LayerCardTable::create()
{
    return eng::makeObject<LayerCardTable>();
}

// The model has no default constructor, so it starts with level 1; init replaces it once the real
// level and the screen size are known.
LayerCardTable::LayerCardTable() : model_(1) {}

// Returns true even when the level cannot be loaded: the node then exists with input locked and
// without cards, update or restart observer, and only waits for the scene to run so that the
// notification can take the player back.
bool LayerCardTable::init()
{
    if (!eng::Node::init())
        return false;
    setName("LayerCardTable");
    instance_ = this;
    current_ = this;
    level_ = LevelData::level();
    model_ = CardTableModel(level_, UiTheme::screenSize);
    levelLoaded_ = LevelData::loadLevel(level_);
    if (!levelLoaded_)
    {
        // No stale level is dealt: back to the map once the scene runs.
        ENG_LOGE("card table: level %d cannot be played; back to the map", level_);
        isForbid = true;
        scheduleOnce([](float) { eng::Notifications::instance().post("go_to_level"); }, 0.0f, "back_to_map");
        return true;
    }
    // The deal comes first and the attempt is counted right after it. The free cards get their
    // faces later, from finishDeal's timer, so the difficulty and suit rules set by countAttempt
    // are in place by then.
    restart();
    countAttempt();
    scheduleUpdate();
    eng::Notifications::instance().addObserver(this, "restart_game", [this] { onRestartGame(); });
    if (adsAllowedByLevel())
        sendJavaMessage(201);
    return true;
}

// The two static pointers are cleared only while they still point here. When a new table has been
// created before this one is destroyed, they already name the new one and must be kept.
LayerCardTable::~LayerCardTable()
{
    eng::Notifications::instance().removeAllObservers(this);
    if (instance_ == this)
        instance_ = nullptr;
    if (current_ == this)
        current_ = nullptr;
}

// Returns null for kNoCard, for a card whose node could not be made and for a card whose node has
// left nodes_, such as a spent open card. Callers test the result and let the model go on without
// the picture.
CardNode* LayerCardTable::nodeOf(CardRef ref) const
{
    const auto it = nodes_.find(ref);
    return it != nodes_.end() ? it->second.get() : nullptr;
}

// --- Set-up ------------------------------------------------------------------------------------

void LayerCardTable::restart()
{
    // Locks input first; the lock is released at the end of the deal that starts here. The nodes
    // go before the model is reset, because nodes_ is keyed by the card handles of the old
    // attempt, which the new one deals out again.
    isForbid = true;
    won_ = false;
    startTime = getGameTime();
    // Everything of the previous attempt goes: its card nodes, and the helper nodes of its pending
    // steps, whose calls would otherwise reach the new attempt's cards.
    CardTableEffects::cancelOn(*this);
    removeAllChildren();
    nodes_.clear();
    // The hint finger is a child of this layer and went with removeAllChildren; without the reset
    // showTapHint would use a node that is gone.
    tapHint_ = nullptr;
    model_.restart();
    // Tokens are placed before dealTable, so the card nodes are built from records that already
    // carry them.
    model_.placeCardRewards(CardTableModel::farmTaskActive());
    dealTable();
    // The count equals the stock the model has just dealt. With 20 stock cards and no nodes yet,
    // addCardsToStock finds 20 cards without a node, adds none to the model and only builds the
    // views.
    addCardsToStock(static_cast<int>(model_.stockCards().size()), 0.5f);
}

void LayerCardTable::countAttempt()
{
    // The suit biases of this attempt: a running comeback quest and the free bottle's suit.
    CardTableModel::SuitRules rules;
    // Only the values 0 and 1 let the quest bias the suit; otherwise questSuit keeps its default
    // of -1, which means no bias.
    const int comeback = NodeLevelQuest::longTimeReEnterIndex;
    if (NodeLevelQuest::isActive() && (comeback == 0 || comeback == 1))
        rules.questSuit = NodeLevelQuest::type();
    // The suit is looked up when a card is dealt, not here, because the bottle's node may not
    // exist yet or may change. A card that is not a bottle, or has no node, answers -1 for
    // unknown.
    rules.bottleSuit = [this](CardRef bottle)
    {
        const auto* node = dynamic_cast<const CardNodeBottle*>(nodeOf(bottle));
        return node != nullptr ? node->requiredSuit() : -1;
    };
    model_.setSuitRules(std::move(rules));
    DifficultyConfig config;
    config.winStreak = GameConfig::get(EGameConfig::WinStreak);
    config.storedPercent = GameConfig::get(EGameConfig::DifficultyPercent);
    config.lastWinTime = GameConfig::get(EGameConfig::LastWinTime);
    config.attempts = GameConfig::get(EGameConfig::Attempts);
    config.quickLosses = GameConfig::get(EGameConfig::QuickLosses);
    const auto start = model_.startAttempt(config, getGameTime());
    // startAttempt works on the local copy, so the two values it may change have to be stored
    // again here. The streak, the win time and the quick losses are only read.
    GameConfig::set(EGameConfig::Attempts, config.attempts);
    GameConfig::set(EGameConfig::DifficultyPercent, config.storedPercent);
    if (start.sendReachEvent)
        trackEvent(start.reachEvent, start.reachData);
}

void LayerCardTable::onRestartGame()
{
    // Same order as in init: lay out the table, then count the attempt. The HUD follows last,
    // because its key count is read from the freshly dealt model.
    restart();
    countAttempt();
    if (hud_ != nullptr)
    {
        hud_->reset();
        hud_->showKeyCount(model_.keyCards() > 0, model_.keyCards());
    }
    hideTapHint();
}

// Makes the node for one model card and enters it in nodes_, through which the rest of this class
// finds it. Returns null when the factory has no node; the card then stays in the model without a
// picture, so callers skip it.
CardNode* LayerCardTable::createBoss(CardRef ref)
{
    // The record's kind picks the node class; the class writes its fixed kind into the record.
    CardNode* node = CardNodeFactory::create(model_.card(ref).data);
    if (node == nullptr)
        return nullptr;
    node->bind(this, ref);
    node->buildView();
    node->updateView();
    addChild(node);
    nodes_[ref] = node;
    return node;
}

// Builds the nodes of the current table's cards and flies them in from above, staggered by the
// record's i. It serves the first table and each later one; the stock and waste nodes are left as
// they are.
void LayerCardTable::dealTable()
{
    float longest = 0.0f;
    for (CardRef ref : model_.tableCards())
    {
        CardNode* node = createBoss(ref);
        if (node == nullptr)
            continue;
        const CardData& d = model_.card(ref).data;
        // Held to 99 so that a card in flight, which gets 100, is drawn over the whole table.
        node->setLocalZ(std::min(d.z, 99));
        node->show(ShowType::FaceDown);
        // Cards start squeezed towards the middle and lean by their side. A card at x 300 with r 0
        // starts at x 60 with a skew of -30 and a rotation of -50; at x 600 the rotation would be
        // -100 and is held to -90.
        const float skew = d.x > 0 ? -30.0f : d.x < 0 ? 30.0f : 0.0f;
        node->setPosition(d.x * 0.2f, 540.0f);
        node->setScale(0.8f, 1.2f);
        node->setSkewX(skew);
        node->setSkewY(skew);
        node->setRotation(std::clamp(static_cast<float>(d.r) - (d.x / 30.0f) * 5.0f, -90.0f, 90.0f));
        // About 0.08 s per step of i, so i 10 waits about 0.8 s; a negative i counts as no wait.
        // The longest wait is passed on to finishDeal, which times the turn-up by it.
        const float wait = std::max(0.0f, static_cast<float>(d.i) * 0.18f * 0.446666677792867f);
        longest = std::max(longest, wait);
        node->runAction(eng::seq(
            eng::delay(wait), eng::spawn(eng::moveTo(0.67f, {d.x, d.y}),
                                         eng::ease(eng::rotateTo(0.67f, static_cast<float>(d.r)), eng::Easing::BackIn),
                                         eng::scaleTo(0.67f, 1.0f), eng::skewTo(0.67f, 0.0f, 0.0f))));
    }
    dealSound_ = playSound("twostoryOnto_cat_slowly");
    finishDeal(longest);
}

void LayerCardTable::finishDeal(float longest)
{
    // Copied, so the timer stops the sound of this deal even if dealSound_ has been given another
    // value by then.
    const int sound = dealSound_;
    runAfterDelay(
        this, [sound] { eng::Audio::instance().stop(sound); }, longest + 1.5f);
    // Waits for the later of the last table card's start and the stock's deal, plus the 0.67 s
    // flight. With a longest wait of 0.8 s and 20 stock cards, 0.5 + 14 x 0.067 = 1.438 is the
    // larger, so the cards turn at about 2.11 s. The 0.5 matches the delay restart gives to
    // addCardsToStock.
    const float turnAt =
        std::max(longest, 0.5f + static_cast<float>(std::min(LevelData::bottomNum, 14)) * 0.067f) + 0.67f;
    // Taken now and captured, so both timers act for the table this deal belongs to.
    const bool mainTable = model_.tableIndex() == 0;
    runAfterDelay(
        this,
        [this, mainTable]
        {
            // The free cards turn up before the first draw, so their faces are known when the
            // first waste card gets its value. Only the first table draws, since a later table
            // goes on with the waste it has.
            turnUp(model_.turnUpFreeCards());
            if (mainTable)
                drawFromStock(true);
        },
        turnAt);
    // The extra 0.38333 s is a little more than kDrawSeconds, so the opening draw has landed
    // before input can be released. A shorter time would let a tap in while the first card is
    // still flying.
    runAfterDelay(
        this,
        [this, mainTable]
        {
            model_.resetIdle();
            // The first table's deal ends with the video booster, which releases the input lock
            // after its own time; a next table's deal releases it at once.
            if (mainTable)
                CardTableEffects::of(*this).startLevelBoosters();
            else
                isForbid = false;
            // The key count is shown while another table follows and hidden on the last one. With
            // three tables, index 1 gives 2 < 3 and shows it; index 2 gives 3 < 3 and hides it.
            if (!mainTable && hud_ != nullptr)
                hud_->showKeyCount(model_.tableIndex() + 1 < LevelData::getTableCount(), model_.keyCards());
        },
        turnAt + 0.38333f);
}

// Brings at least count stock cards without a node onto the screen: those the model already holds
// are used first, and the model is asked only for the shortfall. Counts below 1 do nothing.
void LayerCardTable::addCardsToStock(int count, float delay)
{
    if (count < 1)
        return;
    // At a restart the model has dealt the stock already; the other callers add cards here.
    auto withoutNode = [this]
    {
        std::vector<size_t> slots;
        const auto& stock = model_.stockCards();
        for (size_t n = 0; n < stock.size(); ++n)
            if (nodeOf(stock[n]) == nullptr)
                slots.push_back(n);
        return slots;
    };
    std::vector<size_t> fresh = withoutNode();
    if (static_cast<int>(fresh.size()) < count)
    {
        model_.addCardsToStock(count - static_cast<int>(fresh.size()));
        // Searched again because the model's stock has grown; the slots found before do not
        // contain the new cards.
        fresh = withoutNode();
    }
    const auto& stock = model_.stockCards();
    const int made = static_cast<int>(fresh.size());
    for (int n = 0; n < made; ++n)
    {
        const size_t slot = fresh[static_cast<size_t>(n)];
        CardNode* node = createBoss(stock[slot]);
        if (node == nullptr)
            continue;
        node->show(ShowType::InStock);
        node->setPosition(model_.stockPosition(static_cast<int>(slot)));
        // The deepest cards appear first, 0.07 s apart; with 15 or more the deepest together.
        const int b = made < 15 ? made - n : (n < 15 ? 14 - n : 0);
        node->setVisible(false);
        node->runAction(
            eng::seq(eng::delay(delay + static_cast<float>(b) * 0.07f), eng::show(),
                     eng::callOnNode([](eng::Node* card)
                                     { static_cast<CardNode*>(card)->playAnimation(CardAnimation::DealToStock); }),
                     eng::delay(0.41667f), eng::callFunc([] { playSound("twostoryOnto_com_task"); })));
    }
    // The draw order depends on the size of the stock, so old cards need a new one too. With 24
    // cards the top gets 84 and the deepest 61.
    for (size_t n = 0; n < stock.size(); ++n)
        if (CardNode* node = nodeOf(stock[n]))
            node->setLocalZ(model_.stockZOrder(static_cast<int>(n)));
    if (hud_ != nullptr && !stock.empty())
        hud_->showStockEmptyButtons(false);
}

void LayerCardTable::addOneStockCard()
{
    // Asked before the model adds the card; afterwards the stock is not empty and the buttons
    // would stay on screen.
    if (hud_ != nullptr && model_.stockCards().empty())
        hud_->showStockEmptyButtons(false);
    const CardRef ref = model_.addOneStockCard();
    CardNode* card = createBoss(ref);
    if (card == nullptr)
        return;
    card->show(ShowType::InStock);
    card->setPosition(0.0f, 0.0f);
    const auto& stock = model_.stockCards();
    int at = 0;
    for (size_t n = 0; n < stock.size(); ++n)
    {
        CardNode* node = nodeOf(stock[n]);
        if (node == nullptr)
            continue;
        // Cards behind the inserted one have moved one slot on, so each gets a new draw order and,
        // when it rests in the row at another x, a short slide. The new card is only noted here,
        // as its own jump below takes it to its slot.
        const int slot = static_cast<int>(n);
        node->setLocalZ(model_.stockZOrder(slot));
        if (stock[n] == ref)
        {
            at = slot;
            continue;
        }
        // Cards still flying in (not yet on the stock row) keep their own way there.
        const eng::Vec2 target = model_.stockPosition(slot);
        if (node->positionY() == target.y && node->positionX() != target.x)
            node->runAction(eng::moveTo(0.3f, target));
    }
    const float height = 150.0f + static_cast<float>(eng::random::range(0, 9));
    // Like every stock card it takes a tap at once: any stock card draws the top one.
    card->runAction(eng::spawn(eng::jumpTo(0.5f, model_.stockPosition(at), height, 1), eng::rotateBy(0.5f, 360.0f)));
}

// --- Taps and moves ----------------------------------------------------------------------------

void LayerCardTable::onCardTapped(CardNode* card)
{
    // Common entry for player taps and guided taps. classifyTap changes nothing and decides what
    // the tap means; the branches then run the matching model call. Any tap that is not ignored
    // restarts the idle time, including one that does not match.
    if (isForbid || card == nullptr || won_)
        return;
    const CardRef ref = card->ref();
    const TapAction action = model_.classifyTap(ref);
    if (action != TapAction::Ignored)
        model_.resetIdle();
    switch (action)
    {
    case TapAction::Ignored:
        return;
    case TapAction::DrawStock:
        drawFromStock(false);
        return;
    case TapAction::Play:
        playTableCard(card);
        return;
    case TapAction::ClearWheat:
    {
        // The model clears the wheat first and the effect plays only on a hit. It starts before
        // spendOpenCardOn, which updates the card's view; the stone hit further down starts after
        // that update.
        const auto result = model_.clearWheat(ref);
        if (auto* normal = dynamic_cast<CardNodeNormal*>(card); normal != nullptr && result.hit)
            CardNodeNormalEffects::playWheatClear(*normal);
        spendOpenCardOn(card, result, "twostoryOnto_ite_mechanism");
        return;
    }
    case TapAction::ClearLeaf:
        spendOpenCardOn(card, model_.clearLeaf(ref), nullptr);
        return;
    case TapAction::ClearHay:
        spendOpenCardOn(card, model_.clearHay(ref), nullptr);
        return;
    case TapAction::BreakIce:
        spendOpenCardOn(card, model_.breakIce(ref), "twostoryOnto_bel_metadata");
        return;
    case TapAction::ClearBomb:
        spendOpenCardOn(card, model_.clearBombCard(ref), nullptr);
        return;
    case TapAction::BreakStone:
    {
        const auto result = model_.breakStone(ref);
        spendOpenCardOn(card, result, "twostoryOnto_ite_mechanism");
        if (auto* normal = dynamic_cast<CardNodeNormal*>(card); normal != nullptr && result.hit)
            CardNodeNormalEffects::playStoneHit(*normal);
        return;
    }
    case TapAction::Volcano:
    case TapAction::Sweep:
    case TapAction::KeyBonus:
    case TapAction::HitMole:
    case TapAction::ClearFlowers:
        CardTableEffects::of(*this).onSpecialTap(card, action);
        return;
    case TapAction::NoMatch:
        // A mirror card that takes over the open card's face has answered the tap, so the shake is
        // left for the cards that did not.
        if (!CardTableEffects::of(*this).copyWasteToMirror(ref))
            shakeNoMatch(card);
        return;
    }
}

// Plays a matching table card: the model moves it at once, the screen shows the results, and
// landTableCard finishes the move when the jump ends. When the model refuses, nothing but the hint
// has changed.
void LayerCardTable::playTableCard(CardNode* card)
{
    const CardRef ref = card->ref();
    hideTapHint();
    const int kind = model_.card(ref).data.t;
    // A full copy of the card as it was on the table. playToWaste changes the record, and
    // afterTablePlay needs the state before the play.
    const TableCard before = model_.card(ref);
    const auto result = model_.playToWaste(ref);
    if (!result.played)
        return;
    // A normal card's suit counts for the adventure pass's suit and colour tasks.
    if (kind >= 0 && kind <= 3)
        LevelTaskReports::reportSuitPlayed(kind);
    // Kept in a member because it is needed only when the card lands, where the wild-card button
    // may jump.
    streakNearGoal_ = hud_ != nullptr && hud_->advanceStreak(kind);
    LevelStarData::tableLeft = static_cast<int>(model_.tableCards().size());
    // There are 14 sounds, at 0 to 13. A streak of 3 plays the fourth and a streak of 20 is held
    // to 13; without the limit the index would run past the table.
    playSound(kStreakSounds[std::min(result.streakIndex, 13)]);
    if (result.streakCoins > 0 || result.streakScore > 0)
        payStreak(card, result.streakCoins, result.streakScore);
    collectCardRewards(card);
    uncover(result.uncovered);
    // A play can change cards other than the tapped one, such as bomb counters and ranks, so the
    // views are refreshed before the tick effects play on them.
    for (CardRef other : model_.tableCards())
        if (CardNode* node = nodeOf(other))
            node->updateView();
    playTicks(result.bombsTicked, result.ranksStepped);
    explodeBombs(result.bombsExploded);
    card->updateView();
    card->setLocalZ(100);
    // Touch stays off for the flight and on the waste; undo switches it on again when the card
    // returns to the table.
    card->setTouchOn(false);
    const float rotation = card->rotation();
    // One full turn that ends upright. At x 100 with a rotation of 15 the turn is -375 and ends at
    // -360; at x -100 it is 345 and ends at 360. trunc drops a fraction, which landTableCard
    // corrects by setting 0.
    const float turn = std::trunc((model_.card(ref).data.x > 0 ? -360.0f : 360.0f) - rotation);
    // The landing hangs on the card's own action sequence. Stopping the card's actions in flight
    // would keep landOnWaste from being called and leave the card marked as moving.
    card->runAction(
        eng::seq(eng::spawn(eng::jumpTo(0.35f, model_.wastePosition(), 250.0f, 1), eng::rotateBy(0.35f, turn)),
                 eng::callFunc([this, ref] { landTableCard(ref); })));
    CardTableEffects::of(*this).afterTablePlay(ref, before, result.uncovered);
}

// Ends a table move. The model is told even when the card has no node, since a clear of the table
// depends on its answer.
void LayerCardTable::landTableCard(CardRef ref)
{
    CardNode* card = nodeOf(ref);
    const bool emptied = model_.landOnWaste(ref);
    if (card != nullptr)
    {
        card->setPosition(model_.wastePosition());
        card->setRotation(0.0f);
        card->show(ShowType::FaceUp);
        // The size of the waste serves as the draw order, so a newer card lies over the older
        // ones.
        card->setLocalZ(static_cast<int>(model_.wasteCards().size()));
        card->updateView();
    }
    refreshWasteVisibility();
    if (emptied)
        checkTableCleared();
    // With no table card left to play, level 2's guide points at the stock (not on a cleared
    // table, whose win sequence follows).
    else if (TutorialGuideLayer* guide = guideLayer(); guide != nullptr && model_.findRemovableCard() == kNoCard)
        guide->tryShowLevel2Guide();
    // Asked after the landing, because canUndo refuses while the open card is in flight. Level 1
    // does not get the button.
    if (level_ >= 2 && hud_ != nullptr)
        hud_->showUndoButton(model_.canUndo());
    // Stuck one step short of a streak goal: the wild-card button jumps to draw the eye.
    if (streakNearGoal_ && !emptied && hud_ != nullptr && hud_->deckButton() != nullptr &&
        model_.findRemovableCard() == kNoCard)
        hud_->deckButton()->playJump();
    const CardData& played = model_.card(ref).data;
    if (NodeLevelQuest::addProgress(played.t, played.num))
        showQuestEffect(card);
}

// Takes the top stock card to the waste. initial marks the opening draw of an attempt; the
// player's draws and the draw after a spent open card pass false. The card counts as landed only
// in landStockDraw, kDrawSeconds later.
void LayerCardTable::drawFromStock(bool initial)
{
    if (model_.stockCards().empty())
        return;
    playSound("twostoryOnto_rai_screen");
    hideTapHint();
    if (hud_ != nullptr)
        hud_->resetStreak();
    const auto result = model_.drawFromStock(initial);
    if (result.card == kNoCard)
        return;
    // A draw while a table card could be played: the undo guide shows how to take it back.
    if (!model_.missedCards().empty() && !model_.wasteCards().empty() && hud_ != nullptr)
        if (TutorialGuideLayer* guide = guideLayer(); guide != nullptr && hud_->undoButton() != nullptr)
            guide->tryShowMissGuide(hud_->undoButton()->placeholder(), &NodeUndoButton::addGuideCopy);
    shakeMissedCards(result.shaken);
    // Cards with two or more entries in inversed are refreshed at once; the whole table follows
    // when the draw lands.
    for (CardRef ref : model_.tableCards())
        if (model_.card(ref).data.inversed.size() >= 2)
            if (CardNode* node = nodeOf(ref))
                node->updateView();
    CardNode* card = nodeOf(result.card);
    const CardRef ref = result.card;
    if (card != nullptr)
    {
        card->setLocalZ(100);
        card->updateView();
        card->playAnimation(CardAnimation::DrawToWaste);
        card->runAction(eng::moveTo(kDrawSeconds, model_.wastePosition()));
    }
    // The drawn card has already left the model's stock, so this slides only the remaining cards
    // and does not stop its flight.
    layStockCards(kDrawSeconds);
    // The timer runs on the layer and captures the handle, so the draw also lands in the model
    // when the card has no node.
    runAfterDelay(
        this, [this, ref] { landStockDraw(ref); }, kDrawSeconds);
}

// Finishes a draw. The model puts the card on the waste and counts down bombs and ranks, then the
// node is fixed in place and the effects of the landing are shown.
void LayerCardTable::landStockDraw(CardRef ref)
{
    const auto result = model_.landStockDraw(ref);
    if (CardNode* card = nodeOf(ref))
    {
        // The timer and the flight have the same length, so the flight may still have a step left;
        // it is stopped before the exact position is set.
        card->stopAllActions();
        card->setPosition(model_.wastePosition());
        card->show(ShowType::FaceUp);
        card->setLocalZ(static_cast<int>(model_.wasteCards().size()));
    }
    refreshWasteVisibility();
    playTicks(result.bombsTicked, result.ranksStepped);
    explodeBombs(result.bombsExploded);
    // The opening draw is part of the deal and not a move of the player, so the effects that
    // follow a draw are left out.
    if (!result.initial)
        CardTableEffects::of(*this).afterStockDraw();
    for (CardRef other : model_.tableCards())
        if (CardNode* node = nodeOf(other))
            node->updateView();
    // The first waste card of an attempt brings the level's first-move guide.
    if (result.initial)
    {
        if (level_ == 2)
            showTapHint();
        if (TutorialGuideLayer* guide = guideLayer())
            offerFirstMoveGuide(*guide);
    }
    if (level_ >= 2 && hud_ != nullptr)
    {
        hud_->showUndoButton(model_.canUndo());
        // Checked on landing, so the buttons for an empty stock appear after the last card has
        // reached the waste, not when it is tapped.
        if (model_.stockCards().empty())
            hud_->showStockEmptyButtons(true);
    }
}

// Shows an obstacle hit the model has already carried out: the open card flies to the obstacle in
// 0.3 s and disappears, and what the hit caused is shown when it arrives. Without a hit nothing
// happens.
void LayerCardTable::spendOpenCardOn(CardNode* card, const CardTableModel::ObstacleResult& result, const char* sound)
{
    if (!result.hit)
        return;
    const CardRef ref = card->ref();
    if (sound != nullptr)
        playSound(sound);
    refreshWasteVisibility();
    card->updateView();
    const eng::Vec2 target{model_.card(ref).data.x, model_.card(ref).data.y};
    // The timer below runs after the caller's result is gone, so its parts are copied here and
    // captured by value.
    const bool bomb = result.bombCardOff;
    const bool draw = result.drawNeeded;
    const bool emptied = result.tableEmptied;
    const std::vector<CardRef> uncovered = result.uncovered;
    if (CardNode* spent = nodeOf(result.spent))
    {
        // The spent card leaves nodes_ at once so that no later view update finds it, while keep
        // holds the node until its last actions have been started.
        eng::Ptr<CardNode> keep = spent;
        nodes_.erase(result.spent);
        spent->setLocalZ(100);
        spent->setPosition(model_.wastePosition());
        spent->show(ShowType::FaceUp);
        spent->runAction(
            eng::seq(eng::spawn(eng::moveTo(0.3f, target), eng::rotateBy(0.3f, 180.0f), eng::scaleTo(0.3f, 0.5f)),
                     eng::removeSelf()));
    }
    runAfterDelay(
        this,
        [this, ref, bomb, draw, emptied, uncovered]
        {
            if (bomb)
            {
                playSound("twostoryOnto_eve_road");
                // The cards under the bomb turn up when the open card arrives, although the model
                // uncovered them at the tap. The bomb card then jumps to the waste position only
                // for show; it does not join the waste.
                uncover(uncovered);
                CardTableEffects::of(*this).startUncoverEffects(uncovered);
                if (CardNode* bombCard = nodeOf(ref))
                {
                    eng::Ptr<CardNode> keep = bombCard;
                    nodes_.erase(ref);
                    bombCard->setLocalZ(100);
                    bombCard->runAction(
                        eng::seq(eng::jumpTo(0.5f, model_.wastePosition(), 200.0f, 1), eng::removeSelf()));
                }
                if (emptied)
                    runAfterDelay(
                        this, [this] { checkTableCleared(); }, 0.5f);
            }
            // The open card was the last one on the waste, so the stock supplies a new one. It is
            // drawn with initial false and brings the usual effects of a draw.
            if (draw)
                drawFromStock(false);
        },
        0.3f);
}

void LayerCardTable::shakeNoMatch(CardNode* card)
{
    playSound("twostoryOnto_can_neither");
    const eng::Vec2 home = card->position();
    // The four moves cancel out (-3 + 6 - 6 + 3 = 0) and take 0.18 s together.
    card->runAction(eng::seq(eng::moveBy(0.03f, {-3.0f, 0.0f}), eng::moveBy(0.06f, {6.0f, 0.0f}),
                             eng::moveBy(0.06f, {-6.0f, 0.0f}), eng::moveBy(0.03f, {3.0f, 0.0f}), eng::place(home)));
}

// Tilts the given cards to show a missed play. A card may be listed more than once; each entry
// stops the shake before it, so the card shakes once.
void LayerCardTable::shakeMissedCards(const std::vector<CardRef>& cards)
{
    if (cards.empty())
        return;
    playSound("twostoryOnto_par_appear");
    for (CardRef ref : cards)
    {
        CardNode* node = nodeOf(ref);
        if (node == nullptr)
            continue;
        node->stopAllActions();
        // The turns below are relative (-20 + 40 - 40 + 20 = 0). Starting from the record's
        // rotation keeps a shake that was cut short from leaving the card tilted.
        node->setRotation(static_cast<float>(model_.card(ref).data.r));
        node->runAction(eng::seq(eng::spawn(eng::rotateBy(0.1f, -20.0f), eng::scaleTo(0.1f, 1.1f)),
                                 eng::rotateBy(0.2f, 40.0f), eng::rotateBy(0.2f, -40.0f),
                                 eng::spawn(eng::rotateBy(0.1f, 20.0f), eng::scaleTo(0.1f, 1.0f))));
    }
}

// Turns up the cards the model reports as uncovered or free after a deal. The model has given them
// their faces by now; only the views and the bird effect are handled here.
void LayerCardTable::turnUp(const std::vector<CardRef>& cards)
{
    for (CardRef ref : cards)
        if (CardNode* node = nodeOf(ref))
        {
            node->turnUpIfFree();
            // An uncovered woodpecker card lets its bird fly up.
            if (auto* normal = dynamic_cast<CardNodeNormal*>(node); normal != nullptr && model_.card(ref).data.w > 0)
                CardNodeNormalEffects::releaseWoodpecker(*normal);
        }
}

// The turn-up runs in any case; the guides need a guide layer that belongs to this table. Cards
// that have no node or are covered again are passed over.
void LayerCardTable::uncover(const std::vector<CardRef>& cards)
{
    turnUp(cards);
    TutorialGuideLayer* guide = guideLayer();
    if (guide == nullptr)
        return;
    // Each guide checks its level and shows once; the first card that fits takes it.
    for (CardRef ref : cards)
    {
        CardNode* node = nodeOf(ref);
        if (node == nullptr || !model_.card(ref).isFree())
            continue;
        const CardData& d = model_.card(ref).data;
        if (d.tu < 1 && d.t >= 0 && d.t <= 3 && d.g > 0)
            guide->tryShowLevel61CoinsGuide(node);
        else if (d.t == 21)
            guide->tryShowComboRemoveGuide(node);
    }
}

// The guide layer is a sibling under the same parent. One that serves another table counts as
// missing, so a guide cannot point at cards of the wrong table.
TutorialGuideLayer* LayerCardTable::guideLayer() const
{
    auto* guide =
        parent() != nullptr ? dynamic_cast<TutorialGuideLayer*>(parent()->childByName("TutorialGuideLayer")) : nullptr;
    return guide != nullptr && guide->cardTable() == this ? guide : nullptr;
}

// Picks the guide for the first move by level and hands it a card to point at. Levels without a
// case offer nothing.
void LayerCardTable::offerFirstMoveGuide(TutorialGuideLayer& guide)
{
    if (getInstance() != this)
        return;
    // Returns the node of the first free card in table order that passes the test. The result is
    // null when no card passes or the found card has no node.
    const auto firstFree = [this](auto pick) -> CardNode*
    {
        for (CardRef ref : model_.tableCards())
        {
            const TableCard& c = model_.card(ref);
            if (!c.removed && c.isFree() && pick(c))
                return nodeOf(ref);
        }
        return nullptr;
    };
    switch (LevelData::level())
    {
    case 1:
        if (const CardRef playable = model_.findRemovableCard(); playable != kNoCard)
            guide.tryShowLevel1Guide(nodeOf(playable));
        return;
    case 23:
        guide.tryShowLevel23Guide(firstFree([](const TableCard& c) { return c.data.l > 0; }));
        return;
    case 41:
        guide.tryShowLevel41BombGuide(firstFree([](const TableCard& c) { return c.data.b > 0; }));
        return;
    case 81:
        guide.tryShowLevel81Guide(firstFree([](const TableCard& c) { return c.data.t == 22; }));
        return;
    case 601:
        guide.tryShowLevel601Guide(firstFree([](const TableCard& c) { return c.data.t == 9 || c.data.t == 10; }));
        return;
    default:
        return;
    }
}

// Stricter than onCardTapped, which does not look at draws in flight: a guide waits until the
// drawn card has landed and the open card is settled.
bool LayerCardTable::takesGuidedTaps() const
{
    return !isForbid && model_.drawsInFlight() == 0;
}

// Accepts only card nodes that are direct children of this layer, so a copy made by addCardCopy on
// a panel is refused. The tap then passes the same lock and dispatch as one by the player.
void LayerCardTable::tapGuidedCard(eng::Node* card)
{
    if (auto* tapped = dynamic_cast<CardNode*>(card); tapped != nullptr && tapped->parent() == this)
        onCardTapped(tapped);
}

// The front of the stock list is the top card, the one with the highest draw order and the next to
// be drawn.
eng::Node* LayerCardTable::firstStockCard() const
{
    return model_.stockCards().empty() ? nullptr : nodeOf(model_.stockCards().front());
}

// Makes a picture of a card for a guide panel. It reads the same model card but is not entered in
// nodes_, so later view updates of the table do not reach it, and it takes no touches.
void LayerCardTable::addCardCopy(eng::Node* card, int faceState, eng::Node* panel, const std::string& name)
{
    auto* original = dynamic_cast<CardNode*>(card);
    if (original == nullptr || panel == nullptr)
        return;
    // Every kind is drawn as a normal card here, as the table itself draws it for now.
    CardNodeNormal* copy = CardNodeNormal::create();
    if (copy == nullptr)
        return;
    copy->bind(this, original->ref());
    copy->buildView();
    copy->updateView();
    panel->addChild(copy, 0, name);
    copy->setPosition(card->position());
    copy->setRotation(card->rotation());
    // The state is held to 0..2 before the cast, so 5 becomes 2 and -1 becomes 0.
    copy->show(static_cast<ShowType>(std::clamp(faceState, 0, 2)));
    copy->setTouchOn(false);
}

eng::ui::Widget* LayerCardTable::cardTouchArea(eng::Node* card) const
{
    auto* tableCard = dynamic_cast<CardNode*>(card);
    return tableCard != nullptr ? tableCard->touchWidget() : nullptr;
}

// Shows only the open card and hides those under it. The model appends a played card at once, so
// this is called on landing; called in flight, it would blank the waste position too early.
void LayerCardTable::refreshWasteVisibility()
{
    const auto& waste = model_.wasteCards();
    for (size_t k = 0; k < waste.size(); ++k)
        if (CardNode* node = nodeOf(waste[k]))
            node->setVisible(k + 1 == waste.size());
}

// Slides the stock to its current slots after a card has left it.
void LayerCardTable::layStockCards(float seconds)
{
    const auto& stock = model_.stockCards();
    for (size_t n = 0; n < stock.size(); ++n)
    {
        if (CardNode* node = nodeOf(stock[n]))
        {
            // Stopping the actions also cancels the delayed appearance of a card that is still
            // being dealt, so the card has to be made visible here or it would stay hidden.
            node->stopAllActions();
            node->setVisible(true);
            node->runAction(eng::moveTo(seconds, model_.stockPosition(static_cast<int>(n))));
            node->setLocalZ(model_.stockZOrder(static_cast<int>(n)));
        }
    }
}

// The score goes to the star bar even when no coins are paid; the coin effect is left out at 0.
void LayerCardTable::payStreak(CardNode* card, int coins, int score)
{
    if (LevelStarProgress* stars = LevelStarProgress::getInstance())
        stars->onScore(score);
    if (coins > 0)
        showCoinGain(card, coins);
}

// Plays the effects for the counters the model has changed. A missing node and a node that is not
// a normal card both give null from the cast and are skipped.
void LayerCardTable::playTicks(const std::vector<CardRef>& bombs, const std::vector<CardRef>& ranks)
{
    for (CardRef ref : bombs)
        if (auto* normal = dynamic_cast<CardNodeNormal*>(nodeOf(ref)))
            CardNodeNormalEffects::playBombTick(*normal);
    for (CardRef ref : ranks)
        if (auto* normal = dynamic_cast<CardNodeNormal*>(nodeOf(ref)))
            CardNodeNormalEffects::playRankStep(*normal);
}

void LayerCardTable::explodeBombs(const std::vector<CardRef>& bombs)
{
    // The bomb's own tick has played the explosion.
    if (bombs.empty())
        return;
    // One notice is posted however many bombs went off together, and it is delayed so that the
    // explosion can be seen.
    runAfterDelay(
        this, [] { eng::Notifications::instance().post("show_lose"); }, CardNodeNormalEffects::kLoseDelay);
}

// Takes back the last move. The model reverts first and says whether the card returns to the table
// or to the stock; the nodes then follow. Input locked or canUndo false leaves everything as it
// is.
void LayerCardTable::undo()
{
    if (isForbid || !model_.canUndo())
        return;
    const auto result = model_.undo();
    if (!result.undone)
        return;
    hideTapHint();
    CardNode* card = nodeOf(result.card);
    const CardRef ref = result.card;
    if (result.kind == MoveKind::Table)
    {
        if (hud_ != nullptr)
            hud_->decreaseStreak(model_.card(ref).data.t);
        for (CardRef covered : result.coveredAgain)
            if (CardNode* node = nodeOf(covered))
                node->playAnimation(CardAnimation::TurnDown);
        if (card != nullptr)
        {
            const CardData& d = model_.card(ref).data;
            card->stopAllActions();
            // The next card on the waste may have hidden this one earlier, and it must be seen on
            // its way back.
            card->setVisible(true);
            card->setLocalZ(100);
            card->runAction(
                eng::seq(eng::moveTo(0.3f, {d.x, d.y}), eng::callOnNode(
                                                            [this, ref](eng::Node* node)
                                                            {
                                                                // The final draw order, rotation and touch are set
                                                                // on arrival. Until then the card flies above the
                                                                // table and takes no taps, as it did since it was
                                                                // played.
                                                                const CardData& data = model_.card(ref).data;
                                                                node->setLocalZ(std::min(data.z, 99));
                                                                node->setRotation(static_cast<float>(data.r));
                                                                static_cast<CardNode*>(node)->setTouchOn(true);
                                                            })));
        }
    }
    else
    {
        // The model has put the card back, so a size of 1 means the stock was empty before the
        // undo and its buttons have to go.
        if (hud_ != nullptr && model_.stockCards().size() == 1)
            hud_->showStockEmptyButtons(false);
        if (card != nullptr)
        {
            card->stopAllActions();
            card->setVisible(true);
            card->setLocalZ(100);
            card->playAnimation(CardAnimation::BackToStock);
            card->setPosition(model_.stockPosition(0));
        }
        const auto& stock = model_.stockCards();
        // Slot 0 belongs to the returned card; the others move one slot on to make room for it.
        for (size_t n = 1; n < stock.size(); ++n)
            if (CardNode* node = nodeOf(stock[n]))
            {
                node->stopAllActions();
                node->runAction(eng::moveTo(kUndoStockSeconds, model_.stockPosition(static_cast<int>(n))));
            }
        runAfterDelay(
            this,
            [this, ref]
            {
                if (CardNode* node = nodeOf(ref))
                {
                    node->setPosition(model_.stockPosition(0));
                    node->show(ShowType::FaceDown);
                    // The same value as stockZOrder(0): with 10 stock cards the returned card gets
                    // 70, one above the next.
                    node->setLocalZ(static_cast<int>(model_.stockCards().size()) + 60);
                }
                const auto& cards = model_.stockCards();
                for (size_t n = 1; n < cards.size(); ++n)
                    if (CardNode* node = nodeOf(cards[n]))
                        node->setPosition(model_.stockPosition(static_cast<int>(n)));
            },
            kUndoStockSeconds);
    }
    for (CardRef other : model_.tableCards())
        if (CardNode* node = nodeOf(other))
            node->updateView();
    refreshWasteVisibility();
    if (hud_ != nullptr)
        hud_->showUndoButton(model_.canUndo());
}

// --- End of a table ----------------------------------------------------------------------------------

void LayerCardTable::checkTableCleared()
{
    // Callers may come here with cards left, which ends the call. The model moves on to the next
    // table or the win only after the delay, which gives the key cards time.
    if (!model_.tableCards().empty())
        return;
    runAfterDelay(
        this,
        [this]
        {
            const CardTableModel::TableEnd end = model_.endOfTable();
            if (end == CardTableModel::TableEnd::Won)
            {
                // A won table is no longer a level that an ended app gives up.
                LevelData::clearMoved();
                playSound("twostoryOnto_rep_happy");
                collapseStockForWin();
            }
            else if (end == CardTableModel::TableEnd::NextTable)
            {
                // Locks input for the deal; finishDeal releases it for a later table. Stock and
                // waste nodes stay, as the model keeps those cards.
                isForbid = true;
                dealTable();
            }
        },
        model_.tableClearedDelay());
}

// Pays the remaining stock cards one after another, then hands over to checkPiggyBank. With an
// empty stock it hands over at once, because no card is left whose animation could do it.
void LayerCardTable::collapseStockForWin()
{
    isForbid = true;
    const auto payout = model_.payOutStock();
    LevelStarData::leftCardsCount = payout.cards;
    LevelTaskReports::reportTask(AdventurePassType::StockLeft, payout.cards);
    if (payout.cards == 0)
    {
        checkPiggyBank();
        return;
    }
    const auto& stock = model_.stockCards();
    for (size_t n = 0; n < stock.size(); ++n)
    {
        CardNode* node = nodeOf(stock[n]);
        if (node == nullptr)
            continue;
        node->stopAllActions();
        node->setVisible(true);
        node->setRotation(0.0f);
        node->setScale(1.0f);
        node->setPosition(model_.stockPosition(static_cast<int>(n)));
        const int coins = payout.coinsEach;
        const int score = payout.scores[n];
        const bool last = n + 1 == stock.size();
        // Cards start 0.13 s apart and pay after rising for 0.33 s. With 5 cards the last starts
        // at 0.3 + 4 x 0.13 = 0.82 s and pays at 1.15 s, and the win goes on from there.
        node->runAction(eng::seq(eng::delay(0.3f + static_cast<float>(n) * 0.13f),
                                 eng::callOnNode(
                                     [](eng::Node* card)
                                     {
                                         playSound("twostoryOnto_wor_paddle");
                                         static_cast<CardNode*>(card)->playAnimation(CardAnimation::WinCollapse);
                                     }),
                                 eng::moveBy(0.33f, {0.0f, 43.0f}),
                                 eng::callOnNode(
                                     [this, coins, score, last](eng::Node* card)
                                     {
                                         if (LevelStarProgress* stars = LevelStarProgress::getInstance())
                                             stars->onScore(score);
                                         // endPos is converted into this layer's coordinates,
                                         // because the effect is added here.
                                         NodeCoins::showAddEffect(this, card->position(), toNode(NodeCoins::endPos),
                                                                  coins);
                                         if (last)
                                         {
                                             playSound("twostoryOnto_dum_traveling");
                                             checkPiggyBank();
                                         }
                                     })));
    }
}

void LayerCardTable::registerWinDeposit(WinDeposit deposit)
{
    // There is one slot, so a later registration replaces the earlier one, and null turns the
    // deposit off.
    winDeposit_ = deposit;
}

void LayerCardTable::checkPiggyBank()
{
    // A registered deposit that takes coins gets its popup first; the popup then opens the won
    // screen.
    if (eng::Node* owner = parent(); owner != nullptr && winDeposit_ != nullptr && winDeposit_(*this, *owner))
        return;
    showWinAccount();
}

// Ends the level on screen. It may be reached from the payout or from the deposit's popup; won_
// and the search for an existing child keep the screen from opening twice.
void LayerCardTable::showWinAccount()
{
    if (won_)
        return;
    eng::Node* owner = parent();
    if (owner != nullptr && owner->childByName(getTableString(3247)) != nullptr)
        return;
    won_ = true;
    // Drops the layer's own running actions, so they do not act on a finished table.
    stopAllActions();
    // The nodes are removed while the model still lists the waste; after clearWaste there would be
    // no handles left to find them by.
    for (CardRef ref : model_.wasteCards())
        if (CardNode* node = nodeOf(ref))
        {
            node->removeFromParent();
            nodes_.erase(ref);
        }
    model_.clearWaste();
    ENG_LOGI("card table: level %d won", level_);
    if (owner == nullptr)
        return;
    if (LayerLevelWin* screen = LayerLevelWin::create())
    {
        owner->addChild(screen, 3, getTableString(LayerLevelWin::kChildNameEntry));
        screen->updateView();
    }
}

// --- Idle time and the tap hint --------------------------------------------------------------------

void LayerCardTable::update(float dt)
{
    // The model keeps the idle time and decides when a hint is due; this layer only shows it.
    if (model_.update(dt))
        showTapHint();
}

// Points the finger at a playable card, else at the top of the stock. With neither, target stays
// kNoCard, nodeOf gives null and no hint appears.
void LayerCardTable::showTapHint()
{
    if (level_ > 4 || model_.tableCards().empty())
        return;
    CardRef target = model_.findRemovableCard();
    if (target == kNoCard && !model_.stockCards().empty())
        target = model_.stockCards().front();
    CardNode* node = nodeOf(target);
    if (node == nullptr)
        return;
    if (tapHint_ == nullptr)
    {
        // Made once and reused until the table is laid out again.
        eng::Skeleton* finger = eng::Skeleton::create("ear_rule/ear_blank/dq_doily_beenies.skel",
                                                      "ear_rule/ear_blank/dq_doily_beenies.atlas", 1.0f);
        if (finger == nullptr)
            return;
        finger->setAnimation(0, "animation", true);
        finger->setScale(0.8f);
        addChild(finger, 99, getTableString(3248));
        tapHint_ = finger;
    }
    tapHint_->setPosition(node->position() + eng::Vec2{0.0f, 70.0f});
    tapHint_->setVisible(true);
}

void LayerCardTable::hideTapHint()
{
    // Hiding also restarts the idle time, so the next hint waits its full time. The finger stays a
    // child and is shown again later.
    model_.resetIdle();
    if (tapHint_ != nullptr)
        tapHint_->setVisible(false);
}
