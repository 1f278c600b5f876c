#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/NodeAttachment.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace eng
{
namespace
{

uint32_t nextArrival()
{
    static uint32_t counter = 0;
    return ++counter;
}

/// A node's children as they were when a walk over them began, kept alive through it: a child's
/// onEnter, onExit or cleanup may add or remove siblings. Every walk keeps its list on one shared
/// stack, above the lists of the walks it runs inside, so no walk allocates a list of its own.
class ChildSnapshot
{
public:
    explicit ChildSnapshot(const std::vector<Ptr<Node>>& children) : base_(stack().size()), count_(children.size())
    {
        stack().insert(stack().end(), children.begin(), children.end());
    }
    ~ChildSnapshot()
    {
        // Released first to last, as a copied list would be; a node that dies here may start a
        // walk of its own, which stacks above this one's place and leaves before the next.
        std::vector<Ptr<Node>>& kept = stack();
        for (size_t i = 0; i < count_; ++i)
            Ptr<Node> gone = std::move(kept[base_ + i]);
        kept.resize(base_);
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;

    size_t size() const { return count_; }
    /// The stack may move while a child runs: each read looks it up again.
    Node* operator[](size_t i) const { return stack()[base_ + i].get(); }

private:
    static std::vector<Ptr<Node>>& stack()
    {
        // Never destroyed: a stage torn down at exit still walks its nodes.
        static auto* kept = new std::vector<Ptr<Node>>();
        return *kept;
    }

    size_t base_;
    size_t count_;
};

/// onEnter's walk over a node's children as they were when it began: a child's onEnter may add
/// or remove siblings, or drop the node itself. Most walks change nothing, so a walk reads the
/// node's own list; the first change to that list while walks of it are under way (beforeChange)
/// hands each of them a copy of the list as it stood, holding those children until the walk ends,
/// and it goes on along the copy.
class ChildWalk
{
public:
    ChildWalk(const Node* node, const std::vector<Ptr<Node>>& children)
        : node_(node), children_(&children), outer_(innermost())
    {
        innermost() = this;
    }
    ~ChildWalk()
    {
        // Walks end innermost first, as they began.
        innermost() = outer_;
        // Released first to last, as a copied list would be.
        if (kept_)
            for (Ptr<Node>& child : *kept_)
                child.reset();
    }
    ChildWalk(const ChildWalk&) = delete;
    ChildWalk& operator=(const ChildWalk&) = delete;

    size_t size() const { return kept_ ? kept_->size() : children_->size(); }
    Node* operator[](size_t i) const { return kept_ ? (*kept_)[i].get() : (*children_)[i].get(); }

    /// Before node's children change (or go with it): every walk of them still reading them in
    /// place takes its copy.
    static void beforeChange(const Node* node)
    {
        for (ChildWalk* walk = innermost(); walk; walk = walk->outer_)
            if (walk->node_ == node && !walk->kept_)
                walk->kept_ = std::make_unique<std::vector<Ptr<Node>>>(*walk->children_);
    }

private:
    static ChildWalk*& innermost()
    {
        static ChildWalk* walk = nullptr;
        return walk;
    }

    const Node* node_;
    const std::vector<Ptr<Node>>* children_;
    ChildWalk* outer_;
    std::unique_ptr<std::vector<Ptr<Node>>> kept_;
};

} // namespace

Node* Node::create()
{
    return makeObject<Node>();
}

Node::Node() = default;

Node::~Node()
{
    ChildWalk::beforeChange(this);
    // Children are released by children_; they must not point back at a dead parent.
    for (auto& child : children_)
        child->parent_ = nullptr;
    Stage& stage = Stage::instance();
    stage.actions().removeAll(this);
    stage.scheduler().unscheduleAll(this);
    stage.touches().removeAll(this);
    stage.keys().removeAll(this);
    Notifications::instance().removeAllObservers(this);
    std::vector<Ptr<NodeAttachment>> attached;
    attached.swap(attachments_);
    for (auto& a : attached)
        a->nodeDestroyed(*this);
}

// --- tree ------------------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZ)
{
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag)
{
    if (!child)
        return;
    child->tag_ = tag;
    insertChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, std::string_view name)
{
    if (!child)
        return;
    child->name_ = name;
    insertChild(child, localZ);
}

void Node::insertChild(Node* child, int localZ)
{
    if (!child || child == this)
        return;
    if (child->parent_)
    {
        ENG_LOGE("node '%s' already has a parent; not added to '%s'", child->name_.c_str(), name_.c_str());
        return;
    }
    ChildWalk::beforeChange(this);
    child->localZ_ = localZ;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    // The allocator's smallest block holds three children as it holds one: a node that gets a
    // few (a button's three pictures) grows its list once, not at every one.
    constexpr size_t kFirstChildren = 3;
    if (children_.capacity() == 0)
        children_.reserve(kFirstChildren);
    // Keep children in draw order: local z, then arrival. The newcomer arrived last, so it goes
    // after every sibling of its z or below: most come at the end, found by one look at the last
    // child instead of a search through the siblings.
    if (children_.empty() || children_.back()->localZ_ <= localZ)
        children_.push_back(Ptr<Node>(child));
    else
        children_.insert(std::upper_bound(children_.begin(), children_.end(), child,
                                          [](const Node* a, const Ptr<Node>& b) {
                                              return a->localZ_ < b->localZ_ ||
                                                     (a->localZ_ == b->localZ_ && a->arrival_ < b->arrival_);
                                          }),
                         Ptr<Node>(child));
    layoutChanged();
    // The layout pass reaches the newcomer (and what is pending in it) from the root.
    child->layoutPending_ = true;
    markLayoutPendingUp();
    if (running_)
        child->onEnter();
}

void Node::resortChild(Node* child)
{
    ChildWalk::beforeChange(this);
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Ptr<Node>& a, const Ptr<Node>& b)
                     { return a->localZ_ < b->localZ_ || (a->localZ_ == b->localZ_ && a->arrival_ < b->arrival_); });
    (void)child;
}

void Node::setLocalZ(int z)
{
    if (z == localZ_)
        return;
    localZ_ = z;
    if (parent_)
    {
        arrival_ = nextArrival();
        parent_->resortChild(this);
        markLayoutPending();
    }
}

void Node::detachChild(Node* child, bool doCleanup)
{
    auto it = std::find_if(children_.begin(), children_.end(), [&](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    Ptr<Node> keep = *it; // alive until the end of this function
    if (child->running_)
        child->onExit();
    if (doCleanup)
        child->cleanup();
    child->parent_ = nullptr;
    ChildWalk::beforeChange(this);
    children_.erase(it);
    markLayoutPending();
}

void Node::removeFromParent()
{
    if (parent_)
        parent_->detachChild(this, true);
}

void Node::removeChild(Node* child)
{
    if (child && child->parent_ == this)
        detachChild(child, true);
}

void Node::removeChildByName(std::string_view name)
{
    if (Node* child = childByName(name))
        removeChild(child);
}

void Node::removeChildByTag(int tag)
{
    if (Node* child = childByTag(tag))
        removeChild(child);
}

void Node::removeAllChildren()
{
    ChildWalk::beforeChange(this);
    std::vector<Ptr<Node>> old;
    old.swap(children_);
    if (!old.empty())
        markLayoutPending();
    for (auto& child : old)
    {
        if (child->running_)
            child->onExit();
        child->cleanup();
        child->parent_ = nullptr;
    }
}

void Node::changeParent(Node* newParent)
{
    changeParent(newParent, localZ_);
}

void Node::changeParent(Node* newParent, int localZ)
{
    if (!newParent)
        return;
    for (const Node* n = newParent; n; n = n->parent_)
        if (n == this)
        {
            ENG_LOGE("node '%s' cannot move under '%s', a node of its own subtree", name_.c_str(),
                     newParent->name_.c_str());
            return;
        }
    Ptr<Node> keep(this); // the old parent may hold the only reference
    if (parent_)
        parent_->detachChild(this, false);
    newParent->insertChild(this, localZ);
}

Node* Node::childByName(std::string_view name) const
{
    // Siblings' names often differ only at the end ("item_12", "item_13"): the last byte is
    // compared before the whole name.
    for (const auto& child : children_)
    {
        const std::string& own = child->name_;
        if (own.size() == name.size() && (name.empty() || own.back() == name.back()) && own == name)
            return child.get();
    }
    return nullptr;
}

Node* Node::childByTag(int tag) const
{
    for (const auto& child : children_)
        if (child->tag_ == tag)
            return child.get();
    return nullptr;
}

Node* Node::seekByName(std::string_view name) const
{
    for (const auto& child : children_)
    {
        if (child->name_ == name)
            return child.get();
        if (Node* found = child->seekByName(name))
            return found;
    }
    return nullptr;
}

Scene* Node::scene() const
{
    const Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// --- transform -------------------------------------------------------------------------------

void Node::readByCode() const
{
    Stage& stage = Stage::instance();
    if (stage.isInLayoutPass())
        return;
    stage.updateLayout();
    // What the code read (a guide's target, a flight's goal, a marker set on it) stays there.
    // A hidden one is not: it has no place in the flow yet, and gets one when it shows.
    for (const Node* n = this; n; n = n->parent_)
        if ((n->layoutFlags_ & kLayoutAutoPosition) && n->running_ && n->visible_)
            n->layoutFlags_ |= kLayoutSettled;
}

void Node::setPositionX(float x)
{
    const uint8_t keepY = layoutFlags_ & kLayoutAutoY;
    setPosition({x, position_.y});
    layoutFlags_ |= keepY;
}

void Node::setPositionY(float y)
{
    const uint8_t keepX = layoutFlags_ & kLayoutAutoX;
    setPosition({position_.x, y});
    layoutFlags_ |= keepX;
}

void Node::placeByLayout(Vec2 p)
{
    position_ = p;
    markTransformDirty();
}

void Node::sizeByLayout(Size s)
{
    const uint8_t flags = layoutFlags_;
    setContentSize(s);
    layoutFlags_ = flags;
}

void Node::visibilityChangedInLayout()
{
    // Hidden, it holds no place: a card's face takes the place of its back. The place it had is
    // its own again only if nothing took it when it shows.
    if (!visible_ && (layoutFlags_ & kLayoutAutoPosition))
        layoutFlags_ &= uint8_t(~kLayoutSettled);
    markLayoutPending();
    layoutChanged();
}

void Node::layoutChanged() const
{
    if (layoutFlags_ != 0 || (parent_ && parent_->layoutFlags_ != 0))
        Stage::instance().markLayoutDirty();
}

void Node::markLayoutPendingUp() const
{
    for (const Node* n = this; n && !n->layoutPending_; n = n->parent_)
    {
        n->layoutPending_ = true;
        n->layoutExtentKnown_ = false;
    }
}

void Node::setPosition3D(Vec3 p)
{
    position_ = {p.x, p.y};
    positionZ_ = p.z;
    markTransformDirty();
}

void Node::setAnchor(Vec2 a)
{
    anchor_ = a;
    markTransformDirty();
}

void Node::setContentSize(Size s)
{
    // A size change alone does not move placeholders that are already placed: what read their
    // places (a guide's pointer, a flight's target) stays right until new ones arrive or show.
    layoutFlags_ &= uint8_t(~kLayoutAutoSize);
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s)
{
    setScale(s, scaleY_);
}
void Node::setScaleY(float s)
{
    setScale(scaleX_, s);
}

void Node::setRotation3D(Vec3 degrees)
{
    rotationX_ = degrees.x;
    rotationY_ = degrees.y;
    rotationZ_ = degrees.z;
    markTransformDirty();
}

void Node::setSkewX(float degrees)
{
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    skewY_ = degrees;
    markTransformDirty();
}

const Transform& Node::localTransform() const
{
    if (!transformDirty_)
        return local_;
    // position * rotation(clockwise) * skew * scale * translate(-anchor)
    const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    if (rotationX_ == 0 && rotationY_ == 0 && rotationZ_ == 0 && skewX_ == 0 && skewY_ == 0)
    {
        // Most nodes are neither turned nor skewed: the same product with the turn's and the skew's
        // signed zeros multiplied out, term by term as the full product rounds them.
        const float a = scaleX_ + 0.0f, b = 0.0f * scaleX_ + 0.0f, c = 0.0f + 0.0f * scaleY_, d = 0.0f + scaleY_;
        const float tx = 0.0f + (0.0f + (0.0f + position_.x)), ty = 0.0f + (0.0f + (0.0f + position_.y));
        local_ = Transform{a + c * 0.0f, b + d * 0.0f, a * 0.0f + c, b * 0.0f + d,
                           (a * -anchorPoints.x + c * -anchorPoints.y) + tx, (b * -anchorPoints.x + d * -anchorPoints.y) + ty};
        transformDirty_ = false;
        return local_;
    }
    Transform rot;
    if (rotationX_ == 0 && rotationY_ == 0)
    {
        // Most nodes are not turned: a zero angle's cosine and sine (its own signed zero) are
        // taken as they are, with no call.
        const float r = -degToRad(rotationZ_);
        const float cr = r == 0 ? 1.0f : std::cos(r), sr = r == 0 ? r : std::sin(r);
        rot = Transform{cr, sr, -sr, cr, 0, 0};
    }
    else
    {
        // The orthographic view of the 3D turn: its effect on x and y, z dropped.
        const Matrix3 m = rotationMatrix(rotation3D());
        rot = Transform{m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], 0, 0};
    }
    // The same for the skew: the tangent of a zero angle is that zero.
    const float skewY = degToRad(skewY_), skewX = degToRad(skewX_);
    const Transform skew{1, skewY == 0 ? skewY : std::tan(skewY), skewX == 0 ? skewX : std::tan(skewX), 1, 0, 0};
    const Transform scale{scaleX_, 0, 0, scaleY_, 0, 0};
    const Transform toAnchor{1, 0, 0, 1, -anchorPoints.x, -anchorPoints.y};
    const Transform move{1, 0, 0, 1, position_.x, position_.y};
    local_ = move * rot * skew * scale * toAnchor;
    transformDirty_ = false;
    return local_;
}

Transform Node::worldTransform() const
{
    readByCode();
    Transform t = localTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->localTransform() * t;
    return t;
}

Rect Node::boundingBox() const
{
    return localTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

Rect Node::worldBoundingBox() const
{
    return worldTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- look ------------------------------------------------------------------------------------

bool Node::isVisibleInTree() const
{
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_)
            return false;
    return true;
}

uint8_t Node::displayedOpacity() const
{
    int value = opacity_;
    // An ancestor's opacity reaches this node through every ancestor below it that cascades.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_)
        value = value * p->opacity_ / 255;
    return static_cast<uint8_t>(value);
}

void Node::setColor(Color3B c)
{
    color_ = c;
}

Color3B Node::displayedColor() const
{
    int r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_)
    {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {uint8_t(r), uint8_t(g), uint8_t(b)};
}

// --- lifecycle -------------------------------------------------------------------------------

void Node::onEnter()
{
    running_ = true;
    // Placeholders made before their tree was on the stage are laid out once it is.
    if (layoutFlags_ != 0)
    {
        markLayoutPending();
        Stage::instance().markLayoutDirty();
    }
    if (!attachments_.empty())
    {
        std::vector<Ptr<NodeAttachment>> attached = attachments_;
        for (auto& a : attached)
            a->nodeEntered(*this);
    }
    if (children_.empty())
        return;
    const ChildWalk kids(this, children_);
    for (size_t i = 0; i < kids.size(); ++i)
        if (Node* child = kids[i]; child->parent_ == this && !child->running_)
            child->onEnter();
}

void Node::onExit()
{
    const ChildSnapshot kids(children_);
    for (size_t i = 0; i < kids.size(); ++i)
        if (Node* child = kids[i]; child->running_)
            child->onExit();
    running_ = false;
}

void Node::cleanup()
{
    Stage& stage = Stage::instance();
    stage.actions().removeAll(this);
    stage.scheduler().unscheduleAll(this);
    stage.touches().removeAll(this);
    stage.keys().removeAll(this);
    Notifications::instance().removeAllObservers(this);
    if (!attachments_.empty())
    {
        std::vector<Ptr<NodeAttachment>> attached = attachments_;
        for (auto& a : attached)
            a->nodeCleanedUp(*this);
    }
    const ChildSnapshot kids(children_);
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->cleanup();
}

// --- attachments -----------------------------------------------------------------------------

void Node::addAttachment(NodeAttachment* attachment)
{
    if (attachment && std::find(attachments_.begin(), attachments_.end(), attachment) == attachments_.end())
        attachments_.push_back(Ptr<NodeAttachment>(attachment));
}

void Node::removeAttachment(NodeAttachment* attachment)
{
    auto it = std::find(attachments_.begin(), attachments_.end(), attachment);
    if (it == attachments_.end())
        return;
    Ptr<NodeAttachment> keep = *it; // alive until the erase is done
    attachments_.erase(it);
}

// --- scheduling ------------------------------------------------------------------------------

void Node::scheduleUpdate()
{
    Stage::instance().scheduler().scheduleUpdate(this);
}
void Node::unscheduleUpdate()
{
    Stage::instance().scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> fn, float interval, std::string_view key)
{
    Stage::instance().scheduler().schedule(this, key, std::move(fn), interval);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, std::string_view key)
{
    Stage::instance().scheduler().scheduleOnce(this, key, std::move(fn), delay);
}

void Node::unschedule(std::string_view key)
{
    Stage::instance().scheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const
{
    return Stage::instance().scheduler().isScheduled(this, key);
}

void Node::unscheduleAll()
{
    Stage::instance().scheduler().unscheduleAll(this);
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    Stage::instance().actions().add(action, this);
    return action;
}

void Node::stopAllActions()
{
    Stage::instance().actions().removeAll(this);
}
void Node::stopAction(Action* action)
{
    Stage::instance().actions().remove(action);
}
void Node::stopActionByTag(int tag)
{
    Stage::instance().actions().removeByTag(this, tag);
}
Action* Node::actionByTag(int tag) const
{
    return Stage::instance().actions().byTag(this, tag);
}
size_t Node::runningActionCount() const
{
    return Stage::instance().actions().count(this);
}

void Node::pause()
{
    paused_ = true;
}
void Node::resume()
{
    paused_ = false;
}

} // namespace eng
