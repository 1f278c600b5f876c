/*
 * Ties a level piece to its layout node. store() keeps both pointers without taking ownership, and
 * the other helpers work through them, so it has to run first. Delays run as actions on the layout
 * node, not on this object.
 */
#include "src/runner/NodeRunObject.h"

#include "src/runner/RunNames.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/LayoutLoader.h"

void NodeRunObject::store(eng::Node* layoutNode, LayerRunGame* layer)
{
    layoutNode_ = layoutNode;
    layer_ = layer;
}

void NodeRunObject::attach(const std::string& name)
{
    if (layoutNode_)
        layoutNode_->addChild(this, 0, name);
}

eng::Node* NodeRunObject::placeholder() const
{
    return layoutNode_ ? layoutNode_->childByName(run_names::name(run_names::kSizeHolder)) : nullptr;
}

eng::Size NodeRunObject::placeholderSize() const
{
    if (eng::Node* size = placeholder())
        return size->contentSize();
    ENG_LOGW("runner: '%s' has no size placeholder", layoutNode_ ? layoutNode_->name().c_str() : "?");
    return {};
}

// The node must be stored already, as it is used here without a null check.
void NodeRunObject::runTimeline(int layoutEntry, int from, int to, bool loop)
{
    timeline_ = eng::ui::LayoutLoader::loadTimeline(run_names::name(layoutEntry));
    layoutNode_->runAction(timeline_.get());
    timeline_->play(from, to, loop);
}

void NodeRunObject::after(float seconds, std::function<void()> fn)
{
    if (layoutNode_)
        layoutNode_->runAction(eng::sequence({eng::delay(seconds), eng::callFunc(std::move(fn))}).get());
}

void NodeRunObject::removePiece()
{
    // Holds a reference across both removals; losing its last parent could otherwise destroy this
    // object before removeFromParent() runs.
    eng::Ptr<eng::Node> keep(this);
    if (layoutNode_)
        layoutNode_->removeFromParent();
    removeFromParent();
}
