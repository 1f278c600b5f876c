#pragma once
// The base of the runner's level pieces: a piece binds itself to a node of the level layout
// (which carries its body and tag), attaches under its kind's name so the contact dispatch finds
// it, and answers the dispatch's reactions. A reaction a kind does not list does nothing.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

class LayerRunGame;
class NodeRunMonkey;

class NodeRunObject : public eng::Node
{
public:
    virtual void onMonkeyTouch() {}
    virtual void onMonkeyTouch(NodeRunMonkey*) {}
    virtual void activate() {}
    virtual void turn() {}
    virtual void onStomped() {}
    virtual void onGroundTouch() {}

    eng::Node* layoutNode() const { return layoutNode_; }
    LayerRunGame* layer() const { return layer_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

protected:
    void store(eng::Node* layoutNode, LayerRunGame* layer);
    /// Attaches this object to the layout node under the name.
    void attach(const std::string& name);
    /// The content size of the layout node's size placeholder child (0 × 0 when missing, logged).
    eng::Size placeholderSize() const;
    eng::Node* placeholder() const;
    /// Runs the layout's timeline (a string-table entry) on the layout node and plays it.
    void runTimeline(int layoutEntry, int from, int to, bool loop);
    /// Runs fn on the layout node after the delay.
    void after(float seconds, std::function<void()> fn);
    /// Removes the layout node and this object from their parents.
    void removePiece();

    eng::Node* layoutNode_ = nullptr;
    LayerRunGame* layer_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
};
