#pragma once
// The Jolly Santa payout: at a run's end the coins picked up (or a random item), with a second
// item at the fourth gift; after a third claimed pack the bonus. What it shows is written to the
// store when the popup is made; its flights only show it.

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

class LayerJollySantaCongrats : public eng::Node
{
public:
    static constexpr int kNameEntry = 95;
    static constexpr int kLayoutEntry = 159;
    static constexpr const char* kRootName = "JollySantaCongratsRoot";

    /// The payout of a run: pays it and clears the coins waiting, in one store batch.
    static LayerJollySantaCongrats* create();
    /// The bonus of a third claim, which the claim paid already (with `coins` still waiting).
    static LayerJollySantaCongrats* createBonus(int coins);
    bool init() override;
    const char* typeName() const override { return "LayerJollySantaCongrats"; }
    /// The frame both congrats layouts share: root's "left" and "right" moved out by the layout
    /// offset, and the title pair ("title_picture" for language 0, else "title" with its text).
    static void showFrame(eng::Node* root);

    bool isBonus() const { return bonus_; }
    const std::vector<Item>& rewards() const { return rewards_; }

private:
    void payRun();
    void flyRewards();

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::vector<eng::Node*> cells_;
    std::vector<Item> rewards_;
    HeldCoins heldCoins_;
    bool bonus_ = false;
    int bonusCoins_ = 0;
};
