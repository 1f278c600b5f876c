/*
 * Supplies what the special cards share: the kind written into the record, the build from a layout
 * with themed pictures, frame playback and the way off the table. Leaving has two stages,
 * shakeAway and then fadeFace, tied together by the jitter node and the fading flag. Once fading
 * has begun, shaking can no longer start.
 */
#include "src/cardgame/CardNodeKindBase.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"

namespace
{
// Offsets of the jittering face: rand mod 6 minus 3, so -3..2.
float jitterOffset()
{
    return static_cast<float>(eng::random::next() % 6 - 3);
}
} // namespace

void CardNodeKindBase::takeRecord(CardData& record)
{
    if (fixedKind() != kNoFixedKind)
        record.t = fixedKind();
}

// The set's value minus 1 is the column, so the sets after None must keep the column order. With
// column 1, theme 4 gives images/cards4/poker_back6.png and theme 2 the middle row of kSets.
// Themes other than 1 to 6 fall to the last row.
std::string CardNodeKindBase::setImage(CardImageSet set, int theme)
{
    // card theme | standard back | add set | wild set
    static constexpr const char* kSets[3][3] = {
        {"device/filter/cons_delicious.png", "device/filter/cons_drop.png", "device/filter/cons_singer.png"},
        {"device/past/gard_feature.png", "device/past/gard_worried.png", "device/past/gard_mobile.png"},
        {"chopstick/chan_abstraction.png", "chopstick/chan_hand.png", "chopstick/chan_equivalence.png"},
    };
    static constexpr const char* kCardsNames[3] = {"poker_back.png", "poker_back6.png", "poker_back5.png"};
    if (set == CardImageSet::None)
        return {};
    const int column = static_cast<int>(set) - 1;
    if (theme >= 3 && theme <= 6)
        return "images/cards" + std::to_string(theme) + "/" + kCardsNames[column];
    const int row = theme == 1 ? 0 : theme == 2 ? 1 : 2;
    return kSets[row][column];
}

void CardNodeKindBase::buildMember(int layoutEntry, CardImageSet set, bool faceToo, int startFrame)
{
    // Must come first, because it fills in the timeline, back and face used below.
    buildBase(getTableString(layoutEntry));
    frame_ = startFrame;
    if (timeline_ != nullptr)
        timeline_->gotoFrameAndPause(startFrame);
    if (set == CardImageSet::None)
        return;
    const std::string image = setImage(set, GameConfig::card_theme);
    if (back_ != nullptr)
        back_->setFrame(image);
    if (faceToo && face_ != nullptr)
        face_->setFrame(image);
}

// Gives write access to the model's card, or null while the node is unbound or its index is past
// the model's cards. Callers must test the result.
TableCard* CardNodeKindBase::card()
{
    if (table_ == nullptr || ref_ == kNoCard || ref_ >= table_->model().cardCount())
        return nullptr;
    return &table_->model().card(ref_);
}

void CardNodeKindBase::playFrames(int from, int to, bool loop)
{
    // Records the last frame as soon as playback starts, so shownFrame already reports the end
    // while the frames still run.
    frame_ = to;
    if (timeline_ != nullptr)
        timeline_->play(from, to, loop);
}

void CardNodeKindBase::shakeAway(eng::Node* blink, eng::Node* shake)
{
    if (jitter_ != nullptr || fading_)
        return; // already on its way
    // The action holds references to both parts, so they stay alive through the 0.5 s flight.
    eng::Ptr<eng::Node> keepBlink(blink), keepShake(shake);
    runAction(
        eng::seq(eng::spawn(eng::scaleTo(0.5f, 1.3f), eng::moveTo(0.5f, {0.0f, 0.0f}), eng::rotateTo(0.5f, 0.0f)),
                 eng::callFunc([this, keepBlink, keepShake] { startShaking(keepBlink.get(), keepShake.get()); })));
}

void CardNodeKindBase::startShaking(eng::Node* blink, eng::Node* shake)
{
    // The fade may have begun during the flight; shaking now would create a new jitter that
    // fadeFace no longer removes.
    if (fading_)
        return;
    if (blink != nullptr)
    {
        blink->setVisible(true);
        blink->runAction(eng::repeatForever(eng::seq(eng::fadeTo(0.5f, 128), eng::fadeTo(0.5f, 255))));
    }
    if (shake != nullptr)
        shake->runAction(eng::repeatForever(
            eng::seq(eng::rotateBy(0.1f, 5.0f), eng::rotateBy(0.2f, -10.0f), eng::rotateBy(0.1f, 5.0f))));
    if (face_ == nullptr)
        return;
    // Offsets are taken from this fixed point, so the face cannot wander: from x 10 it stays
    // within 7 to 12.
    faceHome_ = face_->position();
    // The repeating action runs on a node of its own, because each round stops the actions of the
    // face.
    jitter_ = eng::Node::create();
    addChild(jitter_);
    jitter_->runAction(eng::repeatForever(eng::seq(
        eng::delay(0.05f), eng::callFunc(
                               [this]
                               {
                                   if (face_ == nullptr)
                                       return;
                                   face_->stopAllActions();
                                   const eng::Vec2 to{faceHome_.x + jitterOffset(), faceHome_.y + jitterOffset()};
                                   face_->runAction(eng::moveTo(0.05f, to));
                               }))));
}

void CardNodeKindBase::fadeFace(bool removeCard)
{
    if (fading_)
        return;
    fading_ = true;
    // The jitter goes first: it would keep moving a face that has been removed.
    if (jitter_ != nullptr)
    {
        jitter_->removeFromParent();
        jitter_ = nullptr;
    }
    if (face_ == nullptr)
    {
        // Without a face there is nothing to fade, but the card still leaves after the same 0.5 s.
        if (removeCard)
            runAction(eng::seq(eng::delay(0.5f), eng::removeSelf()));
        return;
    }
    if (face_->parent() != nullptr)
        face_->parent()->stopAllActions();
    face_->stopAllActions();
    eng::Sprite* face = face_;
    // Cleared before the fade, so later code finds no face instead of a pointer to a removed
    // sprite.
    face_ = nullptr;
    face->runAction(eng::seq(eng::fadeOut(0.5f), eng::removeSelf()));
    if (removeCard)
        runAction(eng::seq(eng::delay(0.5f), eng::removeSelf()));
}
