#pragma once
// The give-up popup, shown instead of the plain quit popup when leaving would lose what this level
// has won: one cell per event counter and the level quest with a count above 0, and the stars
// earned so far. Its close button gives up (the level-lost popup follows); its other button goes
// back to the level.

#include "src/cardgame/LayerLevelPopup.h"

#include <vector>

class LayerConfirmQuitLevel : public LayerLevelPopup
{
public:
    /// The one node name of this popup, whoever opens it.
    static constexpr const char* kNodeName = "LayerConfirmQuitLevel";
    static constexpr ThemedLayouts kLayouts = {
        "twostoryOnto_comp_draw.csb", "macro/plus_must.csb",     "festival/moth_api.csb",     "spirit/moth_judge.csb",
        "break/spli_equivalent.csb",  "rough/each_postcard.csb", "careless/each_iterator.csb"};
    static constexpr float kMarkDelay = 0.76667f;

    /// One possible cell: its layout's string-table entry and what it counts now.
    struct Cell
    {
        int layoutEntry;
        int count;
        bool quest;
    };
    /// The possible cells in their order (the quest, the stars and each registered ticket kind),
    /// with today's counts.
    static std::vector<Cell> possibleCells();
    /// The level quest's count or one of the fifteen ticket counts of this level is above 0
    /// (the stars do not count).
    static bool countAtStake();
    /// Opens the popup that fits what is at stake on parent: this one under kNodeName, or
    /// LayerQuitLevel (with the sound "twostoryOnto_htt_zoo" when withSound). Nothing while either
    /// is open there.
    static void openQuitPopup(eng::Node* parent, bool withSound);

    static LayerConfirmQuitLevel* create();
    bool init() override;
    const char* typeName() const override { return "LayerConfirmQuitLevel"; }

    /// The cells built, in their order.
    const std::vector<eng::Node*>& cells() const { return cells_; }
    eng::Node* container() const { return container_; }

private:
    void onButton(int tag) override;
    void buildCells();

    eng::Node* container_ = nullptr;
    std::vector<eng::Node*> cells_;
};
