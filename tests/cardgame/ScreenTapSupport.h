#pragma once
// The fixture of the tests that open a screen or popup from the map as a player does and tap
// around it: a busy map (every event running, 16:9), icon taps that open screens, and the check
// that a tap on a control the screen hides reaches nothing below it.

#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/RefCounted.h"
#include "engine/input/TouchTrail.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Reach.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/UiTheme.h"
#include "src/hub/GameApp.h"
#include "src/hub/SceneMain.h"
#include "src/passes/LayerAdventurePass.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support
{

class ScreenTapTest : public LevelLoopTest
{
protected:
    /// A level-40 player with every event running, on a 16:9 phone.
    void busyStore()
    {
        const int width = GameApp::designWidthForAspect(178);
        UiTheme::screenSize = width;
        eng::Stage::instance().setDesignSize({float(width), 720.0f});
        const int now = getGameTime();
        for (int t = 0; t < EventScheduler::kTypeCount; ++t)
            EventScheduler::setEventEndTime(EActivitiesType(t), now + 3600);
    }
    SceneMain* busyMap()
    {
        busyStore();
        SceneMain* map = quietMap(40);
        eng::KeyValueStore::shared().setInt("merge_guide", 3);
        eng::KeyValueStore::shared().setInt("monthly_guide", 2);
        LayerAdventurePass::setGuideStep(6);
        return map;
    }
    static std::vector<const eng::Node*> childrenOf(const eng::Node* node)
    {
        std::vector<const eng::Node*> out;
        for (const auto& child : node->children())
            out.push_back(child.get());
        return out;
    }
    static eng::Node* addedSince(SceneMain* map, const std::vector<const eng::Node*>& before, std::string_view type)
    {
        for (const auto& child : map->children())
            if (std::find(before.begin(), before.end(), child.get()) == before.end() && child->typeName() == type)
                return child.get();
        return nullptr;
    }
    static eng::Node* iconButton(SceneMain* map, const char* icon)
    {
        eng::Node* node = map->leftPanel()->childByName(icon);
        if (node == nullptr)
            node = map->rightPanel()->childByName(icon);
        return node ? node->seekByName("Button") : nullptr;
    }
    /// A player's tap on the map's event icon; the screen of `type` it opened.
    eng::Node* tapIcon(SceneMain* map, const char* icon, std::string_view type)
    {
        eng::Node* button = iconButton(map, icon);
        EXPECT_NE(button, nullptr) << icon;
        if (button == nullptr)
            return nullptr;
        const auto before = childrenOf(map);
        touchTap(button);
        stepSeconds(1.5);
        return addedSince(map, before, type);
    }
    /// A player's tap on a control of a screen; the screen of `type` it opened on the map.
    eng::Node* tapToOpen(SceneMain* map, eng::Node* control, std::string_view type)
    {
        const auto before = childrenOf(map);
        touchTap(control);
        stepSeconds(1.5);
        return addedSince(map, before, type);
    }
    /// Every control under `below` (the running scene `map`, or the screen a popup is laid into)
    /// that the popup's dim hides where the popup has no control of its own gets nothing from a tap
    /// at its spot: the dim takes it, and nothing opens on the scene. The number of spots tried.
    int tapBesideThePanel(eng::Node* map, eng::Node* popup, eng::Node* below = nullptr)
    {
        if (below == nullptr)
            below = map;
        eng::Stage::instance().updateLayout();
        std::vector<const eng::Node*> controls;
        for (const eng::Node* w : eng::ui::touchableWidgets(below))
            if (!eng::isWithin(w, popup))
                controls.push_back(w);
        std::vector<eng::Vec2> spots;
        for (const eng::Node* w : controls)
            spots.push_back(eng::ui::tapPoint(w));
        const std::vector<bool> hidden = eng::ui::hiddenByCovers(map, controls, spots);
        // Its controls; a panel it lays over the whole screen is no control of its own there.
        const eng::Rect screen = eng::Stage::instance().visibleRect();
        std::vector<const eng::Node*> own;
        for (const eng::Node* w : eng::ui::touchableWidgets(popup))
            if (!eng::ui::coversScreen(w->worldBoundingBox(), screen))
                own.push_back(w);
        // Held, so that a tap that did get through and closed something leaves them to check.
        const eng::Ptr<eng::Node> keepMap(map), keepBelow(below), keepPopup(popup);
        eng::Node* parent = popup->parent();
        const auto before = childrenOf(map);
        int tried = 0;
        for (size_t i = 0; i < controls.size(); ++i)
        {
            const bool onOwnControl = std::any_of(
                own.begin(), own.end(), [&](const eng::Node* w) { return w->worldBoundingBox().contains(spots[i]); });
            if (!hidden[i] || onOwnControl)
                continue;
            ++tried;
            const eng::Node* taker = nullptr;
            EXPECT_FALSE(eng::ui::touchReaches(controls[i], taker)) << eng::pathOf(map, controls[i]);
            EXPECT_TRUE(taker != nullptr && eng::isWithin(taker, popup))
                << eng::pathOf(map, controls[i]) << " is taken by "
                << (taker ? eng::pathOf(map, taker) : std::string("nothing"));
            const eng::TouchTrail trail(const_cast<eng::Node*>(controls[i]));
            tapAt(spots[i]);
            EXPECT_FALSE(trail.reached()) << eng::pathOf(map, controls[i]);
        }
        stepSeconds(1);
        EXPECT_EQ(eng::Stage::instance().runningScene(), map);
        EXPECT_EQ(childrenOf(map), before) << "a tap beside the panel opened something on the scene";
        EXPECT_EQ(popup->parent(), parent) << "the popup stays open";
        return tried;
    }
};

} // namespace testing_support
