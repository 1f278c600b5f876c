#pragma once
// A reward carried by a flying node: granted when the flight lands, or, when the node goes away
// first (its parent removed, the scene replaced), at that moment. So every reward of a fly-in
// effect is granted exactly once and never before its flight ends or is cut short. A covered
// scene only freezes its flights; they land when it runs again.

#include <functional>

namespace eng
{
class Node;
}

class FlyingGrant
{
public:
    /// Ties `grant` to `flyer` and returns the call that lands it (for the flight's final step).
    /// Without a flyer the grant runs at once.
    static std::function<void()> attach(eng::Node* flyer, std::function<void()> grant);
};
