#pragma once
// The decorate-home event's settings, a star-joined list under "decorate_home_config"; index 0 holds the tickets.

#include "engine/scene/Node.h"

class LayerDecorateHomeEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 50;

    static int getTickets();
    /// Index 0 += n with a floor of 0, saved.
    static void addTickets(int n);

    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();

    static LayerDecorateHomeEvent* create();
    const char* typeName() const override { return "LayerDecorateHomeEvent"; }

    /// Seconds left while the event runs within 432000 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    /// Index `index` := 1, saved; an index outside the list is ignored.
    static void setBought(int index);

private:
    int updateViewCount_ = 0;
};
