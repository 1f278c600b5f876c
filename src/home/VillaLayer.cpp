/*
 * Runs the room of one house: it picks the house, builds the room's widgets from a layout, and
 * sells the pieces for stars. initVillaData must choose m_petIndex before init builds from it.
 * Widget touches arrive through onPieceTouch by tag and open the panel or reach buy, which stores
 * the new count and hands over to showStarFly. That starts a timed chain: the stars fly, the piece
 * is revealed, marker and room move on, and completion is checked. The stored bought count drives
 * all of this and furnitureCount mirrors it, while pans and pet drags come in separately through
 * the onTouch methods.
 */
#include "src/home/VillaLayer.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeVillaCollect.h"
#include "src/core/NodeVillaStar.h"
#include "src/core/NodeVillaViewButton.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/UiTheme.h"
#include "src/home/LayerVillaView.h"
#include "src/home/VillaHouses.h"
#include "src/core/StarBalance.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

bool VillaLayer::isShow = false;
bool VillaLayer::switchedOnForTests = false;

namespace
{
// String-table entries of the room layouts.
constexpr int kRoom = 2368;
constexpr int kBackground = 2403;
constexpr int kMarker = 2569;
constexpr int kPanel = 2570;
constexpr int kMarkerTimeline = 2573;
constexpr int kPanelTimeline = 2574;
constexpr int kPanelInner = 2622;
constexpr int kPriceButton = 2623;
constexpr int kPriceHolder = 2624;
constexpr int kPriceLabel = 2626;
constexpr int kLabel = 1461;
constexpr int kTipLayout = 2562;
constexpr int kTipFirst = 2564;
constexpr int kTipSecond = 2566;
constexpr int kPet = 2632;
constexpr int kSpeechLayout = 2633;
constexpr int kStarCounter = 2636;
constexpr int kDecorations[2] = {2578, 2579};

// Pieces use tags 0 to count_ - 1, and the marker and panel use count_ + 1 to count_ + 3. The
// largest house has 29 pieces, so those end at 32 and cannot meet the pet's or the background's
// tag.
constexpr int kPetTag = 100;
constexpr int kBackgroundTag = 200;
// An upper bound, not the number that flies: showStarFly sends one star per star of the price,
// which is 1 to 3.
constexpr int kStarSprites = 15;
// The resting scale of a piece: jumpPiece and popInPiece both end on it, so a change here has to
// suit both.
constexpr float kPieceScale = 1.428f;
// How far right of its piece an extra piece's placeholder stands: clear of the piece's stand-in.
constexpr float kExtraBeside = 80;
// How far above the marker the panel's button placeholder stands: clear of the marker's stand-in.
constexpr float kPanelAbove = 90;

std::string keyOf(const char* prefix, int house)
{
    return prefix + std::to_string(house);
}

float designWidth()
{
    return float(UiTheme::screenSize > 0 ? UiTheme::screenSize : UiTheme::kLayoutWidth);
}

void setBlockedOnMap(bool blocked)
{
    if (MapScene::instance)
        MapScene::instance->setTouchBlocked(blocked);
}

bool mapBlocked()
{
    // Without a map scene nothing counts as blocked, so releases are still handled.
    return MapScene::instance && MapScene::instance->isTouchBlocked();
}

/// The direction of `to` seen from `from`, in degrees.
float angleOf(eng::Vec2 from, eng::Vec2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
}

eng::Vec2 polar(float length, float degrees)
{
    // Takes degrees, as angleOf returns them, so the two can be combined: polar(30, -90) is (0,
    // -30).
    const float r = degrees * 3.14159265f / 180.0f;
    return {length * std::cos(r), length * std::sin(r)};
}

/// A touchable picture of the room layout (an extra piece, the marker's picture of the next
/// piece), of whatever widget kind the layout made it; a layout without it gets a button
/// placeholder, a picture a tap reaches as the pieces are.
eng::ui::Widget* pieceWidget(eng::Node* parent, const std::string& name)
{
    if (eng::Node* found = eng::ui::findChild(parent, name))
        return dynamic_cast<eng::ui::Widget*>(found);
    return eng::ui::child<eng::ui::Button>(parent, name);
}

// Pet speech lines that are wrapped into two lines and fitted into the bubble.
constexpr int kWrappedLines[] = {1, 2, 3, 4, 5, 6, 7, 12, 14, 15, 17, 18, 20};
} // namespace

// --- the model -------------------------------------------------------------------------------

int VillaLayer::getStarCost()
{
    return villa::starCost(villa::clampHouse(m_petIndex));
}

std::string VillaLayer::unlockKey(int house)
{
    return keyOf("unlock_pet_", house);
}

std::string VillaLayer::completeKey(int house)
{
    return keyOf("complete_pet_", house);
}

std::string VillaLayer::petXKey(int house)
{
    return keyOf("villa_game_cat_pos_x_", house);
}

std::string VillaLayer::petYKey(int house)
{
    return keyOf("villa_game_cat_pos_y_", house);
}

int VillaLayer::boughtCount(int house)
{
    // The stored number is not trusted as an index. With 30 stored for house 0 this returns 24,
    // and a house outside 0..4 has no pieces and gives 0. The stored value itself stays as it was.
    const int stored = getUserInt(furnitureKey(house), 0);
    const int count = villa::pieceCount(house);
    if (stored < 0 || stored > count)
    {
        ENG_LOGW("villa: %d pieces stored for house %d; read within 0..%d", stored, house, count);
        return std::clamp(stored, 0, count);
    }
    return stored;
}

int VillaLayer::newestHouse()
{
    const int stored = getUserInt("maxPetIndex", 0);
    if (stored < 0 || stored >= villa::kHouses)
        ENG_LOGW("villa: newest house %d stored; read within 0..4", stored);
    return villa::clampHouse(stored);
}

void VillaLayer::initVillaData()
{
    setIntDefault("test_villa", switchedOnForTests ? 2 : 3);
    const int variant = getUserInt("test_villa", 1);
    const int newest = newestHouse();
    setUserBool(unlockKey(0), true);
    setUserBool("show_villa_red_dot", false);
    // Three rules decide isShow, later ones winning: it is off once the last house is complete, on
    // again when a house was asked for, and off in the end for any variant other than 2.
    isShow = !getBoolDefault(completeKey(4), false);
    const int asked = getUserInt("villa2InIndex", -1);
    if (asked == -1)
        m_petIndex = newest;
    else
    {
        // A house asked for by the houses popup is taken only when it is unlocked.
        const bool usable = asked >= 0 && asked < villa::kHouses && getBoolDefault(unlockKey(asked), false);
        if (!usable)
            ENG_LOGW("villa: house %d asked for is not unlocked; the newest house %d opens", asked, newest);
        m_petIndex = usable ? asked : newest;
        // The request is used up here, refused or not, so the next run without a new request opens
        // the newest house.
        setIntDefault("villa2InIndex", -1);
        isShow = true;
    }
    if (variant != 2)
        isShow = false;
}

bool VillaLayer::shouldShowGuide()
{
    // More than 2 stars means at least 3, the price of a piece in the dearest houses, so the guide
    // starts when a first piece can be paid in any house.
    return isShow && StarBalance::getTopStarNum() > 2 && !getBoolDefault("firstClearHouse", false);
}

// --- the layer -------------------------------------------------------------------------------

VillaLayer* VillaLayer::create()
{
    return eng::makeObject<VillaLayer>();
}

VillaLayer::~VillaLayer()
{
    // The observer and the scheduled tick both hold a bare this, so both have to go before the
    // layer does.
    eng::Notifications::instance().removeAllObservers(this);
    unschedule("villa_pet_idle");
}

bool VillaLayer::init()
{
    if (!Node::init())
        return false;
    setName("VillaLayer");
    // The chosen house goes through the store and back, which leaves the stored petIndex,
    // m_petIndex and house_ in agreement. house_, count_ and furnitureCount must be set before the
    // build steps below, which all read them.
    setIntDefault("petIndex", villa::clampHouse(m_petIndex));
    house_ = villa::clampHouse(getUserInt("petIndex", 0));
    m_petIndex = house_;
    count_ = villa::pieceCount(house_);
    furnitureCount = boughtCount(house_);

    layout_ = eng::ui::LayoutLoader::load(villa::layoutOf(house_));
    layout_->setName("VillaRoot");
    addChild(layout_, 2);
    layout_->setPosition(house_ == 1 ? eng::Vec2{0, 0} : house_ == 4 ? eng::Vec2{40, 30} : eng::Vec2{40, 60});
    // buildRoom comes first because buildPanel and buildPet look for their widgets under room_.
    // applyVisibility follows the first two since it touches the pieces, the extras, the marker
    // and the panel.
    buildRoom(layout_);
    buildPanel();
    applyVisibility();

    tip_ = eng::ui::LayoutLoader::load(getTableString(kTipLayout));
    addChild(tip_, 20);
    tip_->setPosition(720, 360);
    tipTimeline_ = tip_->runTimeline();
    tipTimeline_->gotoFrameAndPause(0);
    if (eng::Node* first = tableChild<eng::Node>(tip_, kTipFirst))
        first->setVisible(false);
    tipLabel_ =
        tableChild<eng::ui::Text>(eng::ui::child<eng::Node>(tableChild<eng::Node>(tip_, kTipSecond), "guide"), kLabel);

    buildPet();
    playPetIdle();
    schedule([this](float dt) { tickPetIdle(dt); }, 1.0f / 60.0f, "villa_pet_idle");
    // Mode 1 puts the room in place at once; mode 2, used after a purchase, glides there. The pet
    // must already be built.
    placePetAndRoom(1);
    placeNextPieceMarker();
    eng::Notifications::instance().addObserver(this, NodeVillaViewButton::kShowVillaView, [this] { openVillaView(); });
    return true;
}

// Moves only automatically placed placeholders and returns whether it did; a node the layout
// provides keeps its own position. The piece number is clamped because markerSpot takes numbers
// below the piece count.
bool VillaLayer::placeLikeItsPiece(eng::Node* node, int piece, eng::Vec2 offset)
{
    // A layout lacking it leaves a placeholder: it stands at the spot the marker shows that piece
    // on, in the room a player pans over, rather than wherever a flow would put it.
    if (!node || !node->isPlaceholder() || !node->isAutoPlaced())
        return false;
    node->setPosition(villa::markerSpot(house_, std::clamp(piece, 0, count_ - 1)) + offset);
    return true;
}

void VillaLayer::wire(eng::ui::Widget* widget, int tag)
{
    if (!widget)
        return;
    // The tag is all the touch handlers get to know about a widget. An extra carries the tag of
    // the piece whose step shows it, so touching the extra is handled as touching that piece.
    widget->setTag(tag);
    widget->setTouchEnabled(true);
    // A tap reaches the one widget on top (the panel's button over the marker, the pet dragged
    // over a piece). Pans and pet drags still start on them: the main scene's forwarder of every
    // touch is asked before the room's widgets, the scene being drawn after its layers below z 0.
    widget->setSwallowTouches(true);
    widget->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onPieceTouch(w, e); });
}

void VillaLayer::buildRoom(eng::ui::LayoutRoot* layout)
{
    room_ = tableChild<eng::Node>(layout, kRoom);
    // clampRoom works out the pan limits from this size and the centred anchor, so changing either
    // changes how far the room can be moved.
    room_->setContentSize({house_ == 1 ? 2400.0f : 2000.0f, 1300.0f});
    room_->setAnchor({0.5f, 0.5f});
    background_ = tableChild<eng::ui::Widget>(layout, kBackground);
    wire(background_, kBackgroundTag);
    // The background catches taps beside the pieces, and releasing on it closes the panel. On
    // designs wider than 1280 it grows by a fifth in each direction.
    if (background_ && designWidth() > 1280)
    {
        const eng::Size size = background_->contentSize();
        background_->setContentSize({size.width * 1.2f, size.height * 1.2f});
    }
    // The index in pieces_ is the piece number. piece(), applyVisibility and the decorations below
    // depend on that order.
    pieces_.clear();
    for (int i = 0; i < count_; ++i)
    {
        auto* piece = eng::ui::child<eng::ui::Button>(room_, "furniture_" + std::to_string(i));
        wire(piece, i);
        placeLikeItsPiece(piece, i, {0, 0});
        pieces_.push_back(piece);
    }
    extras_.clear();
    for (const villa::Extra& extra : villa::extrasOf(house_))
    {
        auto* node = pieceWidget(room_, getTableString(extra.entry));
        wire(node, extra.tag);
        // Beside the piece whose step shows it.
        placeLikeItsPiece(node, extra.tag, {kExtraBeside, 0});
        extras_.push_back({node, extra.tag, extra.always});
    }
    // In house 0, pieces 7 and 23 carry two decorations each, which makes four entries. They hang
    // under their piece, so pieces_ has to be filled first; revealBought animates them at counts 8
    // and 24.
    decorations_.clear();
    if (house_ == 0)
        for (int owner : {7, 23})
            for (int entry : kDecorations)
                decorations_.emplace_back(owner, tableChild<eng::Node>(pieces_[size_t(owner)], entry));

    marker_ = tableChild<eng::Node>(room_, kMarker);
    eng::ui::Widget* inner = pieceWidget(marker_, getTableString(kMarker));
    markerInner_ = inner;
    wire(inner, count_ + 1);
    // The marker holds one group of pictures per house, numbered from 1. Just this house's group
    // is shown and kept in markerGuides_, from which placeNextPieceMarker picks the picture of the
    // next piece.
    for (int k = 1; k <= villa::kHouses; ++k)
    {
        eng::Node* guides = eng::ui::child<eng::Node>(markerInner_, "node_guide_" + std::to_string(k));
        guides->setVisible(k == house_ + 1);
        if (k == house_ + 1)
            markerGuides_ = guides;
    }
    markerTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kMarkerTimeline));
    marker_->runAction(markerTimeline_.get());
    markerTimeline_->play(0, 130, false);
    finger_ =
        eng::Skeleton::create("ear_rule/ear_buy/dq_doily_floord.skel", "ear_rule/ear_buy/dq_doily_floord.atlas", 1.2f);
    finger_->setAnimation(0, "animation", true);
    finger_->setPosition(3, -4);
    finger_->setRotation(-30);
    marker_->addChild(finger_);
    // The hint needs more stars than two pieces cost: at a price of 3 it appears from 7 stars on.
    // openPanel hides it.
    finger_->setVisible(getBoolDefault("firstClearHouse", false) && StarBalance::getTopStarNum() > 2 * getStarCost());
}

void VillaLayer::buildPanel()
{
    panel_ = tableChild<eng::Node>(room_, kPanel);
    panelTimeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kPanelTimeline));
    panel_->runAction(panelTimeline_.get());
    auto* outer = tableChild<eng::ui::Button>(panel_, kMarker);
    // The outer and inner buttons share a tag and the price button has the next one; releasing any
    // of the three buys.
    wire(outer, count_ + 2);
    // A layout lacking it leaves a placeholder: it stands above the marker, which shares the
    // panel's spot, so that the marker stays in reach while the panel is open.
    if (outer && outer->isPlaceholder() && outer->isAutoPlaced())
        outer->setPosition(0, kPanelAbove);
    auto* inner = tableChild<eng::ui::Button>(outer, kPanelInner);
    wire(inner, count_ + 2);
    nameLabel_ = tableChild<eng::ui::Text>(inner, kLabel);
    auto* price = tableChild<eng::ui::Button>(inner, kPriceButton);
    wire(price, count_ + 3);
    tableChild<eng::Node>(price, kPriceHolder);
    priceLabel_ = tableChild<eng::ui::Text>(price, kPriceLabel);
    // The price depends on the house alone, so it is written once and needs no update after a
    // purchase.
    priceLabel_->setText(std::to_string(getStarCost()));
    // Frame 0 once the panel's widgets are found: its keys reach them.
    panelTimeline_->gotoFrameAndPause(0);
}

void VillaLayer::buildPet()
{
    pet_ = tableChild<eng::ui::Button>(room_, kPet);
    wire(pet_, kPetTag);
    pet_->setScale(1);
    petSkeleton_ =
        eng::Skeleton::create("ear_rule/ear_retrieve/panda_pet.skel", "ear_rule/ear_retrieve/panda_pet.atlas", 1.0f);
    // The skeleton and the speech bubble are children of the pet's button, so dragging the button
    // takes both along.
    petSkeleton_->setPosition(65, 166);
    pet_->addChild(petSkeleton_);
    speech_ = eng::ui::LayoutLoader::load(getTableString(kSpeechLayout));
    speech_->setPosition(270, 270);
    pet_->addChild(speech_, 20);
    speechTimeline_ = speech_->runTimeline();
    speechTimeline_->gotoFrameAndPause(0);
    speechLabel_ = tableChild<eng::ui::Text>(eng::ui::child<eng::Node>(speech_, "guide"), kLabel);
}

eng::ui::Button* VillaLayer::piece(int i) const
{
    // Tags of the pet, the background, the marker and the panel give null here, which setPieceTint
    // and jumpPiece accept.
    return i >= 0 && i < int(pieces_.size()) ? pieces_[size_t(i)] : nullptr;
}

eng::Node* VillaLayer::extraByTag(int tag) const
{
    for (const ExtraNode& extra : extras_)
        if (extra.tag == tag)
            return extra.node;
    return nullptr;
}

void VillaLayer::applyVisibility()
{
    const int n = furnitureCount;
    for (int i = 0; i < count_; ++i)
    {
        // Piece i shows once more than i are bought. The exception is piece 12 of house 0, which
        // gives way when piece 13 is bought, that is from a count of 14; revealBought fades it out
        // at that same count.
        pieces_[size_t(i)]->setVisible(i < n && !(house_ == 0 && i == 12 && n > 13));
        if (villa::oldPieceOf(house_, i) >= 0)
            eng::ui::child<eng::Node>(room_, "furniture_old_" + std::to_string(i))->setVisible(i >= n);
    }
    for (const ExtraNode& extra : extras_)
        extra.node->setVisible(extra.always || n > extra.tag);
    for (const auto& [owner, node] : decorations_)
        node->setVisible(n > owner);
    const bool complete = n >= count_;
    marker_->setVisible(!complete);
    panel_->setVisible(!complete);
}

void VillaLayer::show()
{
    setVisible(true);
    std::string text = LangText::getStringById(150);
    LangText::setLangStringWrapped(tipLabel_, text, 3);
}

// --- purchase --------------------------------------------------------------------------------

void VillaLayer::onPieceTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!widget)
        return;
    switch (event)
    {
    case eng::ui::TouchEvent::Began:
        onPiecePressed(widget->tag());
        break;
    case eng::ui::TouchEvent::Ended:
        onPieceReleased(widget->tag());
        break;
    case eng::ui::TouchEvent::Cancelled:
        onPieceCancelled(widget->tag());
        break;
    // Moves need nothing here, since panning and dragging the pet run through onTouchMoved.
    default:
        break;
    }
}

void VillaLayer::setPieceTint(eng::Node* piece, bool pressed)
{
    if (piece)
        piece->setColor(pressed ? eng::Color3B{213, 213, 213} : eng::Color3B{255, 255, 255});
}

void VillaLayer::jumpPiece(eng::Node* piece)
{
    auto* button = dynamic_cast<eng::ui::Widget*>(piece);
    if (!button)
        return;
    // The widget is disabled for the 0.3 s of the jump, so a second press cannot stack another
    // jump on it. The two moves cancel out and the scale returns to rest. The last step enables it
    // again, so stopping the widget's actions midway would leave it disabled.
    button->setEnabled(false);
    button->runAction(eng::seq(eng::spawn(eng::seq(eng::moveBy(0.15f, {0, 15}), eng::moveBy(0.15f, {0, -15})),
                                          eng::seq(eng::scaleTo(0.1f, 1.55f, 1.35f), eng::scaleTo(0.1f, kPieceScale))),
                               eng::callFunc([button] { button->setEnabled(true); })));
}

void VillaLayer::onPiecePressed(int tag)
{
    if (tag == kPetTag || tag == kBackgroundTag || tag == 1 || tag < 0 || tag >= count_)
        return; // the marker and the panel's buttons carry tags above the pieces
    eng::Node* pressed = piece(tag);
    jumpPiece(pressed);
    // The extra that belongs to the piece jumps along with it; -1 means there is none, and extra
    // then stays null.
    const int linked = villa::linkedExtraOf(house_, tag);
    eng::Node* extra = linked >= 0 ? extraByTag(linked) : nullptr;
    if (extra)
        jumpPiece(extra);
    if (villa::darkensWhilePressed(house_, tag))
    {
        setPieceTint(pressed, true);
        // A linked extra darkens with its piece, except house 1's, which only jumps.
        if (house_ != 1)
            setPieceTint(extra, true);
    }
}

void VillaLayer::onPieceCancelled(int tag)
{
    if (tag < 0 || tag >= count_)
        return;
    // onPieceReleased comes through here too, so this is the one place that takes the tint away.
    // White is the untinted colour, which makes the reset harmless for pieces that were not
    // darkened.
    setPieceTint(piece(tag), false);
    const int linked = villa::linkedExtraOf(house_, tag);
    if (linked >= 0)
        setPieceTint(extraByTag(linked), false);
}

void VillaLayer::onPieceReleased(int tag)
{
    // showStarFly and the tip for too few stars both block the map, so a tap during either starts
    // no second purchase.
    if (mapBlocked())
        return;
    playSound("twostoryOnto_htt_zoo");
    onPieceCancelled(tag);
    if (tag == kPetTag)
        showPetSpeech(2);
    // The pet answers above this point, so it still speaks in a finished house. In an unfinished
    // one a tap on the pet goes on to the last branch and closes the panel, as a tap on a piece
    // does.
    furnitureCount = boughtCount(house_);
    if (furnitureCount >= count_)
        return;
    if (tag == count_ + 1)
    {
        // Houses 0, 1 and 3 buy on a second tap of the marker; houses 2 and 4 open the panel again.
        const bool secondTapBuys = house_ == 0 || house_ == 1 || house_ == 3;
        if (guideFlag && secondTapBuys)
            buy();
        else
            openPanel();
    }
    else if (tag == count_ + 2 || tag == count_ + 3)
        buy();
    else
        closePanel();
}

void VillaLayer::showNextPieceName()
{
    // The number of pieces bought is also the index of the next one: with 3 bought, the name is
    // that of piece 3.
    LangText::setLangStringById(nameLabel_, villa::pieceName(house_, furnitureCount));
}

void VillaLayer::openPanel()
{
    finger_->setVisible(false);
    showNextPieceName();
    // Frames 0 to 45 open the panel. The part from 45 to 145 is started through markerInner_,
    // which is why closePanel, buy and revealBought stop that node's actions: a pending start
    // would otherwise bring the panel back.
    panelTimeline_->play(0, 45, false);
    markerInner_->stopAllActions();
    playTimelineDelayed(markerInner_, panelTimeline_.get(), 45, 145, 0);
    // guideFlag records that the panel is open. It makes the next tap on the marker a purchase in
    // houses 0, 1 and 3, and tells closePanel whether there is anything to close.
    guideFlag = 1;
}

void VillaLayer::closePanel()
{
    // An open panel plays its closing frames; one already closed jumps to the resting frame 150,
    // so that tapping around the room does not replay the closing.
    if (guideFlag)
        panelTimeline_->play(155, 175, false);
    else
        panelTimeline_->gotoFrameAndPause(150);
    markerInner_->stopAllActions();
    guideFlag = 0;
}

void VillaLayer::buy()
{
    const int balance = StarBalance::getTopStarNum();
    panelTimeline_->play(155, 175, false);
    guideFlag = 0;
    markerInner_->stopAllActions();
    if (balance >= getStarCost())
    {
        // The count is stored here and the price is taken at the start of showStarFly, both before
        // anything moves, so leaving during the animation loses neither. The count must be raised
        // first, because showStarFly reads it as the number of the piece to reveal.
        furnitureCount += 1;
        setIntDefault(furnitureKey(house_), furnitureCount);
        showStarFly();
        return;
    }
    // With too few stars nothing is stored; the tip plays and the map stays blocked for 2 seconds.
    tipTimeline_->play(0, 120, false);
    setBlocked(true);
    runAction(eng::seq(eng::delay(2.0f), eng::callFunc([this] { setBlocked(false); })));
}

void VillaLayer::setBlocked(bool blocked)
{
    setBlockedOnMap(blocked);
}

void VillaLayer::showStarFly()
{
    const int price = getStarCost();
    // The sprites are made on the first purchase and used again later, hence the reset of each one
    // before it flies.
    if (stars_.empty())
        for (int k = 0; k < kStarSprites; ++k)
        {
            eng::Sprite* star = eng::Sprite::createWithFrameName("device/casting/mode_should.png");
            star->setGlobalZ(10);
            addChild(star, 20 - k);
            stars_.push_back(star);
        }
    setBlocked(true);
    // Start point when the map scene or its star counter is not there. Otherwise the counter's
    // position is taken through its parent, in whose space it is given.
    eng::Vec2 from{100, 650};
    eng::Node* scene = MapScene::instance;
    if (eng::Node* counter = scene ? scene->seekByName(getTableString(kStarCounter)) : nullptr)
        from = counter->parent() ? counter->parent()->toWorld(counter->position()) : counter->position();
    const eng::Vec2 to = markerInner_->toWorld({0, 0});
    const eng::Vec2 s = toNode(from);
    const eng::Vec2 e = toNode(to);

    // The price is taken before the flight: nothing is given back afterwards.
    StarBalance::setTopStarNum(StarBalance::getTopStarNum() - price);
    // Each star plays the arrival sound and updates the counter, but the flash and the particles
    // belong to the first one. The flag is raised anew for every purchase.
    firstArrival_ = true;

    const float d = distance(s.x, s.y, e.x, e.y);
    // The two control points bend the path to one side by 0.3 of the distance, scaled by 0.4. From
    // (0, 0) to (100, 0), c1 is (40, -12) and c2 is (60, -12). The opposite signs of the 90
    // degrees keep both on the same side, since the second angle is measured backwards.
    const eng::Vec2 c1 = s + ((e - s) + polar(0.3f * d, angleOf(s, e) - 90.0f)) * 0.4f;
    const eng::Vec2 c2 = e + ((s - e) + polar(0.3f * d, angleOf(e, s) + 90.0f)) * 0.4f;
    for (eng::Sprite* star : stars_)
    {
        star->stopAllActions();
        star->setVisible(false);
        star->setPosition(s);
        star->setScale(0.2694f);
        star->setRotation(0);
    }
    // The callbacks run long after this function has returned, so they hold their own pointer to
    // the layer and copies of the points and the count.
    eng::Ptr<VillaLayer> self = this;
    const auto arrive = [self, e]
    {
        playSound("twostoryOnto_lib_textbook");
        if (self->firstArrival_)
        {
            self->firstArrival_ = false;
            eng::Sprite* flash = eng::Sprite::createWithFrameName("pas_disk_song1.png");
            flash->setAnchor({0.5f, 0.5f});
            flash->setPosition(e);
            self->addChild(flash, 2);
            const eng::FrameSequence frames = makeAnimation("pas_disk_song", 15, 0.06f, "pas_disk_song", 0);
            flash->runAction(eng::seq(eng::Ptr<eng::Action>(eng::FrameAnimation::create(frames)), eng::removeSelf()));
            if (eng::Particles* effect =
                    addParticle(self.get(), "difference/twostoryOnto_deb_beeper.plist", {0.5f, 0.5f}, e, 1))
                effect->setLocalZ(2);
        }
        if (MapScene::instance)
            if (NodeVillaStar* counter = MapScene::instance->villaStar())
                counter->updatePractice();
    };
    // Stars leave 0.12 s apart and fly 0.5 s. At a price of 3 the last one lands after 0.74 s,
    // before the marker is hidden at 1 s.
    for (int k = 0; k < std::min(price, kStarSprites); ++k)
        stars_[size_t(k)]->runAction(
            eng::seq(eng::show(), eng::delay(0.12f * float(k)),
                     eng::spawn(eng::curveTo(0.5f, c1, c2, e), eng::rotateBy(0.5f, -2080), eng::scaleTo(0.5f, 0.5f)),
                     eng::callFunc(arrive), eng::hide()));

    const int n = furnitureCount;
    // These three steps of house 0 have the slower reveals. At count 15 the piece waits 1 s and
    // pops for 0.51 s, which fits into 2 s, so the marker and the room do not move on before it is
    // done.
    const float wait = house_ == 0 && (n == 8 || n == 15 || n == 24) ? 2.0f : 0.3f;
    // The rest of the purchase runs on the first star beside its flight: marker hidden at 1.0 s,
    // map released at 1.6 s, piece revealed at 1.8 s, marker and room moved at 2.1 s (3.8 s for
    // the long wait), completion checked 0.05 s later. Stopping this sprite's actions would cut
    // off whatever is left of the chain.
    stars_[0]->runAction(
        eng::seq(eng::delay(1.0f), eng::callFunc([self] { self->marker_->setVisible(false); }), eng::delay(0.6f),
                 eng::callFunc(
                     [self, to]
                     {
                         self->setBlocked(false);
                         if (MapScene::instance)
                             if (NodeVillaCollect* collect = MapScene::instance->villaCollect())
                                 collect->collectVillaCom(to.x, to.y);
                     }),
                 eng::delay(0.2f), eng::hide(), eng::callFunc([self, n] { self->revealBought(n); }), eng::delay(wait),
                 eng::callFunc(
                     [self]
                     {
                         self->markerInner_->stopAllActions();
                         // The marker goes first because placeNextPieceMarker reads the count
                         // again, and placePetAndRoom uses that count for the room's target.
                         self->placeNextPieceMarker();
                         self->placePetAndRoom(2);
                     }),
                 eng::delay(0.05f), eng::callFunc([self, n] { self->checkCompletion(n); })));
}

void VillaLayer::revealBought(int n)
{
    if (n < 1 || n > count_)
        return;
    playSound("twostoryOnto_afr_her");
    markerInner_->stopAllActions();
    panelTimeline_->gotoFrameAndPause(150);
    // n counts the new piece in, so the piece itself has index n - 1; the check above keeps that
    // index within the room.
    eng::Node* bought = piece(n - 1);
    const auto fadeIn = [](eng::Node* node, float delay)
    {
        if (!node)
            return;
        // Opacity drops to 0 before the node becomes visible, otherwise it would flash up fully
        // drawn before the fade.
        node->setOpacity(0);
        node->setVisible(true);
        node->runAction(eng::seq(eng::delay(delay), eng::fadeIn(1.0f)));
    };
    const auto fadeAway = [](eng::Node* node)
    {
        if (node)
            node->runAction(eng::seq(eng::fadeOut(1.0f), eng::hide()));
    };
    // Extras whose step is reached show; the ones animated below start hidden.
    std::vector<eng::Node*> animated;
    const auto popExtra = [&](int tag, float delay)
    {
        if (eng::Node* extra = extraByTag(tag))
        {
            popInPiece(extra, delay, false);
            animated.push_back(extra);
        }
    };
    const auto fadeExtra = [&](int tag)
    {
        if (eng::Node* extra = extraByTag(tag))
        {
            fadeIn(extra, 0);
            animated.push_back(extra);
        }
    };

    float delay = 0.4f;
    if ((house_ == 0 && n == 15) || (house_ == 1 && n == 13))
        delay = 1.0f;
    if (villa::popsIn(house_, n))
        popInPiece(bought, delay, false);
    else
        fadeIn(bought, 0);

    if (house_ == 0 && n == 14)
        fadeAway(piece(12));
    if (house_ == 0 && (n == 8 || n == 24))
    {
        // Count 8 belongs to piece 7 and count 24 to piece 23. At 8 both decorations pop after 1
        // s, at 24 one after the other at 0.3 s and 0.5 s. They settle at scale 1, because as
        // children they already take on the scale of their piece.
        const int owner = n - 1;
        int k = 0;
        for (const auto& [holder, node] : decorations_)
            if (holder == owner)
            {
                popInPiece(node, n == 8 ? 1.0f : (k == 0 ? 0.3f : 0.5f), true);
                animated.push_back(node);
                ++k;
            }
    }
    if (house_ == 1 && n == 13)
        popExtra(12, 1.2f);
    if (house_ == 3 && n == 6)
        popExtra(5, 0.6f);
    if ((house_ == 3 && (n == 3 || n == 8)) || (house_ == 4 && n == 20))
        fadeExtra(n - 1);

    // Shows the extras that are due but have no animation of their own. The animated ones are left
    // out, since showing them now would undo the hidden start that popInPiece gives them.
    for (const ExtraNode& extra : extras_)
        if (n > extra.tag && std::find(animated.begin(), animated.end(), extra.node) == animated.end())
            extra.node->setVisible(true);

    const int old = villa::oldPieceOf(house_, n - 1);
    if (old >= 0)
    {
        eng::Node* replaced = eng::ui::child<eng::Node>(room_, "furniture_old_" + std::to_string(old));
        // The first pieces hide what they replace after a full second in one step; later ones let
        // the old piece fade out.
        if (n == 1 || (n == 2 && house_ <= 2))
            replaced->runAction(eng::seq(eng::delay(1.0f), eng::hide()));
        else
            fadeAway(replaced);
    }
}

void VillaLayer::checkCompletion(int n)
{
    // Finishing counts only for the house stored as the newest, so an older house cannot move the
    // progress on.
    if (n < count_ || getUserInt("maxPetIndex", 0) != house_)
        return;
    setUserBool(completeKey(house_), true);
    const int old = newestHouse();
    if (old != 4)
        setUserBool("show_villa_red_dot", true);
    // Completing house 2 makes 3 the newest and unlocks it. For house 4 the value stays at 4, and
    // the complete flag set above is what makes initVillaData hide the villa.
    const int newest = std::min(old + 1, villa::kHouses - 1);
    setIntDefault("maxPetIndex", newest);
    setUserBool(unlockKey(newest), true);
    if (house_ <= 3)
    {
        // The flag is set before the post, because the notification leads to openVillaView in this
        // layer and the view should find it already set.
        NodeVillaCollect::bShowVillaGift = true;
        eng::Notifications::instance().post(NodeVillaViewButton::kShowVillaView);
    }
}

// --- marker, room and pet --------------------------------------------------------------------

void VillaLayer::placeNextPieceMarker()
{
    // Reads the count from the store again, so the marker follows what was saved. In a finished
    // house nothing is moved or shown.
    furnitureCount = boughtCount(house_);
    const int n = furnitureCount;
    if (n >= count_)
        return;
    const eng::Vec2 spot = villa::markerSpot(house_, n);
    marker_->setVisible(true);
    marker_->setPosition(spot);
    const float right = house_ == 1 ? 1632.0f : 1530.0f;
    // The panel stays within the room's usable width while the marker keeps its exact spot: in
    // house 0 a spot at x 1600 puts the panel at 1530.
    panel_->setPosition(std::clamp(spot.x, 50.0f, right), spot.y);
    if (markerGuides_)
        for (int i = 0; i < count_; ++i)
            eng::ui::child<eng::Node>(markerGuides_, "guide_" + std::to_string(i))->setVisible(i == n);
}

eng::Vec2 VillaLayer::clampPet(eng::Vec2 p) const
{
    // The limits are in the room's own coordinates, as the pet is the room's child; house 1 has
    // the wider room and so the wider box.
    const float minX = house_ == 1 ? -450.0f : -290.0f;
    const float maxX = house_ == 1 ? 1940.0f : 1700.0f;
    const float minY = house_ == 1 ? 150.0f : house_ == 4 ? 130.0f : 100.0f;
    const float maxY = house_ == 1 ? 1450.0f : house_ == 4 ? 1420.0f : 1370.0f;
    return {std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY)};
}

eng::Vec2 VillaLayer::clampRoom(eng::Vec2 p) const
{
    const eng::Size c = room_->contentSize();
    const eng::Vec2 a = room_->anchor();
    const float w = designWidth();
    const float maxX = c.width * a.x;
    const float minX = w - c.width + c.width * a.x;
    const float maxY = c.height * a.y;
    const float minY = 720.0f - c.height + c.height * a.y;
    // Keeps the screen covered by the room. For a 2000 by 1300 room on a width of 1280, x stays
    // within 280..1000 and y within 70..650. On a screen wider than the room minX would exceed
    // maxX, which std::clamp does not allow; the inner min then pins the room to maxX.
    return {std::clamp(p.x, std::min(minX, maxX), maxX), std::clamp(p.y, std::min(minY, maxY), maxY)};
}

void VillaLayer::placePetAndRoom(int mode)
{
    // -1 stands for no saved place yet; the pet's spot for an empty room is stored so the reads
    // below find a real position.
    if (getUserInt(petXKey(house_), -1) == -1)
    {
        const eng::Vec2 first = villa::petSpot(house_, 0);
        setIntDefault(petXKey(house_), int(first.x));
        setIntDefault(petYKey(house_), int(first.y));
    }
    const int n = furnitureCount;
    const eng::Vec2 roomAt = villa::roomSpot(house_, n, designWidth());
    // The first placement puts the pet on the spot for the current step and overwrites the saved
    // place. Later placements, such as after a purchase, keep the place the player dragged it to,
    // moved into its box if needed.
    if (firstPlacement_)
    {
        const eng::Vec2 spot = villa::petSpot(house_, n);
        pet_->setPosition(spot);
        setIntDefault(petXKey(house_), int(spot.x));
        setIntDefault(petYKey(house_), int(spot.y));
        firstPlacement_ = false;
    }
    else
    {
        const eng::Vec2 stored{float(getUserInt(petXKey(house_), 0)), float(getUserInt(petYKey(house_), 0))};
        const eng::Vec2 kept = clampPet(stored);
        if (kept.x != stored.x || kept.y != stored.y)
            ENG_LOGW("villa: the pet's stored place (%g, %g) lies outside its box; moved in", stored.x, stored.y);
        pet_->setPosition(kept);
    }
    // An earlier glide has to end first, or it would go on pulling the room towards its old
    // target.
    room_->stopAllActions();
    if (mode == 2)
        room_->runAction(eng::moveTo(0.5f, roomAt));
    else
        room_->setPosition(roomAt);
}

void VillaLayer::popInPiece(eng::Node* node, float delay, bool large)
{
    if (!node)
        return;
    // large selects a resting scale of 1 instead of 1.428. The overshoot is a multiple of it: a
    // normal piece grows from 0.743 to about 1.63 by 2.06, then settles. After the delay the pop
    // takes 0.51 s.
    const float k = large ? 1.0f : kPieceScale;
    node->setVisible(false);
    node->setScale(large ? 0.52f : 0.743f);
    node->setRotation(0);
    node->runAction(eng::seq(eng::delay(delay), eng::show(),
                             eng::spawn(eng::scaleTo(0.2f, 1.14f * k, 1.44f * k), eng::rotateTo(0.2f, 3)),
                             eng::spawn(eng::scaleTo(0.14f, 1.06f * k, 1.18f * k), eng::rotateTo(0.14f, 1.67f)),
                             eng::spawn(eng::scaleTo(0.17f, k), eng::rotateTo(0.17f, 0))));
}

void VillaLayer::playPetIdle()
{
    // The queue below ends in a looping idle1. Resetting the timer lets tickPetIdle restart the
    // whole queue after 16.833 s, so that idle2 and idle3 come round again.
    idleTimer_ = 0;
    idleThreshold_ = 16.833f;
    if (!petSkeleton_)
        return;
    petSkeleton_->setAnimation(0, "idle1", false);
    petSkeleton_->addAnimation(0, "idle2", false);
    petSkeleton_->addAnimation(0, "idle1", false);
    petSkeleton_->addAnimation(0, "idle3", false);
    petSkeleton_->addAnimation(0, "idle1", true);
}

void VillaLayer::tickPetIdle(float dt)
{
    idleTimer_ += dt;
    // While the pet reacts to a touch the time still adds up but the restart waits; the end of the
    // reaction calls playPetIdle itself and clears the timer.
    if (idleTimer_ >= idleThreshold_ && !petBusy_)
        playPetIdle();
}

void VillaLayer::showPetSpeech(int type)
{
    (void)type;
    if (speechBusy_)
        return;
    // One speech at a time: further taps are ignored for 3.8333 s, until the delayed step clears
    // the flag.
    speechBusy_ = true;
    speechTimeline_->play(0, 220, false);
    runAction(eng::seq(eng::delay(3.8333f), eng::callFunc([this] { speechBusy_ = false; })));
    // The remainder of a negative number is negative in C++, so 22 is added and the remainder
    // taken again. -5 becomes 17, which gives text 230; the ids run from 213 to 234.
    const int k = ((eng::random::next() % 22) + 22) % 22;
    const int id = 213 + k;
    if (std::find(std::begin(kWrappedLines), std::end(kWrappedLines), k) != std::end(kWrappedLines))
    {
        LangText::setLangStringByIdWrapped(speechLabel_, id, 2);
        LangText::fitTextScale(speechLabel_, {330, 75});
    }
    else
        LangText::setLangStringById(speechLabel_, id);
}

// --- touches forwarded by the main scene -----------------------------------------------------

bool VillaLayer::onTouchBegan(const eng::Touch& touch)
{
    if (!isShow)
        return true;
    const eng::Vec2 p = room_->toWorld(pet_->position());
    const eng::Vec2 at = touch.location;
    // The pet's hit box is 130 by 200 around its position in world coordinates. Whether the touch
    // starts inside it decides here if the following moves drag the pet or pan the room.
    if (at.x >= p.x - 65 && at.x <= p.x + 65 && at.y >= p.y - 100 && at.y <= p.y + 100)
    {
        dragging_ = true;
        // A reaction already running is not restarted, yet the drag still begins.
        if (!petBusy_)
        {
            petBusy_ = true;
            const bool dance = eng::random::next() % 2 == 1;
            petSkeleton_->setAnimation(0, dance ? "dance" : "smile", false);
            pet_->stopAllActions();
            pet_->runAction(eng::seq(eng::delay(dance ? 1.53333f : 1.333333f), eng::callFunc(
                                                                                   [this]
                                                                                   {
                                                                                       playPetIdle();
                                                                                       petBusy_ = false;
                                                                                   })));
        }
    }
    return true;
}

void VillaLayer::onTouchMoved(const eng::Touch& touch)
{
    if (!isShow)
        return;
    const eng::Vec2 delta = touch.location - touch.previous;
    if (dragging_)
        pet_->setPosition(clampPet(pet_->position() + delta));
    else
    {
        // A glide after a purchase may still be running; it is stopped so that it does not fight
        // the finger.
        room_->stopAllActions();
        room_->setPosition(clampRoom(room_->position() + delta));
    }
}

void VillaLayer::savePetPosition(const eng::Touch& touch)
{
    (void)touch;
    if (!isShow)
        return;
    if (dragging_)
    {
        // Saves whole units and only after a drag, so a pan leaves the stored place alone.
        // placePetAndRoom reads these values after the next purchase.
        setIntDefault(petXKey(house_), int(pet_->positionX()));
        setIntDefault(petYKey(house_), int(pet_->positionY()));
    }
    dragging_ = false;
}

void VillaLayer::openVillaView()
{
    eng::Node* host = parent();
    // The view is added to this layer's parent under a fixed name, and finding that name there
    // keeps a second notification from opening it twice.
    if (!host || host->childByName(LayerVillaView::kName))
        return;
    if (LayerVillaView* view = LayerVillaView::create())
        host->addChild(view, 0, LayerVillaView::kName);
}

void VillaLayer::startGuide()
{
    // The first piece gets the guide's own text, 151; with pieces already bought the label keeps
    // what it shows.
    if (furnitureCount == 0)
        LangText::setLangStringById(textLabel(), 151);
    if (timeline())
        timeline()->play(0, 45, false);
    if (animatedNode())
        animatedNode()->stopAllActions();
    playTimelineDelayed(animatedNode(), timeline(), 45, 145, 0);
    // Marks the panel as open just as openPanel does, so in houses 0, 1 and 3 the next tap on the
    // marker buys.
    guideFlag = 1;
}

void VillaLayer::stopGuide()
{
    guideFlag = 0;
    if (timeline())
        timeline()->play(155, 175, false);
    if (animatedNode())
        animatedNode()->stopAllActions();
}

void VillaLayer::buyGuidedPiece()
{
    // Unlike buy, this does not look at the balance, and showStarFly takes the price regardless,
    // so the caller has to make sure that the stars suffice and a piece is left. The 3 stars
    // shouldShowGuide asks for cover any price.
    furnitureCount += 1;
    setIntDefault(furnitureKey(m_petIndex), furnitureCount);
    showStarFly();
}
