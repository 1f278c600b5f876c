#pragma once
// The card screen's undo button: one undo item, or the level's undo price in coins, takes the
// last move back.

#include "src/cardgame/NodeHudButton.h"

class NodeUndoButton : public NodeHudButton
{
public:
    static NodeUndoButton* create();
    const char* typeName() const override { return "NodeUndoButton"; }
    void updateView();
    void onTap() override;
    /// Frames 0..15 when hidden; nothing when it shows already.
    void show();
    /// Frames 50..65 when it shows.
    void hide();
    /// The miss guide's live copy: built on look, in holder, at its shown frame, taking no taps.
    static void addGuideCopy(eng::Node* look, eng::Node* holder);
};
