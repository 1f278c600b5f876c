#pragma once
// The first build mode as far as the board and the stores reach it: its progress index
// ("merge_build_index"), the chains it unlocks and its new-run reset. The build screens and the
// buildings' requirements grow here.

class LayerMergeBuild
{
public:
    /// String-table entry naming the build layer in the merge screen.
    static constexpr int kNameEntry = 6806;

    /// The current building, "merge_build_index" (default 0).
    static int index();
    /// 8 chains, 10, 12 or 14 while the index is 1, 2 or 3.
    static int getUnlockedChainCount();
    /// Whether the current building still needs this item. No building requirements are in the
    /// game yet, so nothing is needed.
    static bool isNeededByCurrentBuilding(int type, int level);
    /// "merge_build_all" and "merge_build_index" 0, "merge_build_finished0".."4" empty.
    static void reset();
};
