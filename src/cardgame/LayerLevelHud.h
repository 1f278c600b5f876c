#pragma once
// The in-level HUD as far as the card table calls it: the undo button, the buttons shown while
// the stock is empty (buy extra cards, give up), the key count of the extra widget and the
// streak bar's steps. The HUD's own screen grows here in place.

#include "engine/scene/Node.h"

class LayerCardTable;

class LayerLevelHud : public eng::Node
{
public:
    static LayerLevelHud* create();
    bool init() override;
    const char* typeName() const override { return "LayerLevelHud"; }

    void setCardTable(LayerCardTable* table) { table_ = table; }
    /// Back to the start of an attempt: buttons hidden, the streak bar empty.
    void reset();

    void showUndoButton(bool visible);
    bool isUndoButtonShown() const;
    /// The buy-extra-cards and give-up buttons, shown while the stock is empty.
    void showStockEmptyButtons(bool visible);
    bool areStockEmptyButtonsShown() const;
    /// The extra widget's key count; hidden on a level's last table.
    void showKeyCount(bool visible, int keys);
    int shownKeyCount() const { return keyCountShown_ ? keys_ : -1; }

    /// The streak bar takes a step for a played card of that kind; true when the bar is then one
    /// step short of a goal above 5.
    bool advanceStreak(int kind);
    void decreaseStreak(int kind);
    void resetStreak() { streakSteps_ = 0; }
    int streakSteps() const { return streakSteps_; }

private:
    LayerCardTable* table_ = nullptr;
    eng::Node* undo_ = nullptr;
    eng::Node* addFive_ = nullptr;
    eng::Node* quit_ = nullptr;
    bool keyCountShown_ = false;
    int keys_ = 0;
    int streakSteps_ = 0;
};
