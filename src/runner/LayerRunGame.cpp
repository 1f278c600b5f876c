/*
 * Builds one attempt of the run and decides what the contacts in it mean. init() fills the layout
 * with world, background and monkey, starts from a checkpoint or from the level's start, and
 * registers for contacts once buildLevel() has made the objects. From then on the physics world
 * drives the layer: onContactBegin() sorts both bodies into one Parties record, applies its rules
 * in order and answers whether the contact is solid. Static state outlives the layer:
 * reviviContent carries checkpoints into the layer a revive builds, while LayerRunWorld and
 * LayerRunHud hold the movement flags and the banana count.
 */
#include "src/runner/LayerRunGame.h"

#include "src/core/GameEffects.h"
#include "src/core/UiTheme.h"
#include "src/core/VisibleRect.h"
#include "src/runner/LayerRunBackground.h"
#include "src/runner/LayerRunGuide.h"
#include "src/runner/LayerRunHud.h"
#include "src/runner/LayerRunWorld.h"
#include "src/runner/NodeRunBanana.h"
#include "src/runner/NodeRunBananaRow.h"
#include "src/runner/NodeRunBarrel.h"
#include "src/runner/NodeRunBirdRide.h"
#include "src/runner/NodeRunBox.h"
#include "src/runner/NodeRunDino.h"
#include "src/runner/NodeRunDropBridge.h"
#include "src/runner/NodeRunFish.h"
#include "src/runner/NodeRunGround.h"
#include "src/runner/NodeRunMagnet.h"
#include "src/runner/NodeRunMonkey.h"
#include "src/runner/NodeRunMushroom.h"
#include "src/runner/NodeRunPendulum.h"
#include "src/runner/NodeRunRollingStone.h"
#include "src/runner/NodeRunShield.h"
#include "src/runner/NodeRunSkyGround.h"
#include "src/runner/NodeRunSlippy.h"
#include "src/runner/NodeRunSnake.h"
#include "src/runner/NodeRunStaticStone.h"
#include "src/runner/NodeRunTreeStump.h"
#include "src/runner/NodeRunTrigger.h"
#include "src/runner/NodeRunTurtle.h"
#include "src/runner/NodeRunWater.h"
#include "src/runner/NodeRunWaterColumn.h"
#include "src/runner/NodeRunWoman.h"
#include "src/runner/RunNames.h"
#include "src/runner/RunPhysics.h"
#include "src/runner/ScenePause.h"
#include "src/runner/SceneRunnerGame.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

void RunReviveState::resetToStart()
{
    positions.assign(1, kStartPosition);
    offsets.assign(1, 0);
}

// With the start, A and B stored, successive calls give B, A, the start, and then the start again
// however often it is called, so a revive can't run out of places to restart from.
eng::Vec2 RunReviveState::popPosition()
{
    if (positions.empty())
        positions.push_back(kStartPosition);
    const eng::Vec2 p = positions.back();
    if (positions.size() > 1)
        positions.pop_back();
    return p;
}

// Works like popPosition(). Entry i of offsets belongs to entry i of positions, so both must be
// popped together, as init() does, or the monkey and the scroll position would come from different
// checkpoints.
int RunReviveState::popOffset()
{
    if (offsets.empty())
        offsets.push_back(0);
    const int o = offsets.back();
    if (offsets.size() > 1)
        offsets.pop_back();
    return o;
}

LayerRunGame* LayerRunGame::create()
{
    return create(nullptr);
}

LayerRunGame* LayerRunGame::create(SceneRunnerGame* scene)
{
    auto* layer = new LayerRunGame();
    // The scene has to be in place before init(), which takes the physics world from it to
    // register for contacts.
    layer->scene_ = scene;
    if (!layer->init())
    {
        // The layer isn't in the autorelease pool yet, so the reference held since new is dropped
        // by hand here.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

int LayerRunGame::readNodeProperty(const eng::Node* node, std::string_view key)
{
    return node ? readProperty(node->extensionData(), key) : 0;
}

// Splits the text at each star and reads the parts as key, value, key, value. For "len*5*left*1"
// the key "left" is compared with part 0, then with part 2, and part 3 gives 1. The first matching
// key wins, and a result of 0 can mean an absent key, a stored 0 or a value that doesn't begin
// with a number.
int LayerRunGame::readProperty(std::string_view text, std::string_view key)
{
    // The shortest useful text, such as "a*1", has three characters.
    if (text.size() < 3)
        return 0;
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true)
    {
        const size_t star = text.find('*', start);
        parts.push_back(text.substr(start, star == std::string_view::npos ? std::string_view::npos : star - start));
        if (star == std::string_view::npos)
            break;
        start = star + 1;
    }
    const size_t n = parts.size();
    if (n < 2)
        return 0;
    // An odd part at the end has no value and is left out: five parts make two pairs, so 2 * i + 1
    // stays within the list.
    const size_t pairs = n < 4 ? 1 : n / 2;
    for (size_t i = 0; i < pairs; ++i)
    {
        if (parts[2 * i] != key)
            continue;
        // strtol needs a terminated string, which a view into the middle of the text is not; hence
        // the copy.
        const std::string value(parts[2 * i + 1]);
        return int(std::strtol(value.c_str(), nullptr, 10));
    }
    return 0;
}

namespace
{

/// A length or count from a layout: a negative one reads as 0.
int readLength(const eng::Node* node)
{
    const int len = LayerRunGame::readNodeProperty(node, "len");
    if (len < 0)
    {
        ENG_LOGW("runner: '%s' has len %d, read as 0", node->name().c_str(), len);
        return 0;
    }
    return len;
}

// Matches anywhere in the name, so a layout may add its own prefix or suffix to a marker.
bool contains(const std::string& name, std::string_view marker)
{
    return name.find(marker) != std::string::npos;
}

} // namespace

bool LayerRunGame::init()
{
    if (!Node::init())
        return false;
    layout_ = eng::ui::LayoutLoader::load(run_names::name(run_names::kGameLayout));
    addChild(layout_);
    level_ = LayerRunWorld::level();

    world_ = LayerRunWorld::create();
    eng::ui::child<eng::Node>(layout_, run_names::name(run_names::kWorldHolder))->addChild(world_);
    eng::ui::child<eng::Node>(layout_, run_names::name(run_names::kBackgroundHolder))
        ->addChild(LayerRunBackground::create());

    monkeyNode_ = eng::ui::child<eng::Node>(layout_, run_names::name(run_names::kMonkeyNode));
    monkey_ = NodeRunMonkey::create();
    monkey_->setNodes(monkeyNode_, this);

    // A revive leaves the world stopped here; playResumeCountdown() calls startMoving() when its
    // count ends. A fresh attempt starts moving at once and also clears the banana count, which a
    // revive keeps.
    if (reviviContent.active)
    {
        const int o = reviviContent.popOffset();
        const eng::Vec2 p = reviviContent.popPosition();
        // Undoes the form saveCheckpoint() stores: the content goes 420 to the right of the saved
        // offset and the monkey 70 above the saved height. With the bottom entries that is content
        // x 420 and the monkey at (513, 166).
        world_->content()->setPositionX(float(o + 420));
        monkeyNode_->setPosition(p.x, p.y + 70);
        // The wait of 0.7 seconds runs on a throwaway child node, which removes itself after the
        // callback. Until the callback has run, active stays true.
        eng::Node* helper = eng::Node::create();
        addChild(helper);
        helper->runAction(eng::sequence({eng::delay(0.7f),
                                         eng::callFunc(
                                             [this]
                                             {
                                                 playResumeCountdown();
                                                 reviviContent.active = false;
                                             }),
                                         eng::removeSelf()})
                              .get());
        monkey_->state = NodeRunMonkey::kFalling;
        monkey_->doJump();
        monkey_->shieldTime = 3;
        // Zeroed last, after doJump(), so that no speed given to the body before this point
        // survives into the revive.
        if (eng::Body* body = monkey_->body())
            body->setVelocity({0, 0});
    }
    else
    {
        // A fresh attempt restarts from the level's start, never from an earlier attempt's checkpoint.
        reviviContent.resetToStart();
        LayerRunWorld::startMoving();
        LayerRunHud::bananaCount = 0;
    }

    NodeRunTrigger::create()->setNodes(eng::ui::child<eng::Node>(layout_, run_names::name(run_names::kTriggerNode)),
                                       this);
    // Water is optional in a level: without the marked node no water object is made.
    if (eng::Node* water = world_->content()->childByName(run_names::name(run_names::kWaterNode)))
        NodeRunWater::create()->setNodes(water, this, readLength(water));

    // Stands outside the branch above, so a revive on level 1 can show the first guide too, as
    // long as no more than two taps have been counted.
    if (level_ == 1 && LayerRunGuide::tapCount() <= 2)
        layout_->runAction(eng::sequence({eng::delay(1), eng::callFunc([this] { openGuide(0); })}).get());

    // The kill line spans the visible width, 250 below its bottom edge: with the bottom at y = 0
    // it lies at y = -250. Its body is static, so gravity doesn't move it.
    eng::Vec2 from = VisibleRect::leftBottom();
    eng::Vec2 to = VisibleRect::rightBottom();
    from.y -= 250;
    to.y -= 250;
    killLine_ = eng::Node::create();
    eng::Body* line = eng::Body::createEdge(from, to, 1, kRunMaterial);
    line->setKind(eng::BodyKind::Static);
    killLine_->setBody(line);
    addChild(killLine_);

    buildLevel(world_->content());

    // Registered last because the callbacks use world_, the monkey and the level objects. Without
    // a scene or a physics world the layer is still built but gets no contacts.
    if (scene_ && scene_->physics())
        scene_->physics()->addContactWatcher(this, {[this](const eng::ContactInfo& c) { return onContactBegin(c); },
                                                    [this](const eng::ContactInfo& c) { onContactSeparate(c); }});
    return true;
}

void LayerRunGame::openGuide(int kind)
{
    // Set before create() so that the guide is made with its kind already in place. The sky ground
    // rule in onContactBegin() also compares with it, to avoid opening the same guide again at
    // each landing.
    LayerRunGuide::type = kind;
    addChild(LayerRunGuide::create(), 1, run_names::name(run_names::kGuide));
}

// Two names must agree before an object is made: the group's name picks the kind, and the item's
// name must contain that kind's marker. Other children are passed over, so a level may hold plain
// decoration in the same groups.
void LayerRunGame::buildLevel(eng::Node* content)
{
    using run_names::name;
    struct Plain
    {
        const char* group;
        int entry;
        std::function<void(eng::Node*, LayerRunGame*)> make;
    };
    // Holds the groups whose items need one marker and one way of building. Groups that read a
    // number or a variant from the item's name are handled in the loop below, before this table is
    // searched. A new simple kind needs just a row here.
    const std::vector<Plain> plainKinds = {
        {"Boxes", run_names::kBox, [](eng::Node* n, LayerRunGame* l) { NodeRunBox::create()->setNodes(n, l); }},
        {"RollingStones", run_names::kRollingStone,
         [](eng::Node* n, LayerRunGame* l) { NodeRunRollingStone::create()->setNodes(n, l); }},
        {"TreeStumps", run_names::kTreeStump,
         [](eng::Node* n, LayerRunGame* l) { NodeRunTreeStump::create()->setNodes(n, l); }},
        {"Turtles", run_names::kTurtle, [](eng::Node* n, LayerRunGame* l) { NodeRunTurtle::create()->setNodes(n, l); }},
        {"Magnets", run_names::kMagnet, [](eng::Node* n, LayerRunGame* l) { NodeRunMagnet::create()->setNodes(n, l); }},
        {"Fishes", run_names::kFish, [](eng::Node* n, LayerRunGame* l) { NodeRunFish::create()->setNodes(n, l); }},
        {"Women", run_names::kWoman,
         [](eng::Node* n, LayerRunGame* l)
         { NodeRunWoman::create()->setNodes(n, l, readLength(n), readNodeProperty(n, "left") == 1); }},
        {"StaticStones", run_names::kStaticStone,
         [](eng::Node* n, LayerRunGame* l) { NodeRunStaticStone::create()->setNodes(n, l); }},
        {"Snakes", run_names::kSnake,
         [](eng::Node* n, LayerRunGame* l)
         { NodeRunSnake::create()->setNodes(n, l, readLength(n), readNodeProperty(n, "left") == 1); }},
        {"Rides", run_names::kBirdRide,
         [](eng::Node* n, LayerRunGame* l) { NodeRunBirdRide::create()->setNodes(n, l); }},
        {"Dinos", run_names::kDino,
         [](eng::Node* n, LayerRunGame* l) { NodeRunDino::create()->setNodes(n, l, 0, true); }},
        {"Barrels", run_names::kBarrel, [](eng::Node* n, LayerRunGame* l) { NodeRunBarrel::create()->setNodes(n, l); }},
        {"Shields", run_names::kShield, [](eng::Node* n, LayerRunGame* l) { NodeRunShield::create()->setNodes(n, l); }},
        {"5Bananas", run_names::kBananaRow,
         [](eng::Node* n, LayerRunGame* l) { NodeRunBananaRow::create()->setNodes(n, l); }},
        {"Mushrooms", run_names::kMushroom,
         [](eng::Node* n, LayerRunGame* l) { NodeRunMushroom::create()->setNodes(n, l); }},
        {"Pendulums", run_names::kPendulum,
         [](eng::Node* n, LayerRunGame* l) { NodeRunPendulum::create()->setNodes(n, l); }},
        {"DropBridges", run_names::kDropBridge,
         [](eng::Node* n, LayerRunGame* l) { NodeRunDropBridge::create()->setNodes(n, l, readLength(n)); }},
    };

    // The group's children are copied first: building can add and remove nodes beside them.
    for (const eng::Ptr<eng::Node>& groupPtr : std::vector<eng::Ptr<eng::Node>>(content->children()))
    {
        eng::Node* group = groupPtr.get();
        const std::string& groupName = group->name();
        const std::vector<eng::Ptr<eng::Node>> items(group->children());
        for (const eng::Ptr<eng::Node>& itemPtr : items)
        {
            eng::Node* item = itemPtr.get();
            const std::string& itemName = item->name();
            if (groupName == "WaterColumns")
            {
                if (contains(itemName, "NodeWaterColumn"))
                    NodeRunWaterColumn::create()->setNodes(item, this);
                continue;
            }
            if (groupName == "Slippys")
            {
                if (contains(itemName, "NodeSlippy0"))
                    NodeRunSlippy::create()->setNodes(item, this, 0);
                if (contains(itemName, "NodeSlippy1"))
                    NodeRunSlippy::create()->setNodes(item, this, 1);
                continue;
            }
            if (groupName == "Grounds")
            {
                bool made = false;
                // The digit in the name is handed on as the ground's length argument:
                // "NodeGround3" gives 3. An item named with X passes its len property in the same
                // place instead, and it alone can also set "end".
                for (int n = 0; n <= 6 && !made; ++n)
                    if (contains(itemName, "NodeGround" + std::to_string(n)))
                    {
                        NodeRunGround::create()->setNodes(item, this, n, 0);
                        made = true;
                    }
                if (!made && contains(itemName, "NodeGroundX"))
                    NodeRunGround::create()->setNodes(item, this, readLength(item), readNodeProperty(item, "end"));
                continue;
            }
            if (groupName == "SkyGrounds")
            {
                bool made = false;
                // Follows the scheme of the grounds, but the digits run from 1 to 5 and there is
                // no end property.
                for (int n = 1; n <= 5 && !made; ++n)
                    if (contains(itemName, "NodeSkyGround" + std::to_string(n)))
                    {
                        NodeRunSkyGround::create()->setNodes(item, this, n);
                        made = true;
                    }
                if (!made && contains(itemName, "NodeSkyGroundX"))
                    NodeRunSkyGround::create()->setNodes(item, this, readLength(item));
                continue;
            }
            if (groupName == "Bananas")
            {
                if (contains(itemName, "NodeBanana"))
                    NodeRunBanana::create()->setNodes(item, this);
                continue;
            }
            for (const Plain& kind : plainKinds)
                if (groupName == kind.group)
                {
                    if (contains(itemName, name(kind.entry)))
                        kind.make(item, this);
                    // A group name has one row, so the search stops here even when the item's own
                    // name didn't match.
                    break;
                }
        }
    }
}

// Pushes to both deques, which keeps their entries paired for the pops in init(). The count
// returned includes the bottom entry: the first checkpoint after resetToStart() returns 2.
int LayerRunGame::saveCheckpoint(int lead)
{
    const eng::Vec2 p = monkeyNode_->position();
    // Limits how low a revive can start: a monkey at y = 40 is stored at 90 and comes back at 160
    // once init() adds its 70.
    reviviContent.positions.push_back({p.x, std::max(p.y, kCheckpointFloor)});
    // The cast cuts off the fraction: content x -1800.5 with a lead of 0 is stored as -1800, and a
    // revive then places the content at -1380.
    reviviContent.offsets.push_back(int(world_->content()->positionX() + float(lead)));
    return int(reviviContent.offsets.size());
}

// Runs the countdown as a scene pushed over the game, with a picture of the game behind it. Three
// sounds play after 1, 2 and 3 seconds; after 4 the scene is popped, the world starts moving and
// gravity is set. After a revive this is the step that starts the run.
void LayerRunGame::playResumeCountdown()
{
    // Taken before the push, while the game's own scene is still the one to be pictured.
    eng::Ptr<eng::RenderTexture> snapshot = ScenePause::snapshot(parent());
    eng::ui::LayoutRoot* countdown = eng::ui::LayoutLoader::load(run_names::name(run_names::kCountdownLayout));
    countdown->setPositionX(countdown->positionX() + float(UiTheme::layoutOffsetX()));
    eng::Stage::instance().pushScene(ScenePause::createScene(snapshot.get(), countdown));
    countdown->runTimeline()->play(0, 240, false);
    playSound("twostoryOnto_idl_suspend");
    // Copied to a local so that the last callback can capture the scene alone and needs nothing
    // from this layer.
    SceneRunnerGame* scene = scene_;
    eng::Node* helper = eng::Node::create();
    // The helper belongs to the countdown, not to this layer, so its actions run in the pushed
    // scene.
    countdown->addChild(helper);
    // Keeps the bare pointer until the beat is played, so a sound name passed here has to live
    // that long, as the string literals below do.
    auto beat = [](const char* sound) { return eng::callFunc([sound] { playSound(sound); }); };
    helper->runAction(eng::sequence({eng::delay(1), beat("twostoryOnto_run_configuration"), eng::delay(1),
                                     beat("twostoryOnto_lif_manipulator"), eng::delay(1),
                                     beat("twostoryOnto_pri_revoke"), eng::delay(1),
                                     eng::callFunc(
                                         [scene]
                                         {
                                             playSound("twostoryOnto_inf_image");
                                             eng::Stage::instance().popScene();
                                             LayerRunWorld::startMoving();
                                             if (scene && scene->physics())
                                                 scene->physics()->setGravity({0, kGravity});
                                         }),
                                     eng::removeSelf()})
                          .get());
}

// ---------------------------------------------------------------------------------------------
// Contact dispatch

namespace
{

/// What one contact holds, by kind.
struct Parties
{
    // Both bodies write into the same record, and a kind that takes no part stays null or false.
    // The rules can therefore test pairs such as monkey and box without asking which body came
    // first. The pointers are borrowed for the length of one contact.
    NodeRunMonkey* monkey = nullptr;
    eng::Node* banana = nullptr;
    NodeRunMushroom* mushroom = nullptr;
    NodeRunObject* barrel = nullptr;
    NodeRunObject* bananaRow = nullptr;
    NodeRunObject* box = nullptr;
    // The plank's node itself, since its bridge is looked up through the plank's parent and is
    // told which plank to drop.
    eng::Node* plank = nullptr;
    bool ground = false;
    bool sky = false;
    NodeRunObject* shield = nullptr;
    NodeRunObject* pendulum = nullptr;
    NodeRunObject* rollingStone = nullptr;
    NodeRunObject* treeStump = nullptr;
    NodeRunObject* trigger = nullptr;
    NodeRunObject* water = nullptr;
    NodeRunObject* turtle = nullptr;
    NodeRunObject* waterColumn = nullptr;
    NodeRunObject* magnet = nullptr;
    NodeRunObject* fish = nullptr;
    bool field = false;
    NodeRunObject* woman = nullptr;
    NodeRunObject* staticStone = nullptr;
    NodeRunObject* snake = nullptr;
    bool slippy = false;
    bool lastPlank = false;
    NodeRunObject* birdRide = nullptr;
    NodeRunObject* dino = nullptr;
};

// The tag sits on the layout node, while the game object is a child of it, stored under the kind's
// name. The result is null when that child is absent or of another type, and the rules for the
// kind then don't apply.
NodeRunObject* objectOf(eng::Node* node, int entry)
{
    return dynamic_cast<NodeRunObject*>(node->childByName(run_names::name(entry)));
}

// A body already removed from the world counts as no node, so onContactBegin() turns its contact
// down before any rule runs.
eng::Node* nodeOf(eng::Body* body)
{
    return body && !body->isRemoved() ? body->node() : nullptr;
}

void classify(eng::Node* node, Parties& p)
{
    if (!node)
        return;
    using namespace run_tags;
    switch (node->tag())
    {
    case kMonkey:
        p.monkey = dynamic_cast<NodeRunMonkey*>(node->childByName(run_names::name(run_names::kMonkey)));
        break;
    case kBanana:
        p.banana = node;
        break;
    case kMushroom:
        p.mushroom = dynamic_cast<NodeRunMushroom*>(objectOf(node, run_names::kMushroom));
        break;
    case kBarrel:
        p.barrel = objectOf(node, run_names::kBarrel);
        break;
    case kBananaRow:
        p.bananaRow = objectOf(node, run_names::kBananaRow);
        break;
    case kBox:
        p.box = objectOf(node, run_names::kBox);
        break;
    case kLastPlank:
        // The last plank is a plank as well, so the case runs on and fills plank too.
        p.lastPlank = true;
        [[fallthrough]];
    case kPlank:
        p.plank = node;
        break;
    case kGround:
        p.ground = true;
        break;
    case kSkyGround:
        p.sky = true;
        break;
    case kShield:
        p.shield = objectOf(node, run_names::kShield);
        break;
    case kPendulum:
        p.pendulum = objectOf(node, run_names::kPendulum);
        break;
    case kRollingStone:
        p.rollingStone = objectOf(node, run_names::kRollingStone);
        break;
    case kTreeStump:
        p.treeStump = objectOf(node, run_names::kTreeStump);
        break;
    case kTrigger:
        p.trigger = objectOf(node, run_names::kTrigger);
        break;
    case kWater:
        p.water = objectOf(node, run_names::kWater);
        break;
    case kTurtle:
        p.turtle = objectOf(node, run_names::kTurtle);
        break;
    case kWaterColumn:
        p.waterColumn = objectOf(node, run_names::kWaterColumn);
        break;
    case kMagnet:
        p.magnet = objectOf(node, run_names::kMagnet);
        break;
    case kFish:
        p.fish = objectOf(node, run_names::kFish);
        break;
    case kMagnetField:
        p.field = true;
        break;
    case kWoman:
        p.woman = objectOf(node, run_names::kWoman);
        break;
    case kStaticStone:
        p.staticStone = objectOf(node, run_names::kStaticStone);
        break;
    case kSnake:
        p.snake = objectOf(node, run_names::kSnake);
        break;
    case kSlippy:
        p.slippy = true;
        break;
    case kBirdRide:
        p.birdRide = objectOf(node, run_names::kBirdRide);
        break;
    case kDino:
        p.dino = objectOf(node, run_names::kDino);
        break;
    default:
        break;
    }
}

/// The normal as seen from the monkey (from it to the other body); as given without the monkey.
eng::Vec2 normalFromMonkey(const eng::ContactInfo& c, eng::Node* a, eng::Node* b)
{
    // The engine may report the monkey as either body, and the rules need one direction. With the
    // monkey second, a normal of (0, 1) becomes (0, -1), which the rules read as the monkey
    // standing on the other body.
    const bool monkeySecond = b && b->tag() == run_tags::kMonkey && !(a && a->tag() == run_tags::kMonkey);
    return monkeySecond ? eng::Vec2{-c.normal.x, -c.normal.y} : c.normal;
}

// Alternates the two peel pictures: even counts take peel2, odd ones peel1. It runs on across
// attempts.
int g_peelCounter = 0;

} // namespace

// Callers test dead_ first, so a layer dies once and offers one revive, even if several enemies
// are touched in the same moment. Without a scene there is no offer, but the world still stops.
void LayerRunGame::die(const char* sound)
{
    dead_ = true;
    LayerRunWorld::stopMoving();
    if (scene_)
        scene_->openRevive();
    playSound(sound);
}

// A banana touched by the monkey is counted at once and leaves a spinning peel. One caught by the
// magnet field first flies to the monkey and is counted when it arrives, 0.3 seconds later.
void LayerRunGame::collectBanana(eng::Node* banana, bool byField)
{
    eng::Node* parent = banana->parent();
    // Both paths below take the banana from its parent, so one without a parent has been collected
    // and must not count twice.
    if (!parent)
        return;
    if (!byField)
    {
        LayerRunHud::bananaCount += 1;
        eng::Sprite* peel = eng::Sprite::createWithFile(g_peelCounter++ % 2 == 0 ? "images/Game/img_banana_peel2.png"
                                                                                 : "images/Game/img_banana_peel1.png");
        peel->setScale(0.8f);
        peel->setPosition(banana->position());
        parent->addChild(peel);
        banana->removeFromParent();
        peel->runAction(eng::sequence({eng::together({eng::rotateBy(1, 720), eng::jumpBy(1, {-300, -300}, 250, 1)}),
                                       eng::removeSelf()})
                            .get());
        playSound("twostoryOnto_lif_tcp");
        return;
    }
    eng::Node* monkeyNode = monkeyNode_;
    eng::Sprite* flying = eng::Sprite::createWithFile("images/Game/img_banana.png");
    // Converts from the parent's space through world space to the monkey node's space, so the
    // flight begins where the banana was. As a child of the monkey node, the sprite keeps homing
    // in on the monkey while that moves.
    flying->setPosition(monkeyNode->toNode(parent->toWorld(banana->position())));
    monkeyNode->addChild(flying);
    banana->removeFromParent();
    flying->runAction(
        eng::sequence({eng::moveTo(0.3f, {0, 50}),
                       eng::callFunc(
                           [this, monkeyNode]
                           {
                               LayerRunHud::bananaCount += 1;
                               playSound("twostoryOnto_lif_tcp");
                               eng::Sprite* shown = eng::Sprite::createWithFile("images/Game/img_banana.png");
                               // The way back: the point (0, 50) above the monkey is turned into
                               // this layer's space, so the rest of the flight, to (0, 710), no
                               // longer follows the monkey.
                               shown->setPosition(toNode(monkeyNode->toWorld({0, 50})));
                               addChild(shown);
                               shown->runAction(eng::sequence({eng::together({eng::scaleTo(0.3f, 0.5f),
                                                                              eng::moveTo(0.3f, {0, 710})}),
                                                               eng::removeSelf()})
                                                    .get());
                           }),
                       eng::removeSelf()})
            .get());
}

// Returns true for a contact that should carry or block and false for one to be passed through.
// The rules below run one after another on the same result, so a later rule that applies overrides
// an earlier one; keep their order when adding a kind.
bool LayerRunGame::onContactBegin(const eng::ContactInfo& contact)
{
    eng::Node* a = nodeOf(contact.first);
    eng::Node* b = nodeOf(contact.second);
    if (!a || !b)
        return false;
    Parties p;
    classify(a, p);
    classify(b, p);
    const eng::Vec2 normal = normalFromMonkey(contact, a, b);
    const float n = normal.y;
    const float nx = normal.x;
    // For a unit normal, -1 means the other body is straight below the monkey. The limits are
    // angles from that: -0.999 allows about 2.6 degrees, -0.99 about 8, -0.98 about 11, -0.9 about
    // 26 and -0.8 about 37.
    const bool top = n <= -0.99f;
    const bool flat = n <= -0.999f;
    // Also accepts a contact from straight above, where n is close to 1.
    const bool vertical = n <= -0.99f || n > 0.99f;
    const bool grounded = p.ground || p.sky;
    NodeRunMonkey* m = p.monkey;
    // A pair that no rule covers is passed through.
    bool result = false;

    // Kinds that act while classifying.
    if (m && p.mushroom)
    {
        if (n <= -0.8f)
        {
            playSound("twostoryOnto_sin_drop");
            // Saved before the bounce, so the checkpoint holds the spot where the monkey touched
            // the mushroom.
            saveCheckpoint(0);
            m->bounceOnMushroom();
            p.mushroom->playBounce();
            result = true;
        }
        else
            result = false;
    }
    if (m && p.bananaRow)
    {
        p.bananaRow->onMonkeyTouch();
        result = false;
    }
    if (m && p.plank)
    {
        // The bridge object is a sibling of its planks, found by name under their common parent.
        // If there is none, the plank still carries the monkey but doesn't drop.
        auto* bridge = p.plank->parent() ? dynamic_cast<NodeRunDropBridge*>(
                                               p.plank->parent()->childByName(run_names::name(run_names::kDropBridge)))
                                         : nullptr;
        if (n <= -0.8f)
        {
            if (bridge)
                bridge->dropPlank(p.plank);
            m->doRun(6);
            result = true;
        }
        else
            result = false;
    }
    if (p.banana)
        result = false;

    // 1. Water column.
    if (m && p.waterColumn)
    {
        result = false;
        if (n <= -0.8f)
        {
            playSound("twostoryOnto_gra_madam");
            m->bounceAfterStomp();
            result = true;
        }
    }
    // 2. Sky ground: carries the monkey only when it lands from above.
    if (m && p.sky)
    {
        // A diving monkey goes through the platform. If it came from above, its state changes to
        // falling on the way, so the next sky ground it lands on can carry it.
        if (m->state != NodeRunMonkey::kDiving && top)
        {
            m->doRun(8);
            if (LayerRunGuide::tapCount() > 2 && !LayerRunGuide::isSwipeLearned() && LayerRunGuide::type != 1)
                openGuide(1);
            if (LayerRunGuide::isHoldGuideDue() && LayerRunGuide::type != 2)
                openGuide(2);
            result = true;
        }
        else
        {
            if (top)
                m->state = NodeRunMonkey::kFalling;
            result = false;
        }
    }
    // 3. Barrel.
    if (m && p.barrel)
    {
        playSound("twostoryOnto_ove_delicious");
        // Leaves result at false, so the barrel doesn't stop the monkey.
        p.barrel->onMonkeyTouch();
    }
    // 4. Box.
    if (m && p.box)
    {
        // A normal of -0.95 is a landing and carries the monkey; 0 is a side hit, which goes to
        // the box and lets the monkey through. From 0.9 up, with the box overhead, nothing
        // happens.
        if (n >= -1 && n <= -0.9f)
        {
            m->doRun(6);
            result = true;
        }
        else if (n > -0.9f && n < 0.9f)
        {
            playSound("twostoryOnto_ove_delicious");
            p.box->onMonkeyTouch();
            result = false;
        }
    }
    // 5. Ground.
    if (m && p.ground)
    {
        // Ground is solid at any angle, but running starts only on a landing: a wall with n = 0
        // blocks the monkey without calling doRun().
        if (n <= -0.98f)
            m->doRun(8);
        result = true;
    }
    // 6. Shield.
    if (m && p.shield)
    {
        playSound("twostoryOnto_the_immutable");
        p.shield->onMonkeyTouch(m);
        m->takeShield();
        result = false;
    }
    // 7. Bird ride.
    if (m && p.birdRide)
    {
        playSound("twostoryOnto_sca_tourist");
        p.birdRide->onMonkeyTouch(m);
        m->startRide();
        result = false;
    }
    // 8. Magnet pick-up.
    if (m && p.magnet)
    {
        playSound("twostoryOnto_mot_splitter");
        p.magnet->onMonkeyTouch(m);
        m->takeMagnet();
        result = false;
    }
    // 9. Single banana.
    if (p.banana && (m || p.field))
        collectBanana(p.banana, m == nullptr);
    // 10. Rolling stone.
    if (p.rollingStone)
    {
        // Needs no monkey: a trigger touching the stone is what sets it going.
        if (p.trigger)
        {
            p.rollingStone->activate();
            playSound("twostoryOnto_ref_framework");
        }
        if (grounded)
        {
            p.rollingStone->onGroundTouch();
            result = true;
        }
        if (m)
        {
            // dead_ is tested first, so a dead monkey takes no further hits; hitByEnemy() then
            // says whether this one kills.
            if (!dead_ && m->hitByEnemy())
                die("twostoryOnto_app_climb");
            result = false;
        }
    }
    // 11. Walking enemies.
    for (NodeRunObject* enemy : {p.woman, p.snake, p.dino})
    {
        if (!enemy)
            continue;
        if (p.trigger)
            enemy->activate();
        if (p.barrel || p.box)
        {
            enemy->turn();
            result = false;
        }
        else if (grounded)
            result = vertical;
        if (m)
        {
            // A stomp has to be almost exactly from above. A normal of -0.995 would be a landing
            // on sky ground, but here it counts as a hit.
            if (flat)
            {
                m->bounceAfterStomp();
                enemy->onStomped();
                playSound("twostoryOnto_job_unique");
                result = true;
            }
            else
            {
                result = false;
                if (!dead_ && m->hitByEnemy())
                    die("twostoryOnto_app_climb");
            }
        }
    }
    // 12. Fish.
    if (p.fish)
    {
        if (p.trigger)
            p.fish->activate();
        // There is no stomp rule for the fish: touching it from above is a hit like any other.
        if (m)
        {
            if (!dead_ && m->hitByFish())
                die("twostoryOnto_app_climb");
            result = false;
        }
    }
    // 13. Tree stump.
    if (m && p.treeStump)
    {
        if (flat)
        {
            m->doRun(6);
            result = true;
        }
        else
        {
            result = false;
            // A positive nx means the stump is to the monkey's right, in the direction of the run.
            // With (1, 0) it is an obstacle; with (-1, 0), the stump behind, the monkey passes
            // unharmed.
            if (nx > 0 && !dead_ && m->hitObstacle())
                die("twostoryOnto_und_roll");
        }
    }
    // 14. Static stone.
    if (m && p.staticStone)
    {
        if (nx > 0 && !dead_ && m->hitObstacle())
            die("twostoryOnto_und_roll");
        // Unlike the stump, the stone blocks from every side, even when the hit was fatal.
        result = true;
    }
    // 15. Pendulum.
    if (m && p.pendulum)
    {
        m->grabPendulum(true);
        p.pendulum->onMonkeyTouch(m);
        playSound("twostoryOnto_ful_high");
        result = false;
    }
    // 16. Slippery peel.
    if (m && p.slippy)
    {
        playSound("twostoryOnto_abo_candidate");
        // Holds until onContactSeparate() sees the monkey leave the peel and calls speedUp().
        LayerRunWorld::slowDown();
        result = false;
    }
    // 17. Water strip: the shield does not help.
    if (m && p.water)
    {
        // No hit method is asked here, so water is fatal unless the monkey is already dead.
        if (!dead_)
        {
            die("twostoryOnto_ouc_many_to_one");
            m->fallIntoWater();
        }
        result = false;
    }
    // 18. Turtle.
    if (p.turtle)
    {
        if (m)
        {
            result = false;
            // The turtle carries the monkey when landed on from above; from the side it is passed
            // through without harm.
            if (flat)
            {
                m->landOnTurtle();
                p.turtle->onMonkeyTouch(m);
                result = true;
            }
        }
        if (p.ground)
        {
            p.turtle->onGroundTouch();
            result = true;
        }
    }
    return result;
}

// Ends the slowdown begun by the slippery rule. Unlike nodeOf(), it doesn't ask whether a body was
// removed, so a separation caused by a removal can still restore the speed while the node is
// there.
void LayerRunGame::onContactSeparate(const eng::ContactInfo& contact)
{
    eng::Node* a = contact.first ? contact.first->node() : nullptr;
    eng::Node* b = contact.second ? contact.second->node() : nullptr;
    const auto has = [a, b](int tag) { return (a && a->tag() == tag) || (b && b->tag() == tag); };
    if (has(run_tags::kMonkey) && has(run_tags::kSlippy))
        LayerRunWorld::speedUp();
}
