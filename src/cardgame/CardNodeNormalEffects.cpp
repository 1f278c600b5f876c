/*
 * Runs the looks that go with a change on a card: sounds, marker animations and delayed removal.
 * Nothing is stored between calls; the methods find the face and the marker again from the card's
 * node tree. openFlowers, tickMedusa and copyFace change the record themselves through record(),
 * while the stone, bomb and rank step looks show what the record already holds, so it must be up
 * to date before they are called. A marker that plays on after its counter reaches 0 is renamed,
 * which hides it from CardNodeNormal::syncMarkers.
 */
#include "src/cardgame/CardNodeNormalEffects.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/CardNodeMedusaEffect.h"
#include "src/cardgame/CardNodeNormal.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

namespace
{

const eng::Vec2 kMarkerPosition{45.0f, 69.0f};
/// The names a marker takes while its clearing look runs, so the card's refresh leaves it.
constexpr const char* kOpeningFlowers = "flowers_opening";
constexpr const char* kBlastingWheat = "wheat_blast";
constexpr const char* kCopyingMirror = "mirror_copying";

/// Adds a layout to the card node, plays its timeline 0..frames once, and removes it after
/// CardNodeNormalEffects::kEffectSeconds.
void playCardEffect(eng::Node* card, int entry, int frames)
{
    // Frames count at 60 per second, so 75 frames last 1.25 s. The rest of kEffectSeconds is
    // passed on as extra time, or 0 when the timeline is longer.
    const float extra = CardNodeNormalEffects::kEffectSeconds - static_cast<float>(frames) / 60.0f;
    playCsbEffect(card, getTableString(entry), {0.0f, 0.0f}, frames, extra > 0.0f ? extra : 0.0f);
}

/// A new timeline of a marker's layout on the marker: the marker's own when it is a layout root.
eng::ui::Timeline* markerTimeline(eng::Node* marker, int layoutEntry)
{
    if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(marker))
        return root->runTimeline();
    // On any other node the timeline is loaded from the layout entry and run on the marker as an
    // action.
    eng::ui::Timeline* timeline = eng::ui::LayoutLoader::loadTimeline(getTableString(layoutEntry));
    marker->runAction(timeline);
    return timeline;
}

} // namespace

// The first layout root that has the panel decides the result. Callers take null as no face and
// skip their marker steps.
eng::Node* CardNodeNormalEffects::face(const CardNodeNormal& card)
{
    for (const eng::Ptr<eng::Node>& child : card.children())
        if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(child.get()))
            if (eng::Node* panel = eng::ui::findChild(root, getTableString(170)))
                return eng::ui::findChild(panel, getTableString(1395));
    return nullptr;
}

eng::Node* CardNodeNormalEffects::marker(const CardNodeNormal& card, const char* name)
{
    eng::Node* f = face(card);
    return f != nullptr ? f->childByName(name) : nullptr;
}

eng::Node* CardNodeNormalEffects::marker(const CardNodeNormal& card, int entry)
{
    return marker(card, getTableString(entry).c_str());
}

TableCard* CardNodeNormalEffects::record(CardNodeNormal& card)
{
    // The card's table is its parent while it is dealt; the running table otherwise.
    LayerCardTable* table = dynamic_cast<LayerCardTable*>(card.parent());
    if (table == nullptr)
        table = LayerCardTable::getInstance();
    const CardRef ref = card.ref();
    if (table == nullptr || ref == kNoCard || ref >= table->model().cardCount())
        return nullptr;
    TableCard& c = table->model().card(ref);
    // A valid index is not enough, since a card bound to another model could hold the same one.
    // Comparing addresses makes sure that the record to change is the one the card shows.
    return &c == &card.model() ? &c : nullptr;
}

// --- Woodpecker and flowers ----------------------------------------------------------------------

void CardNodeNormalEffects::releaseWoodpecker(CardNodeNormal& card)
{
    playSound("twostoryOnto_equ_level");
    auto* bird = dynamic_cast<eng::Skeleton*>(marker(card, 4498));
    if (bird == nullptr)
        return;
    // syncMarkers hides a bird made on a covered card, so it has to be shown before it flies.
    bird->setVisible(true);
    bird->setAnimation(0, "fly_start", false);
    bird->addAnimation(0, "fly_stop", true, 0.83333f);
}

void CardNodeNormalEffects::openFlowers(CardNodeNormal& card)
{
    TableCard* c = record(card);
    if (c == nullptr || c->data.fl <= 0)
        return;
    // Cleared before the wait, so a second call stops at the check above and does not start the
    // opening twice.
    c->data.fl = 0;
    eng::Node* flowers = marker(card, 4512);
    if (flowers == nullptr)
        return;
    // The look drops the flower marker once fl is 0; this one opens first, under its own name.
    flowers->setName(kOpeningFlowers);
    // The steps run on the card: stopping the marker's own animations must not stop them. They
    // find the marker again rather than hold it, so it goes with the card or by its own removal.
    runAfterDelay(
        &card,
        [&card]
        {
            eng::Node* f = face(card);
            eng::Node* opening = f != nullptr ? f->childByName(kOpeningFlowers) : nullptr;
            if (opening == nullptr)
                return;
            eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(4581));
            effect->setPosition(kMarkerPosition);
            f->addChild(effect, 0, "NodeEffectFlower");
            // Stopping must come first: it ends the 50..240 loop, and later it would also stop the
            // new timeline and the removal. Frames 240 to 310 are 70 steps, 1.1667 s at 60 per
            // second, which is the delay before the removal.
            opening->stopAllActions();
            markerTimeline(opening, 4513)->play(240, 310, false);
            opening->runAction(eng::seq(eng::delay(1.1667f), eng::removeSelf()));
        },
        2.1667f);
}

// --- Medusa and stone --------------------------------------------------------------------------

CardNodeMedusaEffect* CardNodeNormalEffects::syncMedusaMarker(CardNodeNormal& card)
{
    const CardData& d = card.model().data;
    eng::Node* f = face(card);
    if (f == nullptr)
        return nullptr;
    const std::string name = getTableString(4516);
    auto* medusa = dynamic_cast<CardNodeMedusaEffect*>(f->childByName(name));
    // Either counter keeps the marker: st while the count runs, tableValue1 while stone layers
    // remain.
    if (d.st <= 0 && d.tableValue1 <= 0)
    {
        if (medusa != nullptr)
            medusa->removeFromParent();
        return nullptr;
    }
    if (medusa == nullptr)
    {
        medusa = CardNodeMedusaEffect::create();
        if (medusa == nullptr)
            return nullptr;
        medusa->setPosition(kMarkerPosition);
        f->addChild(medusa, 0, name);
        // A new marker for a card that is already stone jumps to frame 300, the end of the turn to
        // stone. An existing marker is not moved, so a running turn is not cut short.
        if (d.st <= 0 && medusa->timeline() != nullptr)
            medusa->timeline()->gotoFrameAndPause(300);
    }
    medusa->updateView(d.st, d.tableValue1);
    return medusa;
}

void CardNodeNormalEffects::tickMedusa(CardNodeNormal& card)
{
    TableCard* c = record(card);
    if (c == nullptr || c->data.st < 1)
        return;
    // From 3 the count goes to 2 and the number is rewritten; from 1 it goes to 0 and the card
    // becomes stone with two layers.
    --c->data.st;
    auto* medusa = dynamic_cast<CardNodeMedusaEffect*>(marker(card, 4516));
    if (c->data.st == 0)
    {
        playSound("twostoryOnto_ime_both");
        c->data.tableValue1 = 2;
        // This branch plays the turn and returns without updateView; a later syncMedusaMarker call
        // switches the panels.
        if (medusa != nullptr)
            medusa->playFrames(245, 300);
        return;
    }
    playSound("twostoryOnto_nam_casting");
    if (medusa != nullptr)
        medusa->updateView(c->data.st, c->data.tableValue1);
}

void CardNodeNormalEffects::playStoneEffect(CardNodeNormal& card)
{
    // The record is read when the delay ends, so the look shows the layers left at that moment.
    runAfterDelay(
        &card, [&card] { stoneEffect(card); }, kStoneDelay);
}

void CardNodeNormalEffects::playStoneHit(CardNodeNormal& card)
{
    // The sound depends on the layers left after the hit, so the record must be lowered before
    // this call; 0 means none is left.
    playSound(card.model().data.tableValue1 == 0 ? "twostoryOnto_tea_queue" : "twostoryOnto_sem_interacts");
    playStoneEffect(card);
}

void CardNodeNormalEffects::stoneEffect(CardNodeNormal& card)
{
    playCardEffect(&card, 4583, 55);
    const CardData& d = card.model().data;
    auto* medusa = dynamic_cast<CardNodeMedusaEffect*>(marker(card, 4516));
    // A card refresh during the delay may already have removed the marker, once both counters were
    // 0.
    if (medusa == nullptr)
        return;
    medusa->updateView(d.st, d.tableValue1);
    if (d.tableValue1 == 0)
        medusa->removeFromParent();
}

// --- Bomb, wheat, rank step ----------------------------------------------------------------------

void CardNodeNormalEffects::playBombTick(CardNodeNormal& card)
{
    playSound("twostoryOnto_gho_polymorphism");
    if (eng::Node* bomb = marker(card, "bomb"))
    {
        if (eng::Node* part = eng::ui::findChild(eng::ui::findChild(bomb, getTableString(170)), getTableString(4503)))
        {
            // A tick can arrive during an earlier shake; stopping that and going back to 0 keeps
            // the tilt from adding up. One shake turns 5, -10 and 5 degrees, so it ends upright
            // after 0.2 s, and three take 0.6 s.
            part->stopAllActions();
            part->setRotation(0.0f);
            part->runAction(eng::repeat(
                eng::seq(eng::rotateBy(0.05f, 5.0f), eng::rotateBy(0.1f, -10.0f), eng::rotateBy(0.05f, 5.0f)), 3));
        }
    }
    if (card.model().data.b == 0)
    {
        playSound("twostoryOnto_fin_nut");
        playCardEffect(&card, 4578, 75);
    }
    // The refresh writes the new count or, at 0, removes the bomb; the blast runs on the card, not
    // on the marker.
    card.updateView();
}

void CardNodeNormalEffects::playWheatClear(CardNodeNormal& card)
{
    eng::Node* marked = marker(card, "wheat");
    if (marked == nullptr)
        return;
    // The look drops a "wheat" marker once l is 0; this one blasts first, under its own name.
    marked->setName(kBlastingWheat);
    runAfterDelay(
        &card,
        [&card]
        {
            eng::Node* f = face(card);
            eng::Node* wheat = f != nullptr ? f->childByName(kBlastingWheat) : nullptr;
            if (wheat == nullptr)
                return;
            if (auto* skeleton = dynamic_cast<eng::Skeleton*>(wheat))
                skeleton->setAnimation(0, "blast", false);
            // The wheat and the effect added below are removed after the same time, each by its
            // own action.
            wheat->runAction(eng::seq(eng::delay(kEffectSeconds), eng::removeSelf()));
            eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(4586));
            card.addChild(effect);
            effect->runAction(eng::seq(eng::delay(kEffectSeconds), eng::removeSelf()));
        },
        kStoneDelay);
}

void CardNodeNormalEffects::playRankStep(CardNodeNormal& card)
{
    playSound("twostoryOnto_pum_decision");
    // The refresh does the visible work: it makes, turns or removes the step marker by var and
    // reloads the rank textures from num.
    card.updateView();
}

// --- Mirror ------------------------------------------------------------------------------------

void CardNodeNormalEffects::copyFace(CardNodeNormal& card, int suit, int value)
{
    eng::Node* mirror = marker(card, 4529);
    TableCard* c = record(card);
    // Both are needed before anything changes: without the marker or the record the card keeps its
    // face.
    if (mirror == nullptr || c == nullptr)
        return;
    // A refused copy leaves the record and the marker as they were.
    if (suit < 0 || suit > 3 || value < 0 || value > 12)
    {
        ENG_LOGW("card %d: mirror copy of suit %d value %d refused", c->data.id, suit, value);
        return;
    }
    c->data.num = value;
    c->data.t = suit;
    c->data.kind31Flag = 0;
    playSound("twostoryOnto_tea_share");
    // The look drops the mirror marker once the flag is 0; this one plays out under its own name.
    mirror->setName(kCopyingMirror);
    // Frames 26 to 46 are 20 steps, 0.3333 s at 60 per second. The removal and the refresh wait
    // just as long, so the new face appears as the mirror goes.
    markerTimeline(mirror, 4525)->play(26, 46, false);
    mirror->runAction(eng::seq(eng::delay(0.33333f), eng::removeSelf()));
    runAfterDelay(
        &card, [&card] { card.updateView(); }, 0.33333f);
}
