/*
 * Draws the dice number while the record is being taken over and stores it both in the node and in
 * the record. On refresh the dice picture follows the node's copy, while the number beside it
 * follows the record. takeRecord therefore has to run before the first refresh, or the dice
 * picture keeps the frame of its layout.
 */
#include "src/cardgame/CardNodeDice.h"

#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Lookup.h"
#include "src/core/StringTable.h"

CardNodeDice* CardNodeDice::create()
{
    return eng::makeObject<CardNodeDice>();
}

void CardNodeDice::takeRecord(CardData& record)
{
    CardNodeKindBase::takeRecord(record);
    // The remainder is 0 to 5, so 1 is added: a random 17 leaves 5 and gives 6.
    dice_ = eng::random::next() % 6 + 1;
    record.num = dice_;
}

void CardNodeDice::buildView()
{
    buildMember(4403, CardImageSet::Add, true);
    // The number and the dice sit under the back, so they belong to the face-down look.
    eng::Node* holder = eng::ui::child<eng::Node>(back_, getTableString(4407));
    number_ = eng::ui::child<eng::Sprite>(holder, getTableString(4408));
    plate_ = eng::ui::child<eng::Node>(holder, getTableString(4410));
    diceSprite_ = eng::ui::child<eng::Sprite>(back_, getTableString(4411));
}

void CardNodeDice::updateView()
{
    CardNode::updateView();
    const CardData& d = model().data;
    if (d.t != 7)
        return;
    if (dice_ >= 1 && dice_ <= 6 && diceSprite_ != nullptr)
        diceSprite_->setFrame("chopstick/redice" + std::to_string(dice_) + ".png");
    if (number_ == nullptr || plate_ == nullptr)
        return;
    // Outside 1 to 9 the number and its plate are hidden together.
    const bool shown = d.num >= 1 && d.num <= 9;
    number_->setVisible(shown);
    plate_->setVisible(shown);
    if (shown)
        number_->setFrame("chopstick/num" + std::to_string(d.num) + ".png");
}
