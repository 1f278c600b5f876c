#pragma once
// Actions made of actions: one after another, all together, and repeated. Time left over when a
// step ends flows into the next step in the same frame, so a chain of steps ends in the frame
// in which the sum of its durations is reached. When a step removes the node (or stops its
// actions), the rest of the chain never runs.

#include "engine/actions/Action.h"

#include <vector>

namespace eng
{

class Sequence : public Action
{
public:
    explicit Sequence(std::vector<Ptr<Action>> steps);
    void start(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return done_; }
    void stop() override;
    Action* clone() const override;
    double duration() const override { return duration_; }
    bool appendFlat(FlatActions& store) const override;

private:
    std::vector<Ptr<Action>> steps_;
    size_t index_ = 0;
    bool begun_ = false; // the step at index_ has been started
    bool done_ = false;
    double duration_ = 0;
};

/// Runs its actions together; done when the longest is done.
class Spawn : public Action
{
public:
    explicit Spawn(std::vector<Ptr<Action>> actions);
    void start(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return done_; }
    void stop() override;
    Action* clone() const override;
    double duration() const override { return duration_; }
    bool appendFlat(FlatActions& store) const override;

private:
    std::vector<Ptr<Action>> actions_;
    bool done_ = false;
    double duration_ = 0;
};

/// Runs its action `times` times, restarting it each time; kForever repeats until stopped.
class Repeat : public Action
{
public:
    static constexpr int kForever = -1;
    /// A repeat of actions that take no time would never leave the frame; it waits for the next.
    static constexpr int kMaxRunsPerFrame = 100000;
    Repeat(Ptr<Action> action, int times);
    void start(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return done_; }
    void stop() override;
    Action* clone() const override;
    double duration() const override;
    bool appendFlat(FlatActions& store) const override;
    /// Runs finished so far.
    int count() const { return count_; }

private:
    Ptr<Action> action_;
    int times_;
    int count_ = 0;
    bool done_ = false;
};

class RepeatForever : public Repeat
{
public:
    explicit RepeatForever(Ptr<Action> action) : Repeat(std::move(action), kForever) {}
};

} // namespace eng
