#pragma once
// Actions that take no time: they act on their first step and hand the whole frame delta on.

#include "engine/actions/TimedAction.h"
#include "engine/base/Math.h"

#include <functional>

namespace eng
{

class InstantAction : public TimedAction
{
public:
    InstantAction() : TimedAction(0) {}
};

/// Calls a function; the node form gets the node the action runs on.
class CallFunc : public InstantAction
{
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    explicit CallFunc(std::function<void(Node*)> fn) : nodeFn_(std::move(fn)) {}
    void update(float t) override;
    Action* clone() const override;

private:
    std::function<void()> fn_;
    std::function<void(Node*)> nodeFn_;
};

class Show : public InstantAction
{
public:
    void update(float t) override;
    Action* clone() const override;
};

class Hide : public InstantAction
{
public:
    void update(float t) override;
    Action* clone() const override;
};

class Place : public InstantAction
{
public:
    explicit Place(Vec2 position) : position_(position) {}
    void update(float t) override;
    Action* clone() const override;

private:
    Vec2 position_;
};

/// Removes the node from its parent, with cleanup: its other actions stop too.
class RemoveSelf : public InstantAction
{
public:
    void update(float t) override;
    Action* clone() const override;
};

} // namespace eng
