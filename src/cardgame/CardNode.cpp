/*
 * Shows one card of the table: its face and back, the overlays for its features, its animations
 * and its taps. The node keeps no copy of the card; bind gives it the table and a reference, and
 * the data is read from the table's model whenever it is needed. buildBase has to come before the
 * view is updated, since most overlays hang on the face it finds. updateView turns the card's
 * counters into overlays through syncOverlay, which hands over to refreshOverlay for the numbers.
 * A tap on a free card goes to the table, which decides what follows.
 */
#include "src/cardgame/CardNode.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "engine/base/Random.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/core/StringTable.h"

namespace
{
// Frames of the card timeline: the still faces, then each animation's range.
constexpr int kShowFrames[] = {20, 0, 145};
// First and last frame of each animation, in the order of CardAnimation. playAnimation accepts 0
// to 5, so a new row needs that limit raised as well.
constexpr int kAnimationFrames[][2] = {{0, 20}, {30, 50}, {51, 70}, {74, 93}, {145, 170}, {200, 230}};
} // namespace

bool CardNode::init()
{
    return eng::Node::init();
}

void CardNode::bind(LayerCardTable* table, CardRef ref)
{
    table_ = table;
    ref_ = ref;
}

// Returns a blank card while the node is unbound, so callers need no null check. The blank is
// static because a reference to it leaves the function.
const TableCard& CardNode::model() const
{
    static const TableCard kNone;
    return table_ != nullptr && ref_ != kNoCard ? table_->model().card(ref_) : kNone;
}

void CardNode::buildBase(const std::string& layout)
{
    eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(layout);
    addChild(root);
    root_ = root;
    panel_ = eng::ui::child<eng::Node>(root_, getTableString(170));
    face_ = eng::ui::child<eng::Sprite>(panel_, getTableString(1395));
    back_ = eng::ui::child<eng::Sprite>(panel_, getTableString(824));
    touch_ = eng::ui::child<eng::ui::Widget>(root_, getTableString(10));
    touch_->setTouchEnabled(true);
    touch_->setSwallowTouches(true);
    touch_->setTouchCallback([this](eng::ui::Widget*, eng::ui::TouchEvent event) { onCardTouch(event); });
    timeline_ = eng::ui::LayoutLoader::loadTimeline(layout);
    // The layout may come without a timeline; show and playAnimation test for that too and still
    // switch the sides.
    if (timeline_ != nullptr)
        root_->runAction(timeline_);
}

// Brings one overlay in line with its counter and can be called again at will: a missing overlay
// is built, an existing one is kept and just refreshed, and one no longer shown is removed.
void CardNode::syncOverlay(Overlay which, bool shown, int layoutEntry, int nameEntry, eng::Node* attachTo)
{
    eng::Ptr<eng::Node>& slot = overlays_[static_cast<size_t>(which)];
    if (!shown)
    {
        if (slot)
            slot->removeFromParent();
        // Emptying the slot lets the overlay be built afresh if the counter rises again.
        slot = nullptr;
        return;
    }
    if (!slot && attachTo != nullptr)
    {
        const std::string layout = getTableString(layoutEntry);
        eng::ui::LayoutRoot* root = eng::ui::LayoutLoader::load(layout);
        root->setName(getTableString(nameEntry));
        // The sandglass hangs on the card node itself and keeps the position of its layout; the
        // others hang on the face sprite and are placed relative to it.
        if (which != Overlay::Sandglass)
            root->setPosition(44.5f, 67.5f);
        attachTo->addChild(root);
        if (eng::ui::Timeline* timeline = eng::ui::LayoutLoader::loadTimeline(layout))
        {
            root->runAction(timeline);
            // Ice, the timer, the leaves and the robot loop; the others hold their first frame.
            switch (which)
            {
            case Overlay::Ice:
                timeline->play(25, 230, true);
                break;
            case Overlay::Timer:
                timeline->play(0, 200, true);
                break;
            case Overlay::Leaves:
                timeline->play(0, 120, true);
                break;
            case Overlay::Robot:
                timeline->play(0, 60, true);
                break;
            default:
                timeline->gotoFrameAndPause(0);
                break;
            }
        }
        slot = root;
    }
    refreshOverlay(which);
}

void CardNode::refreshOverlay(Overlay which)
{
    eng::Node* node = overlay(which);
    if (node == nullptr || table_ == nullptr || ref_ == kNoCard)
        return;
    // Not const, because the two-faces case below writes drawn faces back into the table's card.
    // That way a later refresh shows the same faces instead of drawing again.
    CardData& d = table_->model().card(ref_).data;
    eng::Node* panel = eng::ui::child<eng::Node>(node, getTableString(170));
    switch (which)
    {
    case Overlay::Sandglass:
        eng::ui::child<eng::ui::Text>(panel, getTableString(434))->setText(std::to_string(d.s));
        break;
    case Overlay::Flake:
        eng::ui::child<eng::ui::BitmapText>(panel, getTableString(104))->setString(std::to_string(d.sf));
        break;
    case Overlay::Leaves:
        // Mark k shows while k < cl.
        for (int k = 0; k < 4; ++k)
            eng::ui::child<eng::Node>(panel, getTableString(382) + std::to_string(k))->setVisible(k < d.cl);
        break;
    case Overlay::TwoFaces:
    {
        // A stored face outside 0..51 is replaced by a random one and written back.
        for (int& face : d.inversed)
            if (face < 0 || face > 51)
                face = eng::random::range(0, 51);
        eng::Node* holder =
            eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(panel, getTableString(426)), getTableString(1395));
        const int sprites[2][2] = {{4650, 4649}, {4652, 4651}}; // suit, rank of face 0 and face 1
        for (size_t f = 0; f < 2 && f < d.inversed.size(); ++f)
        {
            // A face number is suit times 13 plus rank. 30 gives suit 2 and rank 4, which shows
            // type_3.png and black_5.png.
            const int suit = d.inversed[f] / 13;
            const int rank = d.inversed[f] % 13;
            eng::ui::child<eng::Sprite>(holder, getTableString(sprites[f][0]))->setFrame(typeSpriteName(suit));
            eng::ui::child<eng::Sprite>(holder, getTableString(sprites[f][1]))->setFrame(rankSpriteName(suit, rank));
        }
        break;
    }
    case Overlay::Robot:
    {
        // Keeps the first positive count this node sees; later refreshes change the shown number
        // but not this start value.
        if (robotStart_ < 1)
            robotStart_ = d.h;
        eng::Node* inner =
            eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(panel, getTableString(4659)), getTableString(4660));
        eng::ui::child<eng::ui::Text>(inner, "Text")->setText(std::to_string(d.h));
        break;
    }
    default:
        break;
    }
}

// Call it after any change to the card's counters; nothing here watches them. An unbound node is
// left as it is.
void CardNode::updateView()
{
    if (table_ == nullptr || ref_ == kNoCard)
        return;
    const CardData& d = model().data;
    // counter shown | layout entry | name entry | attached to
    syncOverlay(Overlay::Sandglass, d.s > 0, 4609, 4608, this);
    syncOverlay(Overlay::Flake, d.sf > 0, 4615, 4619, face_);
    syncOverlay(Overlay::Ice, d.tableValue2 > 0, 4622, 4626, face_);
    // A timer waits for the card's face: a card without one shows none yet.
    if (d.ti == 0 || d.num != CardData::kNoFace)
        syncOverlay(Overlay::Timer, d.ti > 0, 4627, 4631, face_);
    // Leaves, two faces and robot share name entry 4638, so a lookup by that name can't tell them
    // apart. Use the overlays_ slot to reach a particular one.
    syncOverlay(Overlay::Leaves, d.cl > 0, 4634, 4638, face_);
    // Fewer than two stored faces count as no such feature, so the overlay is never shown half
    // filled.
    syncOverlay(Overlay::TwoFaces, d.inversed.size() >= 2, 4641, 4638, face_);
    syncOverlay(Overlay::Robot, d.h > 0, 4653, 4638, face_);
}

void CardNode::turnUpIfFree()
{
    if (model().isFree())
        playAnimation(CardAnimation::TurnUp);
}

void CardNode::show(ShowType type)
{
    // The type is used as an index without a check, so each ShowType needs its entry in
    // kShowFrames, in the same order.
    frame_ = kShowFrames[static_cast<int>(type)];
    if (timeline_ != nullptr)
        timeline_->gotoFrameAndPause(frame_);
    if (face_ != nullptr && back_ != nullptr)
    {
        face_->setVisible(type == ShowType::FaceUp);
        // Every type but FaceUp shows the back, including the one that rests on frame 145.
        back_->setVisible(type != ShowType::FaceUp);
    }
}

void CardNode::playAnimation(CardAnimation animation)
{
    const int index = static_cast<int>(animation);
    if (index < 0 || index > 5)
        return;
    // Records the end frame as soon as the animation starts, so frame_ tells where the card will
    // come to rest, not where it is now.
    frame_ = kAnimationFrames[index][1];
    if (timeline_ != nullptr)
        timeline_->play(kAnimationFrames[index][0], kAnimationFrames[index][1], false);
    // The face the animation ends on.
    const bool up = animation == CardAnimation::TurnUp || animation == CardAnimation::DrawToWaste;
    // The sides are switched at the start rather than at the end of the animation. WinCollapse
    // leaves whichever side is showing.
    if (face_ != nullptr && back_ != nullptr && animation != CardAnimation::WinCollapse)
    {
        face_->setVisible(up);
        back_->setVisible(!up);
    }
}

void CardNode::setTouchOn(bool on)
{
    if (touch_ != nullptr)
        touch_->setTouchEnabled(on);
}

void CardNode::onCardTouch(eng::ui::TouchEvent event)
{
    // A card reacts when the finger goes down, and only while nothing lies on it.
    if (event != eng::ui::TouchEvent::Began || table_ == nullptr || !model().isFree())
        return;
    // The node changes nothing itself; whether the card may be played is up to the table.
    table_->onCardTapped(this);
}

std::string CardNode::typeSpriteName(int suit)
{
    return "chopstick/type_" + std::to_string(suit + 1) + ".png";
}

std::string CardNode::rankSpriteName(int suit, int rank)
{
    // Suits 0 and 1 are red, as in CardData::isRedSuit, and file numbers start at 1: the king,
    // rank 12, of suit 0 is red_13.png.
    return std::string(suit > 1 ? "chopstick/black_" : "chopstick/red_") + std::to_string(rank + 1) + ".png";
}
