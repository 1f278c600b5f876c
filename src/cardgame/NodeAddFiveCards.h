#pragma once
// The card screen's buy-extra-cards button, shown while the stock is empty: one add-five item, or
// the level's price of the next pack in coins, puts five cards on the stock.

#include "src/cardgame/NodeHudButton.h"

class NodeAddFiveCards : public NodeHudButton
{
public:
    static NodeAddFiveCards* create();
    const char* typeName() const override { return "NodeAddFiveCards"; }
    void updateView();
    void onTap() override;
    /// Frames 0..15 after a refresh when hidden.
    void show();
    /// Frames 50..65 when it shows.
    void hide();
    /// Packs bought with coins in this level; it indexes the price.
    int packsBought() const { return packsBought_; }

private:
    int packsBought_ = 0;
};
