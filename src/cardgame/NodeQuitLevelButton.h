#pragma once
// The card screen's give-up button, shown while the stock is empty: the add-five-by-video offer
// when it applies, else the quit popup that fits what is at stake.

#include "src/cardgame/NodeHudButton.h"

class NodeQuitLevelButton : public NodeHudButton
{
public:
    static NodeQuitLevelButton* create();
    const char* typeName() const override { return "NodeQuitLevelButton"; }
    /// Its label shows language text 16.
    void updateView();
    void onTap() override;
    /// Frames 0..30 when hidden.
    void show();
    /// Frames 50..65 when it shows.
    void hide();
};
