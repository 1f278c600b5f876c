// The auto layout's pass on a stepped stage: what the code placed stays, placeholders are sized by
// what they are and flow without covering each other, a popup's panel is centred, a placeholder
// list takes its panel's box and holds its items, and taps through the stage's dispatch reach
// each placed widget.

#include "tests/engine/ui/UiTestSupport.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace eng;
using namespace eng::ui;
using ui_test::EventLog;
using ui_test::UiTest;

class AutoLayoutPass : public UiTest
{
protected:
    /// Loads the layout and runs it in the scene under the name.
    LayoutRoot* addLayout(const char* file, const char* name = "screen")
    {
        LayoutRoot* root = LayoutLoader::load(file);
        root->setName(name);
        scene()->addChild(root);
        return root;
    }
    static bool overlap(const Rect& a, const Rect& b)
    {
        return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
    }
};

TEST_F(AutoLayoutPass, CodePlacementsStayAndPlaceholdersFlowApart)
{
    LayoutRoot* root = addLayout("spirit/flow_unwritten.csb");
    Button* placed = child<Button>(root, "placed");
    placed->setPosition(300, 400);
    placed->setScale(1.5f);
    Text* onlyY = child<Text>(root, "onlyY");
    onlyY->setText("Y by the code");
    onlyY->setPositionY(650);
    std::vector<Node*> flowing;
    for (int i = 0; i < 6; ++i)
    {
        Text* text = child<Text>(root, "t" + std::to_string(i));
        text->setText(std::string(size_t(4 + 3 * i), 'x'));
        flowing.push_back(text);
        flowing.push_back(child<Button>(root, "b" + std::to_string(i)));
    }
    stepFrames(1);

    EXPECT_EQ(placed->position(), Vec2(300, 400));
    EXPECT_EQ(placed->scale(), 1.5f);
    EXPECT_EQ(onlyY->positionY(), 650.0f);
    flowing.push_back(placed);
    flowing.push_back(onlyY);
    for (size_t i = 0; i < flowing.size(); ++i)
    {
        const Rect a = flowing[i]->worldBoundingBox();
        EXPECT_GE(a.minX(), 0.0f) << flowing[i]->name();
        EXPECT_LE(a.maxX(), AutoLayout::kScreenLayoutSize.width) << flowing[i]->name();
        for (size_t j = i + 1; j < flowing.size(); ++j)
            EXPECT_FALSE(overlap(a, flowing[j]->worldBoundingBox()))
                << flowing[i]->name() << " covers " << flowing[j]->name();
    }
    // A text keeps its measured size; a frameless button is a small box.
    EXPECT_EQ(flowing[0]->contentSize(), static_cast<Text*>(flowing[0])->label()->contentSize());
    EXPECT_EQ(flowing[1]->contentSize(), AutoLayout::kBoxSize);

    // Each button takes its own tap through the stage.
    for (int i = 0; i < 6; ++i)
    {
        EventLog log;
        log.attach(static_cast<Widget*>(flowing[size_t(2 * i + 1)]));
        tap("screen/b" + std::to_string(i));
        EXPECT_EQ(log.clicks, 1) << i;
    }
}

TEST_F(AutoLayoutPass, APopupPanelIsCentredAndItsListHoldsEveryItem)
{
    LayoutRoot* root = LayoutLoader::load("spirit/popup_unwritten.csb");
    root->setName("popup");
    scene()->addChild(root);
    Node* panel = child<Node>(child<Node>(root, "Root"), "InnerPanel");
    child<Text>(panel, "title")->setText("A popup title");
    Button* close = child<Button>(panel, "close");
    auto* list = child<ScrollPanel>(panel, "list");
    std::vector<Button*> cards;
    for (int i = 0; i < 12; ++i)
        cards.push_back(child<Button>(child<Node>(list, "card" + std::to_string(i)), "button"));
    stepFrames(1);

    // The panel's children stand around the screen's middle, on a stand-in panel behind them.
    EXPECT_TRUE(panel->layoutFlags() & Node::kLayoutPanel);
    const Rect shown = panel->worldTransform().applyRect(panel->layoutBox());
    const Size design = Stage::instance().designSize();
    EXPECT_NEAR(shown.midX(), design.width / 2, design.width / 10);
    EXPECT_NEAR(shown.midY(), design.height / 2, design.height / 10);

    // The list takes the panel's width and an inner size that holds every card.
    EXPECT_GT(list->contentSize().width, 600.0f);
    const Rect inner = list->inner()->worldBoundingBox();
    for (Button* card : cards)
    {
        const Rect box = card->worldBoundingBox();
        EXPECT_GE(box.minX(), inner.minX() - 0.01f);
        EXPECT_LE(box.maxX(), inner.maxX() + 0.01f);
    }
    // Cards in the view take their taps; the close button too.
    EventLog first, closeLog;
    first.attach(cards[0]);
    closeLog.attach(close);
    tapNode(cards[0]);
    tapNode(close);
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(closeLog.clicks, 1);
}

TEST_F(AutoLayoutPass, APopupFramesBackdropDimsTheScreenAndItsPanelHidesWhatLiesBelow)
{
    // The screen below: a text and a button where the popup's panel will stand, a text in a corner.
    const Size design = Stage::instance().designSize();
    Node* below = Node::create();
    below->setName("map");
    scene()->addChild(below);
    Label* under = Label::createWithTtf("Under the panel", "", 24);
    under->setPosition(design.width / 2, design.height / 2);
    below->addChild(under);
    Label* corner = Label::createWithTtf("Corner", "", 24);
    corner->setPosition(60, 30);
    below->addChild(corner);
    Button* covered = Button::create();
    covered->setContentSize({80, 80});
    covered->setPosition(design.width / 2, design.height / 2 - 20);
    below->addChild(covered);

    // A popup as the shared frame opens one without its layout file: shifted onto the screen's
    // middle, a dim sized to its background (a placeholder then), its widgets in Root/InnerPanel.
    Node* popup = Node::create();
    popup->setName("popup");
    scene()->addChild(popup, 5);
    LayoutRoot* root = LayoutLoader::load("spirit/frame_unwritten.csb");
    root->setName("frame");
    popup->addChild(root);
    root->setPositionX((design.width - AutoLayout::kScreenLayoutSize.width) / 2);
    for (const uint8_t alpha : {uint8_t(170), uint8_t(60)})
    {
        SCOPED_TRACE(int(alpha));
        Node* background = child<Node>(root, alpha == 60 ? "LightPanel" : "Panel");
        auto* dim =
            ColorLayer::create({0, 0, 0, alpha}, background->contentSize().width, background->contentSize().height);
        dim->setScale(1.2f);
        background->addChild(dim, -1);
        if (alpha == 60)
        {
            Node* panel = child<Node>(child<Node>(root, "Root"), "InnerPanel");
            child<Text>(panel, "title")->setText("A popup title");
            child<Button>(panel, "close");
            child<Text>(panel, "desc")->setText("What the popup is about");
            child<Button>(panel, "ok");
        }
        stepFrames(1);

        // The backdrop and its dim cover the whole screen, wherever the layout stands.
        EXPECT_EQ(background->worldBoundingBox(), Stage::instance().visibleRect());
        const Rect dimmed = dim->worldBoundingBox();
        EXPECT_TRUE(dimmed.contains({0, 0}) && dimmed.contains({design.width, design.height}));
    }

    // The panel stands in the screen's middle, behind every widget it holds.
    Node* panel = child<Node>(child<Node>(root, "Root"), "InnerPanel");
    ASSERT_TRUE(panel->layoutFlags() & Node::kLayoutPanel);
    const Rect shown = panel->worldTransform().applyRect(panel->layoutBox());
    EXPECT_NEAR(shown.midX(), design.width / 2, 1.0f);
    EXPECT_NEAR(shown.midY(), design.height / 2, 1.0f);
    for (const auto& widget : panel->children())
    {
        const Rect box = widget->worldBoundingBox();
        EXPECT_TRUE(shown.contains(box.origin) && shown.contains({box.maxX(), box.maxY()})) << widget->name();
    }

    // The dark dim hides every text below it; the panel over the light dim alone hides what it
    // covers and leaves the corner text in sight. The popup's own texts show.
    const auto names = [](const Node* of)
    {
        std::vector<std::string> out;
        for (const TextBox& t : drawnTexts(of))
            out.push_back(t.label->string());
        return out;
    };
    EXPECT_EQ(names(scene()), (std::vector<std::string>{"A popup title", "What the popup is about"}));
    child<Node>(root, "Panel")->setVisible(false);
    EXPECT_EQ(names(below), std::vector<std::string>{"Corner"});
    // The button under the panel is behind the popup: neither reported nor counted.
    int checked = 0;
    EXPECT_TRUE(unreachableWidgets(scene(), checked).empty());
    EXPECT_EQ(checked, 2);
    panel->setVisible(false);
    EXPECT_EQ(names(below), (std::vector<std::string>{"Under the panel", "Corner"}));
}

TEST_F(AutoLayoutPass, AScreenOpenedOverTheMapCoversItAndTakesItsTapsUnlessItHasADimOrItsBackgroundWasRemoved)
{
    // The map as its scene builds it: a farm drawn below and the map's own screen layout (its HUD)
    // over it, both there before the scene's first frame.
    const Size design = Stage::instance().designSize();
    Node* farm = Node::create();
    farm->setName("farm");
    scene()->addChild(farm, -2);
    Label* field = Label::createWithTtf("A field", "", 24);
    field->setPosition(design.width / 2, 80);
    farm->addChild(field);
    LayoutRoot* map = LayoutLoader::load("spirit/map_unwritten.csb");
    map->setName("map");
    scene()->addChild(map);
    child<Text>(map, "level")->setText("Level 40");
    Button* play = child<Button>(map, "play");
    play->setPosition(900, 500);
    EventLog played;
    played.attach(play);
    stepFrames(1);
    EXPECT_FALSE(map->layoutFlags() & Node::kLayoutPanel); // the farm shows through the HUD
    const auto texts = [&]
    {
        std::vector<std::string> out;
        for (const TextBox& t : drawnTexts(scene()))
            out.push_back(t.label->string());
        return out;
    };
    ASSERT_EQ(texts(), (std::vector<std::string>{"A field", "Level 40"}));

    // Three layers opened over the map: a full-screen layer with no dim, a popup whose layer dims
    // the screen, and a popup whose code took the background away.
    const auto open = [&](const char* name, const char* file)
    {
        Node* layer = Node::create();
        layer->setName(name);
        scene()->addChild(layer);
        LayoutRoot* root = LayoutLoader::load(file);
        root->setName(std::string(name) + "Root");
        layer->addChild(root);
        root->setPositionX((design.width - AutoLayout::kScreenLayoutSize.width) / 2);
        child<Text>(root, "title")->setText(std::string("The ") + name);
        child<Button>(root, "close");
        return root;
    };
    LayoutRoot* pass = open("pass", "ui/pass_unwritten.csb");
    stepFrames(1);
    // Its stand-in background covers the whole screen: the map's texts and its button are behind it.
    ASSERT_TRUE(pass->layoutFlags() & Node::kLayoutPanel);
    EXPECT_TRUE(pass->layoutFlags() & Node::kLayoutOpaque);
    const Rect standIn = pass->worldTransform().applyRect(pass->layoutBox());
    EXPECT_TRUE(standIn.contains({0, 0}) && standIn.contains({design.width, design.height}));
    EXPECT_EQ(texts(), std::vector<std::string>{"The pass"});
    int checked = 0;
    EXPECT_TRUE(unreachableWidgets(scene(), checked).empty());
    EXPECT_EQ(checked, 1); // the pass's close button; the map's play button is behind the pass
    EXPECT_TRUE(child<Button>(pass, "close")->isVisibleInTree());

    // A tap on the pass where it has no control lands on its stand-in, not on the map's button
    // under it; the pass's own listeners still come first: a drag on its layer (drawn below the
    // root) follows its finger, and its close button takes its tap.
    std::vector<std::string> dragged;
    TouchListener* drag = TouchListener::create();
    drag->onBegan = [&](const Touch&)
    {
        dragged.push_back("began");
        return true;
    };
    drag->onMoved = [&](const Touch&) { dragged.push_back("moved"); };
    drag->onEnded = [&](const Touch&) { dragged.push_back("ended"); };
    Stage::instance().touches().add(drag, pass->parent());
    const Node* taker = nullptr;
    EXPECT_FALSE(touchReaches(play, taker));
    EXPECT_EQ(taker, pass);
    EXPECT_EQ(describeTaker(taker, scene()), "pass/passRoot (the screen's stand-in background)");
    TouchDispatch& touches = Stage::instance().touches();
    touches.inject(TouchDispatch::Phase::Began, 0, tapPoint(play));
    touches.inject(TouchDispatch::Phase::Moved, 0, tapPoint(play) + Vec2{-40, 0});
    touches.inject(TouchDispatch::Phase::Ended, 0, tapPoint(play) + Vec2{-40, 0});
    stepFrames(1);
    EXPECT_EQ(played.clicks, 0);
    EXPECT_EQ(played.text(), "");
    EXPECT_EQ(dragged, (std::vector<std::string>{"began", "moved", "ended"}));
    EventLog closed;
    closed.attach(child<Button>(pass, "close"));
    touchTap(child<Button>(pass, "close"));
    EXPECT_EQ(closed.clicks, 1);
    EXPECT_EQ(dragged.size(), 3u) << "the close button swallows its tap";
    pass->parent()->removeFromParent();
    stepFrames(1);
    // The map's button takes its taps again.
    touchTap(play);
    EXPECT_EQ(played.clicks, 1);

    LayoutRoot* dimmed = open("dimmed", "ui/dimmed_unwritten.csb");
    dimmed->parent()->addChild(ColorLayer::create({0, 0, 0, 170}, design.width, design.height), -1);
    LayoutRoot* bare = open("bare", "ui/bare_unwritten.csb");
    bare->setBackgroundRemoved(true);
    stepFrames(1);
    EXPECT_FALSE(dimmed->layoutFlags() & Node::kLayoutPanel);
    EXPECT_FALSE(bare->layoutFlags() & Node::kLayoutPanel);
    // The dim hides the map; the bare popup above it shows it all.
    EXPECT_EQ(texts(), (std::vector<std::string>{"The dimmed", "The bare"}));
    dimmed->parent()->setVisible(false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"A field", "Level 40", "The bare"}));
    EXPECT_TRUE(play->isVisibleInTree());
    touchTap(play); // the bare popup lets the map's taps through, as it lets the map show
    EXPECT_EQ(played.clicks, 2);
}

TEST_F(AutoLayoutPass, APartLayoutFlowsAroundItsOriginAndATouchAreaCoversIt)
{
    Node* card = Node::create();
    card->setPosition(640, 360);
    scene()->addChild(card);
    LayoutRoot* root = LayoutLoader::load("spirit/card_unwritten.csb");
    card->addChild(root);
    Node* holder = child<Node>(root, "IconHolder");
    child<Sprite>(holder, "face");
    Widget* touch = child<Widget>(root, "Button");
    touch->setTouchEnabled(true);
    stepFrames(1);

    const Rect area = touch->worldBoundingBox();
    EXPECT_TRUE(area.contains({640, 360})) << "the part's content stays on the card's spot";
    EXPECT_TRUE(area.contains({holder->worldBoundingBox().midX(), holder->worldBoundingBox().midY()}));
    EventLog log;
    log.attach(touch);
    tapAt({640, 360});
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(AutoLayoutPass, ReachReportsAControlWithAnEmptyBoxAndCountsAHiddenOneOut)
{
    // The code made and placed both buttons and gave them no frame: no pass sizes them, so no
    // touch can reach the shown one.
    Button* empty = Button::create();
    empty->setPosition(300, 300);
    scene()->addChild(empty);
    Button* hidden = Button::create();
    hidden->setPosition(500, 300);
    hidden->setContentSize({0, 0});
    hidden->setVisible(false);
    scene()->addChild(hidden);
    stepFrames(1);

    int checked = 0;
    const std::vector<ReachProblem> problems = unreachableWidgets(scene(), checked);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].widget, empty);
    EXPECT_EQ(problems[0].kind, ReachProblem::Kind::NoSize);
    const Node* taker = nullptr;
    EXPECT_FALSE(touchReaches(empty, taker));
    EXPECT_EQ(checked, 1);
}

TEST_F(AutoLayoutPass, WhatAFrameShowedKeepsItsPlaceWhenSiblingsArriveOrHideAndAShownOneGetsAFreePlace)
{
    LayoutRoot* root = addLayout("spirit/settle_unwritten.csb");
    Node* panel = child<Node>(root, "panel");
    std::vector<Button*> first;
    for (int i = 0; i < 3; ++i)
        first.push_back(child<Button>(panel, "b" + std::to_string(i)));
    Text* half = child<Text>(panel, "half");
    half->setText("a text whose x the code gives");
    half->setPositionX(700);
    stepFrames(1);
    std::vector<Rect> shown;
    for (Button* b : first)
        shown.push_back(b->worldBoundingBox());

    // A sibling hides, later ones arrive: nothing the frame showed moves, and the newcomers flow
    // beside what shows (the hidden one takes no place).
    first[1]->setVisible(false);
    std::vector<Node*> later{child<Button>(panel, "later0"), child<Text>(panel, "later1")};
    static_cast<Text*>(later[1])->setText("a later text");
    stepFrames(1);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i]->worldBoundingBox(), shown[i]) << i;
    EXPECT_EQ(half->positionX(), 700.0f);
    std::vector<Node*> all{first[0], first[2], half};
    all.insert(all.end(), later.begin(), later.end());
    const auto noneOverlap = [&]
    {
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(overlap(all[i]->worldBoundingBox(), all[j]->worldBoundingBox()))
                    << all[i]->name() << " covers " << all[j]->name();
    };
    noneOverlap();

    // Shown again, it gets a free place (what the others showed stays) and the tap reaches it.
    first[1]->setVisible(true);
    stepFrames(1);
    all.push_back(first[1]);
    noneOverlap();
    EXPECT_EQ(first[0]->worldBoundingBox(), shown[0]);
    EXPECT_EQ(first[2]->worldBoundingBox(), shown[2]);
    EventLog log;
    log.attach(first[1]);
    tap("screen/panel/b1");
    EXPECT_EQ(log.clicks, 1);
}

TEST_F(AutoLayoutPass, APlaceholderListKeepsToTheScreenAndScrollsToEveryRowItHolds)
{
    // A popup centred on the screen, and a side panel whose code moved its root the other way.
    const float shift = (Stage::instance().designSize().width - AutoLayout::kScreenLayoutSize.width) / 2;
    for (const float rootX : {shift, -shift})
    {
        SCOPED_TRACE(rootX);
        LayoutRoot* root = LayoutLoader::load("spirit/list_unwritten.csb");
        root->setName("popup");
        root->setPositionX(rootX);
        scene()->addChild(root);
        Node* panel = child<Node>(child<Node>(root, "Root"), "InnerPanel");
        child<Text>(panel, "title")->setText("A list of rows");
        auto* list = child<ScrollPanel>(panel, "list");
        Node* content = child<Node>(list, "content");
        std::vector<Button*> firsts;
        for (int r = 0; r < 12; ++r)
        {
            Node* row = child<Node>(content, "row" + std::to_string(r));
            child<Text>(row, "label")->setText("row " + std::to_string(r));
            for (int b = 0; b < 6; ++b)
                child<Button>(row, "b" + std::to_string(b));
            firsts.push_back(child<Button>(row, "b0"));
        }
        stepFrames(1);

        const Rect view = list->worldBoundingBox();
        EXPECT_GE(view.minX(), 0.0f);
        EXPECT_LE(view.maxX(), Stage::instance().designSize().width);
        EXPECT_GT(view.size.width, 300.0f) << "a list takes its row's width, not a placeholder's";
        // Taller than its view: it scrolls up and down and opens at its first row.
        EXPECT_EQ(list->direction(), ScrollDirection::Vertical);
        EXPECT_TRUE(view.contains(centreOf(firsts.front())));
        EXPECT_FALSE(view.contains(centreOf(firsts.back())));
        const Rect inner = list->inner()->worldBoundingBox();
        for (Button* b : firsts)
            EXPECT_TRUE(inner.contains(centreOf(b))) << b->parent()->name();

        // Dragged up (the finger laid on the rows' buttons) until the last row shows; its button
        // takes the tap there.
        for (int i = 0; i < 30 && !list->worldBoundingBox().contains(centreOf(firsts.back())); ++i)
        {
            const Vec2 mid{view.midX(), view.midY()};
            began(mid);
            moved({mid.x, mid.y + view.size.height / 4});
            moved({mid.x, mid.y + view.size.height / 2});
            ended({mid.x, mid.y + view.size.height / 2});
        }
        EventLog log;
        log.attach(firsts.back());
        ASSERT_TRUE(list->worldBoundingBox().contains(centreOf(firsts.back())));
        tapNode(firsts.back());
        EXPECT_EQ(log.clicks, 1);
        root->removeFromParent();
        LayoutLoader::clearCache();
    }
}

TEST_F(AutoLayoutPass, AButtonsOwnButtonSitsInItsCornerClearOfItsMiddle)
{
    Node* card = Node::create();
    card->setPosition(540, 360);
    scene()->addChild(card);
    LayoutRoot* root = LayoutLoader::load("spirit/slot_unwritten.csb");
    card->addChild(root);
    Button* slot = child<Button>(root, "slot");
    child<Sprite>(slot, "picture");
    Button* info = child<Button>(slot, "info");
    stepFrames(1);

    const Rect box = slot->worldBoundingBox();
    const Rect corner = info->worldBoundingBox();
    EXPECT_FALSE(corner.contains(centreOf(slot)));
    EXPECT_TRUE(box.contains(centreOf(info)));
    EventLog slotLog, infoLog;
    slotLog.attach(slot);
    infoLog.attach(info);
    tapNode(slot);
    tapNode(info);
    EXPECT_EQ(slotLog.clicks, 1);
    EXPECT_EQ(infoLog.clicks, 1);
}

TEST_F(AutoLayoutPass, FullScreenPanelsShareTheScreenAndAPanelAtItsEdgeKeepsItsContentOnIt)
{
    LayoutRoot* root = LayoutLoader::load("spirit/hud_unwritten.csb");
    root->setName("hud");
    scene()->addChild(root);
    // Two full-screen panels of the real layout (their code-placed buttons stand at screen
    // coordinates), each with placeholders of its own.
    std::vector<Button*> flowed;
    std::vector<Button*> placed;
    for (const char* side : {"left", "right"})
    {
        Node* panel = child<Node>(root, side);
        Button* fixed = child<Button>(panel, "fixed");
        fixed->setPosition(side[0] == 'l' ? 100.0f : 980.0f, 300);
        placed.push_back(fixed);
        for (int i = 0; i < 5; ++i)
            flowed.push_back(child<Button>(panel, "b" + std::to_string(i)));
    }
    // A side panel the code stands left of the screen's edge, holding a list and its close button.
    Node* sideNode = child<Node>(root, "side");
    sideNode->setPositionX(-180);
    auto* list = child<ScrollPanel>(sideNode, "list");
    for (int i = 0; i < 6; ++i)
        child<Button>(list, "chapter" + std::to_string(i));
    Button* close = child<Button>(sideNode, "close");
    // A bar of placeholders beside the panels flows around what they hold, their own placeholders
    // too (the map's crop bar beside the HUD's coin counter).
    Node* bar = child<Node>(root, "bar");
    std::vector<Button*> barButtons;
    for (int i = 0; i < 3; ++i)
        barButtons.push_back(child<Button>(bar, "crop" + std::to_string(i)));
    stepFrames(1);

    const Size design = Stage::instance().designSize();
    for (size_t i = 0; i < flowed.size(); ++i)
    {
        const Rect a = flowed[i]->worldBoundingBox();
        for (Button* b : barButtons)
            EXPECT_FALSE(overlap(a, b->worldBoundingBox())) << b->name() << " covers " << i;
        // A HUD's placeholders keep to the top beside what the code placed, not a block in the middle.
        EXPECT_GT(a.midY(), design.height / 2) << i;
        for (size_t j = i + 1; j < flowed.size(); ++j)
            EXPECT_FALSE(overlap(a, flowed[j]->worldBoundingBox())) << i << " covers " << j;
        for (Button* fixed : placed)
            EXPECT_FALSE(overlap(a, fixed->worldBoundingBox())) << i;
    }
    EXPECT_EQ(sideNode->positionX(), -180.0f);
    for (Node* n : std::vector<Node*>{list, close})
    {
        const Rect box = n->worldBoundingBox();
        EXPECT_GE(box.minX(), 0.0f) << n->name();
        EXPECT_LE(box.maxX(), design.width) << n->name();
    }
    flowed.insert(flowed.end(), barButtons.begin(), barButtons.end());
    for (Button* b : flowed)
    {
        EventLog log;
        log.attach(b);
        tapNode(b);
        EXPECT_EQ(log.clicks, 1) << b->parent()->name() << "/" << b->name();
    }
    EventLog closeLog;
    closeLog.attach(close);
    tapNode(close);
    EXPECT_EQ(closeLog.clicks, 1);
}

TEST_F(AutoLayoutPass, AButtonsPlaceholderTitleStaysOnItsMiddleWhenTheLayoutSizesTheButton)
{
    Node* card = Node::create();
    card->setPosition(540, 360);
    scene()->addChild(card);
    LayoutRoot* root = LayoutLoader::load("spirit/buy_unwritten.csb");
    card->addChild(root);
    Button* slot = child<Button>(root, "slot");
    Button* buy = child<Button>(slot, "buy"); // sized down into the slot's corner
    Text* price = child<Text>(buy, Button::kTitleName);
    price->setText("100");
    stepFrames(1);

    const Rect button = buy->worldBoundingBox();
    ASSERT_LT(button.size.width, AutoLayout::kBoxSize.width);
    const Rect title = price->worldBoundingBox();
    EXPECT_NEAR(title.midX(), button.midX(), 0.01f);
    EXPECT_NEAR(title.midY(), button.midY(), 0.01f);
}

// A play button's level number, which the code stands where its real picture's middle would be,
// lies on the button's stand-in: a tap on the number is a tap on the button. The code's place of
// the number is kept.
TEST_F(AutoLayoutPass, AButtonsTitleTheCodePlacedIsHeldByItsBoxAndItsTapReachesTheButton)
{
    Node* holder = Node::create();
    holder->setPosition(900, 600);
    scene()->addChild(holder);
    LayoutRoot* root = LayoutLoader::load("spirit/play_unwritten.csb");
    holder->addChild(root);
    Button* play = child<Button>(root, "play");
    Text* level = child<Text>(play, Button::kTitleName);
    level->setPosition(61, 76);
    level->setText("40");
    EventLog log;
    log.attach(play);
    stepFrames(1);

    EXPECT_EQ(level->position(), Vec2(61, 76));
    const Rect button = play->worldBoundingBox();
    const Rect number = level->worldBoundingBox();
    EXPECT_TRUE(button.contains({number.minX(), number.minY()}) && button.contains({number.maxX(), number.maxY()}))
        << "the number lies on its button";
    tapAt({number.midX(), number.midY()});
    EXPECT_EQ(log.clicks, 1);
}

// A title the code asks the button for (Button::title(), made on its middle) stays on its middle
// when the layout widens the button's stand-in to hold it, so the words lie on the button.
TEST_F(AutoLayoutPass, AButtonsTitleMadeByTheButtonStaysOnItsMiddleWhenTheLayoutWidensIt)
{
    Node* holder = Node::create();
    holder->setPosition(400, 400);
    scene()->addChild(holder);
    LayoutRoot* root = LayoutLoader::load("spirit/orders_unwritten.csb");
    holder->addChild(root);
    Button* refresh = child<Button>(root, "refresh");
    refresh->loadTextures("device/buttons/unwritten_frame.png", "", "");
    Text* title = refresh->title();
    title->setText("New Orders");
    stepFrames(1);

    const Rect button = refresh->worldBoundingBox();
    const Rect words = title->worldBoundingBox();
    ASSERT_GT(button.size.width, AutoLayout::kBoxSize.width) << "the stand-in holds the words";
    EXPECT_NEAR(words.midX(), button.midX(), 0.01f);
    EXPECT_NEAR(words.midY(), button.midY(), 0.01f);
}

// What reads on a picture (a text, a plate or a badge holding one) stands in rows over its
// middle, one below the other, and clear of a title the code put on the picture.
TEST_F(AutoLayoutPass, APicturesPlatesBadgesAndCaptionsStandInRowsClearOfItsTitle)
{
    Node* card = Node::create();
    card->setPosition(540, 360);
    scene()->addChild(card);
    LayoutRoot* root = LayoutLoader::load("spirit/icon_unwritten.csb");
    card->addChild(root);
    Button* icon = child<Button>(root, "Button");
    child<Text>(child<Image>(icon, "CountdownImage"), "Text")->setText("4d 23h");
    child<Text>(child<Node>(icon, "Badge"), "Text")->setText("3");
    Button* buy = child<Button>(root, "buy");
    buy->setContentSize({120, 40});
    buy->setTitleText("100");
    const Vec2 title = buy->title()->position();
    child<Text>(buy, "caption")->setText("Buy this pack now!");
    stepFrames(1);

    const std::vector<TextBox> texts = drawnTexts(root);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(overlappingTexts(texts).empty());
    EXPECT_EQ(buy->title()->position(), title) << "the code's title stays";
    for (const TextBox& t : texts)
    {
        const Rect on = t.label->parent()->parent() == buy ? buy->worldBoundingBox() : icon->worldBoundingBox();
        EXPECT_NEAR(t.box.midX(), on.midX(), 0.01f) << t.label->string();
    }
}

// A countdown that settled short ("1d 0m") and then grew ("23:59:59") slides clear of the text
// beside it; the control before it keeps its place.
TEST_F(AutoLayoutPass, ASettledTextThatGrowsSlidesClearOfItsNeighbourAndTheControlsStay)
{
    LayoutRoot* root = addLayout("spirit/offer_unwritten.csb");
    Node* row = child<Node>(root, "row");
    Button* close = child<Button>(row, "close");
    Text* clock = child<Text>(child<Node>(row, "countdown"), "Text");
    clock->setText("1d 0m");
    child<Text>(child<Node>(row, "offer"), "Text")->setText("Special Offer");
    stepFrames(1);
    const Rect closeBox = close->worldBoundingBox();

    clock->setText("23:59:59");
    stepFrames(1);
    EXPECT_TRUE(overlappingTexts(drawnTexts(root)).empty());
    EXPECT_FALSE(overlap(clock->worldBoundingBox(), closeBox));
    EXPECT_EQ(close->worldBoundingBox(), closeBox);
}

// A store's offer row: its close and buy buttons, its countdown and its "Special Offer", and the
// packs' row beside it, each drawing its panel. The countdown settled short ("1d 0m"), then grew
// ("23:59:59") and pushed the offer past its row's panel, under the packs' one: the offer takes the
// free place below the countdown inside its own panel instead, and no control moves.
TEST_F(AutoLayoutPass, ATextAGrownNeighbourPushesPastItsHoldersPanelTakesAFreePlaceInIt)
{
    LayoutRoot* root = addLayout("spirit/store_unwritten.csb");
    Node* row = child<Node>(root, "row");
    Button* close = child<Button>(row, "close");
    close->setContentSize({80, 90});
    Button* buy = child<Button>(row, "buy");
    Text* clock = child<Text>(child<Node>(row, "countdown"), "Text");
    clock->setText("1d 0m");
    Text* offer = child<Text>(child<Node>(row, "offer"), "Text");
    offer->setText("Special Offer");
    Node* packs = child<Node>(root, "packs");
    std::vector<Button*> controls{close, buy};
    for (int i = 0; i < 3; ++i)
        controls.push_back(child<Button>(child<Node>(packs, "pack" + std::to_string(i)), "BtnBuy"));
    stepFrames(1);
    std::vector<Rect> before;
    for (Button* b : controls)
        before.push_back(b->worldBoundingBox());

    clock->setText("23:59:59");
    stepFrames(1);
    ASSERT_TRUE(row->layoutFlags() & Node::kLayoutPanel);
    const Rect panel = row->worldTransform().applyRect(row->layoutBox());
    const Rect shown = drawnTexts(offer).at(0).box;
    EXPECT_TRUE(panel.contains(shown.origin) && panel.contains({shown.maxX(), shown.maxY()}));
    const std::vector<TextBox> texts = drawnTexts(root);
    EXPECT_TRUE(overlappingTexts(texts).empty());
    EXPECT_TRUE(cutTexts(texts, Stage::instance().visibleRect()).empty());
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->worldBoundingBox(), before[i]) << controls[i]->name();
}

// A bar of placeholders that settled with its panel, and beside it a map icon the code placed
// later, with its countdown a gap from the panel: the countdown grows ("2d 0m", then "2d 23h")
// into the panel's pad. Neither moves; the panel gives way, so the countdown shows whole, and the
// bar's controls keep their places.
TEST_F(AutoLayoutPass, AStandInPanelGivesWayToACodeTextThatGrewBesideIt)
{
    LayoutRoot* root = addLayout("spirit/bar_unwritten.csb");
    Node* bar = child<Node>(root, "bar");
    Button* button = child<Button>(bar, "button");
    child<Text>(child<Node>(bar, "title"), "Text")->setText("Wheat");
    child<Text>(root, "heading")->setText("Farm");
    stepFrames(1);
    ASSERT_TRUE(bar->layoutFlags() & Node::kLayoutPanel);
    const Rect was = bar->worldTransform().applyRect(bar->layoutBox());
    const Rect buttonBox = button->worldBoundingBox();

    Text* countdown = Text::create("2d 0m", "", 24);
    countdown->setAnchor({0, 0});
    const Vec2 at{was.minX() - AutoLayout::kGap - countdown->contentSize().width, was.midY()};
    Node* icon = Node::create();
    icon->setPosition(at);
    icon->addChild(countdown);
    root->addChild(icon);
    stepFrames(1);
    countdown->setText("2d 23h");
    stepFrames(1);

    const Rect grown = drawnTexts(countdown).at(0).box;
    ASSERT_TRUE(overlap(grown, was)) << "the text grew into the panel as it stood";
    ASSERT_LT(grown.maxX(), buttonBox.minX()) << "and not into what the panel holds";
    EXPECT_TRUE(cutTexts(drawnTexts(root), Stage::instance().visibleRect()).empty());
    const Rect now = bar->worldTransform().applyRect(bar->layoutBox());
    EXPECT_FALSE(overlap(grown, now));
    EXPECT_LE(now.minX(), buttonBox.minX());
    EXPECT_EQ(now.maxX(), was.maxX());
    EXPECT_EQ(button->worldBoundingBox(), buttonBox);
    EXPECT_EQ(icon->position(), at);
}

// An icon stays about as wide as its button: a countdown wider than the button hangs below it,
// centred (the map stands its icons 120 points apart).
TEST_F(AutoLayoutPass, APartsCountdownWiderThanItsButtonHangsBelowIt)
{
    Node* icon = Node::create();
    icon->setPosition(200, 300);
    scene()->addChild(icon);
    LayoutRoot* root = LayoutLoader::load("spirit/event_icon_unwritten.csb");
    icon->addChild(root);
    Button* button = child<Button>(root, "Button");
    Image* plate = child<Image>(root, "CountdownImage");
    Text* countdown = child<Text>(plate, "Text");
    countdown->setText("11:59:54");
    stepFrames(1);

    const Rect face = button->worldBoundingBox();
    const Rect shown = drawnTexts(countdown).at(0).box;
    EXPECT_LE(plate->worldBoundingBox().maxY(), face.minY()) << "below the button";
    EXPECT_NEAR(shown.midX(), face.midX(), 0.01f);
    EXPECT_LT(std::max(face.maxX(), shown.maxX()) - std::min(face.minX(), shown.minX()), 120.0f);
}

TEST_F(AutoLayoutPass, APanelsRowOfTextsButtonsAndHoldersOfMixedHeightsStaysOneRow)
{
    // A popup's panel under a list: a countdown holder, buttons and texts of several heights share
    // the row below it (their tops meet only up to float steps).
    LayoutRoot* root = LayoutLoader::load("spirit/board_unwritten.csb");
    root->setName("popup");
    scene()->addChild(root);
    Node* panel = child<Node>(child<Node>(root, "Root"), "InnerPanel");
    child<Text>(panel, "hint")->setText("You are not on the list \nyet.\nWin more stars to get in!");
    auto* list = child<ScrollPanel>(panel, "List");
    list->setInnerSize({list->innerSize().width, 2265});
    for (int j = 0; j < 3; ++j)
    {
        Node* row = child<Node>(list, "Pack_" + std::to_string(j));
        row->setPosition(370, 2219 - 75.0f * float(j));
        child<Text>(row, "name")->setText("name");
    }
    Node* countdown = child<Node>(panel, "countdown");
    child<Node>(countdown, "hands");
    child<Text>(countdown, "Text")->setText("11:59:58");
    child<Button>(panel, "BtnClose");
    child<Text>(panel, "TitleLabel")->setText("Win levels to collect \nstars\nand climb the ranking!");
    child<Text>(child<Button>(panel, "BtnOk"), Button::kTitleName)->setText("Play");
    child<Text>(child<Node>(panel, "Title"), "Text")->setText("Star Tournament");
    stepFrames(1);

    std::vector<Rect> boxes;
    std::vector<std::string> names;
    for (const char* name : {"hint", "List", "BtnClose", "TitleLabel", "BtnOk"})
    {
        boxes.push_back(panel->childByName(name)->worldBoundingBox());
        names.push_back(name);
    }
    boxes.push_back(countdown->childByName("Text")->worldBoundingBox());
    names.push_back("countdown/Text");
    boxes.push_back(panel->childByName("Title")->childByName("Text")->worldBoundingBox());
    names.push_back("Title/Text");
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t k = i + 1; k < boxes.size(); ++k)
            EXPECT_FALSE(overlap(boxes[i], boxes[k])) << names[i] << " covers " << names[k];
}

TEST_F(AutoLayoutPass, LanesEachWithAHiddenFinishListStayOnTheScreenAndTheirButtonsTakeTheirTaps)
{
    // A race's panel: a close button, a status text and five lanes, each with a name, a badge's
    // button, a car the code places along the lane, and a hidden finish panel whose list holds one
    // picture. A list in one of several lanes is a part of its lane, not a row of the panel.
    LayoutRoot* root = LayoutLoader::load("spirit/race_unwritten.csb");
    root->setName("popup");
    scene()->addChild(root);
    Node* panel = child<Node>(child<Node>(root, "Root"), "InnerPanel");
    Button* close = child<Button>(panel, "BtnClose");
    child<Text>(panel, "status")->setText("Win levels to move ahead!");
    std::vector<Button*> badges;
    std::vector<ScrollPanel*> lists;
    for (int i = 0; i < 5; ++i)
    {
        Node* lane = child<Node>(panel, "Slot_" + std::to_string(i));
        child<Text>(child<Node>(lane, "holder"), "name")->setText("Player " + std::to_string(i));
        badges.push_back(child<Button>(child<Node>(lane, "badge"), "button"));
        child<Node>(lane, "car")->setPositionX(131);
        Node* finish = child<Node>(lane, "finish");
        lists.push_back(child<ScrollPanel>(finish, "List"));
        child<Image>(lists.back(), "image");
        finish->setVisible(false);
    }
    stepFrames(1);

    int checked = 0;
    const auto problems = unreachableWidgets(scene(), checked);
    for (const ReachProblem& problem : problems)
        ADD_FAILURE() << describe(problem, scene());
    EXPECT_EQ(checked, 6);
    // Each finish list is as big as its picture needs, not a row of the panel's height.
    for (ScrollPanel* list : lists)
    {
        EXPECT_LE(list->contentSize().width, AutoLayout::kBoxSize.width + 2 * AutoLayout::kPad + 0.01f);
        EXPECT_LE(list->contentSize().height, AutoLayout::kBoxSize.height + 2 * AutoLayout::kPad + 0.01f);
    }
    EventLog closeLog, badgeLog;
    closeLog.attach(close);
    badgeLog.attach(badges[4]);
    tapNode(close);
    tapNode(badges[4]);
    EXPECT_EQ(closeLog.clicks, 1);
    EXPECT_EQ(badgeLog.clicks, 1);
}

TEST_F(AutoLayoutPass, AHintGrowingInFromASpeckIsLaidOutAsItShowsOnceGrown)
{
    // A roll button near the screen's right edge holds its dice count and a hint that pops up
    // from scale 0.01 when the layout first settles; grown, the hint reads on the screen, clear
    // of the count (a nudge divided by the speck's scale threw it thousands of points away).
    LayoutRoot* root = LayoutLoader::load("spirit/roll_unwritten.csb");
    root->setName("board");
    scene()->addChild(root);
    const float width = Stage::instance().designSize().width;
    Button* roll = child<Button>(root, "roll");
    roll->setPosition(width - 160, 40);
    Text* count = child<Text>(child<Node>(roll, "dice"), "count");
    count->setText("3");
    Node* hint = child<Node>(roll, "hint");
    Text* text = child<Text>(hint, "text");
    text->setText("Tap to roll the dice");
    hint->setScale(0.01f);
    stepFrames(1);
    hint->setScale(1);
    stepFrames(1);

    const Rect drawn = text->worldBoundingBox();
    EXPECT_GE(drawn.minX(), 0);
    EXPECT_LE(drawn.maxX(), width);
    EXPECT_GE(drawn.minY(), 0);
    EXPECT_FALSE(overlap(drawn, count->worldBoundingBox()));
}

TEST_F(AutoLayoutPass, ATouchAreaBelowItsHoldersButtonsCoversThemAndTakesNoOtherHoldersTaps)
{
    // A popup's row of boards, each a tap area looked up before its two buttons; the first board
    // is drawn above the others, as a board brought forward.
    LayoutRoot* root = LayoutLoader::load("spirit/boards_unwritten.csb");
    root->setName("popup");
    scene()->addChild(root);
    Node* panel = child<Node>(child<Node>(root, "Root"), "InnerPanel");
    struct Board
    {
        Widget* area;
        Button* left;
        Button* right;
    };
    std::vector<Board> boards;
    for (int n = 1; n <= 5; ++n)
    {
        Node* node = child<Node>(panel, "board_" + std::to_string(n));
        Widget* area = child<Widget>(node, "area");
        area->setTouchEnabled(true);
        boards.push_back({area, child<Button>(node, "btn"), child<Button>(node, "btn_2")});
    }
    boards[0].area->parent()->setLocalZ(14);
    stepFrames(1);

    int checked = 0;
    for (const ReachProblem& problem : unreachableWidgets(scene(), checked))
        ADD_FAILURE() << describe(problem, scene());
    EXPECT_EQ(checked, 15);
    for (const Board& b : boards)
    {
        // The area spans its own buttons, and the gap between them is its tap.
        const Rect area = b.area->worldBoundingBox();
        const Rect left = b.left->worldBoundingBox(), right = b.right->worldBoundingBox();
        EXPECT_LE(area.minX(), std::min(left.minX(), right.minX()) + 0.01f);
        EXPECT_GE(area.maxX(), std::max(left.maxX(), right.maxX()) - 0.01f);
        for (const Board& other : boards)
        {
            const bool covers =
                overlap(area, other.left->worldBoundingBox()) || overlap(area, other.right->worldBoundingBox());
            EXPECT_TRUE(&other == &b || !covers) << "the area covers another board's button";
        }
    }
    EventLog areaLog, buttonLog;
    areaLog.attach(boards[3].area);
    buttonLog.attach(boards[3].right);
    tapNode(boards[3].right);
    EXPECT_EQ(buttonLog.clicks, 1);
    EXPECT_EQ(areaLog.clicks, 0);
}

/// What a layout pass can change on every node under root: its place, size and stand-in panel.
std::vector<std::string> layoutState(const Node* root)
{
    std::vector<std::string> out;
    const Vec3 at = root->position3D(); // a read that leaves placeholders unsettled
    const Rect box = root->layoutBox();
    out.push_back(root->name() + " " + std::to_string(at.x) + "," + std::to_string(at.y) + " " +
                  std::to_string(root->contentSize().width) + "x" + std::to_string(root->contentSize().height) + " " +
                  std::to_string(box.minX()) + "," + std::to_string(box.minY()) + "," + std::to_string(box.size.width) +
                  "," + std::to_string(box.size.height) + " " +
                  std::to_string(root->layoutFlags() & Node::kLayoutPanel));
    for (const auto& child : root->children())
        for (std::string& line : layoutState(child.get()))
            out.push_back(root->name() + "/" + line);
    return out;
}

TEST_F(AutoLayoutPass, EachFramesPassLooksOnlyWhereSomethingChangedAndPlacesWhatAPassOverAllWould)
{
    // After each frame's pass, one over the whole scene moves nothing: what the frame's pass left
    // out had nothing to change.
    auto passOverAllChangesNothing = [&](const char* when)
    {
        Stage::instance().settleLayout();
        const std::vector<std::string> before = layoutState(scene());
        AutoLayout::layoutTree(scene());
        EXPECT_EQ(layoutState(scene()), before) << when;
    };
    LayoutRoot* root = addLayout("spirit/pending_unwritten.csb");
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(child<Button>(root, "b" + std::to_string(i)));
    child<Text>(root, "title")->setText("A screen that changes frame by frame");
    stepFrames(1);
    EXPECT_FALSE(scene()->isLayoutPending()) << "all settled and nothing changed: the next pass has nothing to look at";
    passOverAllChangesNothing("the first frame");

    // A part built off the stage under a plain node, then brought onto it.
    Node* card = Node::create();
    card->setPosition(900, 200);
    LayoutRoot* part = LayoutLoader::load("spirit/pending_card_unwritten.csb");
    card->addChild(part);
    Sprite* face = child<Sprite>(part, "face");
    child<Text>(part, "name")->setText("card");
    scene()->addChild(card);
    stepFrames(1);
    passOverAllChangesNothing("a part came in");
    EXPECT_EQ(part->placement(), LayoutRoot::Placement::Part);
    EXPECT_TRUE(face->worldBoundingBox().contains({900, 200})) << "the part's content stays on the card's spot";

    // A list with rows and a text with nothing to show yet; then more rows, and the text gets its
    // text as another placeholder arrives.
    Text* late = child<Text>(root, "late");
    auto* list = child<ScrollPanel>(root, "list");
    for (int i = 0; i < 3; ++i)
        child<Button>(child<Node>(list, "row" + std::to_string(i)), "button");
    stepFrames(1);
    passOverAllChangesNothing("a list came in");
    for (int i = 3; i < 6; ++i)
        child<Button>(child<Node>(list, "row" + std::to_string(i)), "button");
    stepFrames(1);
    passOverAllChangesNothing("rows came into the list");
    late->setText("a text set later");
    buttons.push_back(child<Button>(root, "b3"));
    stepFrames(1);
    passOverAllChangesNothing("a text and a button");
    for (Button* b : buttons)
        EXPECT_FALSE(overlap(late->worldBoundingBox(), b->worldBoundingBox())) << b->name();
}

// A reward's hidden text between a count and its "X5" takes no place until the code shows it: the
// shown ones stand together; shown, it gets a place of its own and the others keep theirs. What
// the code placed stays, hidden or shown.
TEST_F(AutoLayoutPass, AHiddenPlaceholderTakesNoPlaceUntilItShows)
{
    LayoutRoot* root = addLayout("spirit/reward_unwritten.csb");
    Node* row = child<Node>(root, "row");
    Text* count = child<Text>(row, "count");
    count->setText("0/2");
    Text* hidden = child<Text>(row, "hidden");
    hidden->setText("a text the code hides");
    hidden->setVisible(false);
    Text* reward = child<Text>(row, "reward");
    reward->setText("X5");
    Button* placed = child<Button>(row, "placed");
    placed->setPosition(-300, -200);
    placed->setVisible(false);
    stepFrames(1);

    const Rect countBox = count->worldBoundingBox(), rewardBox = reward->worldBoundingBox();
    EXPECT_NEAR(rewardBox.minX() - countBox.maxX(), AutoLayout::kGap, 0.01f) << "they stand together";
    EXPECT_EQ(placed->position(), Vec2(-300, -200));

    hidden->setVisible(true);
    placed->setVisible(true);
    stepFrames(1);
    EXPECT_EQ(count->worldBoundingBox(), countBox);
    EXPECT_EQ(reward->worldBoundingBox(), rewardBox);
    EXPECT_EQ(placed->position(), Vec2(-300, -200));
    for (const Node* other :
         {static_cast<const Node*>(count), static_cast<const Node*>(reward), static_cast<const Node*>(placed)})
        EXPECT_FALSE(overlap(hidden->worldBoundingBox(), other->worldBoundingBox())) << other->name();
}

// Packs side by side, each a placeholder holder of a button and its amount: each draws a stand-in
// panel a pad beyond what it holds, and that panel takes its room in the row. Before, panels
// overlapped by twice the pad less the gap, and the next pack's panel, drawn later, covered the
// end of the amount beside it.
TEST_F(AutoLayoutPass, HoldersPanelsStandApartAndNoTextLiesUnderTheNextOnesPanel)
{
    LayoutRoot* root = addLayout("spirit/packs_unwritten.csb");
    Node* row = child<Node>(root, "row");
    std::vector<Node*> packs;
    std::vector<Text*> amounts;
    for (int i = 0; i < 4; ++i)
    {
        Node* pack = child<Node>(row, "Pack_" + std::to_string(i));
        child<Button>(pack, "BtnBuy")->setTitleText("$1.99");
        amounts.push_back(child<Text>(child<Node>(pack, "node_688"), "CountLabel"));
        amounts.back()->setText("1,500,000");
        packs.push_back(pack);
    }
    stepFrames(1);

    std::vector<Rect> panels;
    for (Node* pack : packs)
    {
        ASSERT_TRUE(pack->layoutFlags() & Node::kLayoutPanel) << pack->name();
        panels.push_back(pack->worldTransform().applyRect(pack->layoutBox()));
    }
    for (size_t i = 0; i < packs.size(); ++i)
    {
        const Rect text = amounts[i]->worldBoundingBox();
        EXPECT_TRUE(panels[i].contains(text.origin) && panels[i].contains({text.maxX(), text.maxY()}))
            << packs[i]->name();
        for (size_t j = i + 1; j < packs.size(); ++j)
        {
            EXPECT_FALSE(overlap(panels[i], panels[j])) << packs[i]->name() << " and " << packs[j]->name();
            EXPECT_FALSE(overlap(text, panels[j])) << packs[j]->name() << " covers " << packs[i]->name();
        }
    }
}

// A guide's speech bubble: a holder of one text whose height the code gives. It draws a stand-in
// panel (the bubble's art), and a longer text set after it settled at the screen's left edge slides
// back onto the screen.
TEST_F(AutoLayoutPass, ABubbleDrawsItsPanelAndATextThatGrowsPastTheEdgeSlidesBackOn)
{
    LayoutRoot* root = addLayout("spirit/guide_unwritten.csb", "guide");
    Node* bubble = child<Node>(root, "InnerPanel");
    bubble->setPositionY(300);
    Text* text = child<Text>(bubble, "Text");
    text->setText("Tap here");
    stepFrames(1);
    EXPECT_TRUE(bubble->layoutFlags() & Node::kLayoutPanel);
    EXPECT_EQ(bubble->positionY(), 300.0f);

    text->setText("Buy packs to fill the train with treasure, and win the prize at its end.");
    stepFrames(1);
    const Rect box = text->worldBoundingBox();
    EXPECT_GE(box.minX(), 0.0f);
    EXPECT_LE(box.maxX(), Stage::instance().designSize().width);
    EXPECT_EQ(bubble->positionY(), 300.0f);
}

// A guide laid out before its text is set (the overlay is built with an empty bubble and shows its
// steps later): the text that gets its words while shown asks for a pass, so the bubble takes its
// place on the screen instead of staying at its lookup's spot, half off the left edge.
TEST_F(AutoLayoutPass, ABubbleTextSetAfterTheLayoutSettledGetsItsPlace)
{
    LayoutRoot* root = addLayout("spirit/guide_unwritten.csb", "guide");
    Node* bubble = child<Node>(root, "InnerPanel");
    bubble->setPositionY(300);
    Text* text = child<Text>(bubble, "Text");
    stepFrames(2);

    text->setText("Welcome to the dice journey! Roll the dice and travel along the path.");
    stepFrames(1);
    const Rect box = drawnTexts(text).at(0).box;
    EXPECT_GE(box.minX(), 0.0f);
    EXPECT_LE(box.maxX(), Stage::instance().designSize().width);
    EXPECT_TRUE(bubble->layoutFlags() & Node::kLayoutPanel);
    EXPECT_EQ(bubble->positionY(), 300.0f);
}

// A quest's suit pictures flowed and settled; beside them a map icon the code placed, its
// countdown centred between the first suit and a card the code put there. The countdown grows
// ("1d 0m", then "23:59:58") under both: the suit moves once, to the free spot nearest to where it
// stood, and stays there as the countdown ticks; the card and the icon keep their places, and the
// check still names the card over the text.
TEST_F(AutoLayoutPass, ASettledPictureATextGrowsUnderMovesOnceToAFreeSpotAndWhatTheCodePlacedStays)
{
    Node* map = Node::create();
    scene()->addChild(map);
    Node* quest = Node::create();
    quest->setPosition(500, 300);
    map->addChild(quest);
    LayoutRoot* part = LayoutLoader::load("spirit/quest_unwritten.csb");
    quest->addChild(part);
    std::vector<Image*> suits;
    for (int i = 0; i < 4; ++i)
    {
        suits.push_back(child<Image>(part, "suit" + std::to_string(i)));
        suits.back()->loadTexture("missing/suit.png");
    }
    stepFrames(1);
    std::vector<Rect> before;
    for (Image* suit : suits)
        before.push_back(suit->worldBoundingBox());
    const auto first = std::min_element(before.begin(), before.end(),
                                        [](const Rect& a, const Rect& b) {
                                            return a.minX() < b.minX() || (a.minX() == b.minX() && a.maxY() > b.maxY());
                                        });
    const size_t moving = size_t(first - before.begin());

    Text* countdown = Text::create("1d 0m", "", 24);
    countdown->setAnchor({0.5f, 0.5f});
    const float shortWidth = countdown->contentSize().width;
    Node* icon = Node::create();
    const Vec2 at{first->minX() - 4 - shortWidth / 2, first->midY()};
    icon->setPosition(at);
    icon->addChild(countdown);
    map->addChild(icon, -1);
    Sprite* card = Sprite::createWithFrameName("missing/card.png");
    card->setAnchor({1, 0.5f});
    card->setPosition(at.x - shortWidth / 2 - 4, at.y);
    map->addChild(card);
    stepFrames(1);
    ASSERT_TRUE(cutTexts(drawnTexts(scene()), Stage::instance().visibleRect()).empty()) << "the short text is clear";
    const Rect cardBox = card->worldBoundingBox();

    countdown->setText("23:59:58");
    stepFrames(1);
    const Rect grown = drawnTexts(countdown).at(0).box;
    ASSERT_TRUE(overlap(grown, before[moving])) << "the text grew under the suit as it stood";
    const Rect moved = suits[moving]->worldBoundingBox();
    EXPECT_NE(moved, before[moving]);
    EXPECT_FALSE(overlap(grown, moved));
    for (size_t i = 0; i < suits.size(); ++i)
    {
        if (i == moving)
            continue;
        const Rect other = suits[i]->worldBoundingBox();
        EXPECT_EQ(other, before[i]) << "the other suits keep their places";
        EXPECT_GE(std::max({moved.minX() - other.maxX(), other.minX() - moved.maxX(), moved.minY() - other.maxY(),
                            other.minY() - moved.maxY()}),
                  1.0f)
            << "clear of suit " << i;
    }
    EXPECT_EQ(card->worldBoundingBox(), cardBox);
    EXPECT_EQ(icon->position(), at);
    const std::vector<TextBox> texts = drawnTexts(scene());
    const std::vector<TextCut> cuts = cutTexts(texts, Stage::instance().visibleRect());
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts[0].by, TextCut::By::Picture);
    EXPECT_EQ(cuts[0].node, card);

    countdown->setText("23:59:57");
    stepFrames(2);
    EXPECT_EQ(suits[moving]->worldBoundingBox(), moved);
}

// A guide's bubble whose Y the code gives, shown with a text, and then a spotlight over the dim
// drawn after it: a copy of a button under the bubble's words as the next step shows them. The
// bubble moves along its own axis (X) to the nearest spot clear of the copy and the guide's
// finger; its Y stays the code's.
TEST_F(AutoLayoutPass, ABubbleASpotlightIsDrawnOverMovesAlongItsOwnAxisClearOfIt)
{
    Node* guide = Node::create();
    scene()->addChild(guide, 1);
    LayoutRoot* root = LayoutLoader::load("spirit/guide_unwritten.csb");
    root->setName("guide");
    guide->addChild(root);
    Node* bubble = child<Node>(root, "InnerPanel");
    bubble->setPositionY(360);
    Text* text = child<Text>(bubble, "Text");
    text->setText("Jolly Santa is here! \nTap to climb the tower.");
    stepFrames(2);
    const Rect was = drawnTexts(text).at(0).box;

    Sprite* button = Sprite::createWithFrameName("missing/play.png");
    button->setPosition(was.minX() + 40, 360);
    scene()->addChild(button);
    RenderTarget* target =
        RenderTarget::create(int(Stage::instance().designSize().width), int(Stage::instance().designSize().height));
    target->begin();
    target->visit(button);
    target->end();
    Sprite* spotlight = target->makeSprite();
    spotlight->setPosition(Stage::instance().designSize().width / 2, Stage::instance().designSize().height / 2);
    guide->addChild(spotlight, 1);
    Skeleton* finger = Skeleton::create("missing/finger.skel", "missing/finger.atlas");
    finger->setPosition(button->position().x + 210, 360);
    guide->addChild(finger, 2);
    text->setText("Each run costs one \nticket. Tap Play!");
    stepFrames(1);

    const Rect now = drawnTexts(text).at(0).box;
    EXPECT_EQ(bubble->positionY(), 360.0f);
    EXPECT_NE(now.minX(), was.minX());
    EXPECT_FALSE(overlap(now, button->worldBoundingBox()));
    const Vec2 tip = finger->toWorld({0, 0});
    EXPECT_FALSE(overlap(now, {tip.x - 32, tip.y - 32, 64, 64}));
    EXPECT_LE(now.maxX(), Stage::instance().designSize().width);
    EXPECT_TRUE(cutTexts(drawnTexts(scene()), Stage::instance().visibleRect()).empty());
}

// The stock: cards the code stacks a little apart, each a copy of one part layout with its touch
// area. Only the top shows whole; reach counts the ones under it out instead of reporting them
// taken, and the top one takes its tap.
TEST_F(AutoLayoutPass, ReachCountsOutTheCardsUnderThePileTheCodeStacked)
{
    std::vector<Widget*> areas;
    for (int i = 0; i < 4; ++i)
    {
        Node* card = Node::create();
        card->setPosition(400.0f + 11.0f * float(i), 100);
        scene()->addChild(card);
        LayoutRoot* part = LayoutLoader::load("spirit/card_unwritten.csb");
        card->addChild(part);
        child<Sprite>(child<Node>(part, "IconHolder"), "back");
        Widget* area = child<Widget>(part, "Button");
        area->setTouchEnabled(true);
        areas.push_back(area);
    }
    stepFrames(1);

    int checked = 0;
    const auto problems = unreachableWidgets(scene(), checked);
    for (const ReachProblem& problem : problems)
        ADD_FAILURE() << describe(problem, scene());
    EXPECT_EQ(checked, 1);
    EventLog log;
    log.attach(areas.back());
    tapNode(areas.back());
    EXPECT_EQ(log.clicks, 1);
}

} // namespace

// A list's item scrolled out of its view is not drawn: its text overlaps nothing that stands where
// it would be (the tower's top floors under the map's texts); scrolled in, it shows.
TEST_F(AutoLayoutPass, ATextScrolledOutOfItsListIsNotDrawnAndOverlapsNothing)
{
    LayoutRoot* root = LayoutLoader::loadFromText("clipped_list.csb", R"({ "size": [1280, 720], "children": [
        { "type": "scrollpanel", "name": "list", "position": [100, 100], "anchor": [0, 0], "size": [200, 100],
          "innerSize": [200, 600], "direction": "vertical", "children": [
            { "type": "text", "name": "far", "position": [100, 550], "anchor": [0.5, 0.5], "text": "Floor 30" } ] },
        { "type": "text", "name": "outside", "position": [200, 650], "anchor": [0.5, 0.5], "text": "Green Valley" } ] })");
    scene()->addChild(root);
    stepFrames(1);

    const std::vector<TextBox> out = drawnTexts(root);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].label->string(), "Green Valley");

    child<ScrollPanel>(root, "list")->setInnerPosition({0, -500});
    stepFrames(1);
    const std::vector<TextBox> in = drawnTexts(root);
    EXPECT_EQ(in.size(), 2u);
    EXPECT_TRUE(overlappingTexts(in).empty());
}
