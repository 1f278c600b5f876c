// What one walk of a screen gathers for the texts check is what the checks asked one by one give:
// on random trees of texts, pictures, covers, controls and animations, turned, scaled, hidden,
// faded, clipped and stacked by local and global z, under the scene or under a part of it.

#include "tests/engine/ui/UiTestSupport.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Particles.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ShownScene.h"
#include "engine/ui/TextBoxes.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace
{

using namespace eng;
using namespace eng::ui;

class ShownSceneWalk : public ui_test::UiTest
{
protected:
    // The seed is fixed and each test gets a fixture of its own, so a failing round comes back in
    // the next run of the same build. Adding, removing or reordering a draw changes every tree
    // after it, and with them the totals checked at the end of the tests.
    std::mt19937 random{23};

    // Both ends are included.
    int whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    // With 0 this is never true and with 100 always, since the draw runs from 1 to 100.
    bool chance(int percent) { return whole(1, 100) <= percent; }

    Node* anyNode()
    {
        // The thirteen values weight the kinds: sprites get three, labels two, plain nodes two (8
        // and 9, through the default) and the other kinds one each.
        switch (whole(0, 12))
        {
        case 0:
        case 10:
            // One label in five has no text, so the trees also hold labels with nothing to draw.
            return Label::createWithTtf(chance(80) ? "Some words" : "", "", float(whole(12, 30)));
        case 1:
        case 11:
        case 12:
            // The fixture empties the atlas and these tests add no frame, so the name finds none.
            // Where that leaves the width at 0, grow sets a size.
            return Sprite::createWithFrameName("missing/art.png");
        case 2:
            // The alpha is either dense or thin, here and for the panel below, so that both checks
            // must agree on which nodes count as covers and not only on where they stand.
            return ColorLayer::create({0, 0, 0, uint8_t(chance(70) ? 200 : 90)}, float(whole(20, 600)),
                                      float(whole(20, 400)));
        case 3:
        {
            Panel* panel = Panel::create();
            panel->setBackgroundColor({40, 40, 40}, uint8_t(chance(70) ? 230 : 60));
            return panel;
        }
        case 4:
        {
            Widget* w = Widget::create();
            w->setTouchEnabled(chance(70));
            w->setClipsChildren(chance(40));
            return w;
        }
        case 5:
            return Button::create();
        case 6:
            return Particles::create("missing/glow.plist");
        case 7:
        {
            // The stand-in panel of a placeholder container.
            Node* holder = Node::create();
            holder->setLayoutFlags(Node::kLayoutPanel);
            holder->setLayoutBox({float(whole(-20, 20)), float(whole(-20, 20)), float(whole(40, 300)),
                                  float(whole(40, 200))});
            return holder;
        }
        default:
            return Node::create();
        }
    }

    // Adds up to four random children to parent and goes down from each, to a depth of five. The
    // budget is shared by the whole recursion but is counted down only after a child's own subtree
    // has grown, so it is a soft limit: a budget of 1 can still give a chain of five nodes, which
    // leaves it at -4. The loops that are still open then stop, because they test for more than 0.
    void grow(Node* parent, int depth, int& budget)
    {
        const int kids = depth > 5 ? 0 : whole(0, 4);
        for (int i = 0; i < kids && budget > 0; ++i, --budget)
        {
            Node* n = anyNode();
            // A node without a width always gets a size, and three in ten of the others get a new
            // one. The draw starts at 0, so empty boxes stay among the cases.
            if (n->contentSize().width == 0 || chance(30))
                n->setContentSize({float(whole(0, 300)), float(whole(0, 200))});
            n->setAnchor({chance(50) ? 0.5f : 0.0f, chance(50) ? 0.5f : 0.0f});
            // Dividing by 3 gives positions that a float can't hold exactly. The boxes then carry
            // rounding, and sameBox notices if two ways of working one out round differently.
            n->setPosition({float(whole(-60, 400)) / (chance(50) ? 1 : 3), float(whole(-60, 300))});
            // From 0.1 to 3.0, the same on both axes.
            if (chance(15))
                n->setScale(float(whole(1, 30)) / 10);
            if (chance(10))
                n->setRotation(float(whole(-45, 45)));
            if (chance(10))
                n->setVisible(false);
            // Opacity 0 is drawn on its own because it takes a node and its subtree out of what
            // shows, while 1 to 254 only fades it.
            if (chance(8))
                n->setOpacity(0);
            else if (chance(15))
                n->setOpacity(uint8_t(whole(1, 254)));
            if (chance(10))
                n->setCascadesOpacity(false);
            if (chance(10))
                n->setGlobalZ(float(whole(-2, 2)));
            // A quarter of the children get a negative z. The ranges are small, so siblings often
            // share a value and the order among equals is tested too.
            parent->addChild(n, chance(25) ? whole(-3, -1) : whole(0, 3));
            grow(n, depth + 1, budget);
        }
    }
};

// Compares the bits of the floats, with no tolerance. This is stricter than ==, as it tells 0 from
// -0, and it takes two NaNs with the same bits as equal. The walk therefore has to do its
// arithmetic in the same order as the single checks; a sum that is only mathematically equal can
// fail here.
bool sameBox(const Rect& a, const Rect& b)
{
    return std::bit_cast<uint32_t>(a.origin.x) == std::bit_cast<uint32_t>(b.origin.x) &&
           std::bit_cast<uint32_t>(a.origin.y) == std::bit_cast<uint32_t>(b.origin.y) &&
           std::bit_cast<uint32_t>(a.size.width) == std::bit_cast<uint32_t>(b.size.width) &&
           std::bit_cast<uint32_t>(a.size.height) == std::bit_cast<uint32_t>(b.size.height);
}

/// The animations' stand-in boxes as the texts check defines them: every skeleton or particle
/// system shown under node (none under a hidden or fully faded node), in tree order.
void animationsUnder(const Node* node, std::vector<std::pair<const Node*, Rect>>& out)
{
    // Leaves out the whole subtree, not just this node. Nothing above the first node is looked at,
    // so the caller has to ask shownInTree first.
    if (!node->isVisible() || node->opacity() == 0)
        return;
    if (dynamic_cast<const Particles*>(node) || dynamic_cast<const Skeleton*>(node))
    {
        const Size size = node->contentSize();
        // The box has a fixed size and is centred on the anchor point; the content size only moves
        // it. With a size of 200 by 100 and an anchor of (0.5, 0.5) the centre is (100, 50), in
        // the node's own space.
        const Vec2 at{node->anchor().x * size.width - kStandInBoxSize.width / 2,
                      node->anchor().y * size.height - kStandInBoxSize.height / 2};
        out.push_back({node, node->worldTransform().applyRect({at, kStandInBoxSize})});
    }
    for (const auto& child : node->children())
        animationsUnder(child.get(), out);
}

/// Whether the node and every ancestor show (none hidden, none of opacity 0).
bool shownInTree(const Node* node)
{
    // Goes up past the root of a walk to the top of the tree. An ancestor of opacity 0 hides the
    // node even when it does not cascade its opacity.
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible() || n->opacity() == 0)
            return false;
    return true;
}

TEST_F(ShownSceneWalk, GathersWhatTheChecksOneByOneGive)
{
    // Totals over all rounds of what was compared, checked at the end so that the test can't pass
    // on trees that held nothing of interest.
    int texts = 0, hidden = 0, over = 0, controls = 0, parts = 0;
    for (int round = 0; round < 250; ++round)
    {
        SCOPED_TRACE(round);
        scene()->removeAllChildren();
        // A few layers over the whole screen, as a screen and its popups.
        for (int layers = whole(1, 3); layers > 0; --layers)
        {
            Node* layer = Node::create();
            layer->setPosition({float(whole(0, 600)), float(whole(0, 300))});
            scene()->addChild(layer, whole(-1, 2));
            int budget = whole(5, 80);
            grow(layer, 1, budget);
        }
        // Under the scene, or under a part of it that shows.
        const Node* root = scene();
        // Every third round walks from the first child of a layer instead, taking the first layer
        // whose first child shows. If no layer has one, the root stays the scene and parts does
        // not count the round.
        if (round % 3 == 2)
            for (const auto& layer : scene()->children())
                if (!layer->children().empty() && shownInTree(layer->children().front().get()))
                {
                    root = layer->children().front().get();
                    ++parts;
                    break;
                }
        // Built once the tree is complete; nothing in the round changes the tree after this.
        const ShownScene shown(root);

        const std::vector<TextBox> wantTexts = drawnTexts(root);
        // The sizes are asserted, not just expected, because the loops index both lists by the
        // wanted size and would read past the end of a shorter one.
        ASSERT_EQ(shown.texts().size(), wantTexts.size());
        ASSERT_EQ(shown.textItems().size(), wantTexts.size());
        for (size_t i = 0; i < wantTexts.size(); ++i)
        {
            EXPECT_EQ(shown.texts()[i].label, wantTexts[i].label);
            // The texts and their items run in step: the same index means the same label in both.
            EXPECT_EQ(shown.textItems()[i].node, wantTexts[i].label);
            EXPECT_TRUE(sameBox(shown.texts()[i].box, wantTexts[i].box));
        }
        texts += int(wantTexts.size());

        const std::vector<PictureBox> wantPictures = picturesIn(root);
        ASSERT_EQ(shown.pictures().size(), wantPictures.size());
        for (size_t i = 0; i < wantPictures.size(); ++i)
        {
            EXPECT_EQ(shown.pictures()[i].node, wantPictures[i].picture);
            EXPECT_TRUE(sameBox(shown.pictures()[i].box, wantPictures[i].box));
        }

        const std::vector<CoverOver> wantCovers = coversIn(root);
        ASSERT_EQ(shown.covers().size(), wantCovers.size());
        for (size_t i = 0; i < wantCovers.size(); ++i)
        {
            EXPECT_EQ(shown.covers()[i].node, wantCovers[i].cover);
            EXPECT_TRUE(sameBox(shown.covers()[i].box, wantCovers[i].box));
        }

        const std::vector<const Node*> wantControls = touchableWidgets(root);
        ASSERT_EQ(shown.controls().size(), wantControls.size());
        for (size_t i = 0; i < wantControls.size(); ++i)
        {
            EXPECT_EQ(shown.controls()[i].node, wantControls[i]);
            EXPECT_TRUE(sameBox(shown.controls()[i].box, wantControls[i]->worldBoundingBox()));
        }
        controls += int(wantControls.size());

        std::vector<std::pair<const Node*, Rect>> wantAnimations;
        // animationsUnder does not look above its first node, so a root under something hidden has
        // to be caught here.
        if (shownInTree(root))
            animationsUnder(root, wantAnimations);
        ASSERT_EQ(shown.animations().size(), wantAnimations.size());
        for (size_t i = 0; i < wantAnimations.size(); ++i)
        {
            EXPECT_EQ(shown.animations()[i].node, wantAnimations[i].first);
            EXPECT_TRUE(sameBox(shown.animations()[i].box, wantAnimations[i].second));
        }

        // The pictures over each text, topmost first.
        std::vector<const Node*> labels;
        for (const TextBox& t : wantTexts)
            labels.push_back(t.label);
        // Gives one list for each label, in the order of the labels, so above[i] belongs to
        // wantTexts[i].
        const std::vector<std::vector<PictureBox>> above = picturesAbove(root, labels);
        for (size_t i = 0; i < wantTexts.size(); ++i)
        {
            std::vector<PictureBox> want;
            // picturesAbove may name pictures that don't lie over the text, so liesOver picks from
            // them. The order is kept and compared as well, since callers get the topmost picture
            // first.
            for (const PictureBox& p : above[i])
                if (liesOver(p, wantTexts[i]))
                    want.push_back(p);
            std::vector<ShownScene::Item> got;
            // The index is the text's place in texts(), which was matched to wantTexts above.
            shown.eachPictureOver(i, [&](const ShownScene::Item& p) { got.push_back(p); });
            ASSERT_EQ(got.size(), want.size()) << i;
            for (size_t j = 0; j < want.size(); ++j)
            {
                EXPECT_EQ(got[j].node, want[j].picture);
                EXPECT_TRUE(sameBox(got[j].box, want[j].box));
            }
            over += int(want.size());
        }

        // What the covers under root hide, of everything gathered, at the middles of their boxes.
        std::vector<const ShownScene::Item*> items;
        // The pointers lead into the lists held by shown, so it has to outlive them. The items,
        // nodes and middles are filled in step and share one index.
        for (const auto* list : {&shown.textItems(), &shown.pictures(), &shown.covers(), &shown.controls(),
                                 &shown.animations()})
            for (const ShownScene::Item& item : *list)
                items.push_back(&item);
        std::vector<const Node*> nodes;
        std::vector<Vec2> middles;
        for (const ShownScene::Item* item : items)
        {
            nodes.push_back(item->node);
            middles.push_back({item->box.midX(), item->box.midY()});
        }
        // The reference answers for all the nodes in one call, while the walk is asked for one
        // item at a time.
        const std::vector<bool> wantHidden = hiddenByCovers(root, nodes, middles);
        for (size_t i = 0; i < items.size(); ++i)
        {
            EXPECT_EQ(shown.hiddenAt(*items[i], middles[i]), wantHidden[i]) << i;
            hidden += wantHidden[i] ? 1 : 0;
        }
    }
    // The trees reach every case: texts, hidden ones, pictures over texts, controls, parts.
    EXPECT_GT(texts, 200);
    EXPECT_GT(hidden, 50);
    EXPECT_GT(over, 30);
    EXPECT_GT(controls, 100);
    EXPECT_GT(parts, 10);
}

/// Every node of the tree under node, node first.
void everyNode(Node* node, std::vector<Node*>& out)
{
    // The node goes in before its children, hidden ones included, so the tests can also ask about
    // nodes that the walk leaves out.
    out.push_back(node);
    for (const auto& child : node->children())
        everyNode(child.get(), out);
}

// Whether a placeholder holds, or is held by, the node of something gathered is what walking the
// parents tells; the walk knows where every shown placeholder stands, and no other node.
TEST_F(ShownSceneWalk, TellsWhatAPlaceholderHoldsOrIsHeldByAsWalkingTheParentsDoes)
{
    int known = 0, related = 0;
    for (int round = 0; round < 120; ++round)
    {
        SCOPED_TRACE(round);
        scene()->removeAllChildren();
        for (int layers = whole(1, 3); layers > 0; --layers)
        {
            Node* layer = Node::create();
            scene()->addChild(layer, whole(-1, 2));
            int budget = whole(5, 60);
            grow(layer, 1, budget);
        }
        std::vector<Node*> nodes;
        everyNode(scene(), nodes);
        for (Node* n : nodes)
            if (chance(30))
                n->setLayoutFlags(n->layoutFlags() | Node::kLayoutPlaceholder);
        const ShownScene shown(scene());
        std::vector<const ShownScene::Item*> items;
        for (const auto* list : {&shown.textItems(), &shown.pictures(), &shown.covers(), &shown.controls(),
                                 &shown.animations()})
            for (const ShownScene::Item& item : *list)
                items.push_back(&item);
        for (const Node* n : nodes)
        {
            const ShownScene::Range range = shown.rangeOf(n);
            // Holds in both directions: a hidden placeholder and a shown node that is no
            // placeholder must both come back as not known.
            ASSERT_EQ(range.known, n->isPlaceholder() && n->isVisibleInTree());
            known += range.known ? 1 : 0;
            for (const ShownScene::Item* item : items)
            {
                // Related means either way round: the item lies within the placeholder, or the
                // placeholder within the item's node.
                const bool want = isWithin(item->node, n) || isWithin(n, item->node);
                // Asked for every node, also where the range is not known; the answer must be
                // right there as well.
                EXPECT_EQ(shown.related(n, range, *item), want);
                // Only pairs with a known range count, so the total shows that the answers drawn
                // from ranges were really tested.
                related += want && range.known ? 1 : 0;
            }
        }
    }
    EXPECT_GT(known, 300);
    EXPECT_GT(related, 300);
}

} // namespace

namespace
{

void expectSameItems(const std::vector<ShownScene::Item>& got, const std::vector<ShownScene::Item>& want)
{
    // A failed assert leaves only this helper, and the calling test goes on. Callers therefore
    // can't rely on equal sizes after the call.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
    {
        EXPECT_EQ(got[i].node, want[i].node) << i;
        EXPECT_TRUE(sameBox(got[i].box, want[i].box)) << i;
    }
}

// What a shown scene tells after placeholders of it moved is what a new walk tells: every list
// (controls and animations asked before the moves or only after them), the pictures over each
// text, what the covers hide and what each placeholder holds or is held by.
TEST_F(ShownSceneWalk, TellsAfterPlaceholdersMovedWhatANewWalkTells)
{
    int movedItems = 0, cases = 0;
    for (int round = 0; round < 200; ++round)
    {
        SCOPED_TRACE(round);
        scene()->removeAllChildren();
        for (int layers = whole(1, 3), budget = 0; layers > 0; --layers)
        {
            Node* layer = Node::create();
            scene()->addChild(layer, whole(-1, 2));
            layer->setPosition({float(whole(0, 600)), float(whole(0, 300))});
            // The assignment yields budget itself, which is what lets it bind to the int reference
            // that grow counts down.
            grow(layer, 1, budget = whole(5, 80));
        }
        const Node* root = scene();
        // Unlike the first test, this does not ask whether the part shows, so a walk from a hidden
        // root can come up and must match as well.
        if (round % 3 == 2 && !scene()->children().front()->children().empty())
            root = scene()->children().front()->children().front().get();
        std::vector<Node*> nodes;
        // Taken from the whole scene even when the root is a part of it, so the ranges below are
        // also asked for nodes outside the walk.
        everyNode(scene(), nodes);
        std::vector<Node*> placeholders;
        for (Node* n : nodes)
            if (n != scene() && chance(30))
            {
                n->setLayoutFlags(n->layoutFlags() | Node::kLayoutPlaceholder);
                // Placeholders outside the root keep their flag but are never moved, as the scene
                // under test does not reach them.
                if (isWithin(n, root))
                    placeholders.push_back(n);
            }
        // Nothing to move, so the round is skipped; cases counts the rounds that were really
        // compared.
        if (placeholders.empty())
            continue;
        // Has to be built before the moves: it holds the old places, from which the updated scene
        // starts.
        ShownScene before(root);
        if (chance(50))
        {
            // The results are dropped. The calls only make sure that in about half of the rounds
            // these two lists were asked for before anything moved.
            before.controls();
            before.animations();
        }
        // One to three moves, some of them into what another moved.
        std::vector<const Node*> moved;
        for (int moves = whole(1, 3); moves > 0; --moves)
        {
            // The same placeholder can be drawn twice, and one can lie inside another, so the list
            // of moved nodes may hold duplicates and nested nodes.
            Node* mover = placeholders[size_t(whole(0, int(placeholders.size()) - 1))];
            mover->placeByLayout({float(whole(-100, 500)), float(whole(-100, 400))});
            moved.push_back(mover);
            // Only the nodes of the items are used here, not their boxes, which are out of date by
            // now. Controls and animations are left out because asking for them here would spoil
            // the choice made above. An item counts once for each move that carries it.
            for (const auto* list : {&before.textItems(), &before.pictures(), &before.covers()})
                for (const ShownScene::Item& item : *list)
                    movedItems += isWithin(item.node, mover) ? 1 : 0;
        }
        // Updated from the old scene and the list of moved nodes, while fresh walks the moved tree
        // from the start. Both describe the same tree, so any difference is a fault of the update.
        const ShownScene after(before, moved);
        const ShownScene fresh(root);
        ++cases;

        ASSERT_EQ(after.texts().size(), fresh.texts().size());
        for (size_t i = 0; i < fresh.texts().size(); ++i)
        {
            EXPECT_EQ(after.texts()[i].label, fresh.texts()[i].label);
            EXPECT_TRUE(sameBox(after.texts()[i].box, fresh.texts()[i].box));
        }
        expectSameItems(after.textItems(), fresh.textItems());
        expectSameItems(after.pictures(), fresh.pictures());
        expectSameItems(after.covers(), fresh.covers());
        expectSameItems(after.controls(), fresh.controls());
        expectSameItems(after.animations(), fresh.animations());
        for (size_t i = 0; i < fresh.texts().size(); ++i)
        {
            std::vector<ShownScene::Item> got, want;
            after.eachPictureOver(i, [&](const ShownScene::Item& p) { got.push_back(p); });
            fresh.eachPictureOver(i, [&](const ShownScene::Item& p) { want.push_back(p); });
            expectSameItems(got, want);
        }
        std::vector<std::pair<const ShownScene::Item*, const ShownScene::Item*>> items;
        for (const auto& [a, f] : {std::pair{&after.textItems(), &fresh.textItems()}, {&after.pictures(), &fresh.pictures()},
                                   {&after.covers(), &fresh.covers()}, {&after.controls(), &fresh.controls()},
                                   {&after.animations(), &fresh.animations()}})
            for (size_t i = 0; i < f->size() && i < a->size(); ++i)
                items.push_back({&(*a)[i], &(*f)[i]});
        for (const auto& [a, f] : items)
        {
            // One point, taken from the fresh box, is used for both scenes, so they are asked the
            // same question even if a box differs.
            const Vec2 middle{f->box.midX(), f->box.midY()};
            EXPECT_EQ(after.hiddenAt(*a, middle), fresh.hiddenAt(*f, middle));
        }
        for (const Node* n : nodes)
        {
            // Each range goes back only to the scene that gave it. Apart from known, the ranges
            // are not compared with each other, only the answers they lead to.
            const ShownScene::Range got = after.rangeOf(n), want = fresh.rangeOf(n);
            ASSERT_EQ(got.known, want.known);
            for (const auto& [a, f] : items)
                EXPECT_EQ(after.related(n, got, *a), fresh.related(n, want, *f));
        }
    }
    // At least three quarters of the rounds must have had something to move.
    EXPECT_GT(cases, 150);
    EXPECT_GT(movedItems, 200);
}

} // namespace
