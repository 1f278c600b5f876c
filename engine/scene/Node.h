#pragma once
// The scene-graph node: a transform, a look (visibility, opacity, colour), children, and the
// hooks into the stage's scheduler, action runner and notifications.

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Action;
class Body;
class NodeAttachment;
class PictureSurface;
class Scene;

class Node : public RefCounted
{
public:
    static constexpr int kNoTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    /// The node kind shown by tree dumps ("Node", "Sprite", "Button" ...).
    virtual const char* typeName() const { return "Node"; }
    /// Extra facts for tree dumps (a label's text, a frame name); empty by default.
    virtual std::string describe() const { return {}; }
    /// Draws into a picture what the node itself shows, in node space, as describe() tells what it
    /// has; its children are reached by the walk and draw themselves. Nothing by default.
    virtual void paint(PictureSurface& surface) const {}
    /// A rectangle in node space that clips the node's children in pictures; none by default.
    virtual std::optional<Rect> childClip() const { return std::nullopt; }
    /// Whether paintOver draws after the node's children (a scroll bar over its list).
    virtual bool paintsOverChildren() const { return false; }
    /// A node that paints its own projection of a solid (a 3D model) is painted whenever its
    /// world transform is finite: a turn that lays its plane edge-on does not hide the solid.
    virtual bool paintsItsProjection() const { return false; }
    virtual void paintOver(PictureSurface& surface) const {}

    // --- tree -----------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, std::string_view name);
    /// Removes from the parent; the node's actions, schedules and observers stop (cleanup).
    void removeFromParent();
    void removeChild(Node* child);
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    void removeAllChildren();
    /// Moves the node under another parent (at its own local z, or the one given) without cleanup:
    /// it exits and enters, and its actions, timelines, schedules, observers and listeners go on
    /// where they were. A new parent inside the node's own subtree is refused (logged).
    void changeParent(Node* newParent);
    void changeParent(Node* newParent, int localZ);
    Node* parent() const { return parent_; }
    /// Children in draw order: by local z, then by the order they were added.
    const std::vector<Ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    /// Room for this many children in all, so a builder that knows how many come grows the list once.
    void reserveChildren(size_t count) { children_.reserve(count); }
    /// A direct child with this name, or null.
    Node* childByName(std::string_view name) const;
    /// A direct child with this tag, or null.
    Node* childByTag(int tag) const;
    /// The first node of this name in the subtree, depth first, this node excluded.
    Node* seekByName(std::string_view name) const;
    template <class T> T* childAs(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }
    Scene* scene() const;

    // --- identity ----------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int localZ() const { return localZ_; }
    void setLocalZ(int z);
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }
    /// Custom-property text from layouts ("ComExtensionData").
    const std::string& extensionData() const { return extensionData_; }
    void setExtensionData(std::string_view data) { extensionData_ = data; }
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    int userValue() const { return userValue_; }
    void setUserValue(int value) { userValue_ = value; }

    // --- transform ---------------------------------------------------------------------------
    /// A placeholder's position lays out the auto layouts first when they changed, so code reads
    /// where the player sees it; the placeholder keeps that place from then on.
    Vec2 position() const
    {
        if (layoutFlags_ & kLayoutAutoPosition)
            readByCode();
        return position_;
    }
    void setPosition(Vec2 p)
    {
        layoutFlags_ &= uint8_t(~kLayoutAutoPosition);
        position_ = p;
        markTransformDirty();
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    float positionX() const { return position().x; }
    float positionY() const { return position().y; }
    /// Sets one axis: a placeholder's other axis stays the auto layout's.
    void setPositionX(float x);
    void setPositionY(float y);
    float positionZ() const { return positionZ_; }
    void setPositionZ(float z) { positionZ_ = z; }
    Vec3 position3D() const { return {position_.x, position_.y, positionZ_}; }
    void setPosition3D(Vec3 p);
    /// Anchor in unit coordinates of the content size (0.5, 0.5 is the centre).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// The uniform scale; scaleX when the two differ.
    float scale() const { return scaleX_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy)
    {
        scaleX_ = sx;
        scaleY_ = sy;
        markTransformDirty();
    }
    void setScaleX(float s);
    void setScaleY(float s);
    /// Degrees, clockwise.
    float rotation() const { return rotationZ_; }
    void setRotation(float degrees)
    {
        rotationZ_ = degrees;
        markTransformDirty();
    }
    Vec3 rotation3D() const { return {rotationX_, rotationY_, rotationZ_}; }
    void setRotation3D(Vec3 degrees);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);

    /// Parent space from node space.
    const Transform& localTransform() const;
    /// World (scene) space from node space.
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 nodePoint) const { return worldTransform().apply(nodePoint); }
    Vec2 toNode(Vec2 worldPoint) const { return worldTransform().inverse().apply(worldPoint); }
    /// The node's rectangle in its parent's space.
    Rect boundingBox() const;
    /// The node's rectangle in world space.
    Rect worldBoundingBox() const;

    // --- look --------------------------------------------------------------------------------
    bool isVisible() const { return visible_; }
    /// A placeholder shown or hidden asks for a layout pass: a hidden one takes no place in the
    /// auto layout's flow, and the pass after it shows gives it one (where it stood, when nothing
    /// took that place meanwhile).
    virtual void setVisible(bool v)
    {
        if (v == visible_)
            return;
        visible_ = v;
        if (layoutFlags_ & kLayoutPlaceholder)
            visibilityChangedInLayout();
    }
    /// Visible itself and every ancestor up to the scene.
    bool isVisibleInTree() const;
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    /// The opacity after cascading from ancestors that cascade.
    uint8_t displayedOpacity() const;
    Color3B color() const { return color_; }
    void setColor(Color3B c);
    Color3B displayedColor() const;
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadesOpacity(bool v) { cascadeOpacity_ = v; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadesColor(bool v) { cascadeColor_ = v; }

    // --- lifecycle ---------------------------------------------------------------------------
    /// True while the node is in the tree of the stage's running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops actions and schedules and drops notification observers, touch listeners and key
    /// watchers, recursively.
    void cleanup();

    // --- scheduling --------------------------------------------------------------------------
    /// Calls update(dt) every frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    /// Calls fn every interval seconds (0 = every frame); a new schedule under the same key
    /// replaces the old one.
    void schedule(std::function<void(float)> fn, float interval, std::string_view key);
    void scheduleOnce(std::function<void(float)> fn, float delay, std::string_view key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAll();

    // --- actions -----------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    size_t runningActionCount() const;

    // --- attachments and the physics body -----------------------------------------------------
    /// Keeps the attachment alive and tells it of enter, cleanup and destruction.
    void addAttachment(NodeAttachment* attachment);
    void removeAttachment(NodeAttachment* attachment);
    const std::vector<Ptr<NodeAttachment>>& attachments() const { return attachments_; }
    /// The node's physics body, owned by the node (null for none). Both are defined by the physics
    /// library (engine/physics/Body.cpp), which every caller of them links.
    void setBody(Body* body);
    Body* body() const;

    // --- auto layout ----------------------------------------------------------------------
    // A node a layout lookup made because nothing had it (engine/ui/Lookup.h) is a placeholder:
    // the auto layout (engine/ui/AutoLayout.h) chooses its position and, where nothing gave one,
    // its size. An explicit setPosition or setContentSize hands that choice back to the code for
    // good. Changes that can move placeholders ask the stage for a layout pass.
    enum LayoutFlag : uint8_t
    {
        kLayoutPlaceholder = 1,
        kLayoutAutoX = 2,
        kLayoutAutoY = 4,
        kLayoutAutoPosition = kLayoutAutoX | kLayoutAutoY,
        kLayoutAutoSize = 8,
        /// Some child is a placeholder: the node's children are laid out.
        kLayoutHoldsPlaceholders = 16,
        /// A placeholder container drawn as a stand-in panel behind its children (layoutBox).
        kLayoutPanel = 32,
        /// Placed by a pass that settled: later passes keep it where it stands and flow around it.
        kLayoutSettled = 64,
        /// Its stand-in panel stands for a screen's background art: drawn opaque.
        kLayoutOpaque = 128,
    };
    uint8_t layoutFlags() const { return layoutFlags_; }
    bool isPlaceholder() const { return (layoutFlags_ & kLayoutPlaceholder) != 0; }
    /// Some axis of the position is still the auto layout's to choose.
    bool isAutoPlaced() const { return (layoutFlags_ & kLayoutAutoPosition) != 0; }
    /// Sized by nothing but the auto layout.
    bool isAutoSized() const { return (layoutFlags_ & kLayoutAutoSize) != 0; }
    void setLayoutFlags(uint8_t flags) { layoutFlags_ = flags; }
    /// The box the auto layout gave a placeholder container's content, in node space.
    const Rect& layoutBox() const { return layoutBox_; }
    /// A container's stand-in panel takes room in its parent's flow: a new box is measured again.
    void setLayoutBox(const Rect& box)
    {
        if (box == layoutBox_)
            return;
        layoutBox_ = box;
        markLayoutPending();
    }
    /// Moves or sizes the node for the auto layout, keeping it the auto layout's to choose.
    void placeByLayout(Vec2 p);
    void sizeByLayout(Size s);
    /// Something the layout pass measures changed in the node or under it since the last pass
    /// that settled (a child came or went, a place, size or turn changed), or it holds what every
    /// pass looks at again. Set up to the root (a pending node's parent is pending); a settling
    /// pass looks only at what is pending, and clears it where nothing is left.
    bool isLayoutPending() const { return layoutPending_; }
    void setLayoutPending(bool pending)
    {
        layoutPending_ = pending;
        layoutExtentKnown_ = false;
    }
    /// What the node and its subtree cover in its own space, as the layout pass last measured it:
    /// kept only while nothing under the node changes (null once something did).
    const Rect* knownLayoutExtent() const { return layoutExtentKnown_ && !layoutPending_ ? &layoutExtent_ : nullptr; }
    void keepLayoutExtent(const Rect& extent) const
    {
        layoutExtent_ = extent;
        layoutExtentKnown_ = !layoutPending_;
    }
    /// The extent last kept, whether or not it still holds (the layout pass's run marks say when).
    const Rect& lastLayoutExtent() const { return layoutExtent_; }
    /// The same in the parent's space, kept by the layout pass for its run marks.
    const Rect& lastLayoutExtentInParent() const { return layoutExtentInParent_; }
    void keepLayoutExtentInParent(const Rect& extent) const { layoutExtentInParent_ = extent; }
    /// What the layout pass found out about the node in one of its runs, and the slot of what it
    /// keeps of the node's visits in that run (0 for none): none in any other run.
    uint8_t layoutRunMarks(uint32_t run) const { return layoutRun_ == run ? layoutRunMarks_ : 0; }
    void setLayoutRunMarks(uint32_t run, uint8_t marks) const
    {
        joinLayoutRun(run);
        layoutRunMarks_ = marks;
    }
    uint16_t layoutRunSlot(uint32_t run) const { return layoutRun_ == run ? layoutRunSlot_ : 0; }
    void setLayoutRunSlot(uint32_t run, uint16_t slot) const
    {
        joinLayoutRun(run);
        layoutRunSlot_ = slot;
    }
    /// What the layout pass found the node's type to be, in its own bits (0 until it first asked):
    /// it depends on the type alone, and the pass asks it of every node it meets many times over.
    uint16_t layoutKinds() const { return layoutKinds_; }
    void keepLayoutKinds(uint16_t kinds) const { layoutKinds_ = kinds; }

    /// Freezes this node's actions and schedules (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    /// Running and not paused: actions and schedules advance.
    bool isActive() const { return running_ && !paused_; }
    /// Asks the memory for the fields a frame of actions reads and changes, without reading them.
    /// Always inlined: a call to it looks free of effects to the optimiser, which drops it.
    [[gnu::always_inline]] void prefetchActionFields() const
    {
        __builtin_prefetch(&position_);
        __builtin_prefetch(&layoutExtentKnown_);
    }

protected:
    /// The transform or size changed: the local transform is made again, and the layout pass
    /// measures here again.
    void markTransformDirty()
    {
        transformDirty_ = true;
        markLayoutPending();
    }
    /// Asks for a layout pass when this node's change can move placeholders.
    void layoutChanged() const;
    /// Marks this node and its ancestors pending for the layout pass.
    void markLayoutPending() const
    {
        if (!layoutPending_)
            markLayoutPendingUp();
    }
    /// The code reads where the node stands: the layout is brought up to date first, and the
    /// placeholders on the way up keep those places from now on.
    void readByCode() const;

private:
    void joinLayoutRun(uint32_t run) const
    {
        if (layoutRun_ == run)
            return;
        layoutRun_ = run;
        layoutRunMarks_ = 0;
        layoutRunSlot_ = 0;
    }
    void markLayoutPendingUp() const;
    void visibilityChangedInLayout();
    void insertChild(Node* child, int localZ);
    void resortChild(Node* child);
    void detachChild(Node* child, bool doCleanup);

    int tag_ = kNoTag;
    // What actions change every frame and the flags read with it, side by side in 28 bytes from
    // the node's 16th (after the counted base and the tag): a frame of actions touches one cache
    // line of the node, in three nodes of four.
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotationZ_ = 0;
    mutable bool transformDirty_ = true;
    uint8_t opacity_ = 255;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    // Mutable: a read of a placeholder's place settles it (readByCode).
    mutable uint8_t layoutFlags_ = 0;
    mutable bool layoutPending_ = false;
    mutable bool layoutExtentKnown_ = false;
    // Beside the flags it is read with, in what was padding before the name.
    mutable uint16_t layoutKinds_ = 0;

    std::string name_;
    std::string extensionData_;
    std::vector<Ptr<Node>> children_;
    std::vector<Ptr<NodeAttachment>> attachments_;
    Node* parent_ = nullptr;
    void* userData_ = nullptr;
    int userValue_ = 0;
    int localZ_ = 0;
    float globalZ_ = 0;
    uint32_t arrival_ = 0;

    float positionZ_ = 0;
    Vec2 anchor_;
    Size contentSize_;
    float rotationX_ = 0, rotationY_ = 0;
    float skewX_ = 0, skewY_ = 0;
    mutable Transform local_;
    Rect layoutBox_;
    mutable Rect layoutExtent_;
    mutable Rect layoutExtentInParent_;
    Color3B color_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    // The layout pass's marks and slot and the run they belong to, in what was the node's tail
    // padding.
    mutable uint8_t layoutRunMarks_ = 0;
    mutable uint16_t layoutRunSlot_ = 0;
    mutable uint32_t layoutRun_ = 0;
};

} // namespace eng
