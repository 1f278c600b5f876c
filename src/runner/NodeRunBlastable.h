#pragma once
// The base of the barrel and the box: a static piece with a hidden skeleton that the monkey
// blasts from the side (it shows the skeleton, drops the picture, plays the blast and goes);
// walking enemies turn at it.

#include "src/runner/NodeRunObject.h"

#include <string>

namespace eng
{
class Skeleton;
}

class NodeRunBlastable : public NodeRunObject
{
public:
    void setNodes(eng::Node* node, LayerRunGame* layer);
    void onMonkeyTouch() override;
    using NodeRunObject::onMonkeyTouch;
    eng::Skeleton* skeleton() const { return skeleton_; }

    /// What a kind sets up and plays.
    struct Kind
    {
        int nameEntry; // string-table entry of the name it attaches under
        int tag;
        const char* skeleton;
        const char* atlas;
        const char* idle; // played once, hidden, at set-up
        eng::Size body;
        float blastSeconds; // from the blast to the piece's removal
    };

protected:
    explicit NodeRunBlastable(const Kind& kind) : kind_(kind) {}
    virtual std::string blastAnimation() const = 0;

private:
    const Kind& kind_;
    eng::Skeleton* skeleton_ = nullptr;
    bool blasted_ = false;
};
