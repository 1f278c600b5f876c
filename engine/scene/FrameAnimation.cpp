/*
 * Plays a frame sequence on a sprite by turning elapsed time into an index. start() resets the
 * state and resolves the frame names, advance() picks the frame or ends the action, and show()
 * touches the sprite when the index changes. Both create() paths copy the sequence, so later atlas
 * changes to it don't reach a running action.
 */
#include "engine/scene/FrameAnimation.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace eng
{
FrameAnimation* FrameAnimation::create(std::string_view sequenceName)
{
    const FrameSequence* found = FrameAtlas::instance().sequence(sequenceName);
    return create(found ? *found : FrameSequence{});
}

FrameAnimation* FrameAnimation::create(const FrameSequence& sequence)
{
    return makeObject<FrameAnimation>(sequence);
}

bool FrameAnimation::init(const FrameSequence& sequence)
{
    sequence_ = sequence;
    return true;
}

void FrameAnimation::start(Node* target)
{
    Action::start(target);
    elapsed_ = 0;
    shown_ = -1;
    done_ = false;
    sprite_ = dynamic_cast<Sprite*>(target);
    frames_.clear();
    if (!sprite_)
    {
        ENG_LOGW("FrameAnimation: '%s' is no sprite; nothing to animate", target ? target->name().c_str() : "");
        done_ = true;
        return;
    }
    if (sequence_.frames.empty())
    {
        done_ = true;
        return;
    }
    original_ = sprite_->frame();
    for (const std::string& name : sequence_.frames)
        frames_.push_back(FrameAtlas::instance().frame(name));
    show(0);
}

void FrameAnimation::stop()
{
    sprite_ = nullptr;
    done_ = true;
    Action::stop();
}

double FrameAnimation::advance(double dt)
{
    if (done_ || !sprite_)
        return dt;
    // With 3 frames, a delay of 0.5 and one loop the total is 1.5: at 1.25 step 2 shows, at 1.75
    // the action ends and hands back 0.25. The epsilon keeps a sum just short of a boundary from
    // showing the old frame once more.
    elapsed_ += dt;
    const int count = int(frames_.size());
    const double total = sequence_.duration();
    if (total >= 0 && elapsed_ + kTimeEpsilon >= total)
    {
        done_ = true;
        if (sequence_.restoreOriginal)
        {
            sprite_->setFrame(original_);
            shown_ = -1;
        }
        else
        {
            show(count - 1);
        }
        return std::max(0.0, elapsed_ - total);
    }
    // Reached when looping forever without a delay; dividing by it must not happen.
    if (sequence_.delay <= 0)
        return 0;
    const auto step = int64_t(std::floor((elapsed_ + kTimeEpsilon) / double(sequence_.delay)));
    show(int(step % count));
    return 0;
}

Action* FrameAnimation::clone() const
{
    FrameAnimation* copy = create(sequence_);
    copy->setTag(tag());
    return copy;
}

void FrameAnimation::show(int index)
{
    if (index == shown_ || index < 0 || index >= int(frames_.size()))
        return;
    shown_ = index;
    sprite_->setFrame(frames_[size_t(index)]);
}

} // namespace eng
