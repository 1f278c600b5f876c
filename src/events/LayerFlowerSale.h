#pragma once
// The flower sale's settings, a star-joined list under "flower_sale_config": pack buy counts at 9..11.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"

class LayerFlowerSale : public eng::Node
{
public:
    static constexpr int kConfigCount = 13;

    static LayerFlowerSale* create();
    const char* typeName() const override { return "LayerFlowerSale"; }

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The end time the scheduler gave the running event.
    static int endTime;
    /// The start operation the event scheduler calls.
    static void reset();
    /// Refreshes the layer from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }
    /// The item of slot 0..3 of pack 0..2; (None, 0) for no such slot.
    static Item getSaleItem(int index, int slot);
    /// Counts a bought pack 0..2 (index 9 + pack), saved; another pack is ignored.
    static void addBuyCount(int index);

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

private:
    int updateViewCount_ = 0;
};
