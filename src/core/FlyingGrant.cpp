/*
 * The guard node and the returned call share one pending function, and whichever comes first,
 * landing or the flyer's destruction, runs it and leaves it empty for the other.
 */
#include "src/core/FlyingGrant.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <memory>
#include <utility>

namespace
{

using Pending = std::shared_ptr<std::function<void()>>;

void runOnce(const Pending& pending)
{
    if (!pending || !*pending)
        return;
    // The function is moved out and the shared slot emptied before the call. If the landing step
    // itself destroys the flyer, the guard's destructor finds nothing left to run.
    std::function<void()> grant = std::move(*pending);
    *pending = nullptr;
    grant();
}

/// An empty child of the flyer; it dies with the flyer and runs the landing step if it has not run.
class GrantGuard : public eng::Node
{
public:
    using eng::Node::init;
    bool init(Pending pending)
    {
        pending_ = std::move(pending);
        return eng::Node::init();
    }
    ~GrantGuard() override { runOnce(pending_); }
    const char* typeName() const override { return "GrantGuard"; }

private:
    Pending pending_;
};

} // namespace

std::function<void()> FlyingGrant::attach(eng::Node* flyer, std::function<void()> grant)
{
    auto pending = std::make_shared<std::function<void()>>(std::move(grant));
    if (!flyer)
    {
        ENG_LOGW("fly-in effect without a node: its landing step runs at once");
        runOnce(pending);
        return [] {};
    }
    flyer->addChild(eng::makeObject<GrantGuard>(pending), 0, "rewardGuard");
    return [pending] { runOnce(pending); };
}
