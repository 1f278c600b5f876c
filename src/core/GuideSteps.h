#pragma once
// The guide steps the features own: each feature registers, from its folder's registration file,
// where it keeps its guide step, whether it is running and the rows of its steps; the overlay's
// step operations (TutorialGuideLayer::tryShow...) read them here, so the overlay names no
// feature's code.

#include "engine/base/Math.h"

#include <functional>
#include <string>
#include <vector>

/// Where a guide step keeps its number: a getter and a setter of the feature's own setting.
struct GuideStepStore
{
    std::function<int()> get;
    std::function<void(int)> set;
    /// A step number of the store's own key in the key-value store (default 0).
    static GuideStepStore key(std::string key);
};

/// One row of the step tables: the text, where the bubble and finger go, and what the step
/// changes on the catcher, the dim layer and the bubble after showing.
struct GuideStepRow
{
    const char* textFile = nullptr; // a feature's language file, or null for the language table
    int textId = 0;
    int lines = 1;
    int bubbleY = 360;
    int fingerRotation = 0;
    eng::Vec2 fingerOffset;
    float catcherScaleX = 1, catcherScaleY = 1;
    int catcherTag = 8;
    int dimOpacity = -1;    // -1 leaves it at 170
    float bubbleScale = 0;  // 0 leaves it
    float bubbleX = 0;      // 0 leaves it
    int bubbleVisible = -1; // -1 leaves it, 0 hides, 1 shows
    eng::Vec2 catcherAnchor{-1, -1};
    /// The screen below stays playable: the catcher and the touch-blocking panel take no touch
    /// (removeGuide enables both again).
    bool playThrough = false;
    /// The catcher and finger go from the target's centre rather than its anchor point.
    bool fromCentre = false;
    /// When not 0, an icon step's bubble stands this far above the icon's origin.
    int bubbleAboveIcon = 0;
};

/// The guides whose steps a feature registers; one per guide-step store.
enum class GuideId
{
    Farm,
    MergeIntro,
    MergeWelcomeBack,
    MonthlyQuest,
    EggSmash,
    SnowmanRider,
    PandaBingo,
    PandaHome,
    PandaMaze,
    JollySanta,
    DecorateHomeIcon,
    DecorateHome,
    AsiaJourney,
    AsiaJourneyTask,
    AsiaFireBalloon,
    AdventurePass,
    TreasureExpress,
    Jigsaw,
    OpenBox,
    MagicPair,
    SuperRoulette,
};

/// A feature's guide: its step store, its running probe and its rows by step number.
struct FeatureGuide
{
    GuideStepStore store;
    /// Whether the feature is running; an icon step needs it. Null: always running.
    std::function<bool()> running;
    /// Every step needs the feature running, not only the icon step.
    bool runningForEveryStep = false;
    std::vector<GuideStepRow> rows;
};

class GuideSteps
{
public:
    /// Registers a feature's guide; a second registration of one guide replaces the first.
    static void registerGuide(GuideId id, FeatureGuide guide);
    /// The registered guide, or null (logged) when no feature registered it.
    static const FeatureGuide* find(GuideId id);
    /// The guide is registered and its feature running.
    static bool isRunning(GuideId id);
};
