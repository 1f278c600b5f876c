#pragma once
// The base of the shield and magnet pick-ups: a static box of the placeholder's size that fades
// and grows for 0.1 s when the monkey takes it, then goes with its layout node. The power-up
// itself is the dispatch's to give.

#include "src/runner/NodeRunObject.h"

class NodeRunPickUp : public NodeRunObject
{
public:
    void setNodes(eng::Node* node, LayerRunGame* layer);
    void onMonkeyTouch(NodeRunMonkey* monkey) override;
    using NodeRunObject::onMonkeyTouch;

protected:
    /// nameEntry: the string-table entry of the name it attaches under.
    NodeRunPickUp(int nameEntry, int tag) : nameEntry_(nameEntry), tag_(tag) {}

private:
    int nameEntry_;
    int tag_;
    bool taken_ = false;
};
