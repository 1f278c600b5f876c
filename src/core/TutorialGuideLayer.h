#pragma once
// The one tutorial overlay: it dims the screen, cuts a spotlight around up to three target nodes
// (drawn again through a render target above the dim layer), points a finger at the target,
// shows a speech bubble and catches the player's tap. A tap on the catcher carries out the guided
// action (its tag says which) and takes the guide down; any other tap is swallowed. Every feature
// drives the overlay through its own tryShow... steps, each of which checks and advances the
// feature's persisted guide step; the overlay itself persists nothing.

#include "src/core/GameItem.h"
#include "src/core/GuideCardTable.h"
#include "src/core/GuideSteps.h"

#include "engine/base/Math.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace eng
{
class ColorLayer;
class Skeleton;
namespace ui
{
class Button;
class LayoutRoot;
class Panel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class TutorialGuideLayer : public eng::Node
{
public:
    /// The overlay initialised last, null once it is gone.
    static TutorialGuideLayer* instance;
    /// The card-table guides shown in this run of the program, by index (never stored).
    static std::array<uint8_t, 8> cardGuideShown;
    /// The overlay layout of a UI theme.
    static std::string layoutFile(int uiTheme);

    static TutorialGuideLayer* create();
    bool init() override;
    ~TutorialGuideLayer() override;
    const char* typeName() const override { return "TutorialGuideLayer"; }

    /// The common guide; the first target is the tap target, the others only lit.
    void showGuide(std::string_view text, int lines, int bubbleY, int fingerRotation, eng::Vec2 fingerOffset,
                   eng::Node* target1, eng::Node* target2 = nullptr, eng::Node* target3 = nullptr);
    /// The same from a world point of the first target's.
    void showGuideAt(eng::Vec2 at, std::string_view text, int lines, int bubbleY, int fingerRotation,
                     eng::Vec2 fingerOffset, eng::Node* target1, eng::Node* target2 = nullptr,
                     eng::Node* target3 = nullptr);
    /// Points at a table card: a copy of it lies above the dim layer and the highlight over it.
    void showCardGuide(eng::Node* card, int faceState);
    /// Ends a guide that lets the player act on the screen below.
    void removeGuide();
    /// The touch handler of the catcher and the card highlight.
    void onGuideTap(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    /// The guided card's tap on the table: at once, or as soon as the table takes taps again.
    void playGuidedCard(eng::Node* card);
    /// One touch begin and end at a world point, through the stage's touch dispatch; then
    /// "guide_taped" is posted.
    void doTap(eng::Vec2 world);
    void refresh() {}

    /// The common step: shown when the stored step equals `step`, which then becomes step + 1.
    int tryShowStep(const GuideStepStore& store, int step, const GuideStepRow& row, eng::Node* target1,
                    eng::Node* target2 = nullptr, eng::Node* target3 = nullptr);
    /// The same for a step that needs its event running as well; it points at the centre of the
    /// icon's button.
    int tryShowIconStep(const GuideStepStore& store, bool running, const GuideStepRow& row, eng::Node* icon);

    // --- links ---------------------------------------------------------------------------------
    void setCardTable(GuideCardTable* table) { cardTable_ = table; }
    GuideCardTable* cardTable() const { return cardTable_; }
    /// The level-start popup's tap on its booster button for an item (tag 3).
    void setBoosterTap(std::function<void(GameItem)> tap) { boosterTap_ = std::move(tap); }
    /// What a feature's tag does once the overlay has found the feature's layer (tags 5, 7, 12 to
    /// 29). A feature registers it when it is built; an unregistered tag only closes the guide.
    static void setTagAction(int tag, std::function<void(eng::Node* layer)> action);

    // --- card-table guides ---------------------------------------------------------------------
    /// Makes the level screen's overlay (z-order 5) under the name "TutorialGuideLayer" and links
    /// it with the table.
    static TutorialGuideLayer* attachToCardTable(eng::Node* screen, GuideCardTable* table);
    int tryShowLevel1Guide(eng::Node* card);
    int tryShowLevel2Guide();
    int tryShowLevel23Guide(eng::Node* card);
    int tryShowLevel41BombGuide(eng::Node* card);
    int tryShowLevel61CoinsGuide(eng::Node* card);
    int tryShowLevel81Guide(eng::Node* card);
    int tryShowComboRemoveGuide(eng::Node* card);
    int tryShowMedusaCardGuide(eng::Node* card);
    int tryShowLevel601Guide(eng::Node* card);

    // --- steps with their own keys (explicit placements) ---------------------------------------
    int tryShowMergeGuide0(eng::Node* target, bool mergeRunning);
    int tryShowMergeGuide2(eng::Node* target1, eng::Node* target2);
    int tryShowMergeBuildGuide0(eng::Node* target);
    int tryShowMergeBuildGuide1(eng::Node* target);
    int tryShowMergeBuildGuide2(eng::Node* target);
    int tryShowMergeStorageGuide(eng::Node* target);
    int tryShowMergeOrderGuide0(eng::Node* target);
    int tryShowMergeOrderGuide1(eng::Node* target);
    int tryShowMergeBuyItemGuide(eng::Node* target1, eng::Node* target2);
    /// The monthly quest's map icon ("monthly_guide" 0, the quest unlocked).
    int tryShowMonthlyQuestGuide0(eng::Node* icon);
    /// The quest screen's progress group ("monthly_guide" 1).
    int tryShowMonthlyQuestGuide1(eng::Node* progressGroup);
    int tryShowLevelQuestGuide(eng::Node* questWidget);
    int tryShowMedusaGuide0(eng::Node* target1, eng::Node* target2);
    /// Builds the guided widget's live copy on the look the guide made and adds it to holder.
    using WidgetCopy = std::function<void(eng::Node* look, eng::Node* holder)>;
    /// The undo guide on the card table's undo button (a live copy of the button lies above).
    void tryShowMissGuide(eng::Node* undoButton, const WidgetCopy& addCopy);
    /// The streak guide on the card table's streak bar (a live copy of the bar lies above).
    void tryShowStreakGuide(eng::Node* streakBar, const WidgetCopy& addCopy);
    /// The booster guide of the level-start popup at the booster button's world position; once
    /// per booster ("booster_guide" + item). The tap reaches the popup through setBoosterTap.
    void tryShowBoosterGuide(eng::Vec2 pos, GameItem booster, const WidgetCopy& addCopy);

    // --- steps of features with their own guide store ------------------------------------------
    /// The farm's steps on its registered guide store.
    int tryShowFarmGuide0(eng::Node* t) { return farmStep(0, t); }
    int tryShowFarmGuide1(eng::Node* t) { return farmStep(1, t); }
    int tryShowFarmGuide2(eng::Node* t) { return farmStep(2, t); }
    int tryShowFarmGuide3(eng::Node* t) { return farmStep(3, t); }
    int tryShowFarmGuide4(eng::Node* t1, eng::Node* t2) { return farmStep(4, t1, t2); }
    int tryShowFarmGuide5(eng::Node* t) { return farmStep(5, t); }
    int tryShowFarmGuide6(eng::Node* t) { return farmStep(6, t); }
    int tryShowFarmGuide7(eng::Node* t) { return farmStep(7, t); }
    int tryShowFarmGuide8(eng::Node* t) { return farmStep(8, t); }
    int tryShowFarmGuide9(eng::Node* t) { return farmStep(9, t); }
    int tryShowFarmGuide10(eng::Node* t) { return farmStep(10, t); }
    int tryShowFarmGuide11(eng::Node* t1, eng::Node* t2, eng::Node* t3) { return farmStep(11, t1, t2, t3); }
    /// The panda bingo steps on the event's guide step: 0 the map icon (the event running), 1 the
    /// event layer, 2 its board button, 3 the board, 4 the draw button.
    int tryShowPandaBingoIconGuide(eng::Node* icon);
    int tryShowPandaBingoGuide1(eng::Node* target);
    int tryShowPandaBingoGuide2(eng::Node* target);
    int tryShowPandaBingoGuide3(eng::Node* target);
    int tryShowPandaBingoGuide4(eng::Node* target);
    /// The panda home steps on the event's guide step: 0 the map icon (the event running), 1 the
    /// second block, 2 the album button (its catcher tagged 12), 3 the chapter panel.
    int tryShowPandaHomeIconGuide(eng::Node* icon);
    int tryShowPandaHomeGuide1(eng::Node* target);
    int tryShowPandaHomeGuide2(eng::Node* target);
    int tryShowPandaHomeGuide3(eng::Node* target);
    int tryShowPandaMazeIconGuide(eng::Node* icon);
    /// Maze steps 1..9, each shown only at its own stored step.
    int tryShowPandaMazeGuide(int step, eng::Node* target);
    int tryShowPandaMazeGuide1(eng::Node* target) { return tryShowPandaMazeGuide(1, target); }
    int tryShowPandaMazeGuide2(eng::Node* target) { return tryShowPandaMazeGuide(2, target); }
    int tryShowPandaMazeGuide3(eng::Node* target) { return tryShowPandaMazeGuide(3, target); }
    int tryShowPandaMazeGuide4(eng::Node* target) { return tryShowPandaMazeGuide(4, target); }
    int tryShowPandaMazeGuide5(eng::Node* target) { return tryShowPandaMazeGuide(5, target); }
    int tryShowPandaMazeGuide6(eng::Node* target) { return tryShowPandaMazeGuide(6, target); }
    int tryShowPandaMazeGuide7(eng::Node* target) { return tryShowPandaMazeGuide(7, target); }
    int tryShowPandaMazeGuide8(eng::Node* target) { return tryShowPandaMazeGuide(8, target); }
    int tryShowPandaMazeGuide9(eng::Node* target) { return tryShowPandaMazeGuide(9, target); }
    /// The Jolly Santa steps on the event's guide step: 0 the map icon (the event running), 1 the
    /// board's play button, 2 the tap target once a run is armed.
    /// The jigsaw steps on the event's guide step: 0 the map icon (the event running), 1 the roll
    /// button, 2 the die.
    int tryShowJigsawIconGuide(eng::Node* icon);
    int tryShowJigsawGuide1(eng::Node* target);
    int tryShowJigsawGuide2(eng::Node* target);
    int tryShowTreasureExpressIconGuide(eng::Node* icon);
    int tryShowTreasureExpressGuide1(eng::Node* target);
    int tryShowTreasureExpressGuide2(eng::Node* target);
    /// The egg smash steps on the event's guide step: 0 the map icon, 1 the reward panel, 2 the
    /// hammer button, 3 the sixth egg once armed, 4 the reward panel of a new board.
    /// The snowman rider steps on the event's guide step: 0 the map icon (the event running), 1
    /// the play button, 2..4 the ride's pauses, which leave the ride playable below.
    int tryShowSnowmanRiderIconGuide(eng::Node* icon);
    int tryShowSnowmanRiderGuide(int step, eng::Node* target);
    int tryShowSnowmanRiderGuide1(eng::Node* target) { return tryShowSnowmanRiderGuide(1, target); }
    int tryShowSnowmanRiderGuide2(eng::Node* target) { return tryShowSnowmanRiderGuide(2, target); }
    int tryShowSnowmanRiderGuide3(eng::Node* target) { return tryShowSnowmanRiderGuide(3, target); }
    int tryShowSnowmanRiderGuide4(eng::Node* target) { return tryShowSnowmanRiderGuide(4, target); }
    int tryShowEggSmashIconGuide(eng::Node* icon);
    /// The super roulette's step 0 on its config slot 5: the wheel screen's spin button.
    int tryShowSuperRouletteGuide0(eng::Node* spinButton);
    /// The magic pair board's one step on its config slot 5 (shown while it is 0): the first two
    /// tiles of level 1.
    int tryShowMagicPairGuide(eng::Node* first, eng::Node* second);
    int tryShowEggSmashGuide(int step, eng::Node* target);
    int tryShowEggSmashGuide1(eng::Node* target) { return tryShowEggSmashGuide(1, target); }
    int tryShowEggSmashGuide2(eng::Node* target) { return tryShowEggSmashGuide(2, target); }
    int tryShowEggSmashGuide3(eng::Node* target) { return tryShowEggSmashGuide(3, target); }
    int tryShowEggSmashGuide4(eng::Node* target) { return tryShowEggSmashGuide(4, target); }
    int tryShowJollySantaIconGuide(eng::Node* icon);
    int tryShowJollySantaGuide1(eng::Node* target);
    int tryShowJollySantaGuide2(eng::Node* target);
    /// The decorate-home steps: the map icon on the event's guide step; board steps 0..4 on its
    /// board guide step (0 a box, 1 the next box, 2 the chapter panel, 3 the room button, 4 the
    /// door of room 0's view).
    int tryShowDecorateHomeIconGuide(eng::Node* icon);
    int tryShowDecorateHomeGuide(int step, eng::Node* target);
    int tryShowDecorateHomeGuide0(eng::Node* target) { return tryShowDecorateHomeGuide(0, target); }
    int tryShowDecorateHomeGuide1(eng::Node* target) { return tryShowDecorateHomeGuide(1, target); }
    int tryShowDecorateHomeGuide2(eng::Node* target) { return tryShowDecorateHomeGuide(2, target); }
    int tryShowDecorateHomeGuide3(eng::Node* target) { return tryShowDecorateHomeGuide(3, target); }
    int tryShowDecorateHomeGuide4(eng::Node* target) { return tryShowDecorateHomeGuide(4, target); }
    /// The dice journey's steps 0..5 on its guide step; the task and fire-balloon steps on their
    /// own flags.
    int tryShowAsiaJourneyGuide(int step, eng::Node* target1, eng::Node* target2 = nullptr);
    int tryShowAsiaJourneyGuide0(eng::Node* target) { return tryShowAsiaJourneyGuide(0, target); }
    int tryShowAsiaJourneyGuide1(eng::Node* target) { return tryShowAsiaJourneyGuide(1, target); }
    int tryShowAsiaJourneyGuide2(eng::Node* target) { return tryShowAsiaJourneyGuide(2, target); }
    int tryShowAsiaJourneyGuide3(eng::Node* t1, eng::Node* t2) { return tryShowAsiaJourneyGuide(3, t1, t2); }
    int tryShowAsiaJourneyGuide4(eng::Node* t1, eng::Node* t2) { return tryShowAsiaJourneyGuide(4, t1, t2); }
    int tryShowAsiaJourneyGuide5(eng::Node* t1, eng::Node* t2) { return tryShowAsiaJourneyGuide(5, t1, t2); }
    int tryShowAsiaJourneyTaskGuide(eng::Node* target);
    int tryShowAsiaFireBalloonGuide(eng::Node* target);
    /// The open-box steps on the event's guide step: 0 the map icon (the event running), 1 the
    /// ticket panel, 2 a box, 3 the rewards panel, 4 the board progress, 5 the top bar.
    int tryShowOpenBoxIconGuide(eng::Node* icon);
    int tryShowOpenBoxGuide1(eng::Node* target);
    int tryShowOpenBoxGuide2(eng::Node* target);
    int tryShowOpenBoxGuide3(eng::Node* target);
    int tryShowOpenBoxGuide4(eng::Node* target);
    int tryShowOpenBoxGuide5(eng::Node* target);
    /// The adventure pass steps on its guide step: 0 the map icon (the pass running), 1 the task
    /// panel, 2 the task area, 3 the view button, 4 the tiers and the claim area.
    int tryShowAdventurePassIconGuide(eng::Node* icon);
    int tryShowAdventurePassGuide1(eng::Node* target);
    int tryShowAdventurePassGuide2(eng::Node* target);
    int tryShowAdventurePassGuide3(eng::Node* target);
    int tryShowAdventurePassGuide4(eng::Node* target1, eng::Node* target2);
    int tryShowMergeIntroGuide0();
    int tryShowMergeIntroGuide1();
    int tryShowMergeWelcomeBackGuide();

    // --- parts, for the features' steps and tests ----------------------------------------------
    eng::ui::LayoutRoot* rootNode() const { return root_; }
    eng::ColorLayer* dimLayer() const { return dim_; }
    eng::Node* bubble() const { return bubble_; }
    eng::ui::Text* bubbleText() const { return bubbleText_; }
    eng::Node* cardPanel() const { return cardPanel_; }
    eng::ui::Button* cardHighlight() const { return cardHighlight_; }
    eng::ui::Button* tapCatcher() const { return tapCatcher_; }
    eng::ui::Panel* blocker() const { return blocker_; }
    eng::Node* guidedCard() const { return guidedCard_; }
    /// The screen-width shift of the layout.
    static int shift();

private:
    struct Placement
    {
        eng::Vec2 catcher; // in the catcher's parent space
        float catcherScale = 1;
        int tag = 8;
        bool finger = true;
        eng::Vec2 fingerAt; // in overlay space
        int fingerRotation = 0;
        bool rescale = true;
    };
    void showExplicit(std::string_view text, int lines, int bubbleY, const Placement& placement, eng::Node* t1,
                      eng::Node* t2 = nullptr, eng::Node* t3 = nullptr);
    void prepare(std::string_view text, int lines, int bubbleY);
    eng::Skeleton* finger();
    void spotlight(eng::Node* t1, eng::Node* t2, eng::Node* t3, bool rescale);
    void clearBelow();
    void hideOverlay() { setVisible(false); }
    /// Runs the guided action on the linked table now, or once it takes taps again.
    void whenTableTakesTaps(std::function<void(GuideCardTable&)> action);
    int cardGuide(eng::Node* card, int flag, int level, int textId, int lines, int bubbleY, bool blinking,
                  int faceState, bool stopActions = true);
    void applyRow(const GuideStepRow& row);
    void featureTag(int tag, int entry, const std::function<void(eng::Node*)>& action);
    static std::string stepText(const GuideStepRow& row);
    int farmStep(int step, eng::Node* t1, eng::Node* t2 = nullptr, eng::Node* t3 = nullptr);
    /// A registered feature's step `step` on its own store.
    int featureStep(GuideId id, int step, eng::Node* t1, eng::Node* t2 = nullptr, eng::Node* t3 = nullptr);
    /// A registered feature's icon step (its row 0), shown while the feature is running.
    int featureIconStep(GuideId id, eng::Node* icon);
    /// The common step with its catcher and finger at a world point.
    int showStepAt(const GuideStepStore& store, int step, const GuideStepRow& row, eng::Vec2 at, eng::Node* target1,
                   eng::Node* target2 = nullptr, eng::Node* target3 = nullptr);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::ColorLayer* dim_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Panel* blocker_ = nullptr;
    eng::Node* bubble_ = nullptr;
    eng::ui::Text* bubbleText_ = nullptr;
    eng::Node* cardPanel_ = nullptr;
    eng::ui::Button* cardHighlight_ = nullptr;
    eng::ui::Button* tapCatcher_ = nullptr;
    GuideCardTable* cardTable_ = nullptr;
    std::function<void(GameItem)> boosterTap_;
    GameItem boosterItem_ = GameItem::None;
    eng::Ptr<eng::Node> guidedCard_;
};
