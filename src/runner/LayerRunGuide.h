#pragma once
// The runner's one-time guide of its three controls (tap, swipe, hold): the counters under their
// keys and the small overlay that shows the count and closes itself once learned.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

class LayerRunGuide : public eng::Node
{
public:
    /// The kind shown last: 0 tap, 1 swipe, 2 hold.
    static inline int type = 0;

    static void addTaps(int n);
    static int tapCount();
    static bool isTapGuideDone();
    static void addHolds(int n);
    static int holdCount();
    static bool isHoldGuideDone();
    static void setSwipeLearned();
    static bool isSwipeLearned();
    /// Taps and the swipe learned, holds not yet, and more than 1 s since the swipe.
    static bool isHoldGuideDue();

    static LayerRunGuide* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunGuide"; }
    void updateView();
    int kind() const { return kind_; }
    bool isClosing() const { return closing_; }

private:
    void close();

    int kind_ = 0;
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, 3> marks_{};
    bool closing_ = false;
};
