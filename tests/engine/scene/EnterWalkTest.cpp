// A node entering the stage enters its children as they stood when it began, in their order,
// whatever their onEnter does to the list meanwhile: siblings removed, added, moved, re-sorted,
// or the node itself dropped. What a child's onEnter removes lives until the walk is over.

#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "tests/common/StageTest.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace eng;
using testing_support::StageTest;

namespace
{

using Log = std::vector<std::string>;

/// Logs its name as it enters and as it dies; runs its action once, on entering, before its own
/// children enter.
class Hook : public Node
{
public:
    Hook(std::shared_ptr<Log> log, std::string_view name) : log_(std::move(log)) { setName(name); }
    ~Hook() override { log_->push_back("~" + name()); }
    void onEnter() override
    {
        log_->push_back(name());
        if (std::function<void()> act = std::exchange(action, nullptr))
            act();
        Node::onEnter();
    }
    std::function<void()> action;

private:
    std::shared_ptr<Log> log_;
};

struct WalkCase
{
    const char* what;
    /// Sets the actions, given the nodes by name ("P" and its children "a" to "d").
    std::function<void(std::map<std::string, Hook*>&, Scene*)> arrange;
    Log entered; // what the log holds once P is added to the running scene
};

using EnterWalk = StageTest;

} // namespace

TEST_F(EnterWalk, ChildrenEnterAsTheyStoodWhenTheWalkBegan)
{
    const WalkCase cases[] = {
        {"nothing changes", [](auto&, Scene*) {}, {"P", "a", "b", "c", "d"}},
        {"a removes c, which lives until the walk ends",
         [](auto& n, Scene*) { n["a"]->action = [&n] { n["c"]->removeFromParent(); }; },
         {"P", "a", "b", "d", "~c"}},
        {"a adds x, which enters as it is added",
         [](auto& n, Scene*)
         {
             n["a"]->action = [&n]
             {
                 Hook* x = n["x"];
                 n["P"]->addChild(x);
             };
         },
         {"P", "a", "x", "b", "c", "d"}},
        {"a moves c to the front", [](auto& n, Scene*) { n["a"]->action = [&n] { n["c"]->setLocalZ(-5); }; },
         {"P", "a", "b", "c", "d"}},
        {"a moves d under b, which enters it",
         [](auto& n, Scene*) { n["a"]->action = [&n] { n["d"]->changeParent(n["b"]); }; },
         {"P", "a", "b", "d", "c"}},
        {"c removes a and b, already entered",
         [](auto& n, Scene*)
         {
             n["c"]->action = [&n]
             {
                 n["a"]->removeFromParent();
                 n["b"]->removeFromParent();
             };
         },
         {"P", "a", "b", "c", "d", "~a", "~b"}},
        {"b removes every child of P",
         [](auto& n, Scene*) { n["b"]->action = [&n] { n["P"]->removeAllChildren(); }; },
         {"P", "a", "b", "~a", "~b", "~c", "~d"}},
        {"b drops P itself, the stage's last hold on it",
         [](auto& n, Scene*)
         {
             n["b"]->action = [&n]
             {
                 n["P"]->release(); // the case's own hold
                 n["P"]->removeFromParent();
             };
         },
         {"P", "a", "b", "~P", "~a", "~b", "~c", "~d"}},
        {"a takes P off the stage and puts it back",
         [](auto& n, Scene* scene)
         {
             n["a"]->action = [&n, scene]
             {
                 Ptr<Node> keep(n["P"]);
                 n["P"]->removeFromParent();
                 scene->addChild(n["P"]);
             };
         },
         {"P", "a", "P", "a", "b", "c", "d"}},
    };
    for (const WalkCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto log = std::make_shared<Log>();
        std::map<std::string, Hook*> nodes;
        // Each node is held by its parent alone (x by nothing until it is added).
        Ptr<Hook> x(new Hook(log, "x"));
        x->release();
        nodes["x"] = x.get();
        auto* parent = new Hook(log, "P");
        nodes["P"] = parent;
        for (const char* name : {"a", "b", "c", "d"})
        {
            auto* child = new Hook(log, name);
            parent->addChild(child);
            child->release();
            nodes[name] = child;
        }
        c.arrange(nodes, scene());
        // The case holds P as it enters; the stage holds it from then on.
        scene()->addChild(parent);
        const auto died = [&](const std::string& name)
        { return std::find(log->begin(), log->end(), "~" + name) != log->end(); };
        if (!died("P"))
            parent->release();
        EXPECT_EQ(*log, c.entered);
        // What is still on the stage runs.
        for (const auto& [name, node] : nodes)
        {
            if (!died(name) && node->parent() != nullptr)
            {
                EXPECT_TRUE(node->isRunning()) << name;
            }
        }
        if (!died("P") && parent->parent() == scene())
            parent->removeFromParent();
    }
}
