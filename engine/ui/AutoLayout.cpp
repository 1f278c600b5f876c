#include "engine/ui/AutoLayout.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/KindOf.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Covers.h"
#include "engine/ui/FreeSpot.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/ShownScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBoxes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace eng::ui
{

namespace
{

constexpr float kGap = AutoLayout::kGap;
constexpr float kPad = AutoLayout::kPad;
// Code-placed children whose box stays this far from their parent's origin stand at screen
// coordinates: the parent is a full-screen panel of the real layout.
constexpr float kNearOrigin = 200;
// A scroll list gets at least this height, and at most this share of its parent's box.
constexpr float kMinListHeight = 120;
constexpr float kListShare = 0.6f;
constexpr float kMinAvail = 64;
constexpr Size kBarSize{160, 24};
// A part layout's flow wraps at this width: icons and cards stay compact.
constexpr float kPartWidth = 220;
constexpr int kMaxRounds = 3;
// A placeholder skipping what stands in its way tries at most this many places.
constexpr int kMaxAvoidSteps = 1024;
// A picture's own button placeholder: this share of the picture's smaller side, in a corner.
constexpr float kCornerShare = 0.4f;

// What a pass changed: a pass that changed something runs once more, as a size it gave can move
// what flows around it.
int g_changes = 0;
// Whether the pass changed anything more than float steps (g_changes leaves out moves and sizes
// below a hundredth). A round that did not is the fixed point: a round after it places the same.
bool g_touched = false;
// A move or size change within this is a float step of the arithmetic, not a change.
constexpr float kFloatStep = 1e-3f;
// Below this scale a node is a speck growing in or shrinking away, not a size it is shown at.
constexpr float kSpeckScale = 0.05f;
// The nodes a trial settling round settled, unsettled again when the round changed something.
std::vector<Ptr<Node>>* g_settledInTrial = nullptr;

/// A flow's look whether its block stands inside the screen (Pass::keepOnScreen) that found it
/// there: what the flow placed does not depend on where its root stands while the block does.
struct ScreenCheck
{
    const Node* root;
    Rect block;
    bool whole;
    uint8_t fixed;
};

/// What a round of a stage pass kept of a node's visit, for the rounds after it: a node that
/// nothing under or above it wrote since its last visit, visited with the same inputs, would do
/// all that visit did again (the pass reads nothing else that a round changes), so a later round
/// takes the visit as done and only sets again what it settled. A visit that read neither where
/// anything stands on the screen nor its node's place (`placeFree`) is done as well when only its
/// node and what holds it were written since: it reads nothing of them that a pass writes, but
/// for the screen checks it made (those of the visits under it too), which must hold again.
struct Visit
{
    int round = -1;   // of the last visit
    int written = -1; // the last round that wrote the node itself
    int below = -1;   // the last round that wrote the node or anything under it
    int inside = -1;  // the same but for the node's own place
    bool placeFree = false;
    Size avail;
    std::optional<Rect> lentBox;
    bool lentScreen = false;
    bool lentTaken = false;
    bool inListHolders = false;
    bool busy = false;
    // The visit's settles in its round's trial list.
    uint32_t settledFrom = 0;
    uint32_t settledTo = 0;
    // Its screen checks in its round's list.
    uint32_t checksFrom = 0;
    uint32_t checksTo = 0;
};

/// What a pass found out about nodes, kept while the pass and its rounds run (one run: all rounds
/// of a stage pass, or one layoutTree): nothing but the pass moves or sizes nodes then, and each
/// change the pass makes forgets what it affects. The marks stand on the nodes themselves, stamped
/// with the run's number, so a new run starts with none without visiting a node, and they go with
/// the nodes they describe. A node's own extent holds only while it is not pending, and on a new
/// screen everything is pending: without the run's marks, each node's extent was measured again
/// for every ancestor that asked.
class RunMemo
{
public:
    /// The extent measured in this run, or null.
    const Rect* find(const Node* node) const { return (marks(node) & kExtent) ? &node->lastLayoutExtent() : nullptr; }
    /// The node's extent was just kept on it (Node::keepLayoutExtent).
    void keep(const Node* node) { mark(node, kExtent); }
    /// The node's extent in its parent's space measured in this run, or null.
    const Rect* findInParent(const Node* node) const
    {
        return (marks(node) & kInParent) ? &node->lastLayoutExtentInParent() : nullptr;
    }
    void keepInParent(const Node* node) { mark(node, kInParent); }
    /// Whether the node is a screen panel, when that was found since the extent of a child the code
    /// placed last changed.
    std::optional<bool> screenPanel(const Node* node) const { return answer(node, kPanelKnown, kPanel); }
    void keepScreenPanel(const Node* node, bool panel) { keepAnswer(node, kPanelKnown, kPanel, panel); }
    /// Whether a placeholder list stands under the node (holdsList): only what a node holds, and
    /// which nodes are placeholders, change that, and the pass changes neither.
    std::optional<bool> holdsList(const Node* node) const { return answer(node, kListKnown, kList); }
    void keepHoldsList(const Node* node, bool holds) { keepAnswer(node, kListKnown, kList, holds); }
    /// Whether a visit found nothing under the node that a pass places or decides: no placeholder
    /// and no auto layout. Moves and sizes do not change that.
    bool quiet(const Node* node) const { return (marks(node) & kQuiet) != 0; }
    void keepQuiet(const Node* node) { mark(node, kQuiet); }
    /// Whether a look under the node (Pass::holdsNothing) met something a pass places or decides, or
    /// a node it does not look at. The pass's own moves and sizes do not change that: they write
    /// only placeholders, auto layouts and what these hold, and mark pending only what holds them.
    bool busy(const Node* node) const { return (marks(node) & kBusy) != 0; }
    void keepBusy(const Node* node) { mark(node, kBusy); }
    /// The node's extent changed: so did what it measured from it.
    void forget(const Node* node) { drop(node, kExtent | kInParent | kPanelKnown | kPanel); }
    /// Only a placeholder child of the node moved or changed: its panel answer, which reads only
    /// what the code placed, still holds.
    void forgetExtent(const Node* node) { drop(node, kExtent | kInParent); }
    /// The node moved, turned or took another anchor: its extent in its parent's space changed.
    void forgetPlace(const Node* node) { drop(node, kInParent); }
    /// Forgets everything (a run starts or ends, or something outside it may have run). A node would
    /// have to sit out four billion runs to meet its old number again; no node has number 0.
    void clear()
    {
        if (++run_ == 0)
            run_ = 1;
        visits_.clear();
        full_ = false;
    }
    /// The end of a run: the visits' memory goes too, so the largest screen met keeps none; how many
    /// there were stays, as the next run (most often on the same screen) keeps about as many.
    void release()
    {
        lastVisits_ = visits_.size();
        clear();
        std::vector<Visit>().swap(visits_);
    }

    /// What the run kept of the node's visits, or null.
    Visit* visit(const Node* node)
    {
        const uint16_t slot = node->layoutRunSlot(run_);
        return slot ? &visits_[slot - 1u] : nullptr;
    }
    /// The same, made when it has none; null when the run keeps no more (`full`).
    Visit* keptVisit(const Node* node)
    {
        if (Visit* known = visit(node))
            return known;
        if (visits_.size() >= kMaxVisits)
        {
            full_ = true;
            return nullptr;
        }
        if (visits_.capacity() == 0)
            visits_.reserve(lastVisits_); // grown a step at a time, it moved every visit kept so far
        visits_.emplace_back();
        node->setLayoutRunSlot(run_, uint16_t(visits_.size()));
        return &visits_.back();
    }
    /// Some node's visit could not be kept: no visit of this run may be taken as done again.
    bool full() const { return full_; }

private:
    enum Mark : uint8_t
    {
        kExtent = 1,
        kPanelKnown = 2,
        kPanel = 4,
        kQuiet = 8,
        kListKnown = 16,
        kList = 32,
        kInParent = 64,
        kBusy = 128,
    };
    uint8_t marks(const Node* node) const { return node->layoutRunMarks(run_); }
    void drop(const Node* node, uint8_t marks)
    {
        if (const uint8_t m = this->marks(node); m & marks)
            node->setLayoutRunMarks(run_, uint8_t(m & ~marks));
    }
    void mark(const Node* node, uint8_t add) { node->setLayoutRunMarks(run_, uint8_t(marks(node) | add)); }
    std::optional<bool> answer(const Node* node, uint8_t known, uint8_t yes) const
    {
        const uint8_t m = marks(node);
        return (m & known) ? std::optional<bool>((m & yes) != 0) : std::nullopt;
    }
    void keepAnswer(const Node* node, uint8_t known, uint8_t yes, bool value)
    {
        node->setLayoutRunMarks(run_, uint8_t((marks(node) & ~yes) | known | (value ? yes : 0)));
    }

    static constexpr size_t kMaxVisits = UINT16_MAX;

    uint32_t run_ = 1;
    std::vector<Visit> visits_;
    size_t lastVisits_ = 0;
    bool full_ = false;
};

RunMemo g_memo;

// The round of the stage pass that runs (0 for its first), or -1 outside a stage pass's rounds.
int g_round = -1;
// No visit of the previous round may be taken as done in this one: code outside the pass ran in
// it (a list's scroll listeners, which may move anything), or its settles were kept.
bool g_keepNone = false;
// Something in this round keeps the next one from taking any visit as done.
bool g_keepNoneNext = false;
// The settles of the previous round's trial, which the visits it kept refer to.
const std::vector<Ptr<Node>>* g_previousTrial = nullptr;
// The visit that runs read where something stands on the screen (a world transform), or what
// stands outside the node it visits: it does not hold once its node or what holds it moves.
bool g_readsPlace = false;
// The screen checks of this round's visits, and those of the previous round, which the visits it
// kept refer to.
std::vector<ScreenCheck>* g_checks = nullptr;
const std::vector<ScreenCheck>* g_previousChecks = nullptr;
// While a flow places what it flowed, the writes it makes (the node, and whether only its place),
// held until it is known whether they count as changes of the round (Pass::flow).
std::vector<std::pair<const Node*, bool>>* g_heldWrites = nullptr;

/// The node's world transform, read by a visit (g_readsPlace).
Transform worldOf(const Node* node)
{
    g_readsPlace = true;
    return node->worldTransform();
}

/// The pass wrote the node (a place, size, anchor, panel or flag, or anything that counts as a
/// change): it and everything holding it changed in this round. With `place`, only the node's
/// position changed: what lies inside it did not.
void noteWrite(const Node* node, bool place = false)
{
    if (g_round < 0)
        return;
    if (g_heldWrites)
    {
        g_heldWrites->emplace_back(node, place);
        return;
    }
    for (const Node* n = node; n; n = n->parent())
    {
        Visit* visit = g_memo.keptVisit(n);
        if (!visit)
            return; // full: nothing of this run is taken as done again
        if (n == node)
        {
            visit->written = g_round;
            if (!place)
                visit->inside = g_round;
        }
        else if (visit->inside == g_round)
            return; // so is everything above it
        else
            visit->inside = g_round;
        visit->below = g_round;
    }
}

bool placedByCode(const Node* node);

/// The node moved or turned: its extent in its parent's space and the extents of what holds it
/// change, its own does not. A holder's panel answers change with it only where the child it holds
/// it by is one the code placed.
void forgetHolders(const Node* node)
{
    g_memo.forgetPlace(node);
    for (const Node *child = node, *n = node->parent(); n; child = n, n = n->parent())
        if (placedByCode(child))
            g_memo.forget(n);
        else
            g_memo.forgetExtent(n);
}

bool sizesItsLooks(const Node* node);

/// The node's size changed: its extent and what holds it change. An image or a button places and
/// sizes its looks (and a button its title) by its size, so what it holds changes too; any other
/// node's size leaves what it holds as it stands.
void forgetUnder(const Node* node)
{
    g_memo.forget(node);
    if (sizesItsLooks(node))
        for (const auto& child : node->children())
            forgetUnder(child.get());
}

void forgetAround(const Node* node)
{
    forgetUnder(node);
    forgetHolders(node);
}

// Whether a pass placed or sized anything since the last look for texts under pictures.
bool g_placedSinceLook = false;

void placeAt(Node* node, Vec2 p)
{
    const Vec2 at = node->position();
    if (std::fabs(at.x - p.x) > 0.01f || std::fabs(at.y - p.y) > 0.01f)
    {
        ++g_changes;
        g_placedSinceLook = true;
    }
    // The same place still marks a node pending that was not.
    if (at != p || !node->isLayoutPending())
        noteWrite(node, true);
    node->placeByLayout(p);
    if (at != p)
    {
        g_touched = g_touched || std::fabs(at.x - p.x) > kFloatStep || std::fabs(at.y - p.y) > kFloatStep;
        forgetHolders(node);
    }
}

bool isPicture(const Node* node);

/// Gives the node a size. Without `change`, the caller tells whether it is a change a later round
/// must look at (Pass::sizeLeaf).
void sizeTo(Node* node, Size s, bool change = true)
{
    const Size size = node->contentSize();
    if (std::fabs(size.width - s.width) > 0.01f || std::fabs(size.height - s.height) > 0.01f)
    {
        ++g_changes;
        g_placedSinceLook = true;
    }
    // A picture's own size change also places and sizes what it shows, even at an equal size.
    if (std::fabs(size.width - s.width) > kFloatStep || std::fabs(size.height - s.height) > kFloatStep ||
        isPicture(node))
        g_touched = true;
    if (change && (size != s || isPicture(node) || !node->isLayoutPending()))
        noteWrite(node);
    node->sizeByLayout(s);
    forgetAround(node);
}

bool hasArea(const Rect& r)
{
    return r.size.width > 0 && r.size.height > 0;
}

bool overlaps(const Rect& a, const Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

/// Whether two floats are the same bit for bit (a dry run's test that a write would leave a value
/// as it stands: -0 is not 0, and a NaN is the NaN it was).
bool sameBits(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

Rect unite(const Rect& a, const Rect& b)
{
    if (!hasArea(a))
        return b;
    if (!hasArea(b))
        return a;
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    const float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect inset(const Rect& r, float by)
{
    return {r.minX() + by, r.minY() + by, std::max(0.0f, r.size.width - 2 * by),
            std::max(0.0f, r.size.height - 2 * by)};
}

// What a node is, of the kinds the pass tells apart. A dynamic_cast that fails walks the node's
// class tree comparing type names as strings, and the pass asks these questions of every node it
// visits and of each child's extent, so the answer is kept per dynamic type.
enum Kind : uint16_t
{
    kWidget = 1 << 0,
    kPlainWidget = 1 << 1, // a Widget and no subclass
    kLayoutRoot = 1 << 2,
    kPicture = 1 << 3, // a sprite, an image, a button or a progress bar
    kProgressBar = 1 << 4,
    kText = 1 << 5, // a text or a bitmap text
    kScrollPanel = 1 << 6,
    kPanel = 1 << 7,
    kScene = 1 << 8,
    kPlainNode = 1 << 9, // a Node and no subclass
    kColorLayer = 1 << 10,
    kButton = 1 << 11,
    kSizesItsLooks = 1 << 12, // an image or a button: its size lays out its children (its looks)
};

uint16_t kindsOfType(const Node* node)
{
    const std::type_info& type = typeid(*node);
    uint16_t k = 0;
    if (dynamic_cast<const Widget*>(node))
        k |= kWidget;
    if (type == typeid(Widget))
        k |= kPlainWidget;
    if (dynamic_cast<const LayoutRoot*>(node))
        k |= kLayoutRoot;
    if (dynamic_cast<const Sprite*>(node) || dynamic_cast<const Image*>(node) || dynamic_cast<const Button*>(node) ||
        dynamic_cast<const ProgressBar*>(node))
        k |= kPicture;
    if (dynamic_cast<const ProgressBar*>(node))
        k |= kProgressBar;
    if (dynamic_cast<const Text*>(node) || dynamic_cast<const BitmapText*>(node))
        k |= kText;
    if (dynamic_cast<const ScrollPanel*>(node))
        k |= kScrollPanel;
    if (dynamic_cast<const Panel*>(node))
        k |= kPanel;
    if (dynamic_cast<const Scene*>(node))
        k |= kScene;
    if (type == typeid(Node))
        k |= kPlainNode;
    if (dynamic_cast<const ColorLayer*>(node))
        k |= kColorLayer;
    if (dynamic_cast<const Button*>(node))
        k |= kButton;
    if (dynamic_cast<const Image*>(node) || dynamic_cast<const Button*>(node))
        k |= kSizesItsLooks;
    return k;
}

// Marks the kinds a node keeps (Node::layoutKinds) as found: a node may be of none of them.
constexpr uint16_t kKindsKnown = 1 << 15;

/// The first question to a node: answered from its type's, and kept on it.
[[gnu::noinline]] uint16_t keepKinds(const Node* node)
{
    const uint16_t kinds = perType<uint16_t, &kindsOfType, 1024>(node) | kKindsKnown;
    node->keepLayoutKinds(kinds);
    return kinds;
}

/// Asked of every node visited, many times over: kept on the node at the first question, from the
/// answer kept per type. Inline, as what asks it mostly tests a flag next to it.
[[gnu::always_inline]] inline uint16_t kindsOf(const Node* node)
{
    const uint16_t kinds = node->layoutKinds();
    return kinds != 0 ? kinds : keepKinds(node);
}

[[gnu::always_inline]] inline bool isKind(const Node* node, Kind kind)
{
    return node && (kindsOf(node) & kind) != 0;
}

/// The node as a T when it is one of the kind that stands for T; null otherwise.
template <class T> [[gnu::always_inline]] inline T* as(Node* node, Kind kind)
{
    return isKind(node, kind) ? static_cast<T*>(node) : nullptr;
}
template <class T> [[gnu::always_inline]] inline const T* as(const Node* node, Kind kind)
{
    return isKind(node, kind) ? static_cast<const T*>(node) : nullptr;
}

Size shrink(Size s)
{
    return {std::max(kMinAvail, s.width - 2 * kPad), std::max(kMinAvail, s.height - 2 * kPad)};
}

bool clips(const Node* node)
{
    const auto* widget = as<Widget>(node, kWidget);
    return widget && widget->clipsChildren();
}

bool takesTouches(const Node* node)
{
    const auto* widget = as<Widget>(node, kWidget);
    return widget && widget->isTouchEnabled();
}

/// A plain widget placeholder holding no placeholders: a touch area of the real layout (what the
/// code adds to it later, such as a flight, does not make it a container).
bool isTouchArea(const Node* node)
{
    return node->isPlaceholder() && isKind(node, kPlainWidget) &&
           (node->layoutFlags() & Node::kLayoutHoldsPlaceholders) == 0;
}

/// The node's transform into its parent as the layout measures it: a node growing in from a speck
/// (a hint popping up from scale 0.01) or shrinking away counts at its full size, as it shows once
/// grown, so what flows beside it leaves it room.
Transform layoutTransform(const Node* node)
{
    const Transform& local = node->localTransform();
    const float sx = node->scaleX(), sy = node->scaleY();
    if (sx == 0 || sy == 0 || std::fabs(sx * sy) >= kSpeckScale * kSpeckScale || local.b != 0 || local.c != 0)
        return local;
    // local = move * scale * (-anchor): the same move and anchor at scale 1.
    const Size size = node->contentSize();
    const Vec2 anchor{node->anchor().x * size.width, node->anchor().y * size.height};
    return Transform{1, 0, 0, 1, local.tx + (sx - 1) * anchor.x, local.ty + (sy - 1) * anchor.y};
}

/// A placeholder the code hides takes no place: nothing flows around it and what holds it is no
/// bigger for it, so the shown ones stand together (a reward's count beside its hidden caption, a
/// card's face where its hidden back stood). Hiding it unsettled it (Node::setVisible): the pass
/// after it shows gives it a place. What the code placed stands where it is, shown or not.
bool takesNoPlace(const Node* node)
{
    return !node->isVisible() && node->isPlaceholder() && node->isAutoPlaced();
}

/// A placeholder container drawn as a stand-in panel behind what it holds (not a screen's opaque
/// stand-in for its background art, which covers the screen behind everything).
bool hasStandInPanel(const Node* node)
{
    const uint8_t flags = node->layoutFlags();
    return node->isPlaceholder() && (flags & Node::kLayoutPanel) && !(flags & Node::kLayoutOpaque);
}

Rect extentInParent(const Node* node);

/// The node and what it holds, in its own node space, but for the hidden placeholders that take no
/// place. Kept on the node until something under it changes.
Rect extentInNode(const Node* node)
{
    if (const Rect* known = node->knownLayoutExtent())
        return *known;
    if (const Rect* known = g_memo.find(node))
        return *known;
    // An auto layout's root has the screen's size only as the box its children may fill: on a card
    // or an icon it shows no more than what it holds.
    const auto* root = as<LayoutRoot>(node, kLayoutRoot);
    const Size size = root && root->isAuto() ? Size{} : node->contentSize();
    Rect out = size.width > 0 && size.height > 0 ? Rect{0, 0, size.width, size.height} : Rect{};
    if (!clips(node))
        for (const auto& child : node->children())
        {
            // A touch area is sized by what it covers: it adds nothing, and the flow stays the same
            // pass after pass.
            if ((isTouchArea(child.get()) && child->isAutoSized()) || takesNoPlace(child.get()))
                continue;
            if (hasArea(extentInNode(child.get())))
                out = unite(out, extentInParent(child.get()));
        }
    // A placeholder container's stand-in panel is drawn a pad beyond what it holds: it takes that
    // room, or the next one's panel, drawn later, covers the ends of the texts beside it.
    if (hasStandInPanel(node))
        out = unite(out, node->layoutBox());
    node->keepLayoutExtent(out);
    g_memo.keep(node);
    return out;
}

/// The node's extent in its parent's space, kept on the node until the node or what it holds changes.
Rect extentInParent(const Node* node)
{
    if (const Rect* known = g_memo.findInParent(node))
        return *known;
    const Rect inner = extentInNode(node);
    const Rect out = hasArea(inner) ? layoutTransform(node).applyRect(inner) : Rect{};
    node->keepLayoutExtentInParent(out);
    g_memo.keepInParent(node);
    return out;
}

bool isPicture(const Node* node)
{
    return isKind(node, kPicture);
}

bool sizesItsLooks(const Node* node)
{
    return isKind(node, kSizesItsLooks);
}

bool isText(const Node* node)
{
    return isKind(node, kText);
}

/// Whether anything under the node, at any depth, is what `match` looks for.
template <class Match> bool anyBelow(const Node* node, const Match& match)
{
    for (const auto& child : node->children())
        if (match(child.get()) || anyBelow(child.get(), match))
            return true;
    return false;
}

/// A text, or a decoration that holds one and takes no touches (a countdown plate, a badge with
/// its count): what a picture's flow stacks in rows over its middle.
bool reads(const Node* node)
{
    return isText(node) || (!takesTouches(node) && anyBelow(node, isText));
}

/// What reads and holds no control: a text, or a holder of texts only (a countdown's holder).
bool readsOnly(const Node* node)
{
    return reads(node) && !takesTouches(node) && !anyBelow(node, takesTouches);
}

bool isAutoList(const Node* node)
{
    return node->isPlaceholder() && node->isAutoSized() && isKind(node, kScrollPanel);
}

/// A placeholder container standing in a list: the holder of the list's items.
bool isListContent(const Node* node)
{
    const Node* inner = node->parent();
    const auto* list = inner ? as<ScrollPanel>(inner->parent(), kScrollPanel) : nullptr;
    return node->isPlaceholder() && list && list->inner() == inner;
}

/// A list is as wide as the row it is given, and no wider than the screen shows around the middle
/// of its screen layout (a layout moved towards one edge, as a side panel, shows less of its box on
/// one side). The screen layout's place is the code's, so the width is the same pass after pass.
float listWidth(const Node* owner, float rowWidth)
{
    const Size design = Stage::instance().designSize();
    float shown = design.width;
    for (const Node* n = owner; n; n = n->parent())
        if (const auto* root = as<LayoutRoot>(n, kLayoutRoot);
            root && root->isAuto() && root->placement() == LayoutRoot::Placement::Screen)
        {
            const float mid = worldOf(root).apply({AutoLayout::kScreenLayoutSize.width / 2, 0}).x;
            shown = 2 * std::max(0.0f, std::min(mid, design.width - mid));
            break;
        }
    return std::max(kMinAvail, std::min(rowWidth, shown - 2 * kPad));
}

/// A child the code placed (or any node the code made), as opposed to a placeholder left to us.
bool placedByCode(const Node* node)
{
    return !node->isPlaceholder() || !node->isAutoPlaced();
}

bool isSettled(const Node* node)
{
    return (node->layoutFlags() & Node::kLayoutSettled) != 0;
}

void settle(Node* node)
{
    if (isSettled(node))
        return;
    node->setLayoutFlags(node->layoutFlags() | Node::kLayoutSettled);
    if (g_settledInTrial)
        g_settledInTrial->emplace_back(node);
}

/// A placeholder whose code-placed children stand at screen coordinates.
bool isScreenPanel(const Node* node)
{
    if (!node->isPlaceholder() || isKind(node, kScrollPanel))
        return false;
    // Kept until the extent of a child the code placed changes.
    if (const std::optional<bool> known = g_memo.screenPanel(node))
        return *known;
    const Rect nearOrigin{-kNearOrigin, -kNearOrigin, 2 * kNearOrigin, 2 * kNearOrigin};
    bool panel = false;
    for (const auto& child : node->children())
    {
        if (!placedByCode(child.get()))
            continue;
        const Rect box = extentInParent(child.get());
        if (hasArea(box) && !overlaps(box, nearOrigin))
        {
            panel = true;
            break;
        }
    }
    g_memo.keepScreenPanel(node, panel);
    return panel;
}

bool isSingular(const Transform& t)
{
    return std::fabs(t.a * t.d - t.b * t.c) < 1e-6f;
}

/// A screen panel whose code-placed children stand on both sides of its origin, far below or left
/// of it (a roll button at y = -324): its real layout stands it on the middle of the screen.
bool isCentredPanel(const Node* node)
{
    return std::any_of(node->children().begin(), node->children().end(),
                       [](const Ptr<Node>& child)
                       {
                           if (!placedByCode(child.get()))
                               return false;
                           const Rect box = extentInParent(child.get());
                           return hasArea(box) && (box.minX() < -kNearOrigin || box.minY() < -kNearOrigin);
                       });
}

/// The room a part layout has beside the next one of its kind the code placed on the same row (a
/// list's tier rows 137 apart): its flow keeps to that width, so neighbours do not overlap.
Size roomBesideItsKind(const Node* node, Size avail)
{
    const auto* root = as<LayoutRoot>(node, kLayoutRoot);
    if (!root || !root->isAuto() || node->isPlaceholder() || !node->parent() || std::fabs(node->scaleX()) < 1e-6f)
        return avail;
    float pitch = 0;
    for (const auto& other : node->parent()->children())
    {
        const auto* same = as<LayoutRoot>(other.get(), kLayoutRoot);
        if (!same || same == root || !same->isAuto() || same->fileName() != root->fileName() ||
            std::fabs(other->positionY() - node->positionY()) > 1)
            continue;
        const float dx = std::fabs(other->positionX() - node->positionX());
        if (dx > 1 && (pitch == 0 || dx < pitch))
            pitch = dx;
    }
    if (pitch == 0)
        return avail;
    // The flow keeps kPad inside what it is given.
    const float room = (pitch - kGap) / std::fabs(node->scaleX()) + 2 * kPad;
    return {std::max(kMinAvail, std::min(avail.width, room)), avail.height};
}

/// A plain placeholder of a screen layout holding nothing but colour layers the code put there: the
/// layout's backdrop (a popup's background with its dim), which covers the screen.
bool isBackdrop(const Node* node)
{
    if (!node->isPlaceholder() || node->children().empty() || !isKind(node, kPlainNode))
        return false;
    const auto* root = as<LayoutRoot>(node->parent(), kLayoutRoot);
    if (!root || !root->isAuto() || root->placement() != LayoutRoot::Placement::Screen)
        return false;
    return std::all_of(node->children().begin(), node->children().end(),
                       [](const Ptr<Node>& c) { return !c->isPlaceholder() && isKind(c.get(), kColorLayer); });
}

/// The backdrop stands on the screen, as big as the screen. A colour layer the code sized to it
/// (all it could read then was the stand-in box) takes the same size: its dim covers the screen.
void placeBackdrop(Node* backdrop)
{
    const Transform world = worldOf(backdrop->parent());
    if (isSingular(world))
        return; // a popup scaled to nothing before it grows in
    const Rect screen = Stage::instance().visibleRect();
    const Transform toParent = world.inverse();
    const Vec2 from = toParent.apply(screen.origin), to = toParent.apply({screen.maxX(), screen.maxY()});
    const float sx = std::fabs(backdrop->scaleX()) > 1e-6f ? backdrop->scaleX() : 1;
    const float sy = std::fabs(backdrop->scaleY()) > 1e-6f ? backdrop->scaleY() : 1;
    const Size size{std::fabs(to.x - from.x) / std::fabs(sx), std::fabs(to.y - from.y) / std::fabs(sy)};
    const Size before = backdrop->contentSize();
    if (backdrop->isAutoSized())
        sizeTo(backdrop, size);
    const Size own = backdrop->contentSize();
    for (const auto& child : backdrop->children())
    {
        const Size dim = child->contentSize();
        const bool standIn = !hasArea({{}, dim}) || dim == AutoLayout::kBoxSize || dim == before;
        if (standIn && dim != own)
        {
            noteWrite(child.get());
            child->setContentSize(own);
            forgetAround(child.get());
            ++g_changes;
            g_touched = true;
        }
    }
    const uint8_t flags = backdrop->layoutFlags();
    const Vec2 at = backdrop->position();
    const Vec2 anchor = backdrop->anchor();
    const Vec2 want{std::min(from.x, to.x) + anchor.x * own.width * sx,
                    std::min(from.y, to.y) + anchor.y * own.height * sy};
    placeAt(backdrop, {(flags & Node::kLayoutAutoX) ? want.x : at.x, (flags & Node::kLayoutAutoY) ? want.y : at.y});
}

/// The scene the node is in, or null (Node::scene), told by the kinds the pass keeps on the root:
/// a dynamic_cast that does not match at once compares type names.
const Scene* sceneOf(const Node* node)
{
    const Node* top = topOf(node);
    return isKind(top, kScene) ? static_cast<const Scene*>(top) : nullptr;
}

/// A screen layout whose layer the code added to its scene after a frame had shown it, over
/// something the scene draws below that layer: a full-screen layer or a popup opened over the map.
bool opensOverItsScene(const Node* root)
{
    const Scene* scene = sceneOf(root);
    const Node* layer = root->parent();
    if (!scene || !scene->wasShown() || !layer || layer->parent() != scene)
        return false;
    for (const auto& below : scene->children())
    {
        if (below.get() == layer)
            return false;
        if (below->isVisible() && hasArea(extentInParent(below.get())))
            return true;
    }
    return false;
}

/// Whether a cover of the layer's own (a popup's dim or blocker panel, shown or not yet) hides the
/// whole screen: what the code gave it, not the stand-in `except` draws.
bool holdsScreenCover(const Node* node, const Node* except, const Rect& screen, int depth)
{
    if (node != except)
        if (const std::optional<Rect> box = coverBox(node, false); box && coversScreen(*box, screen))
            return true;
    if (depth == 0)
        return false;
    return std::any_of(node->children().begin(), node->children().end(),
                       [&](const Ptr<Node>& c) { return holdsScreenCover(c.get(), except, screen, depth - 1); });
}

/// A screen layout opened over its scene stands for a screen whose art covers what lies below:
/// unless its layer has a cover of its own (a popup's dim), it draws an opaque stand-in panel over
/// the whole screen behind its children, so neither a picture nor a player sees the map through it,
/// and no tap on it reaches the map (LayoutRoot::setStandIn).
void placeScreenStandIn(LayoutRoot* root)
{
    const Transform world = worldOf(root);
    if (isSingular(world))
        return; // a screen scaled to nothing before it grows in: decided once it shows
    const Rect screen = Stage::instance().visibleRect();
    // The layer, its layout and what they hold: a dim on a background node lies three steps down.
    constexpr int kCoverDepth = 3;
    std::optional<Rect> standIn;
    if (!root->isBackgroundRemoved() && !holdsScreenCover(root->parent(), root, screen, kCoverDepth))
    {
        const Transform toRoot = world.inverse();
        const Vec2 a = toRoot.apply(screen.origin), b = toRoot.apply({screen.maxX(), screen.maxY()});
        standIn = Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    // It reads the layer around it too: such a layout is visited in every round.
    noteWrite(root);
    root->setStandIn(standIn);
}

/// A container of a screen layout (a placeholder, or a node of a screen's layout file holding
/// placeholders), outside any scroll list: what flows around its origin belongs on the screen (a
/// side panel the code stands at the screen's edge holds its content on the screen's side of it).
bool holdsScreenContent(const Node* node)
{
    if (isPicture(node) || isText(node))
        return false;
    for (const Node* n = node->parent(); n; n = n->parent())
    {
        if (isKind(n, kScrollPanel))
            return false;
        const auto* root = as<LayoutRoot>(n, kLayoutRoot);
        if (root && root->isAuto())
            return root->placement() == LayoutRoot::Placement::Screen;
        // A layout file of a screen (the root of a scene's layer): its placeholders' content
        // belongs on the screen as an auto screen layout's does.
        if (root)
            return n->parent() && (isKind(n->parent(), kScene) || isKind(n->parent()->parent(), kScene));
    }
    return false;
}

/// A child its parent's flow places: a placeholder not settled that shows something (or a list),
/// neither a touch area, a background panel, a backdrop nor a screen panel.
bool flows(const Node* node)
{
    if (!node->isPlaceholder() || !node->isAutoPlaced() || isSettled(node) || takesNoPlace(node) || isTouchArea(node) ||
        isKind(node, kPanel) || isBackdrop(node) || isScreenPanel(node))
        return false;
    return isAutoList(node) || hasArea(extentInParent(node));
}

/// The axes (Node::kLayoutAutoX, kLayoutAutoY) along which the node, or a container it lies in,
/// is still to be slid inside the screen by a screen layout's flow (a panel the code placed on
/// one axis only): where it stands on the screen along them is not decided yet, and that flow
/// keeps it inside the screen. Its content is
/// not moved onto the screen along them from where it stands now: the screen's flow would then
/// move the container by as much again, pass after pass, until both lay off the screen.
uint8_t axesTheScreensFlowPlaces(const Node* node)
{
    uint8_t axes = 0;
    for (const Node* n = node; n && n->parent() && !isKind(n, kLayoutRoot); n = n->parent())
    {
        const auto* root = as<LayoutRoot>(n->parent(), kLayoutRoot);
        const uint8_t autoAxes = n->layoutFlags() & Node::kLayoutAutoPosition;
        if (root && root->isAuto() && root->placement() == LayoutRoot::Placement::Screen && n->isPlaceholder() &&
            !isSettled(n) && autoAxes != Node::kLayoutAutoPosition)
            axes |= autoAxes;
    }
    return axes;
}

struct FlowItem
{
    Node* node;
    Rect extent; // in the parent's space, where it stands now
    bool list;
    Rect target;
};

/// After a pass that settled, what did not change since holds nothing a pass would move: every
/// placeholder that flows is settled, and the rest (one with nothing to show yet, a screen panel, a
/// list's rows) is placed from what it holds alone. So the mark is cleared, except on what is
/// placed from where its ancestors stand: an auto layout's root whose place on the screen is not
/// decided yet or that opened over its scene scaled to nothing (its stand-in waits until it
/// shows), and a backdrop (it covers the screen as its popup grows in). Returns whether the node
/// stays pending.
bool keepPending(Node* node)
{
    if (!node->isLayoutPending())
        return false;
    const auto* root = as<LayoutRoot>(node, kLayoutRoot);
    bool pending = (root && root->isAuto() &&
                    (root->placement() == LayoutRoot::Placement::Undecided ||
                     (root->opensOver() && isSingular(root->worldTransform())))) ||
                   (node->isPlaceholder() && isBackdrop(node));
    for (const auto& child : node->children())
        if (keepPending(child.get()))
            pending = true;
    node->setLayoutPending(pending);
    return pending;
}

/// A placeholder holder with an auto list in it (not inside another list).
bool holdsList(const Node* node)
{
    if (!node->isPlaceholder() || isKind(node, kScrollPanel))
        return false;
    if (const std::optional<bool> known = g_memo.holdsList(node))
        return *known;
    const bool holds = std::any_of(node->children().begin(), node->children().end(),
                                   [](const Ptr<Node>& kid) { return isAutoList(kid.get()) || holdsList(kid.get()); });
    g_memo.keepHoldsList(node, holds);
    return holds;
}

/// A list's items in rows of a view's width (columns of one row when horizontal), as the list lays
/// them out: the spots of its placeholders, counted down from the top of the items, and the box of
/// what the code placed, in the inner's space.
struct ListItems
{
    std::vector<std::pair<Node*, Rect>> placed;
    Rect fixed;
    float right = 0;
    float height = 0;

    /// The inner size that holds the placeholders, and with own (the list is the auto layout's
    /// too) what the code placed as well.
    Size fit(bool own) const
    {
        Size size = placed.empty() ? Size{} : Size{right + kPad, height + 2 * kPad};
        if (own && fixed.size.height > 0)
            size = {std::max(size.width, fixed.maxX() + kPad), std::max(size.height, fixed.maxY() + kPad)};
        return size;
    }
};

ListItems listItems(const Node* inner, float viewWidth, bool vertical)
{
    ListItems out;
    float x = kPad, y = 0, rowHeight = 0;
    for (const auto& kid : inner->children())
    {
        Node* k = kid.get();
        if (takesNoPlace(k))
            continue;
        const Rect extent = extentInParent(k);
        if (!hasArea(extent))
            continue;
        if (!k->isPlaceholder() || !k->isAutoPlaced())
        {
            out.fixed = unite(out.fixed, extent);
            continue;
        }
        if (vertical && x > kPad && x + extent.size.width > viewWidth - kPad)
        {
            y += rowHeight + kGap;
            x = kPad;
            rowHeight = 0;
        }
        out.placed.push_back({k, Rect{x, y, extent.size.width, extent.size.height}});
        x += extent.size.width + kGap;
        out.right = std::max(out.right, x - kGap);
        // One whose height the code placed (a content holder at the top of the list) stands
        // where it is on that axis.
        if (k->layoutFlags() & Node::kLayoutAutoY)
            rowHeight = std::max(rowHeight, extent.size.height);
        else
            out.fixed = unite(out.fixed, Rect{extent.minX(), extent.minY(), 0.01f, extent.size.height});
    }
    out.height = out.placed.empty() ? 0 : y + rowHeight;
    return out;
}

/// The move onto the screen (in screen space) that keepOnScreen gives a block its root shows
/// through `world`, or none.
std::optional<Vec2> screenNudge(const Transform& world, const Rect& block, bool whole, uint8_t fixed)
{
    // A node still growing in from a speck (a hint popping up from scale 0.01) shows nothing of
    // where its content will stand (its parent's flow places it at its full size): a nudge here,
    // divided by the speck's scale, threw a text thousands of points away.
    const float det = world.a * world.d - world.b * world.c;
    if (det != 0 && std::fabs(det) < kSpeckScale * kSpeckScale)
        return std::nullopt;
    const Rect shown = world.applyRect(block);
    const Size design = Stage::instance().designSize();
    float dx = 0, dy = 0;
    if (shown.minX() < 0)
        dx = -shown.minX();
    else if (shown.maxX() > design.width)
        dx = design.width - shown.maxX();
    if (shown.minY() < 0)
        dy = -shown.minY();
    else if (shown.maxY() > design.height)
        dy = design.height - shown.maxY();
    // A part gets only a nudge: its origin stays inside its block (a part placed off the screen,
    // as a card flying in, keeps its content around it).
    if (!whole && std::fabs(dx) > shown.size.width / 2)
        dx = 0;
    if (!whole && std::fabs(dy) > shown.size.height / 2)
        dy = 0;
    // A block bigger than the screen along an axis cannot be brought onto it that way: it stays.
    if (shown.size.width > design.width)
        dx = 0;
    if (shown.size.height > design.height)
        dy = 0;
    if (fixed & Node::kLayoutAutoX)
        dx = 0;
    if (fixed & Node::kLayoutAutoY)
        dy = 0;
    if (dx == 0 && dy == 0)
        return std::nullopt;
    return Vec2{dx, dy};
}

/// Whether the screen checks of the visit, in the round's list, find their blocks inside the
/// screen where their roots stand now.
bool checksHold(const std::vector<ScreenCheck>& checks, const Visit& visit)
{
    for (uint32_t i = visit.checksFrom; i < visit.checksTo; ++i)
        if (const ScreenCheck& check = checks[i];
            screenNudge(check.root->worldTransform(), check.block, check.whole, check.fixed))
            return false;
    return true;
}

class Pass
{
public:
    /// Over everything, or only what is pending: the rest holds nothing a pass would change.
    Pass(bool settle, bool everything) : settle_(settle), everything_(everything) {}
    /// Whether anything under the node may need a visit of a later round.
    bool visit(Node* node, Size avail, const std::optional<Rect>& lentBox, bool lentScreen = false,
               const std::vector<Rect>* lentTaken = nullptr);

private:
    /// The same for a node that holds something to place (not holdsNothing).
    bool visitBusy(Node* node, Size avail, const std::optional<Rect>& lentBox, bool lentScreen,
                   const std::vector<Rect>* lentTaken);
    bool settle_;
    bool everything_;
    // Something above the node visited was written since the previous round: none of what it
    // holds is taken as done.
    bool underWritten_ = false;
    // Visiting one of several sibling holders that each hold a list (the lanes of a race): such a
    // list is a part of its holder's row, not a row of the panel.
    bool inListHolders_ = false;
    // The children of the visits under way as each found them, one visit's above its holder's:
    // what a visit adds it takes off again at its end.
    std::vector<Ptr<Node>> kids_;
    // The nodes the visits under way sized (sizeLeaf), one visit's above its holder's: whether the
    // size counts as sizeTo would count it, and the node's screen-panel answer before.
    struct LeafSized
    {
        Node* node;
        bool counts;
        bool screenPanel;
    };
    std::vector<LeafSized> leafSized_;
    // What a flow gathers, kept from flow to flow (a flow starts no other): a list made anew for
    // each holder cost more than the flow's own work.
    struct FlowLists
    {
        std::vector<FlowItem> items, pinned, gathered;
        std::vector<Rect> obstacles;
        std::vector<Node*> touchAreas;
        std::vector<std::pair<int, size_t>> takers, areaOrder;
        std::vector<std::pair<const Node*, bool>> held;
        // What stood there already: the settled items' box and count, and whether a child takes
        // touches.
        Rect settledContent;
        int settledItems = 0;
        bool touchTaken = false;
    };
    FlowLists flowLists_;

    bool visitNode(Node* node, Size avail, const std::optional<Rect>& lentBox, bool lentScreen,
                   const std::vector<Rect>* lentTaken);
    bool holdsNothing(const Node* node) const;
    bool sizeLeaf(Node* node);
    void endLeafSize();
    void flow(Node* holder, Node* owner, const std::optional<Rect>& box, Size avail, bool screenBox,
              const std::vector<Rect>* lentTaken);
    bool aimFlow(Node* holder, Node* owner, const std::optional<Rect>& box, Size avail, bool screenBox);
    bool placeFlowed(Node* owner, const std::optional<Rect>& box, bool dry);
    bool flowsAsPlaced(Node* holder, Node* owner, const std::optional<Rect>& box, Size avail, bool screenBox);
    void layoutList(ScrollPanel* list, Size viewBefore);
    void slideGrownTexts(Node* holder);
    void keepGrownTextsOnScreen(Node* holder);
    void givePanelsWay(Node* holder);
    /// Moves the items onto the screen, but along the axes in `fixed` (Node::kLayoutAutoX, Y).
    void keepOnScreen(Node* root, std::vector<FlowItem>& items, bool whole, uint8_t fixed = 0);
};

/// Whether a holder's screen-panel question (isScreenPanel, isCentredPanel), which reads the
/// extents of what the code placed in it and so the node's, was asked in this round by a visit
/// that may be taken as done in the next one: one asked before the node's extent changed has the
/// answer of before. Such questions are asked by the visit of the holder's parent; one lent what
/// its siblings take, or with something inside it written in this round, runs again.
bool panelAskedAbove(const Node* node)
{
    for (const Node *n = node, *holder = node->parent(); holder && holder->parent(); n = holder, holder = holder->parent())
        if (placedByCode(n) && holder->isPlaceholder() && !isKind(holder, kScrollPanel))
        {
            const Visit* asker = g_memo.visit(holder->parent());
            if (!asker)
                return true;
            if (asker->inside == g_round)
                return false; // and so is what holds it
            if (!asker->lentTaken)
                return true;
        }
    return false;
}

/// The size a placeholder is given by what it is, before what it holds is looked at, or none when
/// it keeps its own.
std::optional<Size> leafSize(const Node* node)
{
    // A settled placeholder keeps its size as well as its place.
    if (!node->isPlaceholder() || !node->isAutoSized() || isSettled(node) || isBackdrop(node))
        return std::nullopt;
    const Size size = node->contentSize();
    // A container is as big as what it holds; a touch area is sized by the flow of its siblings.
    if (!isPicture(node) && !isText(node) && !isKind(node, kScrollPanel) && !isTouchArea(node))
        return size.width != 0 || size.height != 0 ? std::optional<Size>(Size{0, 0}) : std::nullopt;
    if (size.width > 0 && size.height > 0)
    {
        // A button's stand-in box holds its title: a title set after the box was given widens it.
        // A picture's own corner buttons keep the size the picture gives them.
        const auto* button = as<Button>(node, kButton);
        const Text* title = button ? button->findTitle() : nullptr;
        if (title && title->isVisible() && !title->text().empty() && !isPicture(node->parent()))
        {
            const Rect drawn = title->localTransform().applyRect({{0, 0}, title->contentSize()});
            Size need{drawn.size.width + 2 * kGap, drawn.size.height + kGap};
            // A title the code stood in the box its real picture has (a play button's level
            // number) is held where it stands, so a tap on it is a tap on the button.
            if (placedByCode(title) && drawn.minX() >= 0 && drawn.minY() >= 0)
                need = {std::max(need.width, drawn.maxX() + kGap), std::max(need.height, drawn.maxY() + kGap / 2)};
            if (need.width > size.width || need.height > size.height)
                return Size{std::max(size.width, need.width), std::max(size.height, need.height)};
        }
        return std::nullopt;
    }
    if (isKind(node, kProgressBar))
        return kBarSize;
    if (isPicture(node) && !isText(node))
        return AutoLayout::kBoxSize;
    return std::nullopt;
}

bool Pass::sizeLeaf(Node* node)
{
    const std::optional<Size> size = leafSize(node);
    if (!size)
        return false;
    // Whether the size is a change a later round must look at is told when the visit ends
    // (endLeafSize): a visit sizes its node before it or what it holds reads the size, so it is
    // none when the node would be given no other size then (a button's title its own flow moved
    // may widen it) and the questions that read its extent before still answer as they did.
    const Size was = node->contentSize();
    leafSized_.push_back({node, was != *size || isPicture(node) || !node->isLayoutPending(),
                          sizesItsLooks(node) && isScreenPanel(node)});
    sizeTo(node, *size, false);
    return true;
}

/// The end of a visit that sized its node (sizeLeaf): the size counts as a change, as sizeTo
/// counts it, unless the node is left as it is when asked again and the screen-panel questions
/// that read its extent still answer as before. Its own reads what it holds, which only an image
/// or a button places by its size.
void Pass::endLeafSize()
{
    const LeafSized sized = leafSized_.back();
    leafSized_.pop_back();
    if (sized.counts &&
        (leafSize(sized.node) || (sizesItsLooks(sized.node) && isScreenPanel(sized.node) != sized.screenPanel) ||
         panelAskedAbove(sized.node)))
        noteWrite(sized.node);
}

size_t trialSize()
{
    return g_settledInTrial ? g_settledInTrial->size() : 0;
}

bool Pass::visit(Node* node, Size avail, const std::optional<Rect>& lentBox, bool lentScreen,
                 const std::vector<Rect>* lentTaken)
{
    // A subtree without placeholders or auto layouts holds nothing to place.
    return !holdsNothing(node) && visitBusy(node, avail, lentBox, lentScreen, lentTaken);
}

bool Pass::visitBusy(Node* node, Size avail, const std::optional<Rect>& lentBox, bool lentScreen,
                     const std::vector<Rect>* lentTaken)
{
    if (g_round < 0)
        return visitNode(node, avail, lentBox, lentScreen, lentTaken);
    if (Visit* last = g_memo.visit(node);
        last && !g_keepNone && !g_memo.full() && last->round == g_round - 1 &&
        (last->placeFree ? last->inside < g_round - 1 && checksHold(*g_previousChecks, *last)
                         : !underWritten_ && last->below < g_round - 1) &&
        !lentTaken && !last->lentTaken && last->avail == avail && last->lentBox == lentBox &&
        last->lentScreen == lentScreen && last->inListHolders == inListHolders_)
    {
        // Nothing it reads changed since its last visit, which wrote nothing: that visit stands,
        // with what it settled and the screen checks it made.
        g_readsPlace = g_readsPlace || !last->placeFree;
        const uint32_t from = last->settledFrom, to = last->settledTo;
        const size_t settledFrom = trialSize();
        if (g_previousTrial)
            for (uint32_t i = from; i < to && i < g_previousTrial->size(); ++i)
                settle((*g_previousTrial)[i].get());
        last->round = g_round;
        last->settledFrom = uint32_t(settledFrom);
        last->settledTo = uint32_t(trialSize());
        const uint32_t checksFrom = uint32_t(g_checks->size());
        g_checks->insert(g_checks->end(), g_previousChecks->begin() + last->checksFrom,
                         g_previousChecks->begin() + last->checksTo);
        last->checksFrom = checksFrom;
        last->checksTo = uint32_t(g_checks->size());
        return last->busy;
    }
    if (Visit* kept = g_memo.keptVisit(node))
    {
        kept->round = g_round;
        kept->avail = avail;
        kept->lentBox = lentBox;
        kept->lentScreen = lentScreen;
        kept->lentTaken = lentTaken != nullptr;
        kept->inListHolders = inListHolders_;
        kept->settledFrom = uint32_t(trialSize());
        kept->checksFrom = uint32_t(g_checks->size());
    }
    const bool outerReadsPlace = g_readsPlace;
    g_readsPlace = false;
    const bool busy = visitNode(node, avail, lentBox, lentScreen, lentTaken);
    // Found again: the visits kept under it may have moved the list.
    if (Visit* kept = g_memo.visit(node))
    {
        kept->busy = busy;
        kept->settledTo = uint32_t(trialSize());
        kept->checksTo = uint32_t(g_checks->size());
        kept->placeFree = !g_readsPlace;
    }
    g_readsPlace = g_readsPlace || outerReadsPlace;
    return busy;
}

/// Whether a visit of the node would find it quiet (RunMemo::quiet): it is no placeholder, no auto
/// layout and no holder of placeholders, and so is everything under it, all of it looked at. Most
/// of a new screen is such (its art, what the code built): this walk tells so from the flags and
/// kinds alone, where a visit measured and kept what nothing would read. What it finds quiet is
/// marked so, as a visit marks it.
bool Pass::holdsNothing(const Node* node) const
{
    const auto* root = as<LayoutRoot>(node, kLayoutRoot);
    if (node->isPlaceholder() || (root && root->isAuto()))
        return false;
    const auto* list = as<ScrollPanel>(node, kScrollPanel);
    const Node* holder = list ? list->inner() : node;
    if ((node->layoutFlags() | holder->layoutFlags()) & Node::kLayoutHoldsPlaceholders)
        return false;
    // A leaf, most of what is walked, is told as fast without its mark.
    if (holder->children().empty())
        return true;
    if (g_memo.quiet(node))
        return true;
    // Each holder above a busy node asks again: without the answer kept, a holder of many quiet
    // nodes (a chapter's art) was walked once for every holder above it.
    if (g_memo.busy(node))
        return false;
    for (const auto& kid : holder->children())
        if (!(everything_ || kid->isLayoutPending()) || !holdsNothing(kid.get()))
        {
            g_memo.keepBusy(node);
            return false;
        }
    g_memo.keepQuiet(node);
    return true;
}

bool Pass::visitNode(Node* node, Size avail, const std::optional<Rect>& lentBox, bool lentScreen,
                     const std::vector<Rect>* lentTaken)
{
    // A size given now is a change of this round for what the node holds (underWritten_), whether
    // or not a later round looks at it.
    bool written = sizeLeaf(node);
    const bool sized = written;
    if (settle_ && node->isPlaceholder() && !node->isAutoPlaced())
        settle(node);
    std::optional<Rect> box = lentBox;
    // A screen's box lent to a full-screen panel of the real layout is the screen's still: a HUD's
    // placeholders beside what the code placed there keep to the top, they are not one block to
    // centre as a popup's panel is.
    bool screenBox = lentScreen && lentBox.has_value();
    auto* root = as<LayoutRoot>(node, kLayoutRoot);
    bool busy = node->isPlaceholder() || (root && root->isAuto());
    if (root && root->isAuto())
    {
        if (root->placement() == LayoutRoot::Placement::Undecided && sceneOf(node))
        {
            // A screen layout stands at the screen's origin, or shifted onto a wider screen's
            // middle (or by as much the other way, as a side panel that keeps to one edge);
            // anything else is a part of something placed.
            // Where it stands is read once for it (not worldOf): a later visit does not decide again.
            const Size design = Stage::instance().designSize();
            const Vec2 at = node->worldTransform().apply({0, 0});
            const float shift = (design.width - AutoLayout::kScreenLayoutSize.width) / 2;
            const bool screen =
                std::fabs(at.y) < 2 && (std::fabs(at.x) < 2 || std::fabs(std::fabs(at.x) - std::fabs(shift)) < 2);
            root->setPlacement(screen ? LayoutRoot::Placement::Screen : LayoutRoot::Placement::Part);
            root->setOpensOver(screen && opensOverItsScene(root));
            // Only this visit and what it holds read the placement, after this, and it is decided
            // once: no change a later round must look at (but for this round's, underWritten_).
            g_touched = true;
            written = true;
        }
        if (root->placement() == LayoutRoot::Placement::Screen)
        {
            // The part of its box the screen shows around its middle: on a screen narrower than
            // the layout's width, rows that filled the whole box would run off both edges.
            const float full = AutoLayout::kScreenLayoutSize.width;
            const float mid = worldOf(node).apply({full / 2, 0}).x;
            const float design = Stage::instance().designSize().width;
            const float shown = std::clamp(2 * std::min(mid, design - mid), kMinAvail, full);
            box = Rect{{(full - shown) / 2, 0}, {shown, AutoLayout::kScreenLayoutSize.height}};
            screenBox = true;
        }
        else
        {
            box.reset();
            avail = {std::min(avail.width, kPartWidth), avail.height};
        }
    }
    else if (!box)
    {
        const Size size = node->contentSize();
        const bool container = node->isPlaceholder() && node->isAutoSized() && !isPicture(node);
        if (size.width > 0 && size.height > 0 && !container)
            box = Rect{{0, 0}, size};
        screenBox = isKind(node, kScene);
    }
    const Size childAvail = shrink(box ? box->size : avail);

    auto* list = as<ScrollPanel>(node, kScrollPanel);
    Node* holder = list ? list->inner() : node;
    // The children as they were when the visit began (kids_): the visits under them add theirs
    // above, which may move the list, so each is found again by its place in it.
    const size_t kidsFrom = kids_.size();
    kids_.insert(kids_.end(), holder->children().begin(), holder->children().end());
    const size_t kidsTo = kids_.size();
    // Full-screen panels share the box they are lent: what one holds, the next flows around (in
    // this node's space).
    std::vector<Rect> panelsTaken;
    const bool outerListHolders = inListHolders_;
    // What the node's own visit wrote so far (its size, its placement) is above what it holds.
    const bool outerWritten = underWritten_;
    if (g_round > 0 && !underWritten_)
        if (const Visit* self = g_memo.visit(node))
            underWritten_ = written || self->written >= g_round - 1;
    if (list)
        inListHolders_ = false;
    else if (!inListHolders_)
        inListHolders_ =
            std::count_if(kids_.begin() + ptrdiff_t(kidsFrom), kids_.begin() + ptrdiff_t(kidsTo),
                          [](const Ptr<Node>& k) { return k->isPlaceholder() && holdsList(k.get()); }) >= 2;
    for (size_t k = kidsFrom; k < kidsTo; ++k)
    {
        Node* kid = kids_[k].get();
        // What is not pending holds nothing a pass would move; a screen panel of it still takes its
        // share of the box it is lent.
        const bool look = everything_ || kid->isLayoutPending();
        busy = busy || !look;
        if (list)
        {
            if (look && !holdsNothing(kid) &&
                visitBusy(kid, roomBesideItsKind(kid, shrink(list->contentSize())), std::nullopt, false, nullptr))
                busy = true;
            continue;
        }
        if (!look && !kid->isPlaceholder())
            continue;
        if (kid->isPlaceholder() && isScreenPanel(kid))
        {
            Rect lent = box ? *box : Rect{-avail.width / 2, -avail.height / 2, avail.width, avail.height};
            // Stands at the parent's origin, or on its box's middle when its children stand around
            // a middle, and lends its box to what it holds.
            const bool centred = box && isCentredPanel(kid);
            const Vec2 origin = centred ? Vec2{box->midX(), box->midY()} : Vec2{};
            if (look)
            {
                if (kid->isAutoPlaced())
                {
                    const uint8_t flags = kid->layoutFlags();
                    const Vec2 at = kid->position();
                    placeAt(kid, {(flags & Node::kLayoutAutoX) ? origin.x : at.x,
                                  (flags & Node::kLayoutAutoY) ? origin.y : at.y});
                }
                std::vector<Rect> taken;
                const Transform toKid = kid->localTransform().inverse();
                for (const Rect& r : panelsTaken)
                    taken.push_back(toKid.applyRect(r));
                visit(kid, avail, centred ? toKid.applyRect(lent) : lent, screenBox && box.has_value(), &taken);
                busy = true; // a screen panel is a placeholder
            }
            for (const auto& inner : kid->children())
            {
                if (takesNoPlace(inner.get()))
                    continue;
                const Rect r = extentInParent(inner.get());
                const bool background =
                    r.size.width >= lent.size.width * 0.9f && r.size.height >= lent.size.height * 0.9f;
                if (hasArea(r) && !background && !isKind(inner.get(), kPanel) && inner->localZ() >= 0)
                    panelsTaken.push_back(kid->localTransform().applyRect(r));
            }
            continue;
        }
        // A kid with nothing to place (most of a screen's art) is told before its room is measured.
        if (look && !holdsNothing(kid) && visitBusy(kid, roomBesideItsKind(kid, childAvail), std::nullopt, false, nullptr))
            busy = true;
    }
    inListHolders_ = outerListHolders;
    underWritten_ = outerWritten;
    kids_.erase(kids_.begin() + ptrdiff_t(kidsFrom), kids_.end());
    // A node flagged as holding placeholders flows (or lays out its list) whatever it holds now.
    busy = busy || ((node->layoutFlags() | holder->layoutFlags()) & Node::kLayoutHoldsPlaceholders) != 0;
    if (!busy)
        g_memo.keepQuiet(node);
    if (list)
    {
        if (isAutoList(list) || (list->inner()->layoutFlags() & Node::kLayoutHoldsPlaceholders))
            layoutList(list, list->contentSize());
        if (sized)
            endLeafSize();
        return busy;
    }
    if (node->layoutFlags() & Node::kLayoutHoldsPlaceholders)
    {
        if (!isPicture(node))
        {
            slideGrownTexts(holder);
            keepGrownTextsOnScreen(holder);
            givePanelsWay(holder);
        }
        flow(holder, node, box, avail, screenBox, lentTaken);
    }
    if (root && root->isAuto() && root->opensOver())
        placeScreenStandIn(root);
    if (sized)
        endLeafSize();
    return busy;
}

/// Trims a stand-in panel's pad where it would cover any of `code` (world boxes of what the code
/// placed): on the side facing it, its edge stops short of it, but never inside what it holds.
void yieldPanel(Node* panelOwner, const std::vector<Rect>& code)
{
    const Transform world = worldOf(panelOwner);
    if (isSingular(world))
        return;
    constexpr float kClear = 1;
    const Rect was = world.applyRect(panelOwner->layoutBox());
    const float padX = kPad * std::fabs(world.a), padY = kPad * std::fabs(world.d);
    const Rect held{was.minX() + padX, was.minY() + padY, std::max(0.0f, was.size.width - 2 * padX),
                    std::max(0.0f, was.size.height - 2 * padY)};
    float x0 = was.minX(), y0 = was.minY(), x1 = was.maxX(), y1 = was.maxY();
    for (const Rect& r : code)
    {
        if (!overlaps(r, Rect{x0, y0, x1 - x0, y1 - y0}) || overlaps(r, held))
            continue;
        if (r.maxX() <= held.minX())
            x0 = std::max(x0, std::min(r.maxX() + kClear, held.minX()));
        else if (r.minX() >= held.maxX())
            x1 = std::min(x1, std::max(r.minX() - kClear, held.maxX()));
        else if (r.maxY() <= held.minY())
            y0 = std::max(y0, std::min(r.maxY() + kClear, held.minY()));
        else if (r.minY() >= held.maxY())
            y1 = std::min(y1, std::max(r.minY() - kClear, held.maxY()));
    }
    const Rect now = world.inverse().applyRect({x0, y0, x1 - x0, y1 - y0});
    const Rect& box = panelOwner->layoutBox();
    if (std::fabs(now.minX() - box.minX()) <= kFloatStep && std::fabs(now.minY() - box.minY()) <= kFloatStep &&
        std::fabs(now.maxX() - box.maxX()) <= kFloatStep && std::fabs(now.maxY() - box.maxY()) <= kFloatStep)
        return;
    noteWrite(panelOwner);
    panelOwner->setLayoutBox(now);
    g_touched = true;
    g_memo.forgetExtent(panelOwner); // its own panel: what it holds stays
    forgetHolders(panelOwner);
}

/// A place for a box of `size` inside `room` (its origin, in the same space) clear of every box
/// of `taken` but the one at `self`, by a gap: the highest row first, then the leftmost spot.
std::optional<Vec2> freePlaceIn(const Rect& room, Size size, const std::vector<std::pair<Node*, Rect>>& taken,
                                size_t self)
{
    std::vector<float> xs{room.minX()}, tops{room.maxY()};
    for (size_t j = 0; j < taken.size(); ++j)
        if (j != self)
        {
            xs.push_back(taken[j].second.maxX() + kGap);
            tops.push_back(taken[j].second.minY() - kGap);
        }
    std::sort(xs.begin(), xs.end());
    std::sort(tops.begin(), tops.end(), std::greater<>());
    for (float top : tops)
        for (float x : xs)
        {
            const Rect at{x, top - size.height, size.width, size.height};
            if (at.minX() < room.minX() - kFloatStep || at.maxX() > room.maxX() + kFloatStep ||
                at.minY() < room.minY() - kFloatStep || at.maxY() > room.maxY() + kFloatStep)
                continue;
            bool clear = true;
            for (size_t j = 0; j < taken.size() && clear; ++j)
                clear = j == self || !overlaps(at, taken[j].second);
            if (clear)
                return at.origin;
        }
    return std::nullopt;
}

/// The place nearest `from` along one axis (down, or right) inside the box that overlaps the least
/// of `taken` (none, when there is room): `from` itself, or one just past the end of something
/// taken, or the box's far end.
Rect leastCoveredPlaceAlong(const Rect& from, const Rect& box, const std::vector<Rect>& taken, bool down)
{
    std::vector<float> spots{down ? from.minY() : from.minX(), down ? box.minY() : box.maxX() - from.size.width};
    for (const Rect& o : taken)
        spots.push_back(down ? o.minY() - kGap - from.size.height : o.maxX() + kGap);
    std::sort(spots.begin(), spots.end());
    if (down)
        std::reverse(spots.begin(), spots.end());
    Rect best = from;
    float bestCovered = -1;
    for (const float spot : spots)
    {
        Rect at = from;
        (down ? at.origin.y : at.origin.x) = spot;
        if ((down ? (spot > from.minY() || at.minY() < box.minY()) : (spot < from.minX() || at.maxX() > box.maxX())))
            continue;
        float covered = 0;
        for (const Rect& o : taken)
            if (overlaps(at, o))
                covered += (std::min(at.maxX(), o.maxX()) - std::max(at.minX(), o.minX())) *
                           (std::min(at.maxY(), o.maxY()) - std::max(at.minY(), o.minY()));
        if (bestCovered < 0 || covered < bestCovered)
        {
            best = at;
            bestCovered = covered;
        }
        if (covered == 0)
            break;
    }
    return best;
}

void Pass::slideGrownTexts(Node* holder)
{
    // What settled keeps its place, but a text the code changes after it settled can grow (a
    // countdown that showed "1d 0m" and then "23:59:59") over what stands beside it. Such a text,
    // or a holder of texts only, slides right, clear of what settled left of it; controls stay.
    std::vector<std::pair<Node*, Rect>> settled;
    for (const auto& kid : holder->children())
    {
        Node* k = kid.get();
        if (!k->isPlaceholder() || !k->isAutoPlaced() || !isSettled(k) || isTouchArea(k) || isKind(k, kPanel) ||
            isBackdrop(k) || isScreenPanel(k))
            continue;
        const Rect extent = extentInParent(k);
        if (hasArea(extent))
            settled.push_back({k, extent});
    }
    if (settled.size() < 2)
        return;
    std::stable_sort(settled.begin(), settled.end(),
                     [](const auto& a, const auto& b) { return a.second.minX() < b.second.minX(); });
    for (size_t i = 0; i < settled.size(); ++i)
    {
        auto& [node, extent] = settled[i];
        if (!readsOnly(node) || (node->layoutFlags() & Node::kLayoutAutoX) == 0)
            continue;
        float shift = 0;
        for (size_t j = 0; j < i; ++j)
        {
            const Rect& left = settled[j].second;
            const Rect at{{extent.minX() + shift, extent.minY()}, extent.size};
            if (left.minX() < extent.minX() && overlaps(left, at))
                shift = left.maxX() + kGap - extent.minX();
        }
        if (shift <= 0)
            continue;
        Vec2 by{shift, 0};
        // Slid past the panel its holder draws, it would run out of it, under the next one's: it
        // takes a free place inside the panel instead (a row below), when there is one.
        if (hasStandInPanel(holder))
        {
            const Rect room = inset(holder->layoutBox(), kPad);
            if (extent.maxX() + shift > room.maxX() + kFloatStep)
                if (const std::optional<Vec2> free = freePlaceIn(room, extent.size, settled, i))
                    by = *free - extent.origin;
        }
        placeAt(node, {node->position().x + by.x, node->position().y + by.y});
        extent.origin += by;
    }
}

void Pass::givePanelsWay(Node* holder)
{
    // What the code placed can grow after the placeholders beside it settled (a map icon's
    // countdown that showed "2d 0m", then "1d 23h"). Neither moves: the code's stays where it put
    // it, and what settled keeps its place. A stand-in panel drawn a pad beyond what it holds
    // gives way there instead: its edge on that side stops short of the code's, never inside what
    // the panel holds.
    // Only a shown settled placeholder has a panel that gives way: without one, the boxes of what
    // the code placed are not measured.
    if (std::none_of(holder->children().begin(), holder->children().end(),
                     [](const Ptr<Node>& kid) {
                         return kid->isPlaceholder() && isSettled(kid.get()) && kid->isVisible() &&
                                !takesNoPlace(kid.get());
                     }))
        return;
    std::vector<Rect> code;
    std::vector<Node*> settled;
    for (const auto& kid : holder->children())
    {
        Node* k = kid.get();
        if (takesNoPlace(k) || !k->isVisible())
            continue;
        if (k->isPlaceholder() && k->isAutoPlaced() && isScreenPanel(k))
        {
            for (const auto& inner : k->children())
                if (placedByCode(inner.get()) && inner->isVisible() && inner->localZ() >= 0 &&
                    !isKind(inner.get(), kPanel))
                    if (const Rect r = k->localTransform().applyRect(extentInParent(inner.get())); hasArea(r))
                        code.push_back(r);
        }
        else if (placedByCode(k) && !isKind(k, kPanel) && k->localZ() >= 0)
        {
            if (const Rect r = extentInParent(k); hasArea(r))
                code.push_back(r);
        }
        else if (k->isPlaceholder() && isSettled(k))
            settled.push_back(k);
    }
    if (code.empty() || settled.empty())
        return;
    const Transform world = worldOf(holder);
    if (isSingular(world))
        return;
    for (Rect& r : code)
        r = world.applyRect(r);
    for (Node* k : settled)
    {
        const Rect extent = world.applyRect(extentInParent(k));
        if (std::none_of(code.begin(), code.end(), [&](const Rect& r) { return overlaps(r, extent); }))
            continue;
        const auto yield = [&](auto&& self, Node* n) -> void
        {
            if (!n->isVisible())
                return;
            if (hasStandInPanel(n))
                yieldPanel(n, code);
            for (const auto& child : n->children())
                self(self, child.get());
        };
        yield(yield, k);
    }
}

void Pass::keepGrownTextsOnScreen(Node* holder)
{
    // A settled text (or holder of texts only) the code changed can also grow past the screen's
    // edge (a guide's bubble given a longer text at the spot the short one settled): it slides
    // back onto the screen when it fits there. One wholly off the screen (flying in) stays.
    const float design = Stage::instance().designSize().width;
    // Walked up to the root only when some child may slide (the children's moves leave it as it is).
    std::optional<Transform> holderWorld;
    for (const auto& kid : holder->children())
    {
        Node* k = kid.get();
        if (!k->isPlaceholder() || !isSettled(k) || !k->isVisible() || (k->layoutFlags() & Node::kLayoutAutoX) == 0 ||
            !readsOnly(k))
            continue;
        if (!holderWorld)
            holderWorld = worldOf(holder);
        const Transform& world = *holderWorld;
        if (isSingular(world))
            return;
        const Rect shown = world.applyRect(extentInParent(k));
        if (!hasArea(shown) || shown.size.width > design || shown.maxX() <= 0 || shown.minX() >= design)
            continue;
        const float dx = shown.minX() < 0 ? -shown.minX() : shown.maxX() > design ? design - shown.maxX() : 0;
        if (dx != 0)
            placeAt(k, {k->position().x + dx / world.a, k->position().y});
    }
}

void Pass::flow(Node* holder, Node* owner, const std::optional<Rect>& box, Size avail, bool screenBox,
                const std::vector<Rect>* lentTaken)
{
    // Without a child to flow or a backdrop to place (the tests of the loop below), nothing here
    // moves.
    if (std::none_of(holder->children().begin(), holder->children().end(),
                     [](const Ptr<Node>& kid) { return flows(kid.get()) || isBackdrop(kid.get()); }))
        return;
    std::vector<FlowItem>& items = flowLists_.items;
    std::vector<Rect>& obstacles = flowLists_.obstacles;
    items.clear();
    obstacles.clear();
    if (lentTaken)
        obstacles = *lentTaken;
    std::vector<Node*>& touchAreas = flowLists_.touchAreas;
    touchAreas.clear();
    // What earlier settled passes placed stays; new placeholders flow around it.
    Rect& settledContent = flowLists_.settledContent;
    int& settledItems = flowLists_.settledItems;
    bool& touchTaken = flowLists_.touchTaken;
    settledContent = {};
    settledItems = 0;
    touchTaken = false;
    // Where each child that takes touches stands in the drawing order (z, then order among the
    // children), to tell whether a touch area lies below all of them.
    std::vector<std::pair<int, size_t>>& takers = flowLists_.takers;
    std::vector<std::pair<int, size_t>>& areaOrder = flowLists_.areaOrder;
    takers.clear();
    areaOrder.clear();
    size_t order = 0;
    for (const auto& kid : holder->children())
    {
        Node* k = kid.get();
        const std::pair<int, size_t> drawn{k->localZ(), order++};
        if (takesNoPlace(k))
            continue;
        if (auto* w = as<Widget>(k, kWidget); w && !isTouchArea(k) && w->isTouchEnabled() && !isKind(k, kPanel))
        {
            touchTaken = true;
            takers.push_back(drawn);
        }
        if (isTouchArea(k) && k->isAutoPlaced())
        {
            if (!isSettled(k))
            {
                touchAreas.push_back(k);
                areaOrder.push_back(drawn);
            }
            continue;
        }
        if (isKind(k, kPanel) && k->isPlaceholder())
            continue; // a full-screen blocker: a background
        if (isBackdrop(k))
        {
            placeBackdrop(k);
            continue;
        }
        if (k->isPlaceholder() && k->isAutoPlaced() && isScreenPanel(k))
        {
            // What it holds stands on the screen, the code's and what its own flow placed there
            // (a HUD's coin counter): a sibling placeholder flows around both.
            for (const auto& inner : k->children())
            {
                if (takesNoPlace(inner.get()) || isKind(inner.get(), kPanel) ||
                    (!placedByCode(inner.get()) && inner->localZ() < 0))
                    continue;
                const Rect r = k->localTransform().applyRect(extentInParent(inner.get()));
                const bool background =
                    box && r.size.width >= box->size.width * 0.9f && r.size.height >= box->size.height * 0.9f;
                if (hasArea(r) && (placedByCode(inner.get()) || !background))
                    obstacles.push_back(r);
            }
            continue;
        }
        const bool list = isAutoList(k);
        const Rect extent = extentInParent(k);
        if (k->isPlaceholder() && k->isAutoPlaced() && (hasArea(extent) || list))
        {
            if (!isSettled(k))
            {
                items.push_back({k, extent, list, {}});
                continue;
            }
            settledContent = unite(settledContent, extent);
            ++settledItems;
            if (hasArea(extent))
                obstacles.push_back(extent);
            continue;
        }
        if (!hasArea(extent) || k->localZ() < 0)
            continue;
        // What covers the whole box is a background, not something to flow around.
        if (box && extent.size.width >= box->size.width * 0.9f && extent.size.height >= box->size.height * 0.9f)
            continue;
        obstacles.push_back(extent);
    }
    // The writes of the placing are held (g_heldWrites) when the flow may stand placed as it is:
    // when a flow run again on what it placed would write nothing (flowsAsPlaced), they are no
    // change a later round must look at. Only where nothing under the owner was written yet in
    // this round (else its visit runs again anyway), nor a picture's flow, one that sizes a list
    // or one that moves a nested layout (whose neighbours read where it stands).
    const Visit* self = g_round >= 0 ? g_memo.visit(owner) : nullptr;
    const bool mayHold = self && self->below < g_round && !isPicture(owner) && !panelAskedAbove(owner) &&
                         std::none_of(items.begin(), items.end(), [](const FlowItem& item)
                                      { return item.list || isKind(item.node, kLayoutRoot); });
    if (mayHold)
        flowLists_.gathered = items;
    if (!aimFlow(holder, owner, box, avail, screenBox))
        return;
    std::vector<std::pair<const Node*, bool>>& held = flowLists_.held;
    held.clear();
    g_heldWrites = mayHold ? &held : nullptr;
    placeFlowed(owner, box, false);
    g_heldWrites = nullptr;
    if (mayHold && !held.empty() && !flowsAsPlaced(holder, owner, box, avail, screenBox))
        for (const auto& [node, place] : held)
            noteWrite(node, place);
}

/// The targets of the flow's items (flowLists_.items, as gathered, each at its extent now), in
/// the order they are placed; false when there is nothing to place.
bool Pass::aimFlow(Node* holder, Node* owner, const std::optional<Rect>& box, Size avail, bool screenBox)
{
    std::vector<FlowItem>& items = flowLists_.items;
    const std::vector<Rect>& obstacles = flowLists_.obstacles;
    // A placeholder with one axis given by the code is pinned on it: it slides along the other one
    // once the rest has flowed.
    std::vector<FlowItem>& pinned = flowLists_.pinned;
    pinned.clear();
    for (auto it = items.begin(); it != items.end();)
    {
        const uint8_t axes = it->node->layoutFlags() & Node::kLayoutAutoPosition;
        if (axes == Node::kLayoutAutoPosition || it->list)
        {
            ++it;
            continue;
        }
        pinned.push_back(*it);
        it = items.erase(it);
    }
    if (items.empty() && pinned.empty())
        return false;

    const Size limit = shrink(box ? box->size : avail);
    const float width = limit.width;
    // Lists share what the other rows leave of the height.
    int lists = 0;
    for (const FlowItem& item : items)
        lists += item.list ? 1 : 0;
    // A list takes a row of its parent's box. One inside one of several sibling holders that each
    // hold a list (the lanes of a race, each with its finish panel) is a part of its holder's row:
    // it is as big as its items need when they fit that row.
    auto listSize = [&](const ScrollPanel* list, float listHeight)
    {
        Size size{listWidth(owner, width), listHeight};
        if (box || !inListHolders_)
            return size;
        // Measured in rows unless the layout file or the code made it horizontal (a direction
        // this pass chose follows from the size it gives).
        const bool vertical = !list->isDirectionGiven() || list->direction() != ScrollDirection::Horizontal;
        const ListItems rows = listItems(list->inner(), size.width, vertical);
        const Size need = rows.fit(true);
        if (need.width > 0 && need.height > 0 && need.width <= size.width && need.height <= size.height)
            size = {std::max(need.width, kMinAvail), std::max(need.height, kMinAvail)};
        return size;
    };
    // A part (an icon, a card) stays about as wide as its button: what reads after one of its
    // buttons and is wider than it (a countdown, a caption) hangs below the button, not beside it.
    const auto* partRoot = as<LayoutRoot>(owner, kLayoutRoot);
    const bool part = partRoot && partRoot->placement() == LayoutRoot::Placement::Part;
    auto layoutRows = [&](float listHeight, bool avoid, float startX, float startY, bool& moved)
    {
        moved = false;
        float x = startX, top = startY, rowHeight = 0;
        const FlowItem* previous = nullptr;
        for (FlowItem& item : items)
        {
            Size size = item.extent.size;
            if (item.list)
                size = listSize(static_cast<const ScrollPanel*>(item.node), listHeight);
            const bool fullRow = item.list;
            const bool caption = part && previous && takesTouches(previous->node) && reads(item.node) &&
                                 size.width > previous->extent.size.width;
            previous = &item;
            if ((fullRow || caption || x + size.width > startX + width) && x > startX)
            {
                top -= rowHeight + kGap;
                x = startX;
                rowHeight = 0;
            }
            Rect at{x, top - size.height, size.width, size.height};
            // Skips what stands in the way, row by row, until a free place or the box's bottom:
            // one that finds no free place in the box stays on its last row there, not below it.
            for (int guard = 0; avoid && guard < kMaxAvoidSteps; ++guard)
            {
                auto hit =
                    std::find_if(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return overlaps(at, o); });
                if (hit == obstacles.end())
                    break;
                float nextX = hit->maxX() + kGap, nextTop = top;
                if (nextX + size.width > startX + width && nextX > startX)
                {
                    nextTop = top - std::max(rowHeight, 1.0f) - kGap;
                    nextX = startX;
                    if (nextTop - size.height < startY - limit.height)
                        break;
                }
                moved = true;
                if (nextTop != top)
                    rowHeight = 0;
                x = nextX;
                top = nextTop;
                at = {x, top - size.height, size.width, size.height};
            }
            item.target = at;
            rowHeight = std::max(rowHeight, size.height);
            x += size.width + kGap;
            if (fullRow)
            {
                top -= rowHeight + kGap;
                x = startX;
                rowHeight = 0;
            }
        }
    };

    float listHeight = 0;
    bool moved = false;
    if (lists > 0)
    {
        layoutRows(0, false, 0, 0, moved);
        float others = 0;
        for (const FlowItem& item : items)
            if (!item.list)
                others = std::max(others, -item.target.minY());
        listHeight = std::clamp((limit.height - others - kGap * float(lists)) / float(lists), kMinListHeight,
                                std::max(kMinListHeight, limit.height * kListShare));
    }

    // Where the block goes: inside a box from its top left, skipping what the code placed;
    // otherwise around the origin, below what the code placed there.
    Rect codeArea;
    for (const Rect& o : obstacles)
        codeArea = unite(codeArea, o);
    if (box)
        layoutRows(listHeight, true, box->minX() + kPad, box->maxY() - kPad, moved);
    else
        layoutRows(listHeight, false, 0, 0, moved);

    Rect block;
    for (const FlowItem& item : items)
        block = unite(block, item.target);
    // Rows are centred in their width; the block is centred in its box (a screen's box only for
    // a single block, such as a popup's panel), or around the origin below the code's children.
    auto shiftRows = [&](float areaMinX, float areaWidth)
    {
        size_t i = 0;
        while (i < items.size())
        {
            size_t j = i;
            float rowMax = items[i].target.maxX();
            const float rowTop = items[i].target.maxY();
            // A row's items share its top, up to the float steps of top - height + height.
            while (j + 1 < items.size() && std::fabs(items[j + 1].target.maxY() - rowTop) < 0.5f)
                rowMax = std::max(rowMax, items[++j].target.maxX());
            const float dx = areaMinX + (areaWidth - (rowMax - items[i].target.minX())) / 2 - items[i].target.minX();
            for (size_t k = i; k <= j; ++k)
                items[k].target.origin.x += dx;
            i = j + 1;
        }
    };
    if (box && isPicture(owner))
    {
        // A picture's own placeholders are its decorations: pictures on its middle, what reads
        // (texts, and plates or badges holding one) in centred rows over it, one row below the
        // other, and its own small buttons in its corners, clear of its middle where a tap on the
        // picture lands.
        int corner = 0;
        for (FlowItem& item : items)
        {
            if (reads(item.node))
                continue;
            if (!takesTouches(item.node))
            {
                item.target.origin = {box->midX() - item.target.size.width / 2,
                                      box->midY() - item.target.size.height / 2};
                continue;
            }
            Node* n = item.node;
            if (n->isAutoSized() && !isSettled(n))
            {
                const float side = std::min(box->size.width, box->size.height) * kCornerShare;
                sizeTo(n, {side, side});
                item.extent = extentInParent(n);
            }
            // The button's own box goes into the corner; what it holds comes along.
            const Rect own = n->localTransform().applyRect({{0, 0}, n->contentSize()});
            const bool right = corner % 2 == 0, up = (corner / 2) % 2 == 0;
            const Vec2 to{right ? box->maxX() - own.size.width : box->minX(),
                          up ? box->maxY() - own.size.height : box->minY()};
            item.target = {{to.x + item.extent.minX() - own.minX(), to.y + item.extent.minY() - own.minY()},
                           item.extent.size};
            ++corner;
        }
        Rect textBlock;
        for (size_t i = 0; i < items.size();)
        {
            if (!reads(items[i].node))
            {
                ++i;
                continue;
            }
            // One row: the readable items that share its top. Each row is centred on the middle.
            size_t j = i;
            float rowMin = items[i].target.minX(), rowMax = items[i].target.maxX();
            const float rowTop = items[i].target.maxY();
            while (j + 1 < items.size() && reads(items[j + 1].node) &&
                   std::fabs(items[j + 1].target.maxY() - rowTop) < 0.5f)
            {
                ++j;
                rowMin = std::min(rowMin, items[j].target.minX());
                rowMax = std::max(rowMax, items[j].target.maxX());
            }
            const float dx = box->midX() - (rowMin + rowMax) / 2;
            for (size_t k = i; k <= j; ++k)
            {
                items[k].target.origin.x += dx;
                textBlock = unite(textBlock, items[k].target);
            }
            i = j + 1;
        }
        if (hasArea(textBlock))
        {
            float dy = box->midY() - textBlock.midY();
            // A title the code put on the picture stays where it is, and so does what reads and
            // settled there before (a dice count shown before its hint grew in): the rows go just
            // below it, or just above when that is nearer.
            Rect titles;
            for (const auto& kid : holder->children())
                if ((placedByCode(kid.get()) && isText(kid.get())) ||
                    (kid->isPlaceholder() && isSettled(kid.get()) && !takesNoPlace(kid.get()) && reads(kid.get())))
                    titles = unite(titles, extentInParent(kid.get()));
            const Rect centred{{textBlock.minX(), textBlock.minY() + dy}, textBlock.size};
            if (hasArea(titles) && overlaps(centred, titles))
            {
                const float below = titles.minY() - kGap - centred.maxY();
                const float above = titles.maxY() + kGap - centred.minY();
                // The nearer side, unless the rows would leave the screen there (a roll button at
                // the screen's bottom hangs its hint above its count).
                const Transform world = worldOf(holder);
                const float screenTop = Stage::instance().designSize().height;
                const auto onScreen = [&](float by)
                {
                    const Rect shown = world.applyRect({{centred.minX(), centred.minY() + by}, centred.size});
                    return shown.minY() >= 0 && shown.maxY() <= screenTop;
                };
                const bool belowFirst = std::fabs(below) <= std::fabs(above);
                const float first = belowFirst ? below : above, second = belowFirst ? above : below;
                dy += onScreen(first) || !onScreen(second) ? first : second;
            }
            for (FlowItem& item : items)
                if (reads(item.node))
                    item.target.origin.y += dy;
        }
    }
    else if (box && !moved)
    {
        std::vector<Rect> fromTop;
        for (const FlowItem& item : items)
            fromTop.push_back(item.target);
        const Rect area = inset(*box, kPad);
        shiftRows(area.minX(), area.size.width);
        if (!screenBox || items.size() == 1 || obstacles.empty())
        {
            block = {};
            for (const FlowItem& item : items)
                block = unite(block, item.target);
            const float dy = screenBox && items.size() > 1 ? 0 : area.midY() - block.midY();
            for (FlowItem& item : items)
                item.target.origin.y += dy;
        }
        // Centred rows that would cover what stands there keep their places from the top left.
        const bool covers = std::any_of(items.begin(), items.end(),
                                        [&](const FlowItem& item) {
                                            return std::any_of(obstacles.begin(), obstacles.end(),
                                                               [&](const Rect& o) { return overlaps(item.target, o); });
                                        });
        if (covers)
            for (size_t i = 0; i < items.size(); ++i)
                items[i].target = fromTop[i];
    }
    else if (!box)
    {
        // A list's content holder hangs its rows below and right of its origin, as a list's items
        // start at its top; anything else centres them around it.
        const bool content = isListContent(owner);
        shiftRows(content ? 0 : -block.size.width / 2, block.size.width);
        block = {};
        for (const FlowItem& item : items)
            block = unite(block, item.target);
        const float top = hasArea(codeArea) ? codeArea.minY() - kGap : 0;
        const float dy = hasArea(codeArea) || content ? top - block.maxY() : -block.midY();
        for (FlowItem& item : items)
            item.target.origin.y += dy;
    }

    if (auto* root = as<LayoutRoot>(owner, kLayoutRoot); root && root->placement() == LayoutRoot::Placement::Part)
        keepOnScreen(owner, items, false);
    else if (!box && holdsScreenContent(owner))
        keepOnScreen(owner, items, true, axesTheScreensFlowPlaces(owner));

    if (!pinned.empty())
    {
        std::vector<Rect> taken = obstacles;
        Rect flowed;
        for (const FlowItem& item : items)
        {
            taken.push_back(item.target);
            flowed = unite(flowed, item.target);
        }
        const Rect start = hasArea(flowed) ? flowed : box ? inset(*box, kPad) : Rect{};
        for (FlowItem& item : pinned)
        {
            const bool slidesDown = (item.node->layoutFlags() & Node::kLayoutAutoY) != 0;
            Rect at = item.extent;
            if (slidesDown)
                at.origin.y = start.maxY() - at.size.height;
            else
                at.origin.x = start.minX();
            const Rect first = at;
            for (int guard = 0; guard < 64; ++guard)
            {
                auto hit = std::find_if(taken.begin(), taken.end(), [&](const Rect& o) { return overlaps(at, o); });
                if (hit == taken.end())
                    break;
                if (slidesDown)
                    at.origin.y = hit->minY() - kGap - at.size.height;
                else
                    at.origin.x = hit->maxX() + kGap;
            }
            // Slid out of the screen's box (below its bottom, past its right edge): the first free
            // place inside the box along its axis, else the one there that covers the least of
            // what stands there, where a player still sees and reaches it.
            if (box && screenBox && (slidesDown ? at.minY() < box->minY() : at.maxX() > box->maxX()))
                at = leastCoveredPlaceAlong(first, *box, taken, slidesDown);
            item.target = at;
            taken.push_back(at);
            items.push_back(item);
        }
    }
    return true;
}

/// Places the flow's items on their targets, then its touch areas and its owner's panel. Dry, it
/// writes nothing and tells whether every write would leave what it writes as it stands, bit for
/// bit, and mark nothing.
bool Pass::placeFlowed(Node* owner, const std::optional<Rect>& box, bool dry)
{
    std::vector<FlowItem>& items = flowLists_.items;
    const std::vector<Node*>& touchAreas = flowLists_.touchAreas;
    const auto& takers = flowLists_.takers;
    const auto& areaOrder = flowLists_.areaOrder;
    const bool touchTaken = flowLists_.touchTaken;
    bool stands = true;
    const auto placeIt = [&](Node* n, Vec2 p)
    {
        if (!dry)
            return placeAt(n, p);
        const Vec2 at = n->position();
        stands = stands && n->isLayoutPending() && at == p && sameBits(at.x, p.x) && sameBits(at.y, p.y);
    };
    const auto sizeIt = [&](Node* n, Size s)
    {
        if (!dry)
            return sizeTo(n, s);
        const Size was = n->contentSize();
        stands = stands && n->isLayoutPending() && !isPicture(n) && was == s && sameBits(was.width, s.width) &&
                 sameBits(was.height, s.height);
    };
    const auto settleIt = [&](Node* n)
    {
        if (settle_ && !dry)
            settle(n);
    };
    Rect content;
    for (FlowItem& item : items)
    {
        Node* n = item.node;
        const Size viewBefore = n->contentSize();
        if (item.list)
        {
            if (n->anchor() != Vec2{0, 0})
            {
                noteWrite(n);
                n->setAnchor({0, 0});
                forgetHolders(n);
                g_touched = true;
            }
            sizeTo(n, item.target.size);
            item.extent = extentInParent(n);
            item.extent.size = item.target.size;
        }
        const uint8_t flags = n->layoutFlags();
        const Vec2 at = n->position();
        const Vec2 moveBy{item.target.minX() - item.extent.minX(), item.target.minY() - item.extent.minY()};
        placeIt(n, {(flags & Node::kLayoutAutoX) ? at.x + moveBy.x : at.x,
                    (flags & Node::kLayoutAutoY) ? at.y + moveBy.y : at.y});
        content = unite(content, item.target);
        if (item.list)
            layoutList(static_cast<ScrollPanel*>(n), viewBefore);
        settleIt(n);
    }

    // Touch areas cover the biggest of what flowed beside them (a card's or an icon's body) when
    // none of it takes touches itself. One below every control beside it is the holder's own tap
    // area (a board's body under its buttons): it covers all that flowed, and the controls above
    // it keep their taps.
    Rect body;
    for (const FlowItem& item : items)
        if (item.target.size.width * item.target.size.height > body.size.width * body.size.height)
            body = item.target;
    for (size_t i = 0; i < touchAreas.size(); ++i)
    {
        Node* area = touchAreas[i];
        const bool below = std::all_of(takers.begin(), takers.end(),
                                       [&](const std::pair<int, size_t>& t) { return t > areaOrder[i]; });
        const Rect cover = !touchTaken && hasArea(body) ? body : content;
        if (!hasArea(cover) || (touchTaken && !below))
        {
            const Rect extent = extentInParent(area);
            if (!hasArea(extent) && area->isAutoSized())
                sizeIt(area, AutoLayout::kBoxSize);
            continue;
        }
        if (area->isAutoSized())
            sizeIt(area, cover.size);
        const Size size = area->contentSize();
        const Vec2 anchor = area->anchor();
        const uint8_t flags = area->layoutFlags();
        const Vec2 at = area->position();
        const Vec2 want{cover.midX() + (anchor.x - 0.5f) * size.width * area->scaleX(),
                        cover.midY() + (anchor.y - 0.5f) * size.height * area->scaleY()};
        placeIt(area, {(flags & Node::kLayoutAutoX) ? want.x : at.x, (flags & Node::kLayoutAutoY) ? want.y : at.y});
        settleIt(area);
    }

    // A placeholder container holding several flowed children shows a stand-in panel behind them.
    if (owner->isPlaceholder() && !isPicture(owner) && !box)
    {
        content = unite(content, flowLists_.settledContent);
        uint8_t flags = owner->layoutFlags();
        // A holder of texts only whose place the code gives on an axis (a guide's speech bubble
        // the code moves over the screen) stands for its art too: its panel is the bubble.
        const bool bubble = (flags & Node::kLayoutAutoPosition) != Node::kLayoutAutoPosition && !items.empty() &&
                            std::all_of(items.begin(), items.end(), [](const FlowItem& i) { return isText(i.node); });
        if (items.size() + size_t(flowLists_.settledItems) >= 2 || bubble)
        {
            const Rect panel{content.minX() - kPad, content.minY() - kPad, content.size.width + 2 * kPad,
                             content.size.height + 2 * kPad};
            const Rect& was = owner->layoutBox();
            if (dry)
            {
                stands = stands && panel == was && (flags | Node::kLayoutPanel) == flags;
                return stands;
            }
            if (std::fabs(panel.minX() - was.minX()) > kFloatStep ||
                std::fabs(panel.minY() - was.minY()) > kFloatStep ||
                std::fabs(panel.size.width - was.size.width) > kFloatStep ||
                std::fabs(panel.size.height - was.size.height) > kFloatStep)
                g_touched = true;
            if (panel != was)
                noteWrite(owner);
            owner->setLayoutBox(panel);
            flags |= Node::kLayoutPanel;
        }
        else
            flags &= uint8_t(~Node::kLayoutPanel);
        if (dry)
            return stands && flags == owner->layoutFlags();
        if (flags != owner->layoutFlags())
        {
            g_touched = true;
            noteWrite(owner);
        }
        owner->setLayoutFlags(flags);
        // Its panel is part of its extent; what it holds stays.
        g_memo.forgetExtent(owner);
        forgetHolders(owner);
    }
    return stands;
}

/// Whether the flow, run again on what it just placed, with all else as it stands, would write
/// nothing: then its writes are no change a later round must look at, and a later round may take
/// its visit as done. It reads the same children but for its items' extents, so it aims the items
/// as gathered, each at its extent now, and places them dry. An item or a touch area whose own
/// visit read where it stands on the screen would see it moved, and one sized would measure its
/// box again: their writes count as they are.
bool Pass::flowsAsPlaced(Node* holder, Node* owner, const std::optional<Rect>& box, Size avail, bool screenBox)
{
    if (g_memo.full())
        return false;
    for (const auto& [node, place] : flowLists_.held)
        if (node != owner)
            if (const Visit* visit = g_memo.visit(node); !place || !visit || visit->round != g_round ||
                                                        !visit->placeFree || !checksHold(*g_checks, *visit))
                return false;
    std::vector<FlowItem>& items = flowLists_.items;
    // The aim reads of its items' extents only their sizes, and of a pinned item the place along
    // the axis it keeps: where these stand bit for bit as aimed, it aims as it just did (the same
    // targets, the same screen check or read of where the owner stands), and only the places are
    // compared again.
    bool asAimed = true;
    for (FlowItem& item : items)
    {
        const Rect now = extentInParent(item.node);
        const uint8_t axes = item.node->layoutFlags() & Node::kLayoutAutoPosition;
        asAimed = asAimed && sameBits(now.size.width, item.extent.size.width) &&
                  sameBits(now.size.height, item.extent.size.height) &&
                  ((axes & Node::kLayoutAutoX) || sameBits(now.minX(), item.extent.minX())) &&
                  ((axes & Node::kLayoutAutoY) || sameBits(now.minY(), item.extent.minY()));
        item.extent = now;
    }
    if (asAimed)
        return placeFlowed(owner, box, true);
    items = flowLists_.gathered;
    for (FlowItem& item : items)
        item.extent = extentInParent(item.node);
    // Its screen checks are those the next round looks at again; where it reads more of where
    // things stand than the visit did so far, that next run would not be the same.
    const bool readsPlace = g_readsPlace;
    return aimFlow(holder, owner, box, avail, screenBox) && placeFlowed(owner, box, true) &&
           (readsPlace || !g_readsPlace);
}

void Pass::layoutList(ScrollPanel* list, Size viewBefore)
{
    const Size view = list->contentSize();
    Node* inner = list->inner();
    const Size old = list->innerSize();
    const Vec2 at = list->innerPosition();
    const ScrollDirection oldDirection = list->direction();
    // A list nothing sized is the auto layout's: its inner size holds everything in it, and it
    // scrolls where that overflows unless a layout file or the code chose its direction.
    const bool own = isAutoList(list);
    const bool vertical = oldDirection != ScrollDirection::Horizontal;
    const ListItems rows = listItems(inner, view.width, vertical);
    const auto& placed = rows.placed;
    // The inner size grows to hold the placeholders; what the code placed, it sized for, unless
    // the list is the auto layout's too. An own list's inner is at least its view, so it never
    // stands below the view's top.
    Size fit = rows.fit(own);
    if (own)
        fit = {std::max(fit.width, view.width), std::max(fit.height, view.height)};
    // A size the pass gave earlier (from a first pass over a list not yet sized) does not hold.
    const Size given = list->givenInnerSize();
    const Size size{std::max(given.width, fit.width), std::max(given.height, fit.height)};
    for (auto& [node, spot] : placed)
    {
        const Rect extent = extentInParent(node);
        // Horizontal rows sit in the middle of the view; vertical ones start at the top.
        const float top = vertical ? size.height - kPad - spot.minY()
                                   : (size.height + spot.size.height) / 2 - (size.height - view.height) / 2;
        const Rect target{spot.minX(), top - spot.size.height, spot.size.width, spot.size.height};
        const uint8_t flags = node->layoutFlags();
        const Vec2 p = node->position();
        placeAt(node, {(flags & Node::kLayoutAutoX) ? p.x + target.minX() - extent.minX() : p.x,
                       (flags & Node::kLayoutAutoY) ? p.y + target.minY() - extent.minY() : p.y});
    }
    if (own && !list->isDirectionGiven())
    {
        const bool wide = size.width > view.width + 0.5f, tall = size.height > view.height + 0.5f;
        if (wide || tall)
        {
            const ScrollDirection direction = wide && tall ? ScrollDirection::Both
                                              : tall       ? ScrollDirection::Vertical
                                                           : ScrollDirection::Horizontal;
            if (direction != list->direction())
            {
                g_touched = true;
                noteWrite(list);
            }
            list->setDirectionByLayout(direction);
        }
    }
    const bool resized = size.width != old.width || size.height != old.height;
    if (resized)
    {
        noteWrite(inner);
        list->setInnerSizeByLayout(size);
        forgetAround(inner);
        g_touched = true;
    }
    // A list shown from its top (as a new one is) stays at its top when its sizes or direction
    // change; one the player scrolled keeps where it is.
    const bool changed = resized || view.height != viewBefore.height || list->direction() != oldDirection;
    const bool atTop = at.y == 0 || std::fabs(at.y - (viewBefore.height - old.height)) < 0.01f;
    if (changed && atTop && list->direction() != ScrollDirection::Horizontal)
    {
        list->setInnerPosition({at.x, view.height - size.height});
        g_memo.clear(); // the list tells its scroll listeners, which may move anything
        g_keepNone = g_keepNoneNext = true;
        g_touched = true;
    }
}

void Pass::keepOnScreen(Node* root, std::vector<FlowItem>& items, bool whole, uint8_t fixed)
{
    Rect block;
    for (const FlowItem& item : items)
        block = unite(block, item.target);
    if (!hasArea(block))
        return;
    const Transform world = root->worldTransform();
    const std::optional<Vec2> nudge = screenNudge(world, block, whole, fixed);
    // Inside the screen, what the flow places holds while the block stays there: a check the
    // rounds after make again, in place of reading where the root stands (g_readsPlace).
    if (!nudge)
    {
        if (g_checks)
            g_checks->push_back({root, block, whole, fixed});
        else
            g_readsPlace = true;
        return;
    }
    g_readsPlace = true;
    const float sx = std::fabs(world.a) > 1e-6f ? world.a : 1, sy = std::fabs(world.d) > 1e-6f ? world.d : 1;
    for (FlowItem& item : items)
    {
        item.target.origin.x += nudge->x / sx;
        item.target.origin.y += nudge->y / sy;
    }
}

void passOver(Node* root, bool settle, bool everything)
{
    Pass pass(settle, everything);
    const Size size = root->contentSize();
    pass.visit(root, size.width > 0 && size.height > 0 ? size : Stage::instance().designSize(), std::nullopt);
}

/// Whether the node is the auto layout's to move on some axis and keeps its place: a settled
/// placeholder nothing placed, neither a panel, a backdrop, a touch area nor a screen panel.
bool movesOnce(const Node* node)
{
    return node->isPlaceholder() && node->isAutoPlaced() && isSettled(node) && !isKind(node, kPanel) &&
           !isBackdrop(node) && !isTouchArea(node) && !isScreenPanel(node) && !isKind(node, kLayoutRoot);
}

/// What moves when a picture lies over a text: the placeholder that shows the picture (itself, or
/// the picture placeholder it is drawn for), when it does not hold the text.
Node* pictureMover(const Node* picture, const Node* text)
{
    for (const Node* n = picture; n; n = n->parent())
    {
        if (isWithin(text, n))
            return nullptr;
        if (movesOnce(n))
            return const_cast<Node*>(n);
        // Only a picture's own parts (an image's sprite, a button's looks) stand for it.
        if (n->isPlaceholder() || !isPicture(n->parent()))
            return nullptr;
    }
    return nullptr;
}

/// Else the text moves, with the holders of texts only it stands in (a guide's bubble), the
/// outermost of them that keeps its place, when none holds the picture.
Node* textMover(const Node* label, const Node* picture)
{
    Node* mover = nullptr;
    for (const Node* n = label->parent(); n && (n->isPlaceholder() || n == label->parent()); n = n->parent())
    {
        if (isWithin(picture, n))
            break;
        if (movesOnce(n) && readsOnly(n))
            mover = const_cast<Node*>(n);
    }
    return mover;
}

/// What is drawn on the screen that a moved placeholder must keep clear of: shown texts, pictures,
/// covers and controls, with the nodes they stand for, and animations (a guide's finger, a glow)
/// where their art will show (their stand-in boxes). A screen's background (a quarter of the
/// screen or more) and what a cover above hides (a board under a guide's dim) are left out.
struct Drawn
{
    const ShownScene* shown = nullptr; // what the items were gathered from
    std::vector<ShownScene::Item> items;
};

Drawn drawnOn(const ShownScene& shown)
{
    const Rect screen = Stage::instance().visibleRect();
    const float background = screen.size.width * screen.size.height / 4;
    Drawn out;
    out.shown = &shown;
    const auto add = [&](const ShownScene::Item& item)
    {
        const Rect& r = item.box;
        if (shown.hiddenAt(item, {r.midX(), r.midY()}) || r.size.width * r.size.height >= background || !hasArea(r))
            return;
        out.items.push_back(item);
    };
    for (const auto* items : {&shown.textItems(), &shown.pictures(), &shown.covers()})
        for (const ShownScene::Item& item : *items)
            add(item);
    for (const ShownScene::Item& control : shown.controls())
        if (control.node->displayedOpacity() > 0)
            add(control);
    for (const ShownScene::Item& animation : shown.animations())
        add(animation);
    return out;
}

/// How far a placeholder moved off a text stands clear of what is drawn around it.
constexpr float kClearOfTexts = 2;
/// The farthest a placeholder moves off a text that kept its words.
constexpr float kFarthestNudge = 2 * kGap;

/// Whether a text's words changed since the last settling pass while its screen showed: the text
/// itself carries the mark (Text::takeNewWords), so a text that goes away takes it along.
bool g_newWords = false;

/// The labels of the texts under node marked with new words, the marks taken off.
void takeNewWords(Node* node, std::unordered_set<const Node*>& out)
{
    // No text carries the mark (as on a launch's first frame), or the walk took the last one: the
    // rest of it would find none.
    if (Text::withNewWords() == 0)
        return;
    if (auto* text = isKind(node, kText) ? dynamic_cast<Text*>(node) : nullptr; text && text->takeNewWords())
        out.insert(text->label());
    for (const auto& child : node->children())
        takeNewWords(child.get(), out);
}

/// What settled keeps its place, but a text the code changes after it settled can grow (a map
/// icon's countdown that showed "1d 0m", then "23:59:59") under a picture drawn after it, a
/// picture can come over a text set at once with it (a guide's spotlight over its bubble), and
/// placeholders of two parts flowed apart can meet (an icon's caption and the next icon's button).
/// Then a placeholder nothing placed moves once, to the free spot nearest to where it stood, along
/// the axes that are its own: the picture's, else the text's bubble. What the code placed (a card,
/// an icon, a guide's bubble Y) never moves; without a free spot nothing does. With `all`, every
/// shown text is looked at (the pass placed something), else those with new words.
bool moveOffTexts(Scene* scene, bool all)
{
    std::unordered_set<const Node*> changed;
    takeNewWords(scene, changed);
    if (changed.empty() && !all)
        return false;
    // One walk gathers what the check asks of the screen: the texts and the pictures over them
    // as they stood, and, until something moves, what a move must keep clear of.
    const ShownScene shown(scene);
    std::vector<size_t> texts;
    for (size_t i = 0; i < shown.texts().size(); ++i)
        if (all || changed.count(shown.texts()[i].label) != 0)
            texts.push_back(i);
    if (texts.empty())
        return false;
    std::optional<Drawn> drawn;
    std::optional<ShownScene> after; // what the screen shows after a move
    std::vector<const Node*> movedSince; // what moved since `after` (or `shown`) was taken
    const Rect screen = Stage::instance().visibleRect();
    bool moved = false;
    std::vector<const Node*> done;
    for (size_t i : texts)
        shown.eachPictureOver(i, [&](const ShownScene::Item& over)
        {
            const TextBox& text = shown.texts()[i];
            Node* mover = pictureMover(over.node, text.label);
            if (!mover)
                mover = textMover(text.label, over.node);
            if (!mover || !mover->parent() || std::find(done.begin(), done.end(), mover) != done.end())
                return;
            done.push_back(mover);
            const Transform parentWorld = mover->parent()->worldTransform();
            if (isSingular(parentWorld))
                return;
            if (!drawn)
            {
                // Only what the moves carried along is looked at again.
                if (!movedSince.empty())
                {
                    ShownScene next(after ? *after : shown, movedSince);
                    after = std::move(next);
                    movedSince.clear();
                }
                drawn = drawnOn(after ? *after : shown);
            }
            std::vector<Rect> taken;
            const ShownScene::Range range = drawn->shown->rangeOf(mover);
            for (const ShownScene::Item& item : drawn->items)
                if (!drawn->shown->related(mover, range, item))
                    taken.push_back(item.box);
            const Rect at = parentWorld.applyRect(extentInParent(mover));
            const uint8_t flags = mover->layoutFlags();
            const FreeAxes axes = (flags & Node::kLayoutAutoPosition) == Node::kLayoutAutoPosition ? FreeAxes::Both
                                  : (flags & Node::kLayoutAutoX)                                   ? FreeAxes::X
                                                                                                   : FreeAxes::Y;
            // The least move: a hair clear of what stands there, so a button a caption reaches
            // into shifts by a few points rather than leaving its own countdown.
            const std::optional<Vec2> spot = nearestFreeSpot(at, screen, taken, kClearOfTexts, axes);
            if (!spot || *spot == at.origin)
                return;
            // Under a text whose words did not change, two parts flowed apart met (a caption and
            // the next icon's button): only a nudge mends that; a jump would take a part's
            // placeholder away from the rest of its part.
            if (changed.count(text.label) == 0 && std::hypot(spot->x - at.minX(), spot->y - at.minY()) > kFarthestNudge)
                return;
            const Vec2 from = parentWorld.apply(mover->position());
            const Vec2 to = parentWorld.inverse().apply({from.x + spot->x - at.minX(), from.y + spot->y - at.minY()});
            placeAt(mover, to);
            moved = true;
            movedSince.push_back(mover);
            drawn.reset(); // what stands where changed
        });
    // The holders of what moved take it in (a stand-in panel around it).
    if (moved)
        passOver(scene, true, false);
    return moved;
}

bool g_enabled = true;
// The next stage pass looks at everything, not only what is pending (the pass was just switched on).
bool g_everything = false;

void runPass(bool settle)
{
    Stage& stage = Stage::instance();
    const bool everything = g_everything;
    g_everything = false;
    for (Scene* scene : {stage.runningScene(), stage.incomingScene()})
        if (scene && (everything || scene->isLayoutPending()))
        {
            // Until nothing moves (a size given in one round can move what flows around it), and
            // the last round settles. The rounds share what they measured.
            g_memo.clear();
            // A round settles what it places as it goes (no round reads what it settles itself):
            // when it changed nothing beyond float steps, a settling round after it would place
            // what it placed, so it is that round; otherwise what it settled is unsettled again.
            // A round takes as done the visits of the round before it that nothing changed since
            // (Visit), and settles again what they settled.
            std::vector<Ptr<Node>> settledInTrial, previousTrial;
            std::vector<ScreenCheck> checks, previousChecks;
            bool settled = false;
            g_keepNoneNext = true;
            const auto startRound = [&](int round)
            {
                g_round = round;
                g_keepNone = g_keepNoneNext;
                g_keepNoneNext = false;
                g_previousTrial = &previousTrial;
                previousChecks.swap(checks);
                checks.clear();
                g_checks = &checks;
                g_previousChecks = &previousChecks;
            };
            int rounds = 0;
            for (int round = 0; round < kMaxRounds; ++round)
            {
                g_changes = 0;
                g_touched = false;
                startRound(round);
                rounds = round + 1;
                g_settledInTrial = settle ? &settledInTrial : nullptr;
                passOver(scene, settle, everything);
                g_settledInTrial = nullptr;
                settled = settle && !g_touched;
                if (settle && !settled)
                    for (const Ptr<Node>& node : settledInTrial)
                        node->setLayoutFlags(node->layoutFlags() & uint8_t(~Node::kLayoutSettled));
                else if (settle)
                    g_keepNoneNext = true; // its settles stay: what the next round reads changed
                previousTrial.swap(settledInTrial);
                settledInTrial.clear();
                if (g_changes == 0)
                    break;
            }
            if (settle && !settled)
            {
                startRound(rounds);
                passOver(scene, true, everything);
            }
            g_round = -1;
            g_previousTrial = nullptr;
            g_checks = nullptr;
            g_previousChecks = nullptr;
            // Until it settles, what was placed may still move: it stays pending.
            if (settle)
                keepPending(scene);
            g_memo.release();
        }
    if (settle && (g_newWords || g_placedSinceLook))
    {
        const bool all = g_placedSinceLook;
        for (Scene* scene : {stage.runningScene(), stage.incomingScene()})
            if (scene)
            {
                g_memo.clear();
                if (moveOffTexts(scene, all))
                    keepPending(scene);
                g_memo.clear();
            }
        g_newWords = false;
        g_placedSinceLook = false;
    }
}

} // namespace

void AutoLayout::setEnabled(bool enabled)
{
    g_enabled = enabled;
    Stage::instance().setLayoutPass(enabled ? Stage::LayoutPass(runPass) : Stage::LayoutPass());
    if (enabled)
    {
        g_everything = true;
        Stage::instance().markLayoutDirty();
    }
}

bool AutoLayout::isEnabled()
{
    return g_enabled;
}

void AutoLayout::requestPass()
{
    if (!g_enabled)
        return;
    // The first placeholder installs the pass once enabled: a stage without auto layouts never
    // runs it.
    Stage& stage = Stage::instance();
    if (!stage.hasLayoutPass())
        stage.setLayoutPass(runPass);
    stage.markLayoutDirty();
}

bool AutoLayout::newWordsShown()
{
    // Only where there are placeholders to move: a stage without auto layouts runs no pass.
    Stage& stage = Stage::instance();
    if (!g_enabled || !stage.hasLayoutPass())
        return false;
    g_newWords = true;
    stage.markLayoutDirty();
    return true;
}

void AutoLayout::layoutTree(Node* root, bool settle)
{
    if (!root)
        return;
    g_memo.clear();
    passOver(root, settle, true);
    g_memo.clear();
}

} // namespace eng::ui
