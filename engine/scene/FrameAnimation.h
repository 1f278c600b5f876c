#pragma once
// An action that steps a Sprite through a frame sequence: frame i of a loop shows from
// i × delay on; after the last loop the sprite keeps the last frame, or gets its original frame
// back when the sequence says so. Frames are looked up in the FrameAtlas when the action starts
// (a missing one shows as a stand-in).

#include "engine/actions/Action.h"
#include "engine/scene/FrameAtlas.h"

#include <string_view>
#include <vector>

namespace eng
{

class Sprite;

class FrameAnimation : public Action
{
public:
    /// The FrameAtlas sequence of that name; a missing one is logged once and the action ends at
    /// once without changing the sprite.
    static FrameAnimation* create(std::string_view sequenceName);
    static FrameAnimation* create(const FrameSequence& sequence);
    bool init(const FrameSequence& sequence);

    void start(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return done_; }
    /// Leaves the sprite as it is: a node being destroyed stops its actions too.
    void stop() override;
    Action* clone() const override;
    double duration() const override { return sequence_.duration(); }

    const FrameSequence& sequence() const { return sequence_; }
    /// The index in the sequence of the frame shown; -1 before the start and after a restore.
    int frameIndex() const { return shown_; }

private:
    void show(int index);

    FrameSequence sequence_;
    std::vector<SpriteFrame> frames_;
    SpriteFrame original_;
    Sprite* sprite_ = nullptr;
    double elapsed_ = 0;
    int shown_ = -1;
    bool done_ = false;
};

} // namespace eng
