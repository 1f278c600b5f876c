// Layouts read from JSON files under a temp resource root, auto layouts grown by typed lookups,
// and damaged files.

#include "engine/scene/NodePath.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace eng;
using namespace eng::ui;
using ui_test::EventLog;
using ui_test::UiTest;

namespace
{

using LayoutLoaderTest = UiTest;
using AutoLayout = UiTest;

// Fixture for the first test. Some values are there to be corrected rather than copied: the
// progress bar's percent of 140 lies past the end of its range, and the message text asks for a
// size of 999 by 999 that must not stick. btn_close gives no size, so that has to come from its
// frame. Being a raw string, it holds the JSON quotes unescaped.
constexpr const char* kPopup = R"({
  "name": "root", "size": [1280, 720],
  "children": [
    { "type": "panel", "name": "panel", "size": [1280, 720], "children": [
      { "type": "image", "name": "inner", "frame": "skin/board.png", "position": [640, 360],
        "anchor": [0.5, 0.5], "children": [
        { "type": "button", "name": "btn_close", "tag": 4, "normal": "skin/close.png",
          "pressed": "skin/close.png", "position": [500, 300], "anchor": [0.5, 0.5] },
        { "type": "button", "name": "btn_ok", "normal": "skin/ok.png", "position": [300, 60],
          "anchor": [0.5, 0.5], "children": [
          { "type": "text", "name": "Text", "text": "OK", "font": "file/modifierall_west.ttf",
            "fontSize": 30, "textColor": [56, 85, 119] } ] },
        { "type": "text", "name": "message", "text": "Hello", "ComExtensionData": "300*80",
          "size": [999, 999], "visible": false },
        { "type": "bitmaptext", "name": "count", "text": "x3", "font": "fonts/num.fnt" },
        { "type": "progressbar", "name": "bar", "frame": "skin/bar.png", "percent": 140 },
        { "type": "sprite", "name": "icon", "frame": "skin/icon.png", "scale": [-1, 2],
          "rotation": 30, "opacity": 128, "color": [10, 20, 30], "z": 3 },
        { "type": "particles", "name": "sparks", "file": "difference/sparks.plist", "duration": -1 },
        { "type": "scrollpanel", "name": "list", "size": [400, 200], "position": [0, -400], "innerSize": [1200, 200],
          "scrollBar": false, "children": [ { "type": "panel", "name": "row0", "swallow": false } ] } ] } ] } ],
  "timeline": { "duration": 100, "animations": [ { "name": "open", "from": 0, "to": 35 } ] }
})";

// Loads the popup once and then walks down it, checking a different property on each node. The
// ASSERT lines guard the pointers that the lines after them dereference.
TEST_F(LayoutLoaderTest, ReadsTheNodeTreeFromTheJsonFile)
{
    // The extension is dropped and the rest goes under layouts/ with .json at the end. A name
    // without an extension maps the same way, and subfolders are kept.
    EXPECT_EQ(LayoutLoader::filePath("spirit/moth_rocket.csb"), "layouts/spirit/moth_rocket.json");
    EXPECT_EQ(LayoutLoader::filePath("plain"), "layouts/plain.json");
    // The frames are registered before the load because widgets without a size of their own take
    // the frame's: btn_close is expected at 120 by 60 below.
    for (const char* frame : {"skin/board.png", "skin/close.png", "skin/ok.png", "skin/bar.png", "skin/icon.png"})
        FrameAtlas::instance().addFrame(frame, {120, 60});
    // Written at the path that filePath gives for the .csb name, which is how the load below finds
    // it.
    writeFile("layouts/spirit/moth_rocket.json", kPopup);

    LayoutRoot* root = LayoutLoader::load("spirit/moth_rocket.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->isAuto());
    EXPECT_EQ(root->fileName(), "spirit/moth_rocket.csb");
    EXPECT_EQ(root->name(), "root");
    EXPECT_EQ(root->contentSize(), Size(1280, 720));
    // The tree has to hang under the scene before the dump and the tap further down, since both
    // start from the scene. The tap path begins with "root", the name read from the JSON.
    scene()->addChild(root);

    Node* inner = findByPath(root, "panel/inner");
    // This check must pass before the static_cast on the next line is valid.
    ASSERT_NE(dynamic_cast<Image*>(inner), nullptr);
    EXPECT_EQ(static_cast<Image*>(inner)->frameName(), "skin/board.png");
    EXPECT_EQ(inner->position(), Vec2(640, 360));

    auto* close = findAs<Button>(inner, "btn_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->tag(), 4);
    EXPECT_EQ(close->normalFrame(), "skin/close.png");
    EXPECT_EQ(close->contentSize(), Size(120, 60));

    auto* ok = findAs<Button>(inner, "btn_ok");
    ASSERT_NE(ok, nullptr);
    // The title is the button's own child of type text, named "Text" in the JSON, and not a
    // separate property of the button.
    ASSERT_NE(ok->findTitle(), nullptr);
    EXPECT_EQ(ok->findTitle()->text(), "OK");
    EXPECT_EQ(ok->findTitle()->fontSize(), 30);
    EXPECT_EQ(ok->findTitle()->textColor(), (Color3B{56, 85, 119}));

    auto* message = findAs<Text>(inner, "message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->extensionData(), "300*80");
    EXPECT_FALSE(message->isVisible());
    EXPECT_EQ(message->contentSize(), message->label()->contentSize()) << "a text's size follows its text";

    EXPECT_EQ(findAs<BitmapText>(inner, "count")->string(), "x3");
    // 140 is cut to the top of the range, 100. The low end is covered by the bad values test,
    // where -3 becomes 0.
    EXPECT_EQ(findAs<ProgressBar>(inner, "bar")->percent(), 100.0f);
    auto* icon = findAs<Sprite>(inner, "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->scaleX(), -1.0f);
    EXPECT_EQ(icon->scaleY(), 2.0f);
    EXPECT_EQ(icon->rotation(), 30.0f);
    EXPECT_EQ(icon->opacity(), 128);
    EXPECT_EQ(icon->color(), (Color3B{10, 20, 30}));
    EXPECT_EQ(icon->localZ(), 3);
    auto* sparks = findAs<Particles>(inner, "sparks");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->file(), "difference/sparks.plist");
    // The JSON writes an endless effect as -1, which must arrive as the kForever constant.
    EXPECT_EQ(sparks->duration(), Particles::kForever);

    auto* list = findAs<ScrollPanel>(inner, "list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->contentSize(), Size(400, 200));
    EXPECT_EQ(list->innerSize(), Size(1200, 200));
    EXPECT_FALSE(list->isScrollBarVisible());
    EXPECT_NE(findAs<Panel>(list, "row0"), nullptr) << "a list's lookups see its items";
    // Items hang under the list's inner node, not under the list itself, so code that walks
    // parents meets one more level than the JSON shows.
    EXPECT_EQ(list->item("row0")->parent(), list->inner());
    EXPECT_FALSE(findAs<Panel>(list, "row0")->swallowsTouches());

    // The tree dump and a tap by name path reach the buttons.
    EventLog log;
    // Attached before the tap, because the log counts clicks as they happen.
    log.attach(ok);
    const std::string tree = dumpTree(scene());
    EXPECT_NE(tree.find("title=\"OK\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("Text \"message\""), std::string::npos) << tree;
    tap("root/panel/inner/btn_ok");
    EXPECT_EQ(log.clicks, 1);

    // The timeline comes with the same file.
    Ptr<Timeline> t = LayoutLoader::loadTimeline("spirit/moth_rocket.csb");
    // The timeline is fetched by the same layout name but in a call apart from load, and does
    // nothing until it runs on the root. "open" spans frames 0 to 35 and is played without
    // looping, so 35 steps land exactly on its last frame, well short of the file's 100.
    EXPECT_EQ(t->frameCount(), 100);
    root->runAction(t);
    ASSERT_TRUE(t->playAnimation("open", false));
    stepFrames(35);
    EXPECT_EQ(t->currentFrame(), 35);
}

// Two loads of one file must not share nodes. If they did, moving or retitling a button in one
// popup would change the other.
TEST_F(LayoutLoaderTest, EveryLoadBuildsAFreshTree)
{
    writeFile("layouts/row.json", R"({ "children": [ { "type": "button", "name": "b" } ] })");
    LayoutRoot* a = LayoutLoader::load("row.csb");
    LayoutRoot* b = LayoutLoader::load("row.csb");
    ASSERT_NE(a->childByName("b"), nullptr);
    EXPECT_NE(a->childByName("b"), b->childByName("b"));
}

TEST_F(LayoutLoaderTest, DamagedFileIsLoggedAndBuiltAsAnAutoLayout)
{
    // The damage differs in kind: the first text breaks off inside an object, while the second is
    // well-formed JSON whose top level is an array instead of an object. Both must end the same
    // way, as an auto layout.
    const char* damaged[] = {
        R"({ "children": [ { "type": "button", "name": )",
        "[1, 2, 3]",
        "",
        "\xff\xfe\x00garbage",
    };
    // Serves both as the number in the file name and, once raised, as the count of damage lines
    // expected so far.
    int n = 0;
    for (const char* text : damaged)
    {
        // Takes the value before it is raised below, so the trace shows the same number as the
        // file name.
        SCOPED_TRACE(n);
        // Each round uses a new name, so each damaged file is a first load and adds its own log
        // line. In the first round the name is broken0.csb and n is 1 afterwards, matching one
        // logged line.
        const std::string name = "broken" + std::to_string(n++) + ".csb";
        writeFile(LayoutLoader::filePath(name), text);
        LayoutRoot* root = LayoutLoader::load(name);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->isAuto());
        EXPECT_EQ(logCount("damaged JSON"), n);
        EXPECT_TRUE(logContains(name)) << "the log names the file";
        // An auto layout makes the button on the first lookup, and the second lookup must return
        // that same one. Callers therefore get usable widgets even when the file cannot be read.
        Button* b = child<Button>(root, "btn_close");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(child<Button>(root, "btn_close"), b);
    }
}

// A bad value costs only itself: the node that carries it and the siblings after it still load. A
// value of the right kind but out of range is clamped, and one of the wrong kind or length leaves
// the default.
TEST_F(LayoutLoaderTest, BadValuesAreSkippedNotTrusted)
{
    LayoutRoot* root = LayoutLoader::loadFromText("bad.csb", R"({ "children": [
        { "type": "button", "name": "b", "tag": 1e300, "position": "left", "opacity": 999,
          "scale": [1], "anchor": [0.5, 0.5, 1], "visible": "yes", "z": -1e20 },
        { "type": "wobbly", "name": "w" },
        { "type": "layout", "name": "self", "file": "bad.csb" },
        7,
        { "type": "progressbar", "name": "p", "percent": -3 } ],
      "timeline": { "duration": -5, "animations": [ { "name": "x" }, { "name": "y", "from": 3, "to": 1e12 } ],
        "tracks": [ { "node": "b", "property": "spin", "keys": [[0, 1]] },
                    { "node": "b", "property": "position", "keys": [[0], "k", [2, 1, 1, 1], [1e99, 1, 1]] } ] } })");
    Node* b = root->childByName("b");
    ASSERT_NE(b, nullptr);
    // Converting a double as large as 1e300 straight to int is undefined in C++, so the clamp has
    // to come before the conversion.
    EXPECT_EQ(b->tag(), INT_MAX);
    EXPECT_EQ(b->opacity(), 255);
    // A string is no position and three numbers are no anchor, so both stay at their defaults. The
    // log names the key, which is how a layout's maker finds the entry.
    EXPECT_EQ(b->position(), Vec2(0, 0));
    EXPECT_EQ(b->anchor(), Vec2(0, 0));
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(logContains("\"position\""));
    // An unknown type still yields a node under its name, so lookups for it and for its place in
    // the tree keep working.
    EXPECT_NE(root->childByName("w"), nullptr);
    EXPECT_TRUE(logContains("unknown type 'wobbly'"));
    EXPECT_EQ(findAs<ProgressBar>(root, "p")->percent(), 0.0f);
    EXPECT_EQ(root->timelineData()->duration, 0);
    // Of the two animations just "y" is left, as "x" has no range. Its end of 1e12 is capped at
    // 1000000. The size is asserted first because the next line indexes the vector.
    ASSERT_EQ(root->timelineData()->animations.size(), 1u);
    EXPECT_EQ(root->timelineData()->animations[0].to, 1000000);
    // The track for the unknown property "spin" is gone, and the one for "position" survives
    // although some of its keys are malformed. One of its four entries remains as a key.
    ASSERT_EQ(root->timelineData()->tracks.size(), 1u);
    EXPECT_EQ(root->timelineData()->tracks[0].keys.size(), 1u);
}

TEST_F(LayoutLoaderTest, TextEffectComesFromTheLayoutAndCanBeRemoved)
{
    LayoutRoot* root = LayoutLoader::loadFromText("effects.csb", R"({ "children": [
        { "type": "text", "name": "title", "text": "Orders", "effect": {"kind": "outline", "color": [90, 40, 10], "size": 3} },
        { "type": "text", "name": "glow", "text": "x", "effect": {"kind": "glow", "color": [255, 255, 0, 128], "size": 6} },
        { "type": "text", "name": "shadow", "text": "x", "effect": {"kind": "shadow", "size": -2} },
        { "type": "text", "name": "odd", "text": "x", "effect": {"kind": "sparkle"} },
        { "type": "text", "name": "plain", "text": "x" } ] })");
    struct Case
    {
        const char* name;
        // The default value stands for no effect, which is what both an unknown kind and a missing
        // entry must give.
        Label::Effect effect;
    };
    // text node, effect read
    const Case cases[] = {
        {"title", {Label::Effect::Kind::Outline, {90, 40, 10, 255}, 3}},
        {"glow", {Label::Effect::Kind::Glow, {255, 255, 0, 128}, 6}},
        {"shadow", {Label::Effect::Kind::Shadow, {255, 255, 255, 255}, 0}},
        {"odd", {}},
        {"plain", {}},
    };
    // A colour of three numbers gets full alpha, as the outline's 255 shows, while the glow keeps
    // its own 128. The shadow has no colour and a size of -2, so it falls back to opaque white and
    // size 0.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Text* text = child<Text>(root, c.name);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->effect() == c.effect);
    }
    EXPECT_TRUE(logContains("\"effect\""));

    // The farm board colours a title with its effect removed; the text and its size stay.
    Text* title = child<Text>(root, "title");
    // Measured before the effect is removed, to compare with afterwards.
    const Size size = title->contentSize();
    // Shows that the dump does print an effect, without which its absence at the end would prove
    // nothing.
    EXPECT_NE(dumpTree(title).find("effect=outline(90,40,10,255) 3"), std::string::npos);
    title->clearEffect();
    title->setTextColor({200, 0, 0});
    EXPECT_EQ(title->effect().kind, Label::Effect::Kind::None);
    EXPECT_EQ(title->contentSize(), size);
    EXPECT_EQ(dumpTree(title).find("effect="), std::string::npos);
}

TEST_F(LayoutLoaderTest, NestedLayoutsAndSelfInclusion)
{
    // The three files are written before any load, as shop.json pulls in item.json and loop.json
    // pulls in itself.
    writeFile("layouts/item.json", R"({ "children": [ { "type": "text", "name": "Text", "text": "x5" } ],
                                        "timeline": { "duration": 30 } })");
    writeFile("layouts/loop.json", R"({ "children": [ { "type": "layout", "name": "again", "file": "loop.csb" } ] })");
    writeFile("layouts/shop.json", R"({ "children": [
        { "type": "layout", "name": "slot0", "file": "item.csb", "position": [10, 20] } ] })");

    LayoutRoot* shop = LayoutLoader::load("shop.csb");
    // A nested layout is a LayoutRoot of its own. Its name and position come from the entry in
    // shop.json that places it, its children and timeline from item.json.
    auto* slot = findAs<LayoutRoot>(shop, "slot0");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->fileName(), "item.csb");
    EXPECT_EQ(slot->position(), Vec2(10, 20));
    EXPECT_EQ(findAs<Text>(slot, "Text")->text(), "x5");
    EXPECT_EQ(slot->timelineData()->duration, 30) << "a nested layout keeps its own timeline";

    LayoutRoot* loop = LayoutLoader::load("loop.csb");
    int depth = 0;
    // Steps down until a level has no child "again". The outermost root is not counted, so depth
    // is the number of inclusions followed. The limit is what ends the load here, since the file
    // would otherwise include itself without end.
    for (Node* n = loop; (n = n->childByName("again"));)
        ++depth;
    EXPECT_EQ(depth, LayoutLoader::kMaxNesting);
    EXPECT_TRUE(logContains("too deep"));
}

// No file is written for this name, so the tree grows from the lookups alone. The type and name
// given to child decide what is made, and a repeated lookup must return the first result.
TEST_F(AutoLayout, TypedLookupsBuildTheLayoutOnce)
{
    LayoutRoot* root = LayoutLoader::load("spirit/moth_unwritten.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isAuto());
    EXPECT_EQ(logCount("moth_unwritten"), 1);
    LayoutLoader::load("spirit/moth_unwritten.csb");
    EXPECT_EQ(logCount("moth_unwritten"), 1) << "logged once per file";
    // An auto layout has no JSON to name it, and the tap below needs a name to start its path.
    root->setName("popup");
    scene()->addChild(root);

    Panel* panel = child<Panel>(root, "panel");
    Panel* inner = child<Panel>(panel, "inner");
    Button* close = child<Button>(inner, "btn_close");
    Button* ok = child<Button>(inner, "btn_ok");
    ASSERT_TRUE(panel && inner && close && ok);
    EXPECT_EQ(child<Panel>(root, "panel"), panel);
    EXPECT_EQ(child<Button>(inner, "btn_close"), close) << "the same placeholder for the same name";
    EXPECT_EQ(child<Widget>(inner, "btn_close"), close) << "a base type finds it too";
    // The name is already taken by a button, so the answer is null and no second node is made
    // beside it. Callers that ask for the wrong type must expect null.
    EXPECT_EQ(child<Text>(inner, "btn_close"), nullptr) << "another type is no match";
    EXPECT_EQ(panel->contentSize(), Stage::instance().visibleSize()) << "a panel stands for a full-screen layer";
    EXPECT_GT(close->contentSize().width, 0);

    // Placeholders are real widgets: distinct places, taps by path, titles.
    EXPECT_NE(close->position(), ok->position());
    EventLog closeLog, okLog;
    closeLog.attach(close);
    okLog.attach(ok);
    tap("popup/panel/inner/btn_ok");
    EXPECT_EQ(okLog.clicks, 1);
    EXPECT_EQ(closeLog.clicks, 0);
    // A text made under the name "Text" becomes the button's title, just as one read from JSON
    // does, and is placed at the middle of the button.
    Text* label = child<Text>(ok, "Text");
    label->setText("Collect");
    EXPECT_EQ(ok->findTitle(), label);
    EXPECT_EQ(label->position(), Vec2(ok->contentSize().width / 2, ok->contentSize().height / 2));

    // A list placeholder takes items; its lookups go to the items.
    ScrollPanel* list = child<ScrollPanel>(inner, "list");
    // Made through the list but parented to its inner node, the same as an item read from a file.
    Node* row = child<Node>(list, "row0");
    EXPECT_EQ(row->parent(), list->inner());
    EXPECT_EQ(child<Node>(list, "row0"), row);

    // The timeline of an auto layout plays any range.
    Ptr<Timeline> t = root->runTimeline();
    // There is no file to define ranges, so the frames are given directly. Twenty steps from 0
    // reach the end of the range.
    t->play(0, 20, false);
    stepFrames(20);
    EXPECT_EQ(t->currentFrame(), 20);

    // Outside any layout a missing child is made too, but logged as missing.
    Node* plain = Node::create();
    plain->setName("plain");
    EXPECT_NE(child<Image>(plain, "pic"), nullptr);
    EXPECT_TRUE(logContains("node 'plain' has no child 'pic'"));
    // A null parent gives null back instead of a new node, so chained lookups pass a miss along.
    EXPECT_EQ(child<Image>(nullptr, "pic"), nullptr);
}

// A layout that was read from a file also gets a placeholder for a missing child, but the log
// names both the layout and the node.
TEST_F(AutoLayout, MissingChildOfARealLayoutIsLogged)
{
    writeFile("layouts/small.json", R"({ "name": "small", "children": [ { "name": "a" } ] })");
    LayoutRoot* root = LayoutLoader::load("small.csb");
    // Must come before the child call, which adds the button that this lookup expects not to find.
    EXPECT_EQ(findAs<Button>(root, "b"), nullptr) << "find makes nothing";
    Button* b = child<Button>(root, "b");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(logContains("layout 'small.csb' has no node 'b'"));
}

} // namespace
