/*
 * Shows a dimmed overlay with a text bubble, a pointing finger and a bright picture of the
 * highlighted nodes, then acts on the player's tap. A show call places the tap catcher and gives
 * it a tag, and onGuideTap picks the follow-up from that tag: pass the tap on, drive the card
 * table, or run an action stored with setTagAction. The step functions at the end sit on top: they
 * compare a stored step number with the wanted one, advance it, show the guide and then adjust it
 * from a row.
 */
#include "src/core/TutorialGuideLayer.h"

#include "src/core/MapScene.h"
#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeEventIcon.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <map>

TutorialGuideLayer* TutorialGuideLayer::instance = nullptr;
std::array<uint8_t, 8> TutorialGuideLayer::cardGuideShown{};

namespace
{
// These are string-table entries, not child indices: getTableString turns each into the name of a
// node or, for kFingerMove, of a layout file.
constexpr int kBlocker = 6;
constexpr int kBubble = 7;
constexpr int kCardPanel = 8;
constexpr int kCardHighlight = 9;
constexpr int kCatcher = 10;
constexpr int kCardCopy = 17;
constexpr int kQuestWidget = 18;
constexpr int kFingerMove = 19;
constexpr const char* kSpotlight = "nodeContentNew";
constexpr const char* kFinger = "guide";
constexpr const char* kFingerMoveName = "fingerMove";

// Shared by all overlays and independent of their lifetime, so an action can be stored before an
// overlay exists and still applies to the next one.
std::map<int, std::function<void(eng::Node*)>>& tagActions()
{
    static std::map<int, std::function<void(eng::Node*)>> actions;
    return actions;
}

/// The node's anchor point in world space; (-100, -100) without a node.
eng::Vec2 anchorInWorld(const eng::Node* node)
{
    if (!node)
        return {-100, -100};
    const eng::Size size = node->contentSize();
    // The anchor is a fraction of the size: a 200 by 100 node anchored at (0.5, 0.5) gives the
    // local point (100, 50), which is then taken to world space.
    return node->toWorld({node->anchor().x * size.width, node->anchor().y * size.height});
}

/// The centre of a map icon's button in world space; the node's anchor point for any other node.
eng::Vec2 buttonCentre(eng::Node* node)
{
    // A null node passes through here too: the cast gives null and anchorInWorld answers with its
    // off-screen point.
    const auto* icon = dynamic_cast<NodeEventIcon*>(node);
    eng::ui::Button* button = icon != nullptr ? icon->button() : nullptr;
    if (button == nullptr)
        return anchorInWorld(node);
    const eng::Size size = button->contentSize();
    return button->toWorld({size.width / 2, size.height / 2});
}

eng::Skeleton* makeFinger()
{
    eng::Skeleton* finger =
        eng::Skeleton::create("ear_rule/ear_blank/dq_doily_beenies.skel", "ear_rule/ear_blank/dq_doily_beenies.atlas");
    finger->setAnimation(0, "animation", true);
    return finger;
}
} // namespace

std::string TutorialGuideLayer::layoutFile(int uiTheme)
{
    static constexpr const char* kThemed[6] = {"macro/plus_triangulation.csb", "festival/moth_declarative.csb",
                                               "spirit/moth_metal.csb",        "break/spli_mouthtomouth.csb",
                                               "rough/spli_comparison.csb",    "careless/each_spirit.csb"};
    // Theme 1 reads the first entry and theme 6 the last; 0 or 7 falls through to the default
    // layout.
    if (uiTheme >= 1 && uiTheme <= 6)
        return kThemed[uiTheme - 1];
    return "twostoryOnto_comp_about.csb";
}

int TutorialGuideLayer::shift()
{
    return UiTheme::layoutOffsetX();
}

void TutorialGuideLayer::setTagAction(int tag, std::function<void(eng::Node*)> action)
{
    // A second action for the same tag replaces the first. onGuideTap looks actions up for tags 5,
    // 7 and 12 to 29; one stored under another tag is not run.
    tagActions()[tag] = std::move(action);
}

TutorialGuideLayer* TutorialGuideLayer::create()
{
    return eng::makeObject<TutorialGuideLayer>();
}

TutorialGuideLayer::~TutorialGuideLayer()
{
    // The features reach the overlay through this static: it must not outlive the overlay.
    if (instance == this)
        instance = nullptr;
}

bool TutorialGuideLayer::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    // The newest overlay takes over the static. The destructor clears it only while it still
    // points to itself, so an older overlay that dies later leaves the newer one reachable.
    instance = this;
    root_ = eng::ui::LayoutLoader::load(layoutFile(GameConfig::ui_theme));
    addChild(root_, 0, "guideRoot");
    root_->setPositionX(float(shift()));

    blocker_ = child<eng::ui::Panel>(root_, getTableString(kBlocker));
    if (blocker_ && root_->isAuto())
        blocker_->setPosition(
            {-root_->positionX(), -root_->positionY()}); // a made-up panel covers the screen, not the layout box
    if (blocker_)
    {
        const eng::Size size = blocker_->contentSize();
        dim_ = eng::ColorLayer::create({0, 0, 0, 170}, size.width, size.height);
        // Enlarged so the dimming reaches beyond the blocker panel's own box.
        dim_->setScale(1.3f);
        blocker_->addChild(dim_, -1);
    }
    timeline_ = eng::ui::LayoutLoader::loadTimeline(layoutFile(GameConfig::ui_theme));
    root_->runAction(timeline_.get());
    // Playing from 0 to 0 without a loop keeps the layout on its first frame.
    timeline_->play(0, 0, false);

    bubble_ = child<eng::Node>(root_, getTableString(kBubble));
    bubbleText_ = child<eng::ui::Text>(bubble_, "Text");
    // On narrow screens the bubble shrinks and moves 30 to the left. The move is relative to the
    // current position, so it belongs here, where it runs once per overlay.
    if (bubble_ && UiTheme::screenSize < 1200)
    {
        bubble_->setScale(0.85f);
        bubble_->setPositionX(bubble_->positionX() - 30.0f);
    }
    cardPanel_ = child<eng::Node>(root_, getTableString(kCardPanel));
    cardHighlight_ = child<eng::ui::Button>(cardPanel_, getTableString(kCardHighlight));
    tapCatcher_ = child<eng::ui::Button>(root_, getTableString(kCatcher));
    // Both buttons share one handler, which tells them apart by tag alone: 0 for the card
    // highlight, 1 for the catcher until a show call gives it another.
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onGuideTap(w, e); };
    if (tapCatcher_)
    {
        tapCatcher_->setTouchCallback(handler);
        tapCatcher_->setTag(1);
    }
    if (cardHighlight_)
    {
        cardHighlight_->setTouchCallback(handler);
        cardHighlight_->setTag(0);
    }
    if (dim_)
        dim_->setOpacity(170);
    setVisible(false);
    return true;
}

// --- showing ---------------------------------------------------------------------------------------

eng::Skeleton* TutorialGuideLayer::finger()
{
    // The finger is found again by name, so showing one guide over another moves the existing
    // finger instead of adding a second.
    if (auto* existing = dynamic_cast<eng::Skeleton*>(childByName(kFinger)))
        return existing;
    eng::Skeleton* made = makeFinger();
    addChild(made, 2, kFinger);
    return made;
}

// Puts back what an earlier guide may have changed: a row or the storage guide can leave another
// dim opacity, and a card guide leaves its highlight visible. A line count below 1 is raised to 1
// before wrapping.
void TutorialGuideLayer::prepare(std::string_view text, int lines, int bubbleY)
{
    if (bubbleText_)
        LangText::setLangString(bubbleText_, LangText::wrapTextLines(text, std::max(lines, 1)));
    if (bubble_)
        bubble_->setPositionY(float(bubbleY));
    if (dim_)
        dim_->setOpacity(170);
    if (cardHighlight_)
        cardHighlight_->setVisible(false);
}

void TutorialGuideLayer::spotlight(eng::Node* t1, eng::Node* t2, eng::Node* t3, bool rescale)
{
    // Only one spotlight at a time: a guide shown over another replaces its picture.
    removeChildByName(kSpotlight);
    const eng::Size visible = eng::Stage::instance().visibleSize();
    // The targets are drawn into a picture the size of the visible area, which is laid over the
    // dimmed layout at order 1, below the finger at order 2. The real nodes stay where they are in
    // the scene; null targets are skipped.
    eng::Ptr<eng::RenderTarget> target = eng::RenderTarget::create(int(visible.width), int(visible.height));
    target->begin();
    for (eng::Node* node : {t1, t2, t3})
        if (node)
            target->visit(node);
    target->end();
    eng::Sprite* picture = target->makeSprite();
    picture->setPosition(visible.width / 2, visible.height / 2);
    addChild(picture, 1, kSpotlight);
    if (!rescale)
        return;
    // A touch of the scale makes the engine redraw the targets.
    for (eng::Node* node : {t1, t2, t3})
        if (node)
            node->setScale(node->scaleX() * 0.999999f, node->scaleY() * 0.999999f);
}

void TutorialGuideLayer::showGuide(std::string_view text, int lines, int bubbleY, int fingerRotation,
                                   eng::Vec2 fingerOffset, eng::Node* target1, eng::Node* target2, eng::Node* target3)
{
    showGuideAt(anchorInWorld(target1), text, lines, bubbleY, fingerRotation, fingerOffset, target1, target2, target3);
}

void TutorialGuideLayer::showGuideAt(eng::Vec2 p, std::string_view text, int lines, int bubbleY, int fingerRotation,
                                     eng::Vec2 fingerOffset, eng::Node* target1, eng::Node* target2, eng::Node* target3)
{
    // p arrives in world space but the catcher is positioned in its parent's space. From here on p
    // is in that space.
    if (tapCatcher_ && tapCatcher_->parent())
        p = tapCatcher_->parent()->toNode(p);
    prepare(text, lines, bubbleY);
    if (tapCatcher_)
    {
        tapCatcher_->setVisible(true);
        tapCatcher_->setEnabled(true);
        // Fully transparent yet visible and enabled, so the button takes the tap without being
        // seen.
        tapCatcher_->setOpacity(0);
        tapCatcher_->setScale(1.0f);
        tapCatcher_->setPosition(p);
        // Tag 8 replays the tap on whatever lies below. A step's row may replace the tag
        // afterwards, through applyRow.
        tapCatcher_->setTag(8);
    }
    eng::Skeleton* f = finger();
    // The finger hangs on the overlay and not on the shifted layout root, so the shift is added
    // back: a p.x of 460 with a shift of 40 puts it at 500 plus the offset.
    f->setPosition(p.x + float(shift()) + fingerOffset.x, p.y + fingerOffset.y);
    f->setRotation(float(fingerRotation));
    spotlight(target1, target2, target3, true);
    setVisible(true);
}

void TutorialGuideLayer::showExplicit(std::string_view text, int lines, int bubbleY, const Placement& placement,
                                      eng::Node* t1, eng::Node* t2, eng::Node* t3)
{
    prepare(text, lines, bubbleY);
    if (tapCatcher_)
    {
        tapCatcher_->setVisible(true);
        tapCatcher_->setEnabled(true);
        tapCatcher_->setOpacity(0);
        tapCatcher_->setScale(placement.catcherScale);
        // The placement is used as given, without the conversion and shift of showGuideAt: the
        // catcher's point must be in its parent's space and the finger's in the overlay's.
        tapCatcher_->setPosition(placement.catcher);
        tapCatcher_->setTag(placement.tag);
    }
    if (placement.finger)
    {
        eng::Skeleton* f = finger();
        f->setPosition(placement.fingerAt);
        f->setRotation(float(placement.fingerRotation));
    }
    spotlight(t1, t2, t3, placement.rescale);
    setVisible(true);
}

void TutorialGuideLayer::showCardGuide(eng::Node* card, int faceState)
{
    if (!card)
        return;
    setVisible(true);
    // The catcher steps aside here, because the tap has to land on the card highlight, whose tag 0
    // plays the card.
    if (tapCatcher_)
        tapCatcher_->setVisible(false);
    guidedCard_ = card;
    if (cardPanel_ && cardTable_)
    {
        // The card panel lies over the table, so the copy covers the card.
        eng::Node* panelParent = cardPanel_->parent();
        // With its origin on the table's origin and the same scale, the panel shares the table's
        // coordinates, so a position read from the card can be used in the panel unchanged.
        cardPanel_->setAnchor({0, 0});
        eng::Node* table = cardTable_->tableNode();
        cardPanel_->setPosition(panelParent ? panelParent->toNode(table->toWorld({0, 0})) : eng::Vec2{});
        cardPanel_->setScale(table->scaleX(), table->scaleY());
    }
    const eng::Vec2 at = card->position();

    if (cardPanel_ && cardTable_)
        cardTable_->addCardCopy(card, faceState, cardPanel_, getTableString(kCardCopy));
    if (cardHighlight_)
    {
        // The card's own position and rotation serve as the fallback; the tap area below refines
        // them when it exists and is running.
        cardHighlight_->setTag(0);
        cardHighlight_->setPosition(at);
        cardHighlight_->setRotation(card->rotation());
        // The highlight covers the card's own tap area, so the player's tap on the card lands on it.
        eng::ui::Widget* touch = cardTable_ ? cardTable_->cardTouchArea(card) : nullptr;
        if (touch && cardPanel_ && touch->isRunning())
        {
            const eng::Rect box = touch->worldBoundingBox();
            const eng::Vec2 low = cardPanel_->toNode({box.origin.x, box.origin.y});
            const eng::Vec2 high = cardPanel_->toNode({box.origin.x + box.size.width, box.origin.y + box.size.height});
            cardHighlight_->setAnchor({0.5f, 0.5f});
            // Corners (100, 200) and (180, 310) in panel space give a size of 80 by 110 and a
            // centre of (140, 255). The absolute values keep the size positive if the conversion
            // swaps the corners.
            cardHighlight_->setContentSize({std::abs(high.x - low.x), std::abs(high.y - low.y)});
            cardHighlight_->setPosition((low.x + high.x) / 2, (low.y + high.y) / 2);
        }
    }
    if (cardPanel_)
    {
        // This finger belongs to the card panel, apart from the overlay's own one of the same
        // name, so it follows the panel's position and scale.
        auto* f = dynamic_cast<eng::Skeleton*>(cardPanel_->childByName(kFinger));
        if (!f)
        {
            f = makeFinger();
            f->setScale(0.8f);
            cardPanel_->addChild(f, 1, kFinger);
        }
        f->setPosition(at.x, at.y + 80.0f);
    }
}

void TutorialGuideLayer::removeGuide()
{
    // A play-through step disables both the blocker and the catcher; without this they would stay
    // disabled for the next guide.
    if (blocker_)
        blocker_->setEnabled(true);
    if (tapCatcher_)
        tapCatcher_->setEnabled(true);
    removeChildByName(kSpotlight);
    removeChildByName(kFinger);
    hideOverlay();
}

// --- the tap -----------------------------------------------------------------------------------------

void TutorialGuideLayer::clearBelow()
{
    removeChildByName(kSpotlight);
    removeChildByName(kFinger);
}

void TutorialGuideLayer::doTap(eng::Vec2 world)
{
    // The same path a finger takes; the overlay is hidden by now, so the tap reaches what lies
    // under the catcher.
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    // Began and Ended with the same touch id and point make up one complete tap. The notification
    // follows both, so its listeners run after the tapped node has reacted.
    touches.dispatch(eng::TouchDispatch::Phase::Began, 0, world);
    touches.dispatch(eng::TouchDispatch::Phase::Ended, 0, world);
    eng::Notifications::instance().post("guide_taped");
}

void TutorialGuideLayer::featureTag(int tag, int entry, const std::function<void(eng::Node*)>& action)
{
    // The same name is used twice: first for a child of the overlay itself, then for the real
    // layer beside the overlay under its parent. The action receives the latter and is skipped
    // when that layer does not exist.
    removeChildByName(getTableString(entry));
    removeChildByName(kSpotlight);
    hideOverlay();
    eng::Node* layer = parent() ? parent()->childByName(getTableString(entry)) : nullptr;
    if (!layer)
        return;
    if (action)
        action(layer);
    else
        ENG_LOGD("tutorial tap %d: nothing registered for its layer", tag);
}

void TutorialGuideLayer::whenTableTakesTaps(std::function<void(GuideCardTable&)> action)
{
    // A guide may be up while the table still finishes its deal or a draw (the guide shows before
    // the move lands): the guided action waits for the table to take taps, so it is never lost.
    GuideCardTable* table = cardTable_;
    const auto ready = [table] { return table->takesGuidedTaps(); };
    // Drops an earlier wait, so at most one guided action is pending and the latest one wins.
    unschedule("guidedTap");
    if (ready())
    {
        action(*table);
        return;
    }
    schedule(
        [this, table, ready, action = std::move(action)](float)
        {
            // The captured pointer is compared before ready() follows it: if the table was
            // replaced or has gone, the wait ends without touching it.
            if (GuideCardTable::current() != table || cardTable_ != table)
            {
                unschedule("guidedTap");
                return;
            }
            if (!ready())
                return;
            // Stopped before the action runs, so the action is carried out once.
            unschedule("guidedTap");
            action(*table);
        },
        0, "guidedTap");
}

void TutorialGuideLayer::playGuidedCard(eng::Node* card)
{
    // Holds a reference for as long as the wait lasts, since the card may leave the table before
    // the table takes taps.
    eng::Ptr<eng::Node> pending(card);
    whenTableTakesTaps([pending](GuideCardTable& table) { table.tapGuidedCard(pending.get()); });
}

void TutorialGuideLayer::onGuideTap(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    // Began, moved and cancelled touches are ignored, so one press leads to one action.
    if (event != eng::ui::TouchEvent::Ended || !sender)
        return;
    playSound("twostoryOnto_htt_zoo");
    const int tag = sender->tag();
    // Keep the overlay alive through the actions below, which may replace the screen.
    eng::Ptr<TutorialGuideLayer> keep(this);
    // Looks the action up when called and yields an empty function if none was stored, which
    // callers must test before running it.
    const auto registered = [tag]() -> std::function<void(eng::Node*)>
    {
        auto it = tagActions().find(tag);
        return it == tagActions().end() ? nullptr : it->second;
    };
    switch (tag)
    {
    case 0:
    {
        removeChildByName(getTableString(kCardCopy));
        // The links are checked: the table may have gone with its level, the card with its move.
        eng::Node* card = guidedCard_.get();
        // Worked out before the overlay is hidden. GuideCardTable::current() is compared before
        // tableNode() is called, so a pointer to a table that has gone is not followed.
        const bool linked =
            cardTable_ && GuideCardTable::current() == cardTable_ && card && card->parent() == cardTable_->tableNode();
        if (cardPanel_)
            cardPanel_->removeChildByName(kSpotlight);
        if (cardPanel_)
            cardPanel_->removeChildByName(getTableString(kCardCopy));
        hideOverlay();
        if (linked)
            playGuidedCard(card);
        else
            ENG_LOGW("card guide tapped without its card table or card");
        return;
    }
    case 1:
        clearBelow();
        hideOverlay();
        // The undo goes through the same wait as a card tap, so it is not lost while a move is
        // still landing.
        if (cardTable_ && GuideCardTable::current() == cardTable_)
            whenTableTakesTaps([](GuideCardTable& table) { table.undoGuidedMove(); });
        return;
    case 2:
    case 6:
        clearBelow();
        hideOverlay();
        return;
    case 3:
        clearBelow();
        hideOverlay();
        // Needs both a stored callback and a valid item; otherwise the tap merely closes the
        // guide.
        if (boosterTap_ && isValidItem(boosterItem_))
            boosterTap_(boosterItem_);
        return;
    case 4:
    {
        // Removes the overlay's own child of this name; the widget whose panel opens is the one
        // under the overlay's parent.
        removeChildByName(getTableString(kQuestWidget));
        clearBelow();
        if (auto* quest =
                parent() ? dynamic_cast<NodeLevelQuest*>(parent()->childByName(getTableString(kQuestWidget))) : nullptr)
            quest->openPanel();
        hideOverlay();
        return;
    }
    case 5:
    case 7:
        clearBelow();
        hideOverlay();
        // The overlay is already hidden at this point, so the action may show a new guide without
        // having it hidden again here.
        if (auto action = registered())
            action(parent());
        return;
    case 8:
    {
        clearBelow();
        hideOverlay();
        // The tap is replayed at the catcher's anchor point, not where the player touched, so a
        // touch near the catcher's edge still hits the target.
        doTap(anchorInWorld(sender));
        return;
    }
    case 9:
        removeChildByName(kSpotlight);
        hideOverlay();
        return;
    case 10:
        // A guide of two taps: with 2 stored, the first tap stores 3, swaps the text and leaves
        // the overlay up; the second finds 3 and closes it.
        if (getUserInt("merge_order_guide", 0) == 2)
        {
            setIntDefault("merge_order_guide", 3);
            // Text 479: 468 is the title of merge chain 19 (the chain titles are 449 + chain).
            LangText::setLangStringByIdWrapped(bubbleText_, 479, 2);
            return;
        }
        removeChildByName(kSpotlight);
        hideOverlay();
        return;
    case 11:
        // Also two taps, from 1 to 2: the first swaps the still finger for a looping move
        // animation and clears the dimming, the second removes the animation and restores the
        // dimming.
        if (getUserInt("merge_storage_guide", 0) == 1)
        {
            setIntDefault("merge_storage_guide", 2);
            LangText::setLangStringByIdWrapped(bubbleText_, 401, 2);
            removeChildByName(kFinger);
            eng::ui::LayoutRoot* move = eng::ui::LayoutLoader::load(getTableString(kFingerMove));
            // The sender's position lies in the layout's space while the animation is added to the
            // overlay, hence the shift.
            move->setPosition(sender->positionX() + float(shift()), sender->positionY());
            move->setScale(1.3f);
            // Comes after the uniform scale and overrides its x part, leaving 1.0 across and 1.3
            // upwards.
            move->setScaleX(1.0f);
            move->runTimeline()->play(0, 120, true);
            removeChildByName(kFingerMoveName);
            addChild(move, 1, kFingerMoveName);
            if (dim_)
                dim_->setOpacity(0);
            return;
        }
        removeChildByName(kSpotlight);
        removeChildByName(kFingerMoveName);
        if (dim_)
            dim_->setOpacity(170);
        hideOverlay();
        return;
    default:
        break;
    }
    // The features' layers, found under the overlay's parent by their agreed names.
    static const std::map<int, int> kLayerEntry = {{12, 21}, {13, 22}, {14, 22}, {15, 24}, {16, 25}, {17, 26},
                                                   {18, 27}, {19, 27}, {20, 27}, {21, 30}, {22, 31}, {23, 32},
                                                   {24, 33}, {25, 33}, {26, 35}, {27, 36}, {28, 37}};
    if (auto it = kLayerEntry.find(tag); it != kLayerEntry.end())
    {
        // The entry picks the layer and the tag picks the action, so tags 13 and 14 share entry 22
        // yet can do different things.
        featureTag(tag, it->second, registered());
        return;
    }
    if (tag == 29)
    {
        clearBelow();
        hideOverlay();
        // A stored action takes precedence; the map's farm guide is the fallback, and it does
        // nothing when the map, the holder or the button is missing.
        if (auto action = registered())
            action(parent());
        else if (MapScene::instance)
        {
            // The farm's next step points at the map's button that the farm's first steps lead to.
            eng::Node* holder = MapScene::instance->seekByName(getTableString(1417));
            if (eng::Node* button = holder ? holder->seekByName(getTableString(196)) : nullptr)
                tryShowFarmGuide2(button);
        }
        return;
    }
    // Tags above 29 do nothing beyond the sound.
}

// --- the common steps --------------------------------------------------------------------------------

std::string TutorialGuideLayer::stepText(const GuideStepRow& row)
{
    // With a text file the id is looked up in that file; without one it is an id of the general
    // texts.
    return row.textFile ? LangText::getString(row.textFile, row.textId) : LangText::getStringById(row.textId);
}

// Has to run after showGuideAt, which sets scale 1, tag 8 and an enabled catcher and would undo
// these values. A negative anchor x, dim opacity or bubble visibility, and a bubble scale or x of
// 0, mean "leave as it is".
void TutorialGuideLayer::applyRow(const GuideStepRow& row)
{
    if (tapCatcher_)
    {
        tapCatcher_->setScale(row.catcherScaleX, row.catcherScaleY);
        tapCatcher_->setTag(row.catcherTag);
        if (row.catcherAnchor.x >= 0)
            tapCatcher_->setAnchor(row.catcherAnchor);
    }
    // With both disabled, neither the catcher nor the blocker answers the player's touches while
    // the guide is up; removeGuide enables them again.
    if (row.playThrough)
    {
        if (tapCatcher_)
            tapCatcher_->setEnabled(false);
        if (blocker_)
            blocker_->setEnabled(false);
    }
    // Clamped before the narrowing cast: 300 becomes 255 instead of wrapping to 44.
    if (dim_ && row.dimOpacity >= 0)
        dim_->setOpacity(uint8_t(std::clamp(row.dimOpacity, 0, 255)));
    if (bubble_)
    {
        if (row.bubbleScale > 0)
            bubble_->setScale(row.bubbleScale);
        if (row.bubbleX != 0)
            bubble_->setPositionX(row.bubbleX);
        if (row.bubbleVisible >= 0)
            bubble_->setVisible(row.bubbleVisible == 1);
    }
}

int TutorialGuideLayer::tryShowStep(const GuideStepStore& store, int step, const GuideStepRow& row, eng::Node* target1,
                                    eng::Node* target2, eng::Node* target3)
{
    eng::Vec2 at = anchorInWorld(target1);
    // The finger and catcher go to the target's anchor point unless the row asks for the centre,
    // which matters for nodes anchored at a corner.
    if (row.fromCentre && target1)
    {
        const eng::Size size = target1->contentSize();
        at = target1->toWorld({size.width / 2, size.height / 2});
    }
    return showStepAt(store, step, row, at, target1, target2, target3);
}

int TutorialGuideLayer::showStepAt(const GuideStepStore& store, int step, const GuideStepRow& row, eng::Vec2 at,
                                   eng::Node* target1, eng::Node* target2, eng::Node* target3)
{
    // A store lacking either function counts as "not this step". The exact comparison also means a
    // step is neither shown early nor repeated once the number has moved on.
    if (!store.get || !store.set || store.get() != step)
        return 0;
    // Without its target a guide's small catcher would lie off screen behind a panel that takes
    // every tap: the screen would be stuck. The step waits for a visit that has its target.
    if (!target1 && row.catcherScaleX < 100 && row.catcherScaleY < 100)
    {
        ENG_LOGW("guide step %d has no target; not shown", step);
        return 0;
    }
    // Written before it shows: a guide interrupted by the app's end is not shown again.
    store.set(step + 1);
    // Order matters: showGuideAt sets the defaults, then applyRow overrides them. The 1 returned
    // tells the caller that the guide is up.
    showGuideAt(at, stepText(row), row.lines, row.bubbleY, row.fingerRotation, row.fingerOffset, target1, target2,
                target3);
    applyRow(row);
    return 1;
}

int TutorialGuideLayer::tryShowIconStep(const GuideStepStore& store, bool running, const GuideStepRow& row,
                                        eng::Node* icon)
{
    if (!running)
        return 0;
    // The finger and the catcher go to the icon's button, so the passed-on tap opens the event.
    return showStepAt(store, 0, row, buttonCentre(icon), icon);
}
