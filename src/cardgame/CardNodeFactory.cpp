/*
 * Turns a card record into a node in two steps: classFor picks the class from the record alone,
 * and create makes the node and lets it write its fixed values back. The choice has to come first,
 * because the write-back replaces the kind it is based on. Plain cards skip the write-back. A new
 * node class needs an entry in classFor, className and createMember alike.
 */
#include "src/cardgame/CardNodeFactory.h"

#include "engine/base/Log.h"
#include "src/cardgame/CardNodeAdd.h"
#include "src/cardgame/CardNodeBottle.h"
#include "src/cardgame/CardNodeDice.h"
#include "src/cardgame/CardNodeExtraKind.h"
#include "src/cardgame/CardNodeKind10.h"
#include "src/cardgame/CardNodeKind21.h"
#include "src/cardgame/CardNodeKind25.h"
#include "src/cardgame/CardNodeKind26.h"
#include "src/cardgame/CardNodeKind9.h"
#include "src/cardgame/CardNodeMole.h"
#include "src/cardgame/CardNodeNormal.h"
#include "src/cardgame/CardNodeRed.h"
#include "src/cardgame/CardNodeSpecial.h"
#include "src/cardgame/CardNodeTumblerEven.h"
#include "src/cardgame/CardNodeTumblerOdd.h"
#include "src/cardgame/CardNodeVolcano.h"
#include "src/cardgame/CardNodeWild.h"

// The tumbler count outranks the kind: a record of kind 5 with tu 3 becomes TumblerOdd and with tu
// 2 TumblerEven, and only with tu below 1 does it become Wild. The kind codes that tumblers
// receive at creation have no case below, so such a record is recognised again only through tu.
CardNodeClass CardNodeFactory::classFor(const CardData& record)
{
    if (record.tu >= 1)
        return record.tu % 2 == 1 ? CardNodeClass::TumblerOdd : CardNodeClass::TumblerEven;
    switch (record.t)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 30: // two faces
    case 31: // mirror
        return CardNodeClass::Normal;
    case 5:
        return CardNodeClass::Wild;
    case 6:
        return CardNodeClass::Add;
    case 7:
        return CardNodeClass::Dice;
    case 8:
        return CardNodeClass::Volcano;
    case 9:
        // Kind 9 is the one kind split by a second field: num 1 selects the extra card, and other
        // values select the ordinary sweep card.
        return record.num == 1 ? CardNodeClass::ExtraKind : CardNodeClass::Kind9;
    // These five kinds share one node class, and after creation the record reads 10 for each of
    // them. Code that needs the earlier kind must read it before create.
    case 10:
    case 11:
    case 32:
    case 33:
    case 34:
        return CardNodeClass::Kind10;
    case 21:
        return CardNodeClass::Kind21;
    case 22:
        return CardNodeClass::Mole;
    case 23:
        return CardNodeClass::Special;
    case 24:
        return CardNodeClass::Red;
    case 25:
        return CardNodeClass::Kind25;
    case 26:
        return CardNodeClass::Kind26;
    case 29:
        return CardNodeClass::Bottle;
    // Kinds without a case, such as 4, 12 or 28, end here, and create then returns null for them.
    default:
        return CardNodeClass::None;
    }
}

// Returns string literals, so the caller has nothing to free. Every enumerator has its case; the
// return after the switch answers for a value cast from outside the enum.
const char* CardNodeFactory::className(CardNodeClass type)
{
    switch (type)
    {
    case CardNodeClass::None:
        return "";
    case CardNodeClass::Normal:
        return "CardNodeNormal";
    case CardNodeClass::Wild:
        return "CardNodeWild";
    case CardNodeClass::Add:
        return "CardNodeAdd";
    case CardNodeClass::Dice:
        return "CardNodeDice";
    case CardNodeClass::Volcano:
        return "CardNodeVolcano";
    case CardNodeClass::ExtraKind:
        return "CardNodeExtraKind";
    case CardNodeClass::Kind9:
        return "CardNodeKind9";
    case CardNodeClass::Kind10:
        return "CardNodeKind10";
    case CardNodeClass::Kind21:
        return "CardNodeKind21";
    case CardNodeClass::Mole:
        return "CardNodeMole";
    case CardNodeClass::Special:
        return "CardNodeSpecial";
    case CardNodeClass::Red:
        return "CardNodeRed";
    case CardNodeClass::Kind25:
        return "CardNodeKind25";
    case CardNodeClass::Kind26:
        return "CardNodeKind26";
    case CardNodeClass::Bottle:
        return "CardNodeBottle";
    case CardNodeClass::TumblerOdd:
        return "CardNodeTumblerOdd";
    case CardNodeClass::TumblerEven:
        return "CardNodeTumblerEven";
    }
    return "";
}

namespace
{
// Covers the classes that take over their record through CardNodeKindBase. None and Normal are
// handled by create beforehand; passed in here, they would give null.
CardNodeKindBase* createMember(CardNodeClass type)
{
    switch (type)
    {
    case CardNodeClass::Wild:
        return CardNodeWild::create();
    case CardNodeClass::Add:
        return CardNodeAdd::create();
    case CardNodeClass::Dice:
        return CardNodeDice::create();
    case CardNodeClass::Volcano:
        return CardNodeVolcano::create();
    case CardNodeClass::ExtraKind:
        return CardNodeExtraKind::create();
    case CardNodeClass::Kind9:
        return CardNodeKind9::create();
    case CardNodeClass::Kind10:
        return CardNodeKind10::create();
    case CardNodeClass::Kind21:
        return CardNodeKind21::create();
    case CardNodeClass::Mole:
        return CardNodeMole::create();
    case CardNodeClass::Special:
        return CardNodeSpecial::create();
    case CardNodeClass::Red:
        return CardNodeRed::create();
    case CardNodeClass::Kind25:
        return CardNodeKind25::create();
    case CardNodeClass::Kind26:
        return CardNodeKind26::create();
    case CardNodeClass::Bottle:
        return CardNodeBottle::create();
    case CardNodeClass::TumblerOdd:
        return CardNodeTumblerOdd::create();
    case CardNodeClass::TumblerEven:
        return CardNodeTumblerEven::create();
    default:
        return nullptr;
    }
}
} // namespace

// The record is changed in place, so the caller must pass the one it goes on using, not a
// temporary copy. A record of kind 33 comes back with kind 10, and a dice record also with a num
// from 1 to 6.
CardNode* CardNodeFactory::create(CardData& record)
{
    const CardNodeClass type = classFor(record);
    switch (type)
    {
    case CardNodeClass::None:
        ENG_LOGW("card %d: kind %d has no card node; not created", record.id, record.t);
        return nullptr;
    case CardNodeClass::Normal:
        // Returned without takeRecord, so the record keeps its kind: 0 to 3, 30 or 31.
        return CardNodeNormal::create();
    default:
        break;
    }
    CardNodeKindBase* node = createMember(type);
    // The call is virtual: the dice card draws its number here, before anything is built or shown.
    if (node != nullptr)
        node->takeRecord(record);
    return node;
}
