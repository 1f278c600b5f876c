#pragma once
// The landing step of a flying node: run when the flight lands, or, when the node goes away first
// (its parent removed, the scene replaced), at that moment; so it runs exactly once. A flight's
// reward is written before it starts, with what earned it; the landing step only shows it (the
// coin counters count up as the coins land). A covered scene only freezes its flights; they land
// when it runs again.

#include <functional>

namespace eng
{
class Node;
}

class FlyingGrant
{
public:
    /// Ties the landing step `grant` to `flyer` and returns the call that runs it (for the
    /// flight's final step). Without a flyer it runs at once.
    static std::function<void()> attach(eng::Node* flyer, std::function<void()> grant);
};
