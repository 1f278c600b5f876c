// The reach check over nodes that take touches through a listener of their own (a board's cell, the
// tiles a board's listener picks by position), beside the widgets it always checked: one another
// node covers is reported with its taker, an uncovered one is not, and a listener that takes
// touches anywhere by design names no point to try. What a room the player pans holds is a drag
// away off the screen or under another layer's control, but not outside the room nor under a
// control of its own layer.

#include "tests/engine/ui/UiTestSupport.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace eng;
using namespace eng::ui;

class ReachOfListeners : public ui_test::UiTest
{
protected:
    Node* box(const std::string& name, Vec2 at, Size size = {80, 80})
    {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize(size);
        node->setAnchor({0.5f, 0.5f});
        node->setPosition(at);
        scene()->addChild(node);
        return node;
    }
    /// A cell taking the touches inside its own box, as a merge cell does.
    Node* cell(const std::string& name, Vec2 at)
    {
        Node* node = box(name, at);
        TouchListener* l = TouchListener::create();
        l->swallows = true;
        l->onBegan = [node](const Touch& t) { return node->worldBoundingBox().contains(t.location); };
        l->hits = l->onBegan;
        Stage::instance().touches().add(l, node);
        return node;
    }
    Widget* bar(const std::string& name, Vec2 at)
    {
        Widget* w = Widget::create();
        w->setName(name);
        w->setContentSize({160, 60});
        w->setAnchor({0.5f, 0.5f});
        w->setPosition(at);
        w->setTouchEnabled(true);
        scene()->addChild(w);
        return w;
    }
    std::vector<std::string> findings(int& checked)
    {
        std::vector<std::string> out;
        for (const ReachProblem& p : unreachableWidgets(scene(), checked))
            out.push_back(pathOf(scene(), p.widget) + ": " + describe(p, scene()));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ReachOfListeners, ACoveredListenerNodeIsReportedAndADragOverTheWholeScreenIsNotTried)
{
    const Rect screen = Stage::instance().visibleRect();
    const Vec2 middle{screen.midX(), screen.midY()};
    // A drag of the whole layer under everything, as a screen's scroll: its centre lies under the
    // bar in the middle, so trying it would report it.
    Node* layer = box("layer", middle, screen.size);
    TouchListener* drag = TouchListener::create();
    drag->onBegan = [](const Touch&) { return true; };
    drag->anywhere = true;
    Stage::instance().touches().add(drag, layer);

    // A board picking its tiles by position: its listener takes every touch that reaches it, so
    // what it holds and what is drawn above it comes first.
    Node* board = Node::create();
    board->setName("board");
    scene()->addChild(board);
    std::vector<const Node*> tiles;
    for (int i = 0; i < 2; ++i)
    {
        Node* tile = Node::create();
        tile->setName("tile" + std::to_string(i));
        tile->setContentSize({60, 60});
        tile->setAnchor({0.5f, 0.5f});
        tile->setPosition(middle + Vec2{200.0f + 200.0f * float(i), -200});
        board->addChild(tile);
        tiles.push_back(tile);
    }
    TouchListener* picks = TouchListener::create();
    picks->swallows = true;
    picks->onBegan = [](const Touch&) { return true; };
    picks->targets = [&tiles] { return tiles; };
    Stage::instance().touches().add(picks, board);
    cell("free", middle - Vec2{400, 0});
    cell("covered", middle);
    // Drawn above them: a bar over the middle cell and a banner over the second tile.
    bar("bar", middle);
    bar("banner", middle + Vec2{400, -200});
    stepFrames(1);

    int checked = 0;
    EXPECT_EQ(findings(checked), (std::vector<std::string>{"board/tile1: taken by banner", "covered: taken by bar"}));
    EXPECT_EQ(checked, 6) << "two widgets, two cells and two tiles; the drag is not tried";

    // Moved out from under the bar, the cell is reached; a hidden board names no tile.
    find("covered")->setPosition(middle + Vec2{0, 200});
    board->setVisible(false);
    stepFrames(1);
    EXPECT_EQ(findings(checked), std::vector<std::string>{});
    EXPECT_EQ(checked, 4);

    // Without its mark the drag's own box is tried at its centre, where the bar takes the touch.
    drag->anywhere = false;
    EXPECT_EQ(findings(checked), std::vector<std::string>{"layer: taken by bar"});
}

TEST_F(ReachOfListeners, WhatAPannedRoomHoldsIsADragAwayOffTheScreenOrUnderAnotherLayer)
{
    const Rect screen = Stage::instance().visibleRect();
    const Vec2 middle{screen.midX(), screen.midY()};
    // A room twice the screen's size, centred on it, dragged by a listener that takes every touch.
    Node* room = box("room", middle, {screen.size.width * 2, screen.size.height * 2});
    TouchListener* drag = TouchListener::create();
    drag->onBegan = [](const Touch&) { return true; };
    drag->anywhere = true;
    drag->pans = [room]() -> const Node* { return room; };
    Stage::instance().touches().add(drag, room);
    const auto piece = [room](const std::string& name, Vec2 at)
    {
        Widget* w = Widget::create();
        w->setName(name);
        w->setContentSize({60, 60});
        w->setAnchor({0.5f, 0.5f});
        w->setPosition(room->toNode(at));
        w->setTouchEnabled(true);
        room->addChild(w);
        return w;
    };
    piece("offScreen", middle + Vec2{screen.size.width * 0.75f, 0});
    piece("outsideTheRoom", middle + Vec2{-screen.size.width * 1.25f, 0});
    piece("underTheHud", middle + Vec2{0, 200});
    piece("underItsNeighbour", middle - Vec2{0, 200});
    piece("onTop", middle - Vec2{0, 200});
    // The map's HUD, a layer of its own drawn above the room.
    bar("hud", middle + Vec2{0, 200});
    stepFrames(1);

    int checked = 0;
    EXPECT_EQ(findings(checked), (std::vector<std::string>{"room/outsideTheRoom: off the screen",
                                                           "room/underItsNeighbour: taken by room/onTop"}));
    EXPECT_EQ(checked, 4) << "the hud, the two found and the one on top";

    // Without a listener dragging it, the room holds nothing a drag brings in.
    drag->pans = nullptr;
    EXPECT_EQ(findings(checked), (std::vector<std::string>{"room/offScreen: off the screen",
                                                           "room/outsideTheRoom: off the screen",
                                                           "room/underItsNeighbour: taken by room/onTop",
                                                           "room/underTheHud: taken by hud"}));
}

} // namespace
