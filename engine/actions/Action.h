#pragma once
// The base of all actions: something that changes a node over time and then is done.
// Actions are advanced by the stage's ActionRunner with the frame's delta; an action of
// duration d reaches its end state in the frame in which the summed deltas reach d.

#include "engine/base/RefCounted.h"

namespace eng
{

class FlatActions;
class Node;

class Action : public RefCounted
{
public:
    static constexpr int kNoTag = -1;
    /// Tolerance of summed frame deltas: 60 frames of 1/60 s make exactly one second.
    static constexpr double kTimeEpsilon = 1e-6;

    /// Binds the action to its node and resets its progress.
    virtual void start(Node* target)
    {
        target_ = target;
        original_ = target;
    }
    /// Advances by dt seconds; returns the time left over after the action finished
    /// (0 while it runs), so that a sequence can hand it to the next step in the same frame.
    virtual double advance(double dt) = 0;
    virtual bool isDone() const = 0;
    /// Called when the action is removed before or after it is done.
    virtual void stop() { target_ = nullptr; }
    /// A fresh copy that can run on another node.
    virtual Action* clone() const = 0;
    /// Total duration in seconds; 0 for instant actions, negative for endless ones.
    virtual double duration() const = 0;
    /// Appends the action's steps to the runner's flat store, for the kinds the runner steps
    /// itself; false for the others (the whole tree then runs as objects).
    virtual bool appendFlat(FlatActions& store) const { return false; }

    Node* target() const { return target_; }
    Node* originalTarget() const { return original_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* original_ = nullptr;
    int tag_ = kNoTag;
};

} // namespace eng
