#include "src/cardgame/CardNodeNormalEffects.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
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

/// Adds a layout to the card node, plays its timeline 0..frames once, and removes it after
/// CardNodeNormalEffects::kEffectSeconds.
void playCardEffect(eng::Node* card, int entry, int frames)
{
    const float extra = CardNodeNormalEffects::kEffectSeconds - static_cast<float>(frames) / 60.0f;
    playCsbEffect(card, getTableString(entry), {0.0f, 0.0f}, frames, extra > 0.0f ? extra : 0.0f);
}

/// A new timeline of a marker's layout on the marker: the marker's own when it is a layout root.
eng::ui::Timeline* markerTimeline(eng::Node* marker, int layoutEntry)
{
    if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(marker))
        return root->runTimeline();
    eng::ui::Timeline* timeline = eng::ui::LayoutLoader::loadTimeline(getTableString(layoutEntry));
    marker->runAction(timeline);
    return timeline;
}

} // namespace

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
    return &c == &card.model() ? &c : nullptr;
}

// --- Woodpecker and flowers ----------------------------------------------------------------------

void CardNodeNormalEffects::releaseWoodpecker(CardNodeNormal& card)
{
    playSound("twostoryOnto_equ_level");
    auto* bird = dynamic_cast<eng::Skeleton*>(marker(card, 4498));
    if (bird == nullptr)
        return;
    bird->setVisible(true);
    bird->setAnimation(0, "fly_start", false);
    bird->addAnimation(0, "fly_stop", true, 0.83333f);
}

void CardNodeNormalEffects::openFlowers(CardNodeNormal& card)
{
    TableCard* c = record(card);
    if (c == nullptr || c->data.fl <= 0)
        return;
    c->data.fl = 0;
    eng::Ptr<eng::Node> flowers = marker(card, 4512);
    if (!flowers)
        return;
    // The steps run beside the marker: stopping the marker's own animations must not stop them.
    runAfterDelay(
        &card,
        [&card, flowers]
        {
            eng::Node* f = face(card);
            if (f != nullptr)
            {
                eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(4581));
                effect->setPosition(kMarkerPosition);
                f->addChild(effect, 0, "NodeEffectFlower");
            }
            flowers->stopAllActions();
            markerTimeline(flowers.get(), 4513)->play(240, 310, false);
            runAfterDelay(
                &card, [flowers] { flowers->removeFromParent(); }, 1.1667f);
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
    --c->data.st;
    auto* medusa = dynamic_cast<CardNodeMedusaEffect*>(marker(card, 4516));
    if (c->data.st == 0)
    {
        playSound("twostoryOnto_ime_both");
        c->data.tableValue1 = 2;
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
    runAfterDelay(
        &card, [&card] { stoneEffect(card); }, kStoneDelay);
}

void CardNodeNormalEffects::hitStone(CardNodeNormal& card)
{
    TableCard* c = record(card);
    if (c == nullptr || c->data.tableValue1 < 1)
        return;
    --c->data.tableValue1;
    playStoneHit(card);
}

void CardNodeNormalEffects::playStoneHit(CardNodeNormal& card)
{
    playSound(card.model().data.tableValue1 == 0 ? "twostoryOnto_tea_queue" : "twostoryOnto_sem_interacts");
    playStoneEffect(card);
}

void CardNodeNormalEffects::stoneEffect(CardNodeNormal& card)
{
    playCardEffect(&card, 4583, 55);
    const CardData& d = card.model().data;
    auto* medusa = dynamic_cast<CardNodeMedusaEffect*>(marker(card, 4516));
    if (medusa == nullptr)
        return;
    medusa->updateView(d.st, d.tableValue1);
    if (d.tableValue1 == 0)
        medusa->removeFromParent();
}

// --- Bomb, wheat, rank step ----------------------------------------------------------------------

void CardNodeNormalEffects::tickBomb(CardNodeNormal& card)
{
    TableCard* c = record(card);
    if (c == nullptr || c->data.b < 1)
        return;
    --c->data.b;
    playBombTick(card);
    if (card.model().data.b == 0)
        runAfterDelay(
            &card, [] { eng::Notifications::instance().post("show_lose"); }, kLoseDelay);
}

void CardNodeNormalEffects::playBombTick(CardNodeNormal& card)
{
    playSound("twostoryOnto_gho_polymorphism");
    if (eng::Node* bomb = marker(card, "bomb"))
    {
        if (eng::Node* part = eng::ui::findChild(eng::ui::findChild(bomb, getTableString(170)), getTableString(4503)))
        {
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
    card.updateView();
}

void CardNodeNormalEffects::removeWheat(CardNodeNormal& card)
{
    TableCard* c = record(card);
    if (c == nullptr || c->data.l != 1)
        return;
    c->data.l = 0;
    playWheatClear(card);
}

void CardNodeNormalEffects::playWheatClear(CardNodeNormal& card)
{
    eng::Ptr<eng::Node> wheat = marker(card, "wheat");
    if (!wheat)
        return;
    runAfterDelay(
        &card,
        [&card, wheat]
        {
            if (auto* skeleton = dynamic_cast<eng::Skeleton*>(wheat.get()))
                skeleton->setAnimation(0, "blast", false);
            wheat->runAction(eng::seq(eng::delay(kEffectSeconds), eng::removeSelf()));
            eng::ui::LayoutRoot* effect = eng::ui::LayoutLoader::load(getTableString(4586));
            card.addChild(effect);
            effect->runAction(eng::seq(eng::delay(kEffectSeconds), eng::removeSelf()));
        },
        kStoneDelay);
}

void CardNodeNormalEffects::stepRank(CardNodeNormal& card)
{
    TableCard* c = record(card);
    if (c == nullptr || c->data.var == 0)
        return;
    int& num = c->data.num;
    if (num < 0 || num > 12)
    {
        // A card without a face (or a suit-only card) has no rank to step.
        ENG_LOGW("card %d: rank step on face value %d skipped", c->data.id, num);
        return;
    }
    num = c->data.var == 2 ? (num + 12) % 13 : ((num + c->data.var) % 13 + 13) % 13;
    playRankStep(card);
}

void CardNodeNormalEffects::playRankStep(CardNodeNormal& card)
{
    playSound("twostoryOnto_pum_decision");
    card.updateView();
}

// --- Mirror ------------------------------------------------------------------------------------

void CardNodeNormalEffects::copyFace(CardNodeNormal& card, int suit, int value)
{
    eng::Ptr<eng::Node> mirror = marker(card, 4529);
    TableCard* c = record(card);
    if (!mirror || c == nullptr)
        return;
    if (suit < 0 || suit > 3 || value < 0 || value > 12)
    {
        ENG_LOGW("card %d: mirror copy of suit %d value %d refused", c->data.id, suit, value);
        return;
    }
    c->data.num = value;
    c->data.t = suit;
    c->data.kind31Flag = 0;
    playSound("twostoryOnto_tea_share");
    markerTimeline(mirror.get(), 4525)->play(26, 46, false);
    runAfterDelay(
        &card,
        [&card, mirror]
        {
            card.updateView();
            mirror->removeFromParent();
        },
        0.33333f);
}
