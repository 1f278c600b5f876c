#pragma once
// The reward reveal of a card block on the panda maze board: it draws a reward, shows it, and
// after 1.9166666 s hands it to the maze layer, which grants it at the panda's cell.

#include "src/boardgames/PandaMazeBoard.h"
#include "src/boardgames/PandaMazePopup.h"
#include "src/core/GameItem.h"

#include "engine/scene/Node.h"

class LayerPandaMazeBlockCardAni : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeBlockCardAni";
    static constexpr float kRevealSeconds = 1.9166666f;

    /// The last drawn reward (a GameItem value, -1 before any) and its count.
    static inline int gameItem = -1;
    static inline int rewardCount = 0;
    /// Coins 100..1,000 (40 %), lives 1..5 (48 %), else one booster: item 2, 5, 3 or 4.
    static Item draw(const PandaMazeBoard::Random& random);

    static LayerPandaMazeBlockCardAni* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeBlockCardAni"; }

private:
    MazePopupParts parts_;
};
