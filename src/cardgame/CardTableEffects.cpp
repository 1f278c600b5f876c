/*
 * Runs the table's special-card effects, counters and boosters, tying model changes and node
 * animations together by timed action callbacks. One instance hangs on the table as a named child,
 * with its timers and loose sprites as children. busy_ holds cards an effect has claimed, while
 * locks_ counts the reasons to keep input forbidden through LayerCardTable::isForbid. A card's
 * exit usually runs leaveTable, which may start payouts or key bonuses for the freed cards, then
 * releaseNode, then checkCleared, so the win check sees neither the card nor its claim.
 */
#include "src/cardgame/CardTableEffects.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/CardNodeBottle.h"
#include "src/cardgame/CardNodeDice.h"
#include "src/cardgame/CardNodeKind10.h"
#include "src/cardgame/CardNodeKind26.h"
#include "src/cardgame/CardNodeKind9.h"
#include "src/cardgame/CardNodeMole.h"
#include "src/cardgame/CardNodeNormal.h"
#include "src/cardgame/CardNodeNormalEffects.h"
#include "src/cardgame/CardNodeRed.h"
#include "src/cardgame/CardNodeKind25.h"
#include "src/cardgame/CardNodeSpecial.h"
#include "src/cardgame/CardNodeTumbler.h"
#include "src/cardgame/CardNodeVolcano.h"
#include "src/cardgame/CardNodeWild.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerLevelHud.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/cardgame/LevelTaskReports.h"
#include "src/core/GameItem.h"
#include "src/cardgame/NodeBoosterButton.h"
#include "src/cardgame/NodeStreakBar.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kTumblerRed = 90002;   // takes suits 0 and 1
constexpr int kTumblerBlack = 90001; // takes suits 2 and 3
constexpr float kPi = 3.14159265358979f;
// Where the key flies: the HUD's key counter at the top left of the table.
const eng::Vec2 kKeyCounter{-560.0f, 300.0f};

bool isNormalKind(int t)
{
    return t >= 0 && t <= 3;
}

eng::Node* loadEffect(int entry)
{
    return eng::ui::LayoutLoader::load(getTableString(entry));
}

// Plays the frames once. A null node, or one that is no LayoutRoot, fails the cast and is left
// alone.
void playLayoutFrames(eng::Node* node, int from, int to)
{
    if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(node))
        if (eng::ui::Timeline* timeline = root->runTimeline())
            timeline->play(from, to, false);
}
} // namespace

CardTableEffects* CardTableEffects::create(LayerCardTable* table)
{
    return eng::makeObject<CardTableEffects>(table);
}

// Refuses a null table because the other methods use table_ without a test. The name set here is
// the key by which of() and cancelOn() find this node; under another name, of() would add a new
// instance on each call and split the locks and busy marks between them.
bool CardTableEffects::init(LayerCardTable* table)
{
    if (!eng::Node::init() || table == nullptr)
        return false;
    table_ = table;
    setName(kNodeName);
    return true;
}

// Creates the instance on first use and returns the same one afterwards, so the lock count, the
// shake count and the busy marks are shared by the callers for that table.
CardTableEffects& CardTableEffects::of(LayerCardTable& table)
{
    if (auto* found = dynamic_cast<CardTableEffects*>(table.childByName(kNodeName)))
        return *found;
    CardTableEffects* made = create(&table);
    // Above the table's cards, so the effects' sprites and layouts show over them.
    table.addChild(made, 150);
    return *made;
}

// Drops a table's running effects and resets the shared state. Steps still waiting on child nodes
// go with those nodes, so the counts and marks they would have taken back are reset here by hand.
// Clearing robotStart_ makes a robot note its start count again at its next tick.
void CardTableEffects::cancelOn(LayerCardTable& table)
{
    auto* found = dynamic_cast<CardTableEffects*>(table.childByName(kNodeName));
    if (found == nullptr)
        return;
    found->removeAllChildren();
    found->shaker_ = nullptr;
    // shakeHome_ is current only while a shake is counted; otherwise the screen is left where it
    // is.
    if (found->shakes_ > 0 && table.parent() != nullptr)
        table.parent()->setPosition(found->shakeHome_);
    found->shakes_ = 0;
    found->locks_ = 0;
    found->busy_.clear();
    found->robotStart_.clear();
}

// --- Shared steps --------------------------------------------------------------------------------

void CardTableEffects::lock()
{
    // Locks nest. A bottle that holds one lock and throws at three cards brings the count to 4,
    // and input stays forbidden until the fourth unlock. A path that calls lock() therefore needs
    // one unlock() on its last step, also when it finds nothing to do.
    ++locks_;
    LayerCardTable::isForbid = true;
}

void CardTableEffects::unlock()
{
    // Stops the count from going below zero. At -1 the next pair would run 0, then -1, and the
    // test for 0 below would miss, leaving input forbidden. A step that runs on a card's own node,
    // not on a child of this one, can come here after cancelOn has set the count to 0.
    if (locks_ <= 0)
    {
        ENG_LOGW("card table effects: an unlock without its lock");
        return;
    }
    if (--locks_ == 0)
        LayerCardTable::isForbid = false;
}

CardTableModel& CardTableEffects::model()
{
    return table_->model();
}

CardNode* CardTableEffects::nodeOf(CardRef ref) const
{
    return table_->nodeOf(ref);
}

eng::Node* CardTableEffects::addTimerNode()
{
    eng::Node* node = eng::Node::create();
    addChild(node);
    return node;
}

eng::Node* CardTableEffects::playEffect(std::string_view layout, eng::Vec2 position, int zOrder, int frames)
{
    eng::Node* effect = playCsbEffect(this, layout, position, frames, 0.0f);
    if (effect != nullptr)
        effect->setLocalZ(zOrder);
    return effect;
}

// The range test comes first, so card() is given a ref within the model's count. A card in flight
// or already removed does not count as free even when nothing covers it.
bool CardTableEffects::freeOnTable(CardRef ref) const
{
    const CardTableModel& m = table_->model();
    if (ref < 0 || ref >= m.cardCount() || !m.onTable(ref))
        return false;
    const TableCard& c = m.card(ref);
    return c.isFree() && !c.removed && !c.moving;
}

// Takes the card out of the model, turns up what it covered and starts the effects of the freed
// cards, which may put new marks into busy_. The card's own mark goes first, even when the card
// has already left, so it cannot hold back a later checkCleared. The node stays registered:
// releaseNode or removeNode has to follow.
void CardTableEffects::leaveTable(CardRef ref)
{
    busy_.erase(ref);
    if (!model().onTable(ref))
        return;
    const std::vector<CardRef> freed = model().takeOffTable(ref);
    table_->uncover(freed);
    startUncoverEffects(freed);
}

// Drops the table's entry for the card but leaves the node in the scene, so its last animation can
// run on and end in removeSelf. The pointer is taken before the erase, since the lookup needs the
// entry.
eng::Ptr<CardNode> CardTableEffects::releaseNode(CardRef ref)
{
    eng::Ptr<CardNode> node = nodeOf(ref);
    table_->nodes_.erase(ref);
    return node;
}

void CardTableEffects::removeNode(CardRef ref)
{
    if (eng::Ptr<CardNode> node = releaseNode(ref))
        node->removeFromParent();
}

// Picks up to four cards in two passes: free ones first, then cards under exactly one other card.
// With three free cards and five singly covered ones, the result is the three and the first of the
// five. The rocks fall in this order.
std::vector<CardRef> CardTableEffects::blastTargets() const
{
    // Normal cards only: the blasted cards land on the waste, where a special card would match
    // nothing and end the level's play.
    std::vector<CardRef> targets;
    const CardTableModel& m = table_->model();
    // Busy cards belong to another effect. The search through targets keeps the second pass from
    // repeating a card of the first.
    auto eligible = [&](CardRef ref)
    {
        const TableCard& c = m.card(ref);
        return !c.removed && !c.moving && !isBusy(ref) && c.data.isNormal() && c.data.num >= 0 &&
               std::find(targets.begin(), targets.end(), ref) == targets.end();
    };
    for (CardRef ref : m.tableCards())
        if (targets.size() < 4 && m.card(ref).isFree() && eligible(ref))
            targets.push_back(ref);
    for (CardRef ref : m.tableCards())
        if (targets.size() < 4 && m.card(ref).covers.size() == 1 && eligible(ref))
            targets.push_back(ref);
    return targets;
}

// Returns usable normal cards that have a node, in random order, so callers can take the first
// one, two or three as a random draw. withoutIce also leaves out cards whose tableValue2 is above
// 0. The list is separate from the model's, so callers may take cards off the table while walking
// through it.
std::vector<CardRef> CardTableEffects::shuffledNormalCards(bool withoutIce) const
{
    std::vector<CardRef> list;
    const CardTableModel& m = table_->model();
    for (CardRef ref : m.tableCards())
    {
        if (!usable(ref) || nodeOf(ref) == nullptr)
            continue;
        const CardData& d = m.card(ref).data;
        if (!d.isNormal() || d.num < 0 || (withoutIce && d.tableValue2 > 0))
            continue;
        // Each card goes in at a random place of the list so far.
        const int at = list.empty() ? 0 : eng::random::range(0, static_cast<int>(list.size()));
        list.insert(list.begin() + at, ref);
    }
    return list;
}

// Shakes overlap, so they are counted, and just the first saves the home position and starts the
// timer. If a second shake saved it too, it would store a displaced position and the screen would
// settle there.
void CardTableEffects::startShake()
{
    eng::Node* screen = table_->parent();
    if (screen == nullptr)
        return;
    if (shakes_++ > 0)
        return;
    shakeHome_ = screen->position();
    shaker_ = addTimerNode();
    // The screen jumps to a new offset every 0.05 s. It is placed, not moved by an action, so
    // no action of the screen is stopped or started from inside a running step.
    shaker_->runAction(eng::repeatForever(eng::seq(
        eng::callFunc(
            [this]
            {
                // The offset is added to the saved home, not to the current place, so the jumps do
                // not add up. range(0, 19) - 10 gives -10 to 9 on each axis.
                if (eng::Node* target = table_->parent())
                    target->setPosition(shakeHome_ + eng::Vec2{static_cast<float>(eng::random::range(0, 19) - 10),
                                                               static_cast<float>(eng::random::range(0, 19) - 10)});
            }),
        eng::delay(0.05f))));
}

// With two shakes running, the first call takes the count from 2 to 1 and returns; the second
// reaches 0, removes the timer and puts the screen back. A call without a counted shake, as after
// cancelOn, moves nothing.
void CardTableEffects::endShake()
{
    if (shakes_ <= 0 || --shakes_ > 0)
        return;
    if (shaker_ != nullptr)
    {
        shaker_->removeFromParent();
        shaker_ = nullptr;
    }
    if (eng::Node* screen = table_->parent())
    {
        screen->setPosition(shakeHome_);
    }
}

// Hands the win check to the table once its card list is empty and no effect holds a card.
// Otherwise it returns early, so effects can call it at their end without testing first, and the
// one that ends last gets through. The caller's own busy mark has to be gone by then.
void CardTableEffects::checkCleared()
{
    const CardTableModel& m = table_->model();
    // One check per emptied table: a second one would pay the win twice. A card still flying
    // to the waste checks when it lands, and a card an effect still works on checks at its end.
    if (!m.tableCards().empty() || checkedTable_ == m.tableIndex() || !busy_.empty())
        return;
    // Noted before the waste is looked at: when a flying card is found, its landing takes over,
    // and further calls for this table index stop at the test above.
    checkedTable_ = m.tableIndex();
    for (CardRef ref : m.wasteCards())
        if (m.card(ref).moving && m.card(ref).moveKind == MoveKind::Table)
            return;
    table_->checkTableCleared();
}

// --- Entry points ---------------------------------------------------------------------------------

void CardTableEffects::onSpecialTap(CardNode* card, TapAction action)
{
    // Routes a tap by its action. A card claimed by an effect is ignored, so a payout or bonus in
    // progress is not started again. The called methods test the card once more and may refuse, as
    // hitMole does when it finds no mole.
    if (card == nullptr || isBusy(card->ref()))
        return;
    const CardRef ref = card->ref();
    switch (action)
    {
    case TapAction::Volcano:
        fireVolcano(ref);
        return;
    case TapAction::Sweep:
        fireSweep(ref);
        return;
    case TapAction::KeyBonus:
        keyCardBonus(ref);
        return;
    case TapAction::HitMole:
        hitMole(ref);
        return;
    case TapAction::ClearFlowers:
        clearFlowers(ref);
        return;
    default:
        return;
    }
}

// Runs what a played card sets off; before supplies its old place and counters. The table-wide
// counters tick first, then come the played card's own features, and the uncovered cards come
// last: a blast fired by tickCountdowns may already have taken one of them, and
// startUncoverEffects skips cards that are no longer free.
void CardTableEffects::afterTablePlay(CardRef played, const TableCard& before, const std::vector<CardRef>& uncovered)
{
    CardNode* node = nodeOf(played);
    const eng::Vec2 from{before.data.x, before.data.y};
    tickRobotCards();
    tickCountdowns();
    tickMedusaCards();
    if (before.keyCard)
        flyKeyToHud(played, from);
    if (before.data.w > 0)
        woodpeckerRemoveOne(played, before);
    if (before.data.ti > 0)
        changeCardToWild(played, before);
    feedBottle(played, before);
    const CardRef tumbler = feedTumbler(played, before);
    if (tumbler != kNoCard && node != nullptr)
    {
        // The played card visits the tumbler on its way to the waste.
        CardNode* t = nodeOf(tumbler);
        const eng::Vec2 at = t != nullptr ? t->position() : from;
        playSound("twostoryOnto_she_stick");
        // What the node was running is stopped, so the detour alone moves it. Its last step must
        // then call landTableCard, because a landing step among the stopped actions will not run.
        // The way takes 0.2 s to the tumbler and 0.2 s to the waste.
        node->stopAllActions();
        LayerCardTable* table = table_;
        node->runAction(
            eng::seq(eng::spawn(eng::moveTo(0.2f, at), eng::rotateBy(0.2f, 360.0f), eng::scaleTo(0.2f, 0.5f)),
                     eng::spawn(eng::moveTo(0.2f, model().wastePosition()), eng::scaleTo(0.2f, 1.0f)),
                     eng::callFunc([table, played] { table->landTableCard(played); })));
    }
    startUncoverEffects(uncovered);
}

void CardTableEffects::afterStockDraw()
{
    // A draw moves the robots only; the sandglass, snowflake and timed-blast countdowns count
    // plays (the model has ticked the bombs and locks and turned the two-faced cards).
    tickRobotCards();
}

// Starts what a card does by itself on becoming free: kind 10 gives its key bonus, kinds 6 and 7
// fly to the centre and pay out stock cards. Cards that are not free or already busy are skipped,
// so handing in the same card twice starts one payout.
void CardTableEffects::startUncoverEffects(const std::vector<CardRef>& cards)
{
    int payouts = 0;
    for (CardRef ref : cards)
    {
        if (!freeOnTable(ref) || isBusy(ref))
            continue;
        const int kind = model().card(ref).data.t;
        if (kind == 10)
        {
            keyCardBonus(ref);
            continue;
        }
        if (kind != 6 && kind != 7)
            continue;
        CardNode* node = nodeOf(ref);
        if (node == nullptr)
            continue;
        ++payouts;
        busy_.insert(ref);
        node->setTouchOn(false);
        node->setLocalZ(50);
        const bool dice = kind == 7;
        // payouts was raised above, so the first card waits 0.2 s, the second 0.3 s and the third
        // 0.4 s, and they do not reach the centre together. Kind 7 gets 1.1 s more for its frames
        // before it pays.
        node->runAction(
            eng::seq(eng::delay(0.1f + 0.1f * static_cast<float>(payouts)),
                     // It stays on the table's list until paid out, so the table is not
                     // cleared before the stock has its cards.
                     eng::callFunc([] { playSound("twostoryOnto_hyp_history"); }),
                     eng::spawn(eng::moveTo(0.35f, {0.0f, 0.0f}), eng::scaleTo(0.35f, 1.1f)), eng::scaleTo(0.15f, 1.5f),
                     eng::callOnNode(
                         [dice](eng::Node* card)
                         {
                             if (dice)
                                 if (eng::ui::Timeline* timeline = static_cast<CardNodeKindBase*>(card)->cardTimeline())
                                     timeline->play(100, 160, false);
                         }),
                     eng::delay(dice ? 1.1f : 0.0f), eng::callFunc([this, ref] { addStockCardsFromCard(ref); })));
    }
}

// --- Payouts ----------------------------------------------------------------------------------------

void CardTableEffects::addStockCardsFromCard(CardRef ref)
{
    // Pays one stock card per call and comes back through the node's actions until num is 0. With
    // num 3 the calls leave 2, 1 and 0, with a 0.3 s pulse between them, and the third goes on to
    // finishPayout. A card with num 0 or less pays nothing and just leaves.
    CardNode* node = nodeOf(ref);
    if (node == nullptr)
        return;
    // No reference into the model is kept across the new stock card: adding it may move the
    // model's records.
    if (model().card(ref).data.num > 0)
    {
        playSound("twostoryOnto_lan_hard_coded");
        --model().card(ref).data.num;
        node->updateView();
        table_->addOneStockCard();
    }
    if (model().card(ref).data.num > 0)
    {
        node->runAction(eng::seq(eng::scaleTo(0.15f, 1.1f), eng::scaleTo(0.15f, 1.5f),
                                 eng::callFunc([this, ref] { addStockCardsFromCard(ref); })));
        return;
    }
    finishPayout(ref);
}

// Shrinks the card away and takes it off the table after 0.12 + 0.3 + 0.2 = 0.62 s.
void CardTableEffects::finishPayout(CardRef ref)
{
    CardNode* node = nodeOf(ref);
    if (node == nullptr)
        return;
    node->runAction(eng::seq(eng::scaleTo(0.12f, 1.1f), eng::spawn(eng::fadeOut(0.3f), eng::scaleTo(0.3f, 0.3f)),
                             eng::hide(), eng::delay(0.2f),
                             eng::callFunc(
                                 [this, ref]
                                 {
                                     // leaveTable clears the busy mark and has to come before
                                     // checkCleared, which returns while a card is marked. The
                                     // node is still in the scene here and goes with removeSelf,
                                     // the next action.
                                     leaveTable(ref);
                                     releaseNode(ref);
                                     table_->layStockCards(0.0f);
                                     checkCleared();
                                 }),
                             eng::removeSelf()));
}

// --- Tapped kinds ----------------------------------------------------------------------------------

void CardTableEffects::fireVolcano(CardRef ref)
{
    // The volcano leaves the table before its targets are picked, so cards that lay under it
    // already count as free. Its node stays registered until the last rock has hit, because the
    // delayed steps find it again through nodeOf to fade it.
    auto* volcano = dynamic_cast<CardNodeVolcano*>(nodeOf(ref));
    if (volcano == nullptr || !freeOnTable(ref))
        return;
    volcano->setLocalZ(200);
    volcano->setTouchOn(false);
    leaveTable(ref);
    const std::vector<CardRef> targets = blastTargets();
    lock();
    volcano->flyAway();
    const int n = static_cast<int>(targets.size());
    if (n == 0)
    {
        // With nothing to hit, the volcano still fades after 0.5 s. The lock taken above is given
        // back here, since no rock will do it.
        addTimerNode()->runAction(eng::seq(eng::delay(0.5f),
                                           eng::callFunc(
                                               [this, ref]
                                               {
                                                   if (auto* v = dynamic_cast<CardNodeVolcano*>(nodeOf(ref)))
                                                       v->fadeAway();
                                                   releaseNode(ref);
                                                   unlock();
                                                   checkCleared();
                                               }),
                                           eng::removeSelf()));
        return;
    }
    playSound("card_volcano_appear");
    startShake();
    // Rock j starts after (35 * j + 35) / 60 s, falls for 1 s, and the card is played 0.5 s after
    // the hit. For four targets the starts are 0.58, 1.17, 1.75 and 2.33 s, so the rock marked
    // last is also the last to finish.
    for (int j = 0; j < n; ++j)
    {
        const CardRef target = targets[static_cast<size_t>(j)];
        busy_.insert(target);
        CardNode* card = nodeOf(target);
        if (card == nullptr)
            continue;
        card->setTouchOn(false);
        card->setLocalZ(n + 100);
        const eng::Vec2 at = card->position();
        eng::Sprite* rock = eng::Sprite::createWithFrameName("chopstick/wrap_stir.png");
        addChild(rock, n + 101);
        rock->setPosition(at + eng::Vec2{300.0f, 600.0f});
        rock->setVisible(false);
        const bool last = j + 1 == n;
        rock->runAction(eng::seq(eng::delay(static_cast<float>(35 * j + 35) / 60.0f), eng::show(),
                                 eng::callFunc(
                                     [this, at]
                                     {
                                         if (eng::Particles* fire =
                                                 addParticle(this, "unique/midd_dialogue.plist", {0.5f, 0.5f},
                                                             at + eng::Vec2{300.0f, 600.0f}, 0.8f))
                                             fire->runAction(eng::seq(eng::moveTo(1.0f, at), eng::removeSelf()));
                                     }),
                                 eng::moveTo(1.0f, at),
                                 eng::callFunc(
                                     [this, at]
                                     {
                                         playSound("card_volcano_explode");
                                         playEffect("twostoryOnto_refr_every.csb", at, 0, 35);
                                     }),
                                 eng::hide(), eng::delay(0.5f),
                                 eng::callFunc(
                                     [this, target, ref, last]
                                     {
                                         // The mark is taken back before the play, so nothing that
                                         // follows finds the card still claimed. The card is
                                         // looked up again by ref, because it may have left the
                                         // table since the rock started.
                                         busy_.erase(target);
                                         if (model().onTable(target))
                                         {
                                             // Blasted out from under the card on it.
                                             model().card(target).covers.clear();
                                             if (CardNode* hit = nodeOf(target))
                                                 table_->playTableCard(hit);
                                         }
                                         if (!last)
                                             return;
                                         endShake();
                                         if (auto* v = dynamic_cast<CardNodeVolcano*>(nodeOf(ref)))
                                             v->fadeAway();
                                         releaseNode(ref);
                                         unlock();
                                         checkCleared();
                                     }),
                                 eng::delay(0.5833333f), eng::removeSelf()));
    }
}

void CardTableEffects::fireSweep(CardRef ref)
{
    CardNode* sweep = nodeOf(ref);
    if (sweep == nullptr || !freeOnTable(ref) || model().card(ref).data.t != 9)
        return;
    sweep->setLocalZ(99);
    sweep->setTouchOn(false);
    // num 1 gives group 0 and sweeps kinds 0 and 1; num 2 gives group 1 and sweeps kinds 2 and 3,
    // as the kind is halved without remainder.
    const int group = model().card(ref).data.num - 1;
    std::vector<CardRef> targets;
    for (CardRef other : model().tableCards())
    {
        const CardData& d = model().card(other).data;
        if (other != ref && usable(other) && isNormalKind(d.t) && d.t / 2 == group && nodeOf(other) != nullptr)
            targets.push_back(other);
    }
    // The extra sweep card is a sweep card too.
    auto fade = [](CardNode* card)
    {
        if (auto* sweepCard = dynamic_cast<CardNodeKind9*>(card))
            sweepCard->fadeAway();
    };
    leaveTable(ref);
    if (targets.empty())
    {
        fade(sweep);
        eng::Ptr<CardNode> keep = releaseNode(ref);
        keep->runAction(eng::seq(eng::delay(0.5f), eng::removeSelf()));
        checkCleared();
        return;
    }
    lock();
    if (auto* sweepCard = dynamic_cast<CardNodeKind9*>(sweep))
        sweepCard->flyAway();
    const int sound = playSound("twostoryOnto_two_kitchen");
    startShake();
    const int n = static_cast<int>(targets.size());
    for (int i = 0; i < n; ++i)
    {
        const CardRef target = targets[static_cast<size_t>(i)];
        busy_.insert(target);
        CardNode* card = nodeOf(target);
        card->setTouchOn(false);
        card->setLocalZ(n + 100);
        // The place decides the turn before the flight: a card at (0, -200) gets 0 degrees and one
        // at (-200, 0) gets 90.
        const eng::Vec2 p = card->position();
        // The angle from (0, 1) to the way towards the centre.
        const float angle = std::atan2(-p.x, -p.y) * 180.0f / kPi;
        const bool last = i + 1 == n;
        const int kind = model().card(target).data.t;
        // Card i reaches the centre at 1.0 + 0.6 * i s: 1.0, 1.6 and 2.2 s for the first three.
        // The waits grow with i, so the card marked last arrives last and can close the effect.
        card->runAction(eng::seq(eng::delay(0.5f * static_cast<float>(i)), eng::rotateTo(0.5f, angle),
                                 eng::delay(0.1f * static_cast<float>(i)),
                                 eng::spawn(eng::moveTo(0.5f, {0.0f, 0.0f}), eng::scaleTo(0.5f, 0.6f)),
                                 eng::callFunc(
                                     [this, target, ref, kind, last, sound, fade]
                                     {
                                         playSound("twostoryOnto_pho_island");
                                         leaveTable(target);
                                         if (table_->hud() != nullptr)
                                             table_->hud()->advanceStreak(kind);
                                         playSound("twostoryOnto_tra_blue");
                                         playSound("twostoryOnto_fin_nut");
                                         playEffect(getTableString(3251), {0.0f, 0.0f}, 0, 20);
                                         releaseNode(target);
                                         if (last)
                                         {
                                             if (CardNode* s = nodeOf(ref))
                                             {
                                                 fade(s);
                                                 eng::Ptr<CardNode> keep = releaseNode(ref);
                                                 keep->runAction(eng::seq(eng::delay(0.5f), eng::removeSelf()));
                                             }
                                             endShake();
                                             eng::Audio::instance().stop(sound);
                                             unlock();
                                         }
                                         checkCleared();
                                     }),
                                 eng::removeSelf()));
    }
}

// Fired by tickCountdowns when sn of a kind 26 card is 0. The card leaves first, so cards it
// covered can be targets; then up to four are taken, usable ones before cards under exactly one
// other. The lock holds until the last target's timer has run.
void CardTableEffects::fireTimedBlast(CardRef ref)
{
    CardNode* sun = nodeOf(ref);
    if (!model().onTable(ref) || model().card(ref).data.t != 26)
        return;
    if (sun != nullptr)
    {
        sun->setLocalZ(200);
        sun->setTouchOn(false);
    }
    leaveTable(ref);
    lock();
    // Any card may be taken; the sun's targets jump off the table and never reach the waste.
    std::vector<CardRef> targets;
    for (CardRef other : model().tableCards())
        if (targets.size() < 4 && usable(other) && nodeOf(other) != nullptr)
            targets.push_back(other);
    // The second pass tests busy and moving by hand and skips cards the first has taken. A card
    // listed twice would already have lost its node when its second turn came.
    for (CardRef other : model().tableCards())
        if (targets.size() < 4 && model().card(other).covers.size() == 1 && !isBusy(other) &&
            !model().card(other).moving && nodeOf(other) != nullptr &&
            std::find(targets.begin(), targets.end(), other) == targets.end())
            targets.push_back(other);
    const int n = static_cast<int>(targets.size());
    if (n == 0)
    {
        addTimerNode()->runAction(eng::seq(eng::delay(0.5f),
                                           eng::callFunc(
                                               [this, ref]
                                               {
                                                   removeNode(ref);
                                                   unlock();
                                                   checkCleared();
                                               }),
                                           eng::removeSelf()));
        return;
    }
    startShake();
    for (int d = 0; d < n; ++d)
    {
        const CardRef target = targets[static_cast<size_t>(d)];
        CardNode* card = nodeOf(target);
        card->setTouchOn(false);
        card->setLocalZ(n + 100);
        // Off the table at once; what it covered turns up when it has gone.
        model().card(target).covers.clear();
        // takeOffTable returns the cards this target uncovers. They are kept in freed and handed
        // to uncover in the timed step, so they turn up after the target has fallen.
        const std::vector<CardRef> freed = model().takeOffTable(target);
        eng::Ptr<CardNode> keep = releaseNode(target);
        const eng::Vec2 at = card->position();
        const bool last = d + 1 == n;
        keep->runAction(eng::seq(eng::delay(static_cast<float>(d * 35 + 35) / 60.0f),
                                 eng::callOnNode(
                                     [this, at, n](eng::Node* c)
                                     {
                                         playEffect("twostoryOnto_comp_framework.csb", at, n + 101, 90);
                                         c->setLocalZ(100);
                                     }),
                                 eng::delay(0.5f), eng::rotateBy(0.125f, -15.0f), eng::rotateBy(0.25f, 30.0f),
                                 eng::rotateBy(0.125f, -15.0f), eng::jumpTo(0.5f, {at.x, -480.0f}, 0.0f, 1),
                                 eng::removeSelf()));
        // A node of its own carries the later steps: the card removes itself 1.5 s after its
        // delay, while the freed cards turn up 3 s after it, for the first target at 0.58 + 3 =
        // 3.58 s. As steps on the card they would be lost with it.
        addTimerNode()->runAction(
            eng::seq(eng::delay(static_cast<float>(d * 35 + 35) / 60.0f + 0.5f + 0.5f + 0.5f + 0.5f),
                     eng::callFunc([] { playSound("twostoryOnto_cur_laugh"); }), eng::delay(1.0f),
                     eng::callFunc(
                         [this, freed, last, ref]
                         {
                             table_->uncover(freed);
                             startUncoverEffects(freed);
                             if (last)
                             {
                                 removeNode(ref);
                                 endShake();
                                 unlock();
                                 checkCleared();
                             }
                         }),
                     eng::removeSelf()));
    }
}

// Throws the mallet at the first usable mole in table order. The tests come before the first
// change, so a false result means that the mallet still lies on the table and nothing is locked or
// marked.
bool CardTableEffects::hitMole(CardRef mallet)
{
    CardRef mole = kNoCard;
    for (CardRef other : model().tableCards())
        if (usable(other) && model().card(other).data.t == 22 && nodeOf(other) != nullptr)
        {
            mole = other;
            break;
        }
    CardNode* hammer = nodeOf(mallet);
    if (mole == kNoCard || hammer == nullptr || !freeOnTable(mallet))
        return false;
    lock();
    busy_.insert(mole);
    leaveTable(mallet);
    playSound("twostoryOnto_wai_not");
    const eng::Vec2 from = hammer->position();
    const eng::Vec2 target = nodeOf(mole)->position();
    eng::Sprite* stick = eng::Sprite::createWithFrameName("chopstick/chan_event.png");
    addChild(stick, 100);
    stick->setPosition(from);
    stick->runAction(
        eng::seq(eng::spawn(eng::jumpTo(0.5f, target, 150.0f, 1), eng::rotateBy(0.5f, 720.0f)),
                 eng::callFunc(
                     [this, mole]
                     {
                         auto* card = dynamic_cast<CardNodeMole*>(nodeOf(mole));
                         // Also takes back the mole's busy mark, which has to happen even if its
                         // node is gone; hence it stands before the test of card.
                         leaveTable(mole);
                         playSound("twostoryOnto_gif_flour");
                         if (card == nullptr)
                             return;
                         eng::Ptr<CardNode> keep = releaseNode(mole);
                         card->playHit();
                         card->setLocalZ(100);
                         card->setTouchOn(false);
                         card->runAction(eng::seq(eng::delay(0.2f),
                                                  eng::jumpTo(1.0f, {card->positionX() - 150.0f, -480.0f}, 280.0f, 1),
                                                  eng::removeSelf()));
                     }),
                 eng::spawn(eng::jumpTo(0.5f, {from.x - 150.0f, -480.0f}, 250.0f, 1), eng::rotateBy(0.5f, -360.0f)),
                 eng::callFunc(
                     [this]
                     {
                         if (model().tableCards().empty())
                             checkCleared();
                         unlock();
                     }),
                 eng::removeSelf()));
    eng::Ptr<CardNode> keep = releaseNode(mallet);
    keep->setLocalZ(100);
    keep->setTouchOn(false);
    const float away = from.x > target.x ? -150.0f : 150.0f;
    keep->runAction(eng::seq(eng::jumpTo(0.5f, {from.x + away, -480.0f}, 250.0f, 1), eng::removeSelf()));
    return true;
}

// The flower cards are listed while this card still lies on the table. A flower card under it is
// therefore still covered, is not in the list and keeps its flowers when it turns up.
void CardTableEffects::clearFlowers(CardRef ref)
{
    auto* card = dynamic_cast<CardNodeSpecial*>(nodeOf(ref));
    if (card == nullptr || !freeOnTable(ref))
        return;
    card->setLocalZ(99);
    std::vector<CardRef> targets;
    for (CardRef other : model().tableCards())
        if (other != ref && freeOnTable(other) && model().card(other).data.fl > 0)
            targets.push_back(other);
    card->playRemove();
    playSound("twostoryOnto_you_man");
    for (CardRef target : targets)
    {
        // A normal card opens its flowers; any other card drops its marker with its refresh.
        if (auto* normal = dynamic_cast<CardNodeNormal*>(nodeOf(target)))
            CardNodeNormalEffects::openFlowers(*normal);
        model().card(target).data.fl = 0;
        if (CardNode* card = nodeOf(target))
            card->updateView();
    }
    leaveTable(ref);
    // The node is released but not removed: playRemove is still running on it and ends by removing
    // it.
    releaseNode(ref);
    checkCleared();
}

// Reached by a tap and from startUncoverEffects; the busy mark makes the second of two such calls
// return, so the bonus is paid once. The model keeps the card for 0.5 s, during which the mark
// holds back checkCleared. This bonus makes its own check 3.5 s after the start.
void CardTableEffects::keyCardBonus(CardRef ref)
{
    auto* card = dynamic_cast<CardNodeKind10*>(nodeOf(ref));
    if (card == nullptr || !freeOnTable(ref) || isBusy(ref) || model().card(ref).data.t != 10)
        return;
    busy_.insert(ref);
    card->setTouchOn(false);
    if (model().card(ref).keyCard)
        flyKeyToHud(ref, card->position());
    card->flyAway();
    cardsToStock();
    addTimerNode()->runAction(eng::seq(eng::delay(0.5f),
                                       eng::callFunc(
                                           [this, ref]
                                           {
                                               leaveTable(ref);
                                               // The card removes itself when its fly-off ends.
                                               releaseNode(ref);
                                           }),
                                       eng::delay(3.0f), eng::callFunc([this] { checkCleared(); }), eng::removeSelf()));
}

// Puts three or four new cards into the stock. They are in the model at once, while their nodes
// grow out of the centre, stand in a row and jump to their slots one after another. The lock ends
// with the last card, or at once when no card got a node.
void CardTableEffects::cardsToStock()
{
    lock();
    const int count = eng::random::range(3, 4);
    std::vector<CardRef> added;
    for (int i = 0; i < count; ++i)
    {
        // Read again in each round, because the last insert has made the stock longer. The fourth
        // card, if there is one, is kind 5, a wild card; the first three are kind 0.
        const int size = static_cast<int>(model().stockCards().size());
        const CardRef ref = insertStockCard(eng::random::range(0, size), i == 3 ? 5 : 0);
        if (ref == kNoCard)
            continue;
        added.push_back(ref);
        CardNode* card = nodeOf(ref);
        // The index is tested first, so the wild card takes no number from popRandom. A remainder
        // of 1 turns the card into a face-up card that has a random suit and kSuitOnly in place of
        // a value.
        if (i <= 2 && model().popRandom() % 3 == 1)
        {
            CardData& d = model().card(ref).data;
            d.num = CardData::kSuitOnly;
            d.t = eng::random::range(0, 3);
            model().card(ref).faceUp = true;
            card->updateView();
            card->show(ShowType::FaceUp);
        }
        card->setPosition({0.0f, 0.0f});
        card->setScale(0.0f);
        card->setLocalZ(100);
        // The row is centred: three cards stand at x -180, 0 and 180, four at -270, -90, 90 and
        // 270.
        const eng::Vec2 spot{180.0f * static_cast<float>(i) - (count == 4 ? 270.0f : 180.0f), 0.0f};
        eng::Sprite* glow = eng::Sprite::createWithFrameName("chopstick/not/rout_http.png");
        addChild(glow, 50, getTableString(3250));
        glow->setScale(0.0f);
        glow->setOpacity(0);
        const float wait = 1.5f + 0.1f * static_cast<float>(i);
        glow->runAction(eng::seq(eng::delay(wait),
                                 eng::spawn(eng::moveTo(0.5f, spot), eng::scaleTo(0.5f, 1.5f), eng::fadeIn(0.5f)),
                                 eng::delay(0.3f), eng::fadeOut(0.2f), eng::removeSelf()));
        card->runAction(eng::seq(eng::delay(wait), eng::spawn(eng::moveTo(0.5f, spot), eng::scaleTo(0.5f, 1.5f))));
    }
    // The inserts have moved older cards to other places, so the depth of the whole stock is set
    // again, the new cards included, which replaces the 100 given above.
    const auto& stock = model().stockCards();
    for (size_t j = 0; j < stock.size(); ++j)
        if (CardNode* card = nodeOf(stock[j]))
            card->setLocalZ(model().stockZOrder(static_cast<int>(j)));
    if (table_->hud() != nullptr && !stock.empty())
        table_->hud()->showStockEmptyButtons(false);
    // The cards already there make room, then the new ones jump to their slots.
    for (size_t j = 0; j < stock.size(); ++j)
    {
        const CardRef ref = stock[j];
        if (std::find(added.begin(), added.end(), ref) != added.end())
            continue;
        if (CardNode* card = nodeOf(ref))
        {
            card->stopAllActions();
            card->runAction(eng::seq(eng::delay(0.8f), eng::moveTo(0.3f, model().stockPosition(static_cast<int>(j)))));
        }
    }
    if (added.empty())
    {
        unlock();
        return;
    }
    for (size_t i = 0; i < added.size(); ++i)
    {
        const CardRef ref = added[i];
        const bool last = i + 1 == added.size();
        // Card i jumps 2.8 + 0.1 * i s after the start and lands 0.7 s later, so a fourth card
        // lands at 3.8 s. The slot is looked up when the jump starts and again at the landing,
        // since places in the stock can change meanwhile.
        addTimerNode()->runAction(
            eng::seq(eng::delay(2.3f + 0.1f * static_cast<float>(i) + 0.5f),
                     eng::callFunc(
                         [this, ref]
                         {
                             playSound("twostoryOnto_com_rooster");
                             CardNode* card = nodeOf(ref);
                             const auto& cards = model().stockCards();
                             const auto it = std::find(cards.begin(), cards.end(), ref);
                             if (card != nullptr && it != cards.end())
                             {
                                 const int j = static_cast<int>(it - cards.begin());
                                 card->setLocalZ(model().stockZOrder(j));
                                 card->runAction(eng::spawn(eng::jumpTo(0.7f, model().stockPosition(j), 150.0f, 1),
                                                            eng::rotateBy(0.7f, 360.0f), eng::scaleTo(0.5f, 1.0f)));
                             }
                         }),
                     eng::delay(0.7f),
                     eng::callFunc(
                         [this, ref, last]
                         {
                             playSound("twostoryOnto_ref_alive");
                             const auto& cards = model().stockCards();
                             const auto it = std::find(cards.begin(), cards.end(), ref);
                             if (CardNode* card = nodeOf(ref); card != nullptr && it != cards.end())
                             {
                                 card->setScale(1.0f);
                                 card->setPosition(model().stockPosition(static_cast<int>(it - cards.begin())));
                             }
                             if (last)
                                 unlock();
                         }),
                     eng::removeSelf()));
    }
}

// Adds the record to the model's stock and then makes its node, in this order because createBoss
// works from the ref. Returns kNoCard when there is no node, so callers have to be ready for it.
CardRef CardTableEffects::insertStockCard(int index, int kind)
{
    const CardRef ref = model().insertIntoStock(index, kind);
    CardNode* card = table_->createBoss(ref);
    if (card == nullptr)
        return kNoCard;
    card->show(ShowType::InStock);
    return ref;
}

// Sends the open waste card's face to a card with kind31Flag above 0. The refusals come before the
// lock: the target must be free, and the open card must have landed and be a normal card with num
// 0 to 12. A true result means the copy is under way, not done.
bool CardTableEffects::copyWasteToMirror(CardRef ref)
{
    if (!freeOnTable(ref) || isBusy(ref) || model().card(ref).data.kind31Flag <= 0)
        return false;
    const CardRef open = model().openCard();
    if (open == kNoCard || model().card(open).moving)
        return false;
    // A copy, not a reference: the face is applied 0.5 s later, when another card may be open or
    // the records may have moved.
    const CardData waste = model().card(open).data;
    if (!waste.isNormal() || waste.num < 0 || waste.num > 12)
        return false;
    CardNode* mirror = nodeOf(ref);
    if (mirror == nullptr)
        return false;
    lock();
    busy_.insert(ref);
    const eng::Vec2 from = model().wastePosition();
    const eng::Vec2 to = mirror->position();
    if (eng::Particles* shine = addParticle(this, "unique/shor_rowset.plist", {0.5f, 0.5f}, from, 1.0f))
    {
        shine->setLocalZ(100);
        shine->runAction(eng::seq(eng::moveTo(0.5f, to), eng::delay(0.5f), eng::removeSelf()));
    }
    eng::Node* effect = loadEffect(3255);
    addChild(effect, 100);
    effect->setPosition(from);
    effect->setVisible(false);
    effect->runAction(eng::seq(eng::show(), eng::callOnNode([](eng::Node* e) { playLayoutFrames(e, 0, 40); }),
                               eng::moveTo(0.5f, to),
                               eng::callFunc(
                                   [this, ref, waste]
                                   {
                                       busy_.erase(ref);
                                       // A normal card's mirror plays out as it copies; any
                                       // other copies on its record and the look follows it.
                                       if (auto* normal = dynamic_cast<CardNodeNormal*>(nodeOf(ref)))
                                           CardNodeNormalEffects::copyFace(*normal, waste.t, waste.num);
                                       CardData& d = model().card(ref).data;
                                       // Where copyFace has already reset the flag this part is
                                       // skipped, so the copy is not made twice; where the flag is
                                       // still up, the record is set here.
                                       if (d.kind31Flag > 0)
                                       {
                                           d.num = waste.num;
                                           d.t = waste.t;
                                           d.kind31Flag = 0;
                                           playSound("twostoryOnto_tea_share");
                                           if (CardNode* card = nodeOf(ref))
                                               card->updateView();
                                       }
                                       unlock();
                                   }),
                               eng::delay(0.5f), eng::removeSelf()));
    return true;
}

// --- Steps of a move ----------------------------------------------------------------------------------

void CardTableEffects::tickRobotCards()
{
    // Lowers h on each free robot card, for a played card as well as for a stock draw. A robot
    // that reaches 0 starts over and shoots the top stock card away.
    const std::vector<CardRef> cards = model().tableCards();
    for (CardRef ref : cards)
    {
        if (!freeOnTable(ref))
            continue;
        CardData& d = model().card(ref).data;
        if (d.h <= 0)
            continue;
        // The first tick stores the count as it was before lowering, and try_emplace leaves an
        // existing entry alone. With h 3 the ticks give 2, 1 and 0; start is 3 each time, so the
        // third tick fires and sets h back to 3.
        const int start = robotStart_.try_emplace(ref, d.h).first->second;
        --d.h;
        playSound("twostoryOnto_rad_inline");
        CardNode* card = nodeOf(ref);
        if (d.h > 0)
        {
            if (card != nullptr)
                card->updateView();
            continue;
        }
        // The robot fires and starts its count again.
        d.h = start;
        if (card != nullptr)
            card->updateView();
        playSound("twostoryOnto_pen_browser_accessible");
        const eng::Vec2 at{d.x, d.y + 50.0f};
        const float stockY = model().stockY();
        eng::Node* robot = loadEffect(3261);
        addChild(robot, 100);
        robot->setPosition(at);
        robot->setScale(0.3f);
        robot->setRotation(std::atan2(-64.0f - d.x, stockY - (d.y + 50.0f)) * 180.0f / kPi);
        robot->runAction(eng::seq(
            eng::spawn(eng::moveTo(0.5f, {-64.0f, stockY}), eng::scaleTo(0.5f, 1.0f)),
            eng::callFunc(
                [this]
                {
                    // The stock card is taken when the robot arrives, 0.5 s after the tick, so a
                    // card drawn in between is not the one that is hit. With an empty stock the
                    // robot just goes.
                    const CardRef top = model().takeTopStockCard();
                    if (top == kNoCard)
                        return;
                    playSound("twostoryOnto_dum_american");
                    eng::Ptr<CardNode> card = releaseNode(top);
                    if (!card)
                        return;
                    const eng::Vec2 p = card->position();
                    playEffect("twostoryOnto_refr_theunitedstates.csb", p, 0, 32);
                    card->stopAllActions();
                    card->runAction(eng::seq(eng::jumpTo(1.5f, {p.x, p.y - 300.0f}, 250.0f, 1), eng::removeSelf()));
                    table_->layStockCards(0.33333f);
                    if (table_->hud() != nullptr && model().stockCards().empty())
                        table_->hud()->showStockEmptyButtons(true);
                }),
            eng::removeSelf()));
    }
}

// Steps st on free normal cards. A card with a normal card's node goes through
// CardNodeNormalEffects; without one the change is made on the record: st 1 becomes 0 and
// tableValue1 becomes 2.
void CardTableEffects::tickMedusaCards()
{
    const std::vector<CardRef> cards = model().tableCards();
    for (CardRef ref : cards)
    {
        if (!freeOnTable(ref) || !model().card(ref).data.isNormal() || model().card(ref).data.st <= 0)
            continue;
        auto* card = dynamic_cast<CardNodeNormal*>(nodeOf(ref));
        if (card != nullptr)
            CardNodeNormalEffects::tickMedusa(*card);
        else
        {
            CardData& d = model().card(ref).data;
            if (--d.st == 0)
                d.tableValue1 = 2;
        }
        if (model().card(ref).data.st > 0)
            continue;
        addTimerNode()->runAction(eng::seq(eng::delay(1.1f),
                                           eng::callFunc(
                                               [this, ref]
                                               {
                                                   // Looked up again after 1.1 s, when the card may
                                                   // have been played or its node replaced; the guide
                                                   // needs a card that still hangs on the table.
                                                   CardNode* still = nodeOf(ref);
                                                   if (still != nullptr && still->parent() == table_ &&
                                                       TutorialGuideLayer::instance != nullptr)
                                                       TutorialGuideLayer::instance->tryShowMedusaCardGuide(still);
                                               }),
                                           eng::removeSelf()));
    }
}

void CardTableEffects::showMedusaGuide()
{
    std::vector<CardNode*> found;
    for (CardRef ref : model().tableCards())
        if (freeOnTable(ref) && model().card(ref).data.st > 0)
            if (CardNode* card = nodeOf(ref))
                found.push_back(card);
    if (found.size() >= 2 && TutorialGuideLayer::instance != nullptr)
        TutorialGuideLayer::instance->tryShowMedusaGuide0(found[0], found[1]);
}

// Steps s, sf and sn once per played card; s and sn count on free cards, while sf also runs on
// covered ones. The list is copied because fireTimedBlast takes cards off the table in the middle
// of the loop, which would upset a walk over the live list. The onTable test then skips those that
// went.
void CardTableEffects::tickCountdowns()
{
    const std::vector<CardRef> cards = model().tableCards();
    for (CardRef ref : cards)
    {
        if (!model().onTable(ref) || isBusy(ref))
            continue;
        const bool free = freeOnTable(ref);
        CardNode* card = nodeOf(ref);
        if (free && model().card(ref).data.s > 0)
        {
            --model().card(ref).data.s;
            if (card != nullptr)
                card->updateView();
        }
        if (model().card(ref).data.sf > 0)
        {
            if (--model().card(ref).data.sf == 0)
                throwIce(ref);
            else if (card != nullptr)
                card->updateView();
        }
        if (free && model().card(ref).data.sn > 0)
        {
            if (auto* sun = dynamic_cast<CardNodeKind26*>(card))
                sun->countDown();
            else
                --model().card(ref).data.sn;
            if (model().card(ref).data.sn == 0)
                fireTimedBlast(ref);
        }
    }
}

// Freezes up to two random normal cards that carry no ice yet, leaving the flake itself out of the
// draw. Two is also the length of kLaunch, so the cut to two keeps the index k in range.
void CardTableEffects::throwIce(CardRef flake)
{
    CardNode* source = nodeOf(flake);
    if (source != nullptr)
        source->updateView();
    std::vector<CardRef> targets = shuffledNormalCards(true);
    targets.erase(std::remove(targets.begin(), targets.end(), flake), targets.end());
    if (targets.size() > 2)
        targets.resize(2);
    if (targets.empty())
        return;
    static const eng::Vec2 kLaunch[2] = {{-25.3f, 4.3f}, {27.9f, 4.3f}};
    const eng::Vec2 origin =
        source != nullptr ? source->position() : eng::Vec2{model().card(flake).data.x, model().card(flake).data.y};
    for (size_t k = 0; k < targets.size(); ++k)
    {
        const CardRef target = targets[k];
        lock();
        busy_.insert(target);
        // Set at launch, while the look changes at the landing, 2.23 s later. A second flake that
        // throws in the same tick therefore no longer finds this card in its draw.
        model().card(target).data.tableValue2 = 1;
        const eng::Vec2 to = nodeOf(target)->position();
        eng::Node* ice = loadEffect(3259);
        addChild(ice, 100);
        ice->setPosition(origin + kLaunch[k]);
        ice->setVisible(false);
        const bool first = k == 0;
        ice->runAction(eng::seq(eng::delay(1.0f), eng::show(),
                                eng::callOnNode(
                                    [first](eng::Node* e)
                                    {
                                        playLayoutFrames(e, 0, 60);
                                        if (first)
                                            playSound("twostoryOnto_ban_debugger");
                                    }),
                                eng::spawn(eng::jumpTo(0.8f, to, 200.0f, 1), eng::rotateBy(0.8f, 360.0f)), eng::hide(),
                                eng::delay(0.43333334f),
                                eng::callFunc(
                                    [this, target]
                                    {
                                        busy_.erase(target);
                                        playSound("twostoryOnto_pro_experience");
                                        if (CardNode* card = nodeOf(target))
                                            card->updateView();
                                        unlock();
                                    }),
                                eng::removeSelf()));
    }
}

// Takes away the first usable plain card in table order. Bird and card run separate action lists
// that meet by their timing: 0.27 s rise, 0.8 s flight and 0.53 s pecking put the hole at 1.6 s;
// the card wobbles for 0.4 s, leaves the model at 2.0 s and has fallen at 2.5 s. Input is not
// locked, so the busy mark and the touch switch hold the target.
void CardTableEffects::woodpeckerRemoveOne(CardRef played, const TableCard& before)
{
    (void)played;
    CardRef target = kNoCard;
    for (CardRef ref : model().tableCards())
        if (usable(ref) && model().card(ref).data.isPlain() && nodeOf(ref) != nullptr)
        {
            target = ref;
            break;
        }
    if (target == kNoCard)
        return;
    busy_.insert(target);
    CardNode* card = nodeOf(target);
    card->setTouchOn(false);
    playSound("twostoryOnto_ato_cli");
    const eng::Vec2 from{before.data.x, before.data.y};
    const eng::Vec2 to = card->position();
    if (eng::Skeleton* bird = eng::Skeleton::create("ear_rule/ear_introspection/woodpecker.skel",
                                                    "ear_rule/ear_introspection/woodpecker.atlas", 1.0f))
    {
        addChild(bird, 101, getTableString(4498));
        bird->setPosition(from + eng::Vec2{65.0f, 30.0f});
        bird->setScale(0.9f);
        bird->setAnimation(0, "fly_up", false);
        bird->addAnimation(0, "fly_up_go", false, 0.26667f);
        bird->addAnimation(0, "fly_peck", false, 0.8f);
        bird->addAnimation(0, "fly_up_go", true, 0.53333f);
        // o stops the bird 25 short of the card on the side it comes from and, times -30, sends it
        // onwards: -25 leaves 750 to the right, 25 leaves 750 to the left.
        float o = -25.0f;
        if (to.x < from.x)
        {
            bird->setScaleX(-0.9f);
            o = 25.0f;
        }
        bird->runAction(eng::seq(eng::delay(0.26666f), eng::moveTo(0.8f, {to.x + o, to.y - 15.0f}),
                                 eng::delay(0.53333f), eng::moveBy(0.8f, {o * -30.0f, 100.0f}), eng::removeSelf()));
    }
    eng::Sprite* hole = eng::Sprite::createWithFrameName("chopstick/wrap_concrete.png");
    card->addChild(hole, 1, "cardHole");
    hole->setVisible(false);
    // These waits repeat the bird's times instead of depending on it, so the card still goes when
    // the skeleton could not be made.
    card->runAction(eng::seq(eng::delay(1.06666f), eng::delay(0.53333f),
                             eng::callOnNode(
                                 [](eng::Node* c)
                                 {
                                     if (eng::Node* h = c->childByName("cardHole"))
                                         h->setVisible(true);
                                 }),
                             eng::rotateBy(0.1f, 20.0f), eng::rotateBy(0.2f, -40.0f), eng::rotateBy(0.1f, 20.0f),
                             eng::callFunc([this, target] { leaveTable(target); }),
                             eng::ease(eng::moveBy(0.5f, {0.0f, -720.0f}), eng::Easing::QuartIn),
                             eng::callFunc(
                                 [this, target]
                                 {
                                     releaseNode(target);
                                     checkCleared();
                                 }),
                             eng::removeSelf()));
}

// Turns a random normal card into a wild one. Cards with ti, s, tableValue2, l or cl other than 0
// are passed over. The list comes shuffled, so taking the front is the random choice. With no
// candidate it returns before the lock.
void CardTableEffects::changeCardToWild(CardRef played, const TableCard& before)
{
    (void)played;
    std::vector<CardRef> candidates;
    for (CardRef ref : shuffledNormalCards(false))
    {
        const CardData& d = model().card(ref).data;
        if (d.ti == 0 && d.s == 0 && d.tableValue2 == 0 && d.l == 0 && d.cl == 0)
            candidates.push_back(ref);
    }
    if (candidates.empty())
        return;
    const CardRef target = candidates.front();
    lock();
    busy_.insert(target);
    const eng::Vec2 from{before.data.x, before.data.y};
    const eng::Vec2 to = nodeOf(target)->position();
    if (eng::Particles* wind = addParticle(this, "unique/midd_wind.plist", {0.5f, 0.5f}, from, 0.7f))
    {
        wind->setLocalZ(100);
        wind->runAction(eng::seq(eng::show(), eng::jumpTo(0.8f, to, 200.0f, 1), eng::hide(), eng::removeSelf()));
    }
    eng::Node* effect = loadEffect(3253);
    addChild(effect, 100);
    effect->setPosition(from);
    effect->setVisible(false);
    effect->runAction(eng::seq(eng::show(),
                               eng::callOnNode(
                                   [](eng::Node* e)
                                   {
                                       playLayoutFrames(e, 0, 60);
                                       playSound("twostoryOnto_ban_debugger");
                                   }),
                               eng::spawn(eng::jumpTo(0.8f, to, 200.0f, 1), eng::rotateBy(0.8f, 360.0f)), eng::hide(),
                               eng::callFunc(
                                   [this, target]
                                   {
                                       busy_.erase(target);
                                       playSound("twostoryOnto_bet_trigger");
                                       CardNode* old = nodeOf(target);
                                       // 0.8 s have passed; for a card that has left the table or
                                       // lost its node the record stays as it is, and the step
                                       // goes on to the unlock.
                                       if (old != nullptr && model().onTable(target))
                                       {
                                           playEffect("twostoryOnto_refr_fishing.csb", old->position(), 101, 40);
                                           // Place, depth and angle are read while the old node
                                           // exists and carried over. The kind is changed before
                                           // createBoss, because the new node is made for the
                                           // record as it then stands.
                                           const eng::Vec2 at = old->position();
                                           const int z = old->localZ();
                                           const float rotation = old->rotation();
                                           CardData& d = model().card(target).data;
                                           d.b = 0;
                                           d.t = 5;
                                           removeNode(target);
                                           if (CardNode* wild = table_->createBoss(target))
                                           {
                                               wild->setPosition(at);
                                               wild->setLocalZ(z);
                                               wild->setRotation(rotation);
                                               wild->show(ShowType::FaceUp);
                                           }
                                       }
                                       unlock();
                                   }),
                               eng::delay(0.43333f), eng::removeSelf()));
}

// Feeds one tumbler at most: suits 0 and 1 look for kind 90002, suits 2 and 3 for kind 90001, and
// the first match with tu above 0 takes the card. Its ref is returned also when this card has
// opened it and it has left the table.
CardRef CardTableEffects::feedTumbler(CardRef played, const TableCard& before)
{
    (void)played;
    if (!before.data.isNormal())
        return kNoCard;
    const int code = CardData::isRedSuit(before.data.t) ? kTumblerRed : kTumblerBlack;
    for (CardRef ref : model().tableCards())
    {
        const CardData& d = model().card(ref).data;
        if (!usable(ref) || d.t != code || d.tu <= 0)
            continue;
        auto* tumbler = dynamic_cast<CardNodeTumbler*>(nodeOf(ref));
        if (tumbler != nullptr)
            tumbler->countDown();
        else
            --model().card(ref).data.tu;
        // countDown lowers tu in the record at once, so the test holds although the text follows
        // 0.68 s later. An opened tumbler leaves the table now, and its released node stays 2 s
        // for the opening frames.
        if (model().card(ref).data.tu <= 0)
        {
            leaveTable(ref);
            eng::Ptr<CardNode> keep = releaseNode(ref);
            if (keep)
                keep->runAction(eng::seq(eng::delay(2.0f), eng::removeSelf()));
            checkCleared();
        }
        return ref;
    }
    return kNoCard;
}

// Gives the played card's suit to the first free bottle, if that bottle asks for it. A second free
// bottle that would fit is not tried.
void CardTableEffects::feedBottle(CardRef played, const TableCard& before)
{
    (void)played;
    CardRef bottle = kNoCard;
    for (CardRef ref : model().tableCards())
        if (freeOnTable(ref) && model().card(ref).data.t == 29)
        {
            bottle = ref;
            break;
        }
    auto* node = dynamic_cast<CardNodeBottle*>(nodeOf(bottle));
    if (node == nullptr || isBusy(bottle) || before.data.t != node->requiredSuit())
        return;
    playSound("twostoryOnto_wel_active");
    eng::Sprite* suit = eng::Sprite::createWithFrameName(CardNode::typeSpriteName(before.data.t));
    addChild(suit, 101);
    suit->setPosition(eng::Vec2{before.data.x, before.data.y} + eng::Vec2{69.0f, 117.0f});
    suit->setScale(1.2f);
    suit->runAction(eng::seq(eng::spawn(eng::ease(eng::jumpTo(0.8f, node->position(), 100.0f, 1), eng::Easing::SineOut),
                                        eng::scaleTo(0.8f, 1.0f)),
                             eng::callFunc(
                                 [this, bottle]
                                 {
                                     auto* b = dynamic_cast<CardNodeBottle*>(nodeOf(bottle));
                                     // fill() stands last, so it is called only for a bottle that
                                     // is still on the table and not already emptying. A true
                                     // result starts the emptying, marked busy and locked for 1.5
                                     // s.
                                     if (b == nullptr || !model().onTable(bottle) || isBusy(bottle) || !b->fill())
                                         return;
                                     busy_.insert(bottle);
                                     lock();
                                     addTimerNode()->runAction(eng::seq(
                                         eng::delay(0.8f), eng::callFunc([this, bottle] { bottleRemoveThree(bottle); }),
                                         eng::delay(0.7f),
                                         eng::callFunc(
                                             [this, bottle]
                                             {
                                                 leaveTable(bottle);
                                                 // It removes itself when emptied.
                                                 releaseNode(bottle);
                                                 // bottleRemoveThree has taken locks of its own by
                                                 // now, so when it found targets, input stays
                                                 // forbidden past this unlock until the last card is
                                                 // hit.
                                                 unlock();
                                                 checkCleared();
                                             }),
                                         eng::removeSelf()));
                                 }),
                             eng::removeSelf()));
}

// Throws at up to three random normal cards; with fewer candidates it takes what is there. Each
// throw has its own lock and busy mark and gives both back when it hits, 0.6 + 1.0 + 0.92 = 2.52 s
// after the start.
void CardTableEffects::bottleRemoveThree(CardRef bottle)
{
    const std::vector<CardRef> candidates = shuffledNormalCards(false);
    const CardNode* source = nodeOf(bottle);
    const eng::Vec2 from =
        (source != nullptr ? source->position() : eng::Vec2{model().card(bottle).data.x, model().card(bottle).data.y}) +
        eng::Vec2{0.0f, 50.0f};
    for (size_t i = 0; i < candidates.size() && i < 3; ++i)
    {
        const CardRef target = candidates[i];
        CardNode* card = nodeOf(target);
        lock();
        busy_.insert(target);
        card->setTouchOn(false);
        const eng::Vec2 to = card->position();
        const float rotation = card->rotation();
        eng::Node* effect = loadEffect(3257);
        addChild(effect, 100);
        effect->setPosition(from);
        effect->setVisible(false);
        const bool first = i == 0;
        effect->runAction(eng::seq(
            eng::delay(0.6f), eng::show(),
            eng::callOnNode(
                [first](eng::Node* e)
                {
                    playLayoutFrames(e, 0, 105);
                    if (first)
                        playSound("twostoryOnto_pda_wildcard");
                }),
            eng::spawn(eng::jumpTo(1.0f, {to.x, to.y - 50.0f}, 200.0f, 1), eng::rotateTo(1.0f, rotation)),
            eng::delay(0.91667f), eng::hide(),
            eng::callFunc(
                [this, target]
                {
                    leaveTable(target);
                    if (eng::Ptr<CardNode> gone = releaseNode(target))
                    {
                        const eng::Vec2 p = gone->position();
                        const float dx = static_cast<float>(eng::random::range(-50, 49));
                        gone->runAction(eng::seq(eng::jumpTo(0.5f, {p.x + dx, -480.0f}, 250.0f, 1), eng::removeSelf()));
                    }
                    unlock();
                    checkCleared();
                }),
            eng::removeSelf()));
    }
}

void CardTableEffects::flyKeyToHud(CardRef played, eng::Vec2 from)
{
    (void)played;
    playSound("twostoryOnto_clo_dialog");
    eng::Node* key = playEffect("twostoryOnto_fram_scary.csb", from, 0, 131);
    // Without the effect layout a bare node makes the same flight unseen, so the HUD's key count
    // is still brought up to date at 2.13 s. The count is read from the model on arrival, not at
    // the start.
    eng::Node* flight = key != nullptr ? key : addTimerNode();
    flight->runAction(eng::seq(eng::delay(1.6333333f), eng::callOnNode([](eng::Node* k) { k->setLocalZ(101); }),
                               eng::spawn(eng::ease(eng::moveTo(0.5f, kKeyCounter), eng::Easing::SineOut),
                                          eng::scaleTo(0.5f, 0.5f), eng::rotateBy(0.5f, 720.0f)),
                               eng::callFunc(
                                   [this]
                                   {
                                       if (table_->hud() != nullptr)
                                           table_->hud()->showKeyCount(true, model().keyCards());
                                       playSound("twostoryOnto_fou_relax");
                                   })));
}

// --- Boosters ----------------------------------------------------------------------------------------

void CardTableEffects::clearCardStep(CardRef ref)
{
    // One link of the chain that clears cards for the booster: 0.58 s in, it asks
    // useRemoveThreeBooster for the next card, and at 1.08 s it plays its own. The next pick thus
    // happens while this card may still be on the table's list, held by the busy mark the caller
    // has set.
    CardNode* card = nodeOf(ref);
    if (card == nullptr)
        return;
    const eng::Vec2 at = card->position();
    eng::Node* effect = loadEffect(3262);
    addChild(effect, 99);
    effect->setPosition(at);
    playLayoutFrames(effect, 0, 70);
    card->setTouchOn(false);
    playSound("twostoryOnto_tof_integer");
    effect->runAction(eng::seq(eng::delay(0.5833333f), eng::callFunc([this] { useRemoveThreeBooster(); }),
                               eng::delay(0.5f),
                               eng::callFunc(
                                   [this, ref]
                                   {
                                       busy_.erase(ref);
                                       if (CardNode* c = nodeOf(ref); c != nullptr && model().onTable(ref))
                                           table_->playTableCard(c);
                                   }),
                               eng::delay(0.5833333f), eng::removeSelf()));
}

// Spends one charge for each card found. From 3 charges, the first call and the two made by
// clearCardStep spend them, and the fourth finds 0 and ends the chain. When no plain card is
// usable the charge stays and the chain ends as well, because no further step is started.
float CardTableEffects::useRemoveThreeBooster()
{
    if (model().removeThreeCharges <= 0)
        return 0.0f;
    // The booster's image shakes, then settles at its place.
    eng::Node* shake = addTimerNode();
    startShake();
    shake->runAction(eng::seq(eng::delay(15.0f / 12.0f), eng::callFunc([this] { endShake(); }), eng::removeSelf()));
    const auto& table = model().tableCards();
    const int size = static_cast<int>(table.size());
    // A random start with wrap-around tries each card once at most: with 5 cards and start 3 the
    // order is 3, 4, 0, 1, 2. An empty table skips the loop, so the remainder by 0 is not reached.
    const int start = size > 0 ? eng::random::range(0, size - 1) : 0;
    for (int k = 0; k < size; ++k)
    {
        const CardRef ref = table[static_cast<size_t>((start + k) % size)];
        if (!usable(ref) || !model().card(ref).data.isPlain() || nodeOf(ref) == nullptr)
            continue;
        --model().removeThreeCharges;
        busy_.insert(ref);
        clearCardStep(ref);
        return 2.3f;
    }
    return 2.3f;
}

// Replaces one plain card by a wild one. The target is picked when the delay ends, not at the
// call, so it fits the table of that moment. The returned 2.06 s leaves out delay and covers the
// three steps of 0.67 s.
float CardTableEffects::useWildOnTableBooster(float delay)
{
    addTimerNode()->runAction(eng::seq(
        eng::delay(delay),
        eng::callFunc(
            [this]
            {
                const auto& table = model().tableCards();
                const int size = static_cast<int>(table.size());
                const int start = size > 0 ? eng::random::range(0, size - 1) : 0;
                CardRef target = kNoCard;
                for (int k = 0; k < size && target == kNoCard; ++k)
                {
                    const CardRef ref = table[static_cast<size_t>((start + k) % size)];
                    if (usable(ref) && model().card(ref).data.isPlain() && model().card(ref).data.x != 0.0f &&
                        nodeOf(ref) != nullptr)
                        target = ref;
                }
                if (target == kNoCard)
                    return;
                busy_.insert(target);
                // This wild is a show piece, built from a record of its own that is not in the
                // model. The real change is made on the target at the end, when createBoss makes
                // the node that stays and this one removes itself.
                CardData record;
                record.t = 5;
                CardNodeWild* wild = CardNodeWild::create();
                wild->takeRecord(record);
                wild->buildView();
                addChild(wild, 100);
                wild->setPosition(0.0f, 250.0f);
                if (eng::ui::Timeline* timeline = wild->cardTimeline())
                    timeline->play(250, 330, false);
                playSound("twostoryOnto_zer_washroom");
                if (eng::Particles* glow = addParticle(wild, "difference/twostoryOnto_soc_iterator.plist", {0.5f, 0.5f},
                                                       {0.0f, 0.0f}, 1.0f))
                    glow->setName("effect");
                CardNode* card = nodeOf(target);
                const eng::Vec2 to = card->position();
                const float rotation = card->rotation();
                wild->runAction(eng::seq(eng::moveTo(0.66667f, {0.0f, 0.0f}),
                                         eng::spawn(eng::rotateTo(0.66667f, rotation), eng::moveTo(0.66667f, to)),
                                         eng::callOnNode([](eng::Node* w) { w->removeChildByName("effect"); }),
                                         eng::delay(0.66667f),
                                         eng::callFunc(
                                             [this, target]
                                             {
                                                 busy_.erase(target);
                                                 CardNode* old = nodeOf(target);
                                                 if (old == nullptr || !model().onTable(target))
                                                     return;
                                                 const int z = old->localZ();
                                                 const eng::Vec2 at = old->position();
                                                 const float r = old->rotation();
                                                 model().card(target).data.t = 5;
                                                 removeNode(target);
                                                 if (CardNode* placed = table_->createBoss(target))
                                                 {
                                                     placed->setLocalZ(z);
                                                     placed->setPosition(at);
                                                     placed->setRotation(r);
                                                     placed->show(ShowType::FaceUp);
                                                 }
                                             }),
                                         eng::removeSelf()));
            }),
        eng::removeSelf()));
    return 2.06f;
}

// Rolls a dice over the table and pays its number in stock cards. The dice has no record in the
// model, so the count left travels as a parameter. The returned time leaves out delay: a count of
// 4 gives 2.15 + 2.0 + 0.75 = 4.9 s.
float CardTableEffects::useAddCardsBooster(float delay)
{
    CardData record;
    record.t = 7;
    CardNodeDice* dice = CardNodeDice::create();
    dice->takeRecord(record);
    dice->buildView();
    dice->updateView();
    const int count = std::clamp(record.num, 1, 6);
    addChild(dice, 100);
    dice->setPosition(0.0f, 0.0f);
    dice->setVisible(false);
    dice->setTouchOn(false);
    // The face is replaced for the roll; updateView is called again 1.75 s after the delay, and
    // the payout starts at 2.15 s.
    if (eng::Sprite* face = dice->diceSprite())
        face->setFrame("chopstick/chan_one_to_one.png");
    dice->runAction(eng::seq(eng::delay(delay),
                             eng::callOnNode(
                                 [](eng::Node* d)
                                 {
                                     playSound("twostoryOnto_loo_lake");
                                     if (eng::ui::Timeline* timeline = static_cast<CardNodeDice*>(d)->cardTimeline())
                                         timeline->play(100, 221, false);
                                 }),
                             eng::show(), eng::scaleTo(0.3f, 1.5f), eng::delay(1.45f),
                             eng::callOnNode([](eng::Node* d) { static_cast<CardNodeDice*>(d)->updateView(); }),
                             eng::delay(0.4f), eng::callFunc([this, dice, count] { payOutBoosterDice(dice, count); })));
    return 2.15f + 0.5f * static_cast<float>(count) + 0.75f;
}

// Adds one card per pass and comes back through the dice's actions: left 3 gives three cards with
// 0.3 s between them. After the last one the dice shrinks, and 0.62 s later layStockCards lays the
// stock.
void CardTableEffects::payOutBoosterDice(CardNode* dice, int left)
{
    if (left > 0)
    {
        playSound("twostoryOnto_lan_hard_coded");
        table_->addOneStockCard();
        --left;
    }
    if (left > 0)
    {
        CardNode* node = dice;
        node->runAction(eng::seq(eng::scaleTo(0.15f, 1.1f), eng::scaleTo(0.15f, 1.5f),
                                 eng::callFunc([this, node, left] { payOutBoosterDice(node, left); })));
        return;
    }
    dice->runAction(eng::seq(eng::scaleTo(0.12f, 1.1f), eng::spawn(eng::fadeOut(0.3f), eng::scaleTo(0.3f, 0.3f)),
                             eng::hide(), eng::delay(0.2f), eng::callFunc([this] { table_->layStockCards(0.0f); }),
                             eng::removeSelf()));
}

// Puts one card of kind 24 and one of kind 25 into the stock; both are in the model as soon as the
// delay ends. The returned 1.5 s is shorter than the whole show of 2.02 s, so a following step
// starts while the cards are still flying.
float CardTableEffects::useTwoJokersBooster(float delay)
{
    addTimerNode()->runAction(eng::seq(
        eng::delay(delay),
        eng::callFunc(
            [this]
            {
                int firstIndex = 0;
                for (int k = 0; k < 2; ++k)
                {
                    const int kind = k == 0 ? 24 : 25;
                    const int n = static_cast<int>(model().stockCards().size());
                    int index = 0;
                    if (n > 0)
                    {
                        // With 10 cards the first joker gets an index from 0 to 4. If that is 3,
                        // the second gets 3 to 10, as the stock then holds 11. A first index of 0
                        // sends the second to 0 as well, and an empty stock uses 0.
                        if (k == 0)
                            index = eng::random::range(0, (n > 2 ? n / 2 : n) - 1);
                        else
                            index = firstIndex == 0 ? 0 : eng::random::range(firstIndex, n - 1);
                    }
                    const CardRef ref = insertStockCard(index, kind);
                    if (k == 0)
                        firstIndex = index;
                    CardNode* card = nodeOf(ref);
                    if (card == nullptr)
                        continue;
                    card->setPosition(k == 0 ? 80.0f : -80.0f, 0.0f);
                    card->setScale(1.3f);
                    card->setLocalZ(100);
                    card->setVisible(false);
                    const bool first = k == 0;
                    card->runAction(eng::seq(
                        eng::delay(first ? 0.0f : 0.2f),
                        eng::callOnNode(
                            [first](eng::Node* c)
                            {
                                if (first)
                                    playSound("twostoryOnto_com_write");
                                if (eng::ui::Timeline* t = static_cast<CardNodeKindBase*>(c)->cardTimeline())
                                    t->play(250, 290, false);
                            }),
                        eng::show(), eng::delay(0.66667f + 0.3f),
                        eng::callOnNode(
                            [this, ref](eng::Node* c)
                            {
                                // The slot is looked up at take-off, 0.97 s after the card shows.
                                // A card that has left the stock by then gets no flight, so it is
                                // not pulled back.
                                const auto& s = model().stockCards();
                                const auto it = std::find(s.begin(), s.end(), ref);
                                if (it == s.end())
                                    return;
                                const int j = static_cast<int>(it - s.begin());
                                c->setLocalZ(model().stockZOrder(j));
                                c->runAction(eng::spawn(eng::moveTo(0.8f, model().stockPosition(j)),
                                                        eng::scaleTo(0.8f, 1.0f), eng::rotateBy(0.8f, -360.0f)));
                            })));
                }
                if (table_->hud() != nullptr && !model().stockCards().empty())
                    table_->hud()->showStockEmptyButtons(false);
            }),
        eng::delay(0.2f + 0.66667f + 0.3f + 0.85f), eng::callFunc([this] { table_->layStockCards(0.0f); }),
        eng::removeSelf()));
    return 1.5f;
}

// Flies a wild card from the given point to the waste. Refuses, with no change made, while input
// is forbidden, after a win, or while the open card is still moving. After that the wild is in the
// model, so the result is true even when no node could be made for it.
bool CardTableEffects::useWildCardBooster(eng::Vec2 from)
{
    if (LayerCardTable::isForbid || table_->isWon())
        return false;
    const CardRef open = model().openCard();
    if (open != kNoCard && model().card(open).moving)
        return false;
    table_->setLocalZ(3);
    playSound("twostoryOnto_sur_widely");
    const CardRef ref = model().addWildToWaste();
    CardNode* wild = table_->createBoss(ref);
    if (wild == nullptr)
        return true;
    // The moving mark covers the 0.5 s flight: as long as it is set, the test at the top refuses
    // another wild while this one is the open card.
    model().card(ref).moving = true;
    wild->setPosition(table_->toNode(from));
    wild->setScale(1.2f);
    wild->setLocalZ(100);
    wild->setTouchOn(false);
    wild->show(ShowType::FaceUp);
    wild->runAction(eng::seq(eng::spawn(eng::jumpTo(0.5f, model().wastePosition(), 350.0f, 1),
                                        eng::rotateBy(0.5f, 1080.0f), eng::scaleTo(0.5f, 1.0f)),
                             eng::callOnNode(
                                 [this, ref](eng::Node* w)
                                 {
                                     model().card(ref).moving = false;
                                     LevelTaskReports::reportTask(AdventurePassType::UseWildCard);
                                     w->setPosition(model().wastePosition());
                                     w->setRotation(0.0f);
                                     w->setLocalZ(static_cast<int>(model().wasteCards().size()));
                                     table_->refreshWasteVisibility();
                                     table_->setLocalZ(1);
                                     if (table_->hud() != nullptr)
                                         table_->hud()->showUndoButton(model().canUndo());
                                 })));
    return true;
}

// Runs the chosen boosters in the order 2, 1, 3, 0, giving each the summed time of those before it
// as its delay. With all four and a dice count of 4, d grows to 4.9, 6.96 and 8.46 s, and the call
// returns 10.76 s. With none chosen it returns 2.3 s.
float CardTableEffects::runStartBoosters(const std::array<bool, 4>& chosen, const std::function<void()>& videoStep)
{
    float d = 0.0f;
    if (chosen[2])
        d = useAddCardsBooster(0.0f);
    if (chosen[1])
    {
        useWildOnTableBooster(d);
        d += 2.06f;
    }
    if (chosen[3])
    {
        useTwoJokersBooster(d);
        d += 1.5f;
    }
    const bool clear = chosen[0];
    // videoStep may run twice. Without booster 0 it is called once d has passed and again 2.3 s
    // later; with booster 0 it waits for the card clearing and gets just the later call. An empty
    // function is tested for both times.
    addTimerNode()->runAction(eng::seq(eng::delay(d),
                                       eng::callFunc(
                                           [this, clear, videoStep]
                                           {
                                               if (clear)
                                               {
                                                   model().removeThreeCharges = 3;
                                                   useRemoveThreeBooster();
                                               }
                                               else if (videoStep)
                                                   videoStep();
                                           }),
                                       eng::delay(2.3f),
                                       eng::callFunc(
                                           [this, videoStep]
                                           {
                                               // Frees only input that no effect holds: a card the
                                               // player tapped meanwhile keeps its lock to its end.
                                               if (videoStep && locks_ == 0)
                                                   videoStep();
                                           }),
                                       eng::removeSelf()));
    return d + 2.3f;
}

// Reads the boosters chosen for the level and clears the choice at once, so the next level does
// not start with the same ones. Index k stands for game item k + 3, so 0 to 3 use up items 3 to 6.
// The guides for levels 3 and 501 follow without waiting for the boosters.
void CardTableEffects::startLevelBoosters()
{
    std::array<bool, 4> chosen{};
    for (size_t k = 0; k < chosen.size(); ++k)
    {
        chosen[k] = LayerPlayLevel::isSelect[k];
        LayerPlayLevel::isSelect[k] = false;
        if (chosen[k])
            NodeBoosterButton::consume(static_cast<GameItem>(static_cast<int>(k) + 3));
    }
    LayerCardTable* table = table_;
    runStartBoosters(chosen, [table] { table->applyVideoBooster(); });
    if (table_->level() == 3)
        if (TutorialGuideLayer* guide = table_->guideLayer();
            guide != nullptr && table_->hud() != nullptr && table_->hud()->streakBar() != nullptr)
            guide->tryShowStreakGuide(table_->hud()->streakBar()->barNode(), &NodeStreakBar::addGuideCopy);
    if (table_->level() == 501)
        showMedusaGuide();
}
