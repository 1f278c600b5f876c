#pragma once
// The merge board's store of small integers (a star-joined list of 125 slots under
// "merge_config") and the list of items waiting to be placed on the board ("merge_add_items").

#include "src/merge/MergeItemData.h"

#include <vector>

enum class EMergeConfig : int
{
    Rubies = 50,
    WaitingChests0 = 52,
    IntroGuideStep = 57,
    VideoItemsToday = 58,
    VideoChestsToday = 60,
    PlaneCount = 65,
    BossDrops = 119,
    BossVip = 120,
    WelcomeShown = 123,
    ResetCount = 124,
};

class MergeConfig
{
public:
    static constexpr int kConfigCount = 125;

    static int get(int slot);
    static int get(EMergeConfig slot) { return get(int(slot)); }
    /// Saves and notifies only when the value differs.
    static void set(int slot, int value);
    static void set(EMergeConfig slot, int value) { set(int(slot), value); }
    /// Adds (no floor) and saves.
    static void change(int slot, int delta);
    static void change(EMergeConfig slot, int delta) { change(int(slot), delta); }
    static void load();
    static void save();
    /// Forgets the loaded list, so the next access reads the store.
    static void unload();

    static int getRubies();
    /// Rubies = max(0, rubies + n); posts "ruby_count_change".
    static void addRubies(int n);

    static std::vector<MergeItemData> getPlateAddItems();
    /// Appends one item to the waiting list and stores the list.
    static void addItemsToPlate(int type, int level);
    static void clearPlateAddItems();
};
