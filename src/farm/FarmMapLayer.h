#pragma once
// The farm map as far as the card table asks it: whether the farm's factory task is set up,
// which decides whether farm tokens are placed on a level's cards. The map's screen grows here.

class FarmMapLayer
{
public:
    /// True while the farm's factory task is set up; only then do farm tickets count.
    static bool checkFactoryTask();
};
