#pragma once
// A physics body, owned by its node (Node::setBody). It joins the world of the node's scene when
// the node is in a scene with a world (at once, or when the node enters it) and leaves it when
// the node is cleaned up or destroyed, or on removeFromWorld(). A node moved to another parent
// without cleanup keeps its body in the world.
//
// Shapes are given in node points relative to the node's anchor point and built at the node's
// world scale when the body joins the world; a later scale change does not reshape the body.
// The body stands at the node's anchor point with the node's world rotation (a mirrored node is
// read as mirrored in x). Before each step a body whose node's world transform changed is brought
// to it: a static body is placed there and has no velocity of its own; after the step a dynamic
// body writes its position (and, unless its rotation is locked, its rotation) back to its node.
//
// Edge shapes (segments and the three outlines) have no thickness in the simulation: the border
// width is kept and readable for pictures only. Outlines are two-sided edges.
//
// Bad input: a non-finite number is refused with a log line and changes nothing; sizes or radii
// of 0 or less are refused; sizes above kMaxShapeSize, speeds above kMaxSpeed and positions
// beyond ±kMaxPosition are clamped (logged once per body). Outline points closer than the
// simulation's slop are merged; a polygon left with fewer than 3 points or collinear, or a chain
// with fewer than 2, is refused.
//
// Inside a step (a contact callback) every change is queued by the world and applied right after
// the step, in the order made; getters show the applied state.

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/NodeAttachment.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng
{

class Node;
class PhysicsWorld;

enum class ShapeKind
{
    Circle,
    Box,
    Edge,
    BoxOutline,
    PolygonOutline,
    Chain,
};

/// A shape as given, in node points.
struct BodyShape
{
    ShapeKind kind = ShapeKind::Circle;
    BodyMaterial material;
    Vec2 offset;
    float radius = 0;         // circle
    Size size;                // box, box outline
    std::vector<Vec2> points; // edge (two), polygon outline, chain; after merging
    float borderWidth = 0;    // edges and outlines
};

class Body : public NodeAttachment
{
public:
    static constexpr float kMaxPosition = 1.0e6f;
    static constexpr float kMaxShapeSize = 1.0e5f;
    /// The simulation moves a body at most 2 m per step.
    static constexpr float kMaxSpeed = 2.0f * 60.0f * kPointsPerMetre;
    static constexpr float kMaxAngularSpeed = 90.0f * 60.0f; // degrees/s

    /// A body without shapes (dynamic by default).
    static Body* create(BodyKind kind = BodyKind::Dynamic);
    static Body* createCircle(float radius, BodyMaterial material = {}, Vec2 offset = {});
    static Body* createBox(Size size, BodyMaterial material = {}, Vec2 offset = {});
    static Body* createEdge(Vec2 from, Vec2 to, float borderWidth = 1, BodyMaterial material = {});
    static Body* createBoxOutline(Size size, float borderWidth = 1, BodyMaterial material = {}, Vec2 offset = {});
    static Body* createPolygonOutline(const std::vector<Vec2>& points, float borderWidth = 1,
                                      BodyMaterial material = {}, Vec2 offset = {});
    static Body* createChain(const std::vector<Vec2>& points, float borderWidth = 1, BodyMaterial material = {},
                             Vec2 offset = {});
    /// A static body without shapes, of infinite mass and moment: the fixed end of a tether.
    static Body* createHelper();

    Body();
    ~Body() override;
    bool init(BodyKind kind);

    // --- shapes (each returns false when refused) -------------------------------------------
    bool addCircle(float radius, BodyMaterial material = {}, Vec2 offset = {});
    bool addBox(Size size, BodyMaterial material = {}, Vec2 offset = {});
    bool addEdge(Vec2 from, Vec2 to, float borderWidth = 1, BodyMaterial material = {});
    bool addBoxOutline(Size size, float borderWidth = 1, BodyMaterial material = {}, Vec2 offset = {});
    /// A closed outline through the points.
    bool addPolygonOutline(const std::vector<Vec2>& points, float borderWidth = 1, BodyMaterial material = {},
                           Vec2 offset = {});
    /// An open chain of edges through the points.
    bool addChain(const std::vector<Vec2>& points, float borderWidth = 1, BodyMaterial material = {}, Vec2 offset = {});
    const std::vector<BodyShape>& shapes() const { return shapes_; }
    /// Sets the material of every shape.
    void setMaterial(BodyMaterial material);
    void setRestitution(float restitution);
    void setFriction(float friction);

    // --- where ------------------------------------------------------------------------------
    Node* node() const { return node_; }
    PhysicsWorld* world() const { return world_; }
    bool isInWorld() const;
    /// World (scene) position of the body's origin, its node's anchor point.
    Vec2 position() const;
    /// World rotation, degrees clockwise.
    float rotation() const;

    // --- motion -----------------------------------------------------------------------------
    BodyKind kind() const { return kind_; }
    void setKind(BodyKind kind);
    bool isDynamic() const { return kind_ == BodyKind::Dynamic; }
    void setDynamic(bool dynamic) { setKind(dynamic ? BodyKind::Dynamic : BodyKind::Static); }
    bool isGravityEnabled() const { return gravity_; }
    void setGravityEnabled(bool enabled);
    bool isRotationEnabled() const { return rotates_; }
    void setRotationEnabled(bool enabled);
    /// Points/s. On a static body the velocity is kept for when it turns dynamic.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees/s, clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// The mass: the one set, else the shapes' (density × area) once in the world.
    float mass() const;
    /// A mass above 0 replaces the one from the shapes' density; 0 goes back to it.
    void setMass(float mass);

    // --- identity and masks -----------------------------------------------------------------
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    uint32_t categoryBits() const { return category_; }
    uint32_t reportBits() const { return report_; }
    uint32_t collideBits() const { return collide_; }
    /// A change re-filters the body's contacts.
    void setCategoryBits(uint32_t bits);
    void setReportBits(uint32_t bits);
    void setCollideBits(uint32_t bits);

    /// Leaves the world and its node (after the step when inside one); a second call does nothing.
    void removeFromWorld();
    /// Its removal was asked: no callback names it any more.
    bool isRemoved() const { return removed_; }

    std::string describe() const override;

    // NodeAttachment
    void nodeEntered(Node& node) override;
    void nodeCleanedUp(Node& node) override;
    void nodeDestroyed(Node& node) override;

private:
    friend class PhysicsWorld;
    friend class Node;
    struct Native;

    bool addShape(BodyShape shape);
    /// Inside a step: hands fn to the world's queue and returns true.
    bool deferred(std::function<void()> fn);
    void attachTo(Node* node);
    void joinWorldOfNode();
    void warnOnce(unsigned bit, const char* what);

    std::vector<BodyShape> shapes_;
    std::unique_ptr<Native> native_;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    uint64_t id_ = 0;
    BodyKind kind_ = BodyKind::Dynamic;
    Vec2 keptVelocity_;
    float keptAngular_ = 0;
    float mass_ = 0;
    uint32_t category_ = kAllBits;
    uint32_t report_ = 0;
    uint32_t collide_ = kAllBits;
    int tag_ = 0;
    unsigned warned_ = 0;
    bool gravity_ = true;
    bool rotates_ = true;
    bool removed_ = false;
};

} // namespace eng
