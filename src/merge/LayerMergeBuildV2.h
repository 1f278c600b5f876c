#pragma once
// The second build mode as far as a new run of the merge event reaches it. Its map and model
// grow here.

class LayerMergeBuildV2
{
public:
    /// String-table entry naming the second build mode's layer in the merge screen.
    static constexpr int kNameEntry = 6647;

    /// "merge_build_index" 0 and "merge_build_finishedv2" empty; its slots go with the config's
    /// own reset.
    static void reset();
};
