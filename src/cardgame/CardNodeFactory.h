#pragma once
// Chooses and creates the node class of a card record: the tumbler count first, then the kind.

#include "src/cardgame/CardData.h"

class CardNode;

/// The node classes a record can build.
enum class CardNodeClass
{
    None, // a kind that is never laid out
    Normal,
    Wild,
    Add,
    Dice,
    Volcano,
    ExtraKind,
    Kind9,
    Kind10,
    Kind21,
    Mole,
    Special,
    Red,
    Kind25,
    Kind26,
    Bottle,
    TumblerOdd,
    TumblerEven,
};

class CardNodeFactory
{
public:
    static CardNodeClass classFor(const CardData& record);
    /// The class's node type name ("CardNodeWild"); "" for None.
    static const char* className(CardNodeClass type);
    /// Creates the record's node (not yet built or bound) and writes into the record what the
    /// class fixes at build: its kind code (kinds 11 and 32..34 read 10 afterwards, the tumblers
    /// 90001 and 90002) and the dice card's number. Null, logged, for a kind that is never laid out.
    static CardNode* create(CardData& record);
};
