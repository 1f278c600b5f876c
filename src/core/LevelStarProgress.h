#pragma once
// The star bar of the card screen. It is set up and hidden for each level; the figures it
// stands for live in LevelStarData.

#include "src/core/LevelStarData.h"

#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class ProgressBar;
class Timeline;
} // namespace eng::ui

class LevelStarProgress : public eng::Node
{
public:
    static LevelStarProgress* create();
    bool init() override;
    ~LevelStarProgress() override;
    const char* typeName() const override { return "LevelStarProgress"; }

    /// The bar set up last; null before the first card screen or once it is gone.
    static LevelStarProgress* getInstance();
    static int getStarsCount() { return LevelStarData::getStarsCount(); }
    static void setOneStar() { LevelStarData::setOneStar(); }

    /// Sets the bar up on the screen's bar node with the current level's star scores.
    void setNodes(eng::Node* bar, eng::Node* parent);
    /// Stars and score back to 0, the bar empty, its marker hidden and the lit stars gone.
    void resetBar();
    /// The streak score of a step; the bar does not advance with it.
    void onScore(int points) {}

    /// The timeline file of the bar for a UI theme.
    static const char* timelineFile(int uiTheme);

private:
    eng::Ptr<eng::Node> bar_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* progress_ = nullptr;
    eng::Node* marker_ = nullptr;
    std::array<eng::Node*, 3> stars_{};
};
