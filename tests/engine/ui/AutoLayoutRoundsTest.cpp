// The stage's layout rounds against passes over the whole screen: on random screens of
// placeholders, parts and what the code placed, the rounds a stage runs when code reads places
// (which take as done what a later round would do again) leave every node where as many passes
// over everything, each looking at every node, leave it, bit for bit.

#include "tests/engine/ui/UiTestSupport.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace eng;
using namespace eng::ui;

/// Builds the same random screen for the same seed: a screen layout of texts, buttons with
/// titles, pictures, holders of more of them, placeholders the code placed on one axis, hidden
/// ones, touch areas, code-placed parts (cards) of their own layout, some standing at or past the
/// screen's edges, and code-placed nodes far from their holder's origin (a full-screen panel).
class RandomScreen
{
public:
    explicit RandomScreen(unsigned seed) : rng_(seed) {}

    void build(Node* scene)
    {
        LayoutRoot* screen = LayoutLoader::load("spirit/rounds_screen_unwritten.csb");
        screen->setName("screen");
        scene->addChild(screen);
        fill(screen, 0);
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    std::string words()
    {
        static const char* const kWords[] = {"Go", "Play", "Level 12", "1d 23h", "Collect all", "x5", "Free!",
                                             "A longer caption here"};
        std::string out = kWords[pick(0, 7)];
        for (int i = pick(0, 2); i > 0; --i)
            out += std::string(" ") + kWords[pick(0, 7)];
        return out;
    }
    std::string name() { return "n" + std::to_string(next_++); }

    void fill(Node* parent, int depth)
    {
        for (int i = pick(1, depth == 0 ? 6 : 4); i > 0; --i)
            switch (pick(0, depth < 2 ? 9 : 5))
            {
            case 0:
            case 1:
                child<Text>(parent, name())->setText(words());
                break;
            case 2:
            {
                // Its title flows on it, or stands where the code put it.
                Button* button = child<Button>(parent, name());
                button->setTitleText(words());
                if (pick(0, 1) == 0)
                    button->title()->setPosition(between(0, 40), between(0, 30));
                break;
            }
            case 3:
                child<Sprite>(parent, name());
                break;
            case 4:
            {
                // Placed by the code on one axis: it slides along the other.
                Text* pinned = child<Text>(parent, name());
                pinned->setText(words());
                if (pick(0, 1) == 0)
                    pinned->setPositionX(between(-300, 300));
                else
                    pinned->setPositionY(between(-200, 200));
                break;
            }
            case 5:
            {
                Text* hidden = child<Text>(parent, name());
                hidden->setText(words());
                hidden->setVisible(pick(0, 2) != 0);
                Widget* area = child<Widget>(parent, name());
                area->setTouchEnabled(pick(0, 1) == 0);
                break;
            }
            case 6:
            case 7:
                fill(child<Node>(parent, name()), depth + 1);
                break;
            case 8:
            {
                // A card the code placed, at the screen's edge now and then, or beside its holder's
                // origin, so that where the holder flows takes it to the edge, with its own layout.
                Node* card = Node::create();
                card->setName(name());
                if (depth == 0)
                    card->setPosition(between(-60, 1340), between(-60, 780));
                else
                    card->setPosition(between(-300, 300), between(-200, 200));
                parent->addChild(card);
                LayoutRoot* part = LayoutLoader::load("spirit/rounds_card_unwritten.csb");
                part->setName(name());
                card->addChild(part);
                fill(part, depth + 1);
                break;
            }
            default:
            {
                // A holder whose code-placed child stands far from its origin (a full-screen panel),
                // or near the edge of what counts as far, holding placeholders of its own.
                Node* holder = child<Node>(parent, name());
                Node* far = Node::create();
                far->setName(name());
                far->setContentSize({between(10, 120), between(10, 80)});
                if (pick(0, 1) == 0)
                    far->setPosition(between(-500, 900), between(-400, 600));
                else
                    far->setPosition(between(120, 260), between(-260, -120));
                holder->addChild(far);
                if (pick(0, 1) == 0)
                    fill(far, depth + 1);
                fill(holder, depth + 1);
                break;
            }
            }
    }

    std::mt19937 rng_;
    int next_ = 0;
};

/// Every node's place, size, panel box and layout flags, bit for bit.
void collect(const Node* node, std::vector<uint32_t>& out)
{
    const Vec3 at = node->position3D(); // a read that leaves placeholders unsettled
    const Rect box = node->layoutBox();
    for (float f : {at.x, at.y, node->contentSize().width, node->contentSize().height, box.minX(), box.minY(),
                    box.size.width, box.size.height})
        out.push_back(std::bit_cast<uint32_t>(f));
    out.push_back(node->layoutFlags());
    out.push_back(uint32_t(node->isVisible()));
    for (const auto& child : node->children())
        collect(child.get(), out);
}

std::vector<uint32_t> stateOf(const Node* root)
{
    std::vector<uint32_t> out;
    collect(root, out);
    return out;
}

/// Whether a pass moved or sized something by more than a hundredth: the rounds go on after such
/// a pass.
bool movedMuch(const Node* before, const std::vector<uint32_t>& was)
{
    const std::vector<uint32_t> now = stateOf(before);
    if (now.size() != was.size())
        return true;
    for (size_t i = 0; i < now.size(); i += 10)
        for (size_t k = 0; k < 4; ++k)
            if (std::fabs(std::bit_cast<float>(now[i + k]) - std::bit_cast<float>(was[i + k])) > 0.01f)
                return true;
    return false;
}

class AutoLayoutRounds : public ui_test::UiTest
{
protected:
    static constexpr int kMaxRounds = 3; // as the stage's pass

    /// Builds a screen twice: once laid out by the stage's rounds, as when code reads where a
    /// node stands, once by the stage pass after pass over every node, each asking again what
    /// every node holds, until a pass moves nothing beyond float steps. Both must leave the same.
    /// Returns how many passes the second took.
    int expectRoundsAsPasses(const std::function<void(Node*)>& build, const std::string& what)
    {
        Stage& stage = Stage::instance();
        // The first placeholder puts the auto layout's pass on the stage.
        stage.setLayoutPass(nullptr);
        build(scene());
        stage.updateLayout();
        const std::vector<uint32_t> rounds = stateOf(scene());
        scene()->removeAllChildren();

        build(scene());
        int passes = 0;
        stage.setLayoutPass(
            [&](bool)
            {
                for (bool again = true; again && passes < kMaxRounds; ++passes)
                {
                    const std::vector<uint32_t> before = stateOf(scene());
                    AutoLayout::layoutTree(scene());
                    again = movedMuch(scene(), before);
                }
            });
        stage.updateLayout();
        EXPECT_EQ(stateOf(scene()), rounds) << what << ", " << passes << " passes";
        stage.setLayoutPass(nullptr);
        return passes;
    }
};

TEST_F(AutoLayoutRounds, OnRandomScreensTheStagesRoundsPlaceWhatPassesOverEverythingPlace)
{
    int screensWithRounds = 0;
    for (unsigned seed = 1; seed <= 100; ++seed)
    {
        const int passes =
            expectRoundsAsPasses([seed](Node* scene) { RandomScreen(seed).build(scene); }, "seed " + std::to_string(seed));
        screensWithRounds += passes > 1 ? 1 : 0;
        scene()->removeAllChildren();
    }
    EXPECT_GT(screensWithRounds, 50) << "most screens take more than one round";
}

TEST_F(AutoLayoutRounds, AHolderWhoseCodePlacedChildTurnsFarFromItsOriginIsAFullScreenPanelInTheNextRound)
{
    // What the code placed in the holder reaches its origin until the round places what it holds
    // (a text flowing onto the code's node, or the stand-in box of a placeholder the code stood
    // there): from then on it lies far from it, and the holder is a full-screen panel of the real
    // layout.
    const auto screen = [](bool flows)
    {
        return [flows](Node* scene)
        {
            LayoutRoot* root = LayoutLoader::load("spirit/rounds_screen_unwritten.csb");
            scene->addChild(root);
            Node* holder = child<Node>(root, "holder");
            if (flows)
            {
                Node* code = Node::create();
                code->setPosition(-330, -290);
                holder->addChild(code);
                child<Text>(code, "count")->setText("Go");
            }
            else
            {
                Node* box = child<Node>(holder, "box");
                box->setPosition(-220, -220);
                Node* code = Node::create();
                code->setContentSize({20, 20});
                code->setPosition(-50, -50);
                box->addChild(code);
            }
        };
    };
    for (bool flows : {true, false})
    {
        expectRoundsAsPasses(screen(flows), flows ? "a text flowing" : "a stand-in box");
        const Node* holder = scene()->children().front()->childByName("holder");
        ASSERT_NE(holder, nullptr);
        // Its children stand far below and left of it: it stands on the middle of the screen.
        EXPECT_EQ(holder->position3D().x, AutoLayout::kScreenLayoutSize.width / 2) << "a full-screen panel";
        EXPECT_EQ(holder->position3D().y, AutoLayout::kScreenLayoutSize.height / 2);
        scene()->removeAllChildren();
    }
}

} // namespace
