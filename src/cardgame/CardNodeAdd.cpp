/*
 * Builds the card from its member layout and keeps pointers to the number sprite and its plate,
 * both found under the face. A refresh then copies the model's count into them.
 */
#include "src/cardgame/CardNodeAdd.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Lookup.h"
#include "src/core/StringTable.h"

CardNodeAdd* CardNodeAdd::create()
{
    return eng::makeObject<CardNodeAdd>();
}

void CardNodeAdd::buildView()
{
    buildMember(4474, CardImageSet::Add, true);
    number_ = eng::ui::child<eng::Sprite>(face_, getTableString(4408));
    plate_ = eng::ui::child<eng::Node>(face_, getTableString(4410));
}

void CardNodeAdd::updateView()
{
    CardNode::updateView();
    const CardData& d = model().data;
    if (d.t != 6 || number_ == nullptr || plate_ == nullptr)
        return;
    // A count below 1 hides the number together with its plate; a count of 3 shows both with the
    // frame chopstick/num3.png.
    const bool shown = d.num >= 1;
    number_->setVisible(shown);
    plate_->setVisible(shown);
    if (shown)
        number_->setFrame("chopstick/num" + std::to_string(d.num) + ".png");
}
