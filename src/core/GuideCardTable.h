#pragma once
// What the tutorial overlay needs of the card table it guides on. The card table implements it,
// so the overlay points at table cards, plays them and takes a move back without knowing the
// table's classes.

#include "engine/scene/Node.h"

#include <string>

namespace eng::ui
{
class Widget;
}

class GuideCardTable
{
public:
    /// The table of the level being played; null once it is gone. Compared, never reached
    /// through, by an overlay whose table may have gone.
    static GuideCardTable* current() { return current_; }

    /// The table as a node: the overlay's card panel lies over it, scaled like it.
    virtual eng::Node* tableNode() = 0;
    /// The table takes taps: no animation holds its input and no draw is in flight.
    virtual bool takesGuidedTaps() const = 0;
    /// The player's tap on a card; a card no longer on the table is skipped.
    virtual void tapGuidedCard(eng::Node* card) = 0;
    /// Takes the last move back, as the undo button does.
    virtual void undoGuidedMove() = 0;
    /// The first card of the stock pile; null when the pile is empty.
    virtual eng::Node* firstStockCard() const = 0;
    /// Adds to `panel` (z-order 0, under `name`) a copy of a table card that takes no taps, at the
    /// card's place and rotation, shown in `faceState`.
    virtual void addCardCopy(eng::Node* card, int faceState, eng::Node* panel, const std::string& name) = 0;
    /// The card's own tap area; null when it has none.
    virtual eng::ui::Widget* cardTouchArea(eng::Node* card) const = 0;

protected:
    ~GuideCardTable() = default;
    static inline GuideCardTable* current_ = nullptr;
};
