#include "src/cardgame/CardNode.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/core/StringTable.h"

namespace
{
// Frames of the card timeline: the still faces, then each animation's range.
constexpr int kShowFrames[] = {20, 0, 145};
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
    if (timeline_ != nullptr)
        root_->runAction(timeline_);
}

void CardNode::updateView() {}

void CardNode::turnUpIfFree()
{
    if (model().isFree())
        playAnimation(CardAnimation::TurnUp);
}

void CardNode::show(ShowType type)
{
    frame_ = kShowFrames[static_cast<int>(type)];
    if (timeline_ != nullptr)
        timeline_->gotoFrameAndPause(frame_);
    if (face_ != nullptr && back_ != nullptr)
    {
        face_->setVisible(type == ShowType::FaceUp);
        back_->setVisible(type != ShowType::FaceUp);
    }
}

void CardNode::playAnimation(CardAnimation animation)
{
    const int index = static_cast<int>(animation);
    if (index < 0 || index > 5)
        return;
    frame_ = kAnimationFrames[index][1];
    if (timeline_ != nullptr)
        timeline_->play(kAnimationFrames[index][0], kAnimationFrames[index][1], false);
    // The face the animation ends on.
    const bool up = animation == CardAnimation::TurnUp || animation == CardAnimation::DrawToWaste;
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
    table_->onCardTapped(this);
}

std::string CardNode::typeSpriteName(int suit)
{
    return "chopstick/type_" + std::to_string(suit + 1) + ".png";
}

std::string CardNode::rankSpriteName(int suit, int rank)
{
    return std::string(suit > 1 ? "chopstick/black_" : "chopstick/red_") + std::to_string(rank + 1) + ".png";
}
