#pragma once
// The star tournament's intro popup, shown once a tournament from the map's popup chain: three
// lines on the round, its countdown, and play into the leaderboard.

#include "src/core/CountdownText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerStarTournamentIntro : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerStarTournamentIntro";
    static constexpr const char* kRootName = "LayerStarTournamentIntroRoot";

    static LayerStarTournamentIntro* create();
    /// Marks the intro shown in this tournament before anything else, so it shows once even when
    /// closed at once.
    bool init() override;
    const char* typeName() const override { return "LayerStarTournamentIntro"; }

    CountdownText* countdown() const { return countdown_; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Ptr<eng::ui::Timeline> timeline_;
    CountdownText* countdown_ = nullptr;
    bool closing_ = false;
};
