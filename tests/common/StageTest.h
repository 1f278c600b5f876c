#pragma once
// The common fixture: a fresh stage running an empty scene, a simulated clock standing at a
// fixed instant, a fixed random seed, and helpers to step frames and tap nodes.

#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng
{
class Node;
class Scene;
enum class LogLevel;
} // namespace eng

namespace testing_support
{

/// 2026-06-15 12:00:00 local time.
constexpr int kFixedYear = 2026, kFixedMonth = 6, kFixedDay = 15, kFixedHour = 12;

class StageTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    eng::Scene* scene() const;
    /// Steps n frames of 1/60 s.
    void stepFrames(int n);
    /// Steps whole frames of 1/60 s covering the given seconds.
    void stepSeconds(double seconds);
    /// The node at a slash path of names below the running scene; fails the test when missing.
    eng::Node* find(std::string_view path) const;
    /// A tap at the centre of the node at path, dispatched within the next frame.
    void tap(std::string_view path);
    void tapNode(eng::Node* node);
    void tapAt(eng::Vec2 world);
    /// A player's tap on a control: the touch is asked who takes it first (the host's `tap` asks
    /// the same) and the test fails, naming the taker, when it is not the node or a node inside it
    /// and the taker does not pass the touch on to it (a guide's catcher over the control it points
    /// at); the tap is dispatched within the next frame.
    void touchTap(eng::Node* node);
    /// A finger put down on the node (it must reach it, as for touchTap) and lifted in a later
    /// frame, at the same point or at `releaseOffset` from it (a release moved off the control).
    void touchDown(eng::Node* node);
    void touchUp(eng::Vec2 releaseOffset = {});
    /// A finger dragging the scroll list the control sits in leftwards, stroke by stroke, until the
    /// control's tap point is in the list's view and on the screen.
    void dragIntoView(eng::Node* control);

    /// Log lines seen since SetUp (warn and above, plus info).
    const std::vector<std::string>& logLines() const { return logLines_; }
    bool logContains(std::string_view text) const;
    /// How many log lines contain the text.
    int logCount(std::string_view text) const;

private:
    std::vector<std::string> logLines_;
    eng::Vec2 downAt_;
};

} // namespace testing_support
