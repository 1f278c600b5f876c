/*
 * Draws a playing card from its record: the suit sprite, the rank textures and a set of markers on
 * the face. buildView loads the layout and keeps pointers to the fixed parts; updateView then
 * copies the record into them and calls syncMarkers, which adds or removes marker nodes to follow
 * the counters. Markers are found by child name on each call and no pointer to them is kept, so a
 * refresh can run repeatedly without making duplicates. CardNodeNormalEffects relies on this: it
 * renames a marker that has to outlive its counter.
 */
#include "src/cardgame/CardNodeNormal.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "src/cardgame/CardNodeNormalEffects.h"
#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"

namespace
{

// rank 1..13 | black | black small | red | red small
constexpr const char* kTheme1Faces[13][4] = {
    {"device/filter/cons_cost.png", "device/filter/cons_framework.png", "device/filter/cons_theunitedstates.png",
     "device/filter/cons_yours.png"},
    {"device/filter/cons_middle.png", "device/filter/cons_brussels.png", "device/filter/cons_terrific.png",
     "device/filter/cons_protocol.png"},
    {"device/filter/cons_dad.png", "device/filter/cons_basket.png", "device/filter/cons_calendrical.png",
     "device/filter/cons_globe.png"},
    {"device/filter/cons_plus.png", "device/filter/cons_closed.png", "device/filter/cons_project.png",
     "device/filter/cons_ski.png"},
    {"device/filter/cons_mother.png", "device/filter/cons_dialog.png", "device/filter/cons_dolphin.png",
     "device/filter/cons_pennypence.png"},
    {"device/filter/cons_splitter.png", "device/filter/cons_gift.png", "device/filter/cons_formal.png",
     "device/filter/cons_canadian.png"},
    {"device/filter/cons_each.png", "device/filter/cons_flour.png", "device/filter/cons_exciting.png",
     "device/filter/cons_lifetime.png"},
    {"device/filter/cons_comparative.png", "device/filter/cons_graduate.png", "device/filter/cons_to.png",
     "device/filter/cons_tcp.png"},
    {"device/filter/cons_refresh.png", "device/filter/cons_design.png", "device/filter/cons_arm.png",
     "device/filter/cons_override.png"},
    {"device/filter/cons_beginning.png", "device/filter/cons_lantern.png", "device/filter/cons_immutable.png",
     "device/filter/cons_man.png"},
    {"device/filter/cons_police.png", "device/filter/cons_hard_coded.png", "device/filter/cons_champion.png",
     "device/filter/cons_eai.png"},
    {"device/filter/cons_object.png", "device/filter/cons_commit.png", "device/filter/cons_bad.png",
     "device/filter/cons_lady.png"},
    {"device/filter/cons_shortest.png", "device/filter/cons_write.png", "device/filter/cons_fractal.png",
     "device/filter/cons_mutex.png"},
};
// rank 1..13 | black | black small | red | red small
constexpr const char* kTheme2Faces[13][4] = {
    {"device/past/cons_frustrated.png", "device/past/cons_aggregation.png", "device/past/gard_vertex.png",
     "device/past/cons_canon.png"},
    {"device/past/cons_brazil.png", "device/past/cons_pleased.png", "device/past/gard_kitchen.png",
     "device/past/cons_hurry.png"},
    {"device/past/cons_dial.png", "device/past/cons_happen.png", "device/past/gard_team.png",
     "device/past/cons_print.png"},
    {"device/past/cons_reflection.png", "device/past/cons_forwarding.png", "device/past/gard_share.png",
     "device/past/cons_ear.png"},
    {"device/past/cons_backward.png", "device/past/cons_trousers.png", "device/past/gard_begin.png",
     "device/past/cons_program.png"},
    {"device/past/cons_unhealthy.png", "device/past/cons_ouch.png", "device/past/gard_sad.png",
     "device/past/cons_hot.png"},
    {"device/past/cons_drawing.png", "device/past/cons_many_to_one.png", "device/past/gard_ebco.png",
     "device/past/gard_into.png"},
    {"device/past/cons_construct.png", "device/past/cons_integrity.png", "device/past/gard_possible.png",
     "device/past/gard_cube.png"},
    {"device/past/cons_race.png", "device/past/cons_journalist.png", "device/past/gard_load.png",
     "device/past/gard_pointer.png"},
    {"device/past/cons_genericity.png", "device/past/cons_fishing.png", "device/past/gard_backup.png",
     "device/past/cons_neither.png"},
    {"device/past/cons_hole.png", "device/past/cons_cow.png", "device/past/gard_reply.png",
     "device/past/cons_delegate.png"},
    {"device/past/cons_maintain.png", "device/past/cons_wonder.png", "device/past/gard_happy.png",
     "device/past/cons_farm.png"},
    {"device/past/cons_incremental.png", "device/past/cons_identifier.png", "device/past/gard_twostory.png",
     "device/past/cons_steer.png"},
};

// Bomb, coins, flowers and rank step share this spot on the face. CardNodeNormalEffects.cpp holds
// an equal constant for the medusa marker, so change both together to keep the markers aligned.
constexpr eng::Vec2 kMarkerPosition{45.0f, 69.0f};

/// A marker made of a layout: added to the face under its name at the position.
eng::ui::LayoutRoot* addLayoutMarker(eng::Node* face, const std::string& name, int layoutEntry, eng::Vec2 at)
{
    eng::ui::LayoutRoot* marker = eng::ui::LayoutLoader::load(getTableString(layoutEntry));
    marker->setPosition(at);
    // Later calls find the marker by this name, so it must be the string that syncMarkers looks
    // up; a different one would add another marker on every refresh.
    face->addChild(marker, 0, name);
    return marker;
}

/// Removes the marker of that name when it is there.
void removeMarker(eng::Node* face, const std::string& name)
{
    if (eng::Node* marker = face->childByName(name))
        marker->removeFromParent();
}

} // namespace

CardNodeNormal* CardNodeNormal::create()
{
    return eng::makeObject<CardNodeNormal>();
}

// Themes 3 to 6 build their path from the number, so theme 4 gives "images/cards4/poker_back.png";
// a number outside 1..6 falls back to the chopstick image. Unlike the black faces in rankImage,
// the back of theme 6 comes from its own folder.
std::string CardNodeNormal::backImage(int theme)
{
    switch (theme)
    {
    case 1:
        return "device/filter/cons_delicious.png";
    case 2:
        return "device/past/gard_feature.png";
    case 3:
    case 4:
    case 5:
    case 6:
        return "images/cards" + std::to_string(theme) + "/poker_back.png";
    default:
        return "chopstick/chan_abstraction.png";
    }
}

// Rank counts from 0 here and from 1 in the built file names: theme 3, rank 9, suit 0, small gives
// "images/cards3/minired_10.png".
std::string CardNodeNormal::rankImage(int theme, int rank, int suit, bool small)
{
    // This check protects the table index below; a rank outside 0..12 gives the caller an empty
    // string.
    if (rank < 0 || rank > 12)
        return {};
    const bool black = suit > 1;
    const std::string r = std::to_string(rank + 1);
    const std::string colour = black ? "black_" : "red_";
    const std::string prefix = small ? "mini" : "";
    // Must run before the switch, so that the theme 1 table is used: rank 0, suit 3, large gives
    // "device/filter/cons_cost.png". Red cards of theme 6 still go on to images/cards6.
    if (theme == 6 && black)
        theme = 1; // theme 6 has no black images of its own
    switch (theme)
    {
    case 1:
        // Columns 0 and 1 are black, 2 and 3 red, and the odd ones small: a small red card takes 2
        // + 1 = 3.
        return kTheme1Faces[rank][(black ? 0 : 2) + (small ? 1 : 0)];
    case 2:
        return kTheme2Faces[rank][(black ? 0 : 2) + (small ? 1 : 0)];
    case 3:
    case 4:
    case 5:
    case 6:
        return "images/cards" + std::to_string(theme) + "/" + prefix + colour + r + ".png";
    default:
        return "chopstick/" + prefix + colour + r + ".png";
    }
}

// The card starts face down with its back image set; this method leaves suit and rank as the
// layout has them, and updateView fills them in. The parts are looked up under face_, so buildBase
// must come first.
void CardNodeNormal::buildView()
{
    buildBase(getTableString(4489));
    show(ShowType::FaceDown);
    rank_ = eng::ui::child<eng::ui::Image>(face_, getTableString(4494));
    smallRank_ = eng::ui::child<eng::ui::Image>(face_, getTableString(4495));
    suit_ = eng::ui::child<eng::Sprite>(face_, getTableString(4496));
    if (back_ != nullptr)
        back_->setFrame(backImage(GameConfig::card_theme));
}

void CardNodeNormal::updateView()
{
    CardNode::updateView();
    const CardData& d = model().data;
    // This return comes before syncMarkers too, so such a card keeps the markers it has.
    if (d.t > 3 || d.t < 0)
        return; // a two-face or mirror card whose face is not set yet
    if (suit_ != nullptr)
        suit_->setFrame(typeSpriteName(d.t));
    // Markers come before the rank cases because both of the checks below can return early, and a
    // suit-only card still needs its markers.
    syncMarkers();
    // A suit-only card takes one whole front image, for suit 2 "chopstick/poker_front2.png", so
    // the separate suit and rank parts are hidden. This front does not depend on the card theme.
    if (d.num == CardData::kSuitOnly)
    {
        for (eng::Node* part :
             {static_cast<eng::Node*>(suit_), static_cast<eng::Node*>(rank_), static_cast<eng::Node*>(smallRank_)})
            if (part != nullptr)
                part->setVisible(false);
        if (face_ != nullptr)
            face_->setFrame("chopstick/poker_front" + std::to_string(d.t) + ".png");
        return;
    }
    // rankImage would return an empty path for these values, so the rank textures stay as they
    // were.
    if (d.num < 0 || d.num > 12)
        return;
    if (rank_ != nullptr)
        rank_->loadTexture(rankImage(GameConfig::card_theme, d.num, d.t, false));
    if (smallRank_ != nullptr)
        smallRank_->loadTexture(rankImage(GameConfig::card_theme, d.num, d.t, true));
}

void CardNodeNormal::turnUpIfFree()
{
    if (!model().isFree())
        return;
    // The refresh comes first, so the face already shows the current record when the card turns.
    updateView();
    playAnimation(CardAnimation::TurnUp);
}

void CardNodeNormal::syncMarkers()
{
    if (face_ == nullptr)
        return;
    const TableCard& card = model();
    const CardData& d = card.data;
    // Wheat: made while l is 1, removed at 0; other values leave it as it is.
    if (d.l == 1 && face_->childByName("wheat") == nullptr)
    {
        eng::Skeleton* wheat = eng::Skeleton::create("ear_rule/ear_cls/wheat.skel", "ear_rule/ear_cls/wheat.atlas");
        wheat->setPosition(43.0f, 18.0f);
        wheat->setAnimation(0, "idle", true);
        face_->addChild(wheat, 0, "wheat");
    }
    else if (d.l == 0)
    {
        removeMarker(face_, "wheat");
    }
    // Woodpecker: hidden on a covered card until it flies up.
    const std::string bird = getTableString(4498);
    if (d.w > 0 && face_->childByName(bird) == nullptr)
    {
        eng::Skeleton* woodpecker = eng::Skeleton::create("ear_rule/ear_introspection/woodpecker.skel",
                                                          "ear_rule/ear_introspection/woodpecker.atlas", 0.9f);
        woodpecker->setPosition(65.0f, 30.0f);
        // This method decides the visibility just once, when it makes the marker. A bird made on a
        // covered card stays hidden through later refreshes until
        // CardNodeNormalEffects::releaseWoodpecker shows it and starts its animations.
        woodpecker->setVisible(card.isFree());
        if (card.isFree())
            woodpecker->addAnimation(0, "fly_stop", true, 0.83333f);
        face_->addChild(woodpecker, 0, bird);
    }
    else if (d.w == 0)
    {
        removeMarker(face_, bird);
    }
    // Bomb: its count in two digits, the warning light blinking for ever.
    if (d.b > 0)
    {
        // Making the bomb and writing its count are separate steps: the first runs when the marker
        // is absent, the second on every refresh with a positive count.
        eng::Node* bomb = face_->childByName("bomb");
        if (bomb == nullptr)
        {
            eng::ui::LayoutRoot* root = addLayoutMarker(face_, "bomb", 4500, kMarkerPosition);
            if (eng::ui::Timeline* timeline = root->runTimeline())
                timeline->gotoFrameAndPause(0);
            eng::Node* part =
                eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(root, getTableString(170)), getTableString(4503));
            // One blink takes 0.2 s, down to opacity 100 and back to 255. It starts only with a
            // new marker, so refreshes do not stack blinks.
            eng::ui::child<eng::Node>(part, getTableString(686))
                ->runAction(eng::repeatForever(eng::seq(eng::fadeTo(0.1f, 100), eng::fadeTo(0.1f, 255))));
            bomb = root;
        }
        // The part is looked up again from the marker, since a refresh that finds an existing bomb
        // skips the block above.
        eng::Node* part =
            eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(bomb, getTableString(170)), getTableString(4503));
        // A count of 7 shows as "07" and 12 as "12".
        eng::ui::child<eng::ui::BitmapText>(part, getTableString(104))->setString(eng::formatString("%02d", d.b));
    }
    else
    {
        removeMarker(face_, "bomb");
    }
    // Coins and flowers: layouts shown while their counters are positive.
    struct Layout
    {
        int counter;
        int nameEntry;
        int layoutEntry;
        int loopFrom; // -1: the timeline holds frame 0
        int loopTo;
    };
    // The g marker holds frame 0 and the fl marker loops 50..240. A further marker that needs no
    // more than a counter and an optional loop can be another row here.
    const Layout kLayouts[] = {{d.g, 4508, 4509, -1, 0}, {d.fl, 4512, 4513, 50, 240}};
    for (const Layout& m : kLayouts)
    {
        const std::string name = getTableString(m.nameEntry);
        if (m.counter <= 0)
        {
            removeMarker(face_, name);
            continue;
        }
        // Leaving an existing marker alone keeps its loop running instead of starting it again on
        // each refresh.
        if (face_->childByName(name) != nullptr)
            continue;
        eng::ui::LayoutRoot* root = addLayoutMarker(face_, name, m.layoutEntry, kMarkerPosition);
        if (eng::ui::Timeline* timeline = root->runTimeline())
        {
            if (m.loopFrom < 0)
                timeline->gotoFrameAndPause(0);
            else
                timeline->play(m.loopFrom, m.loopTo, true);
        }
    }
    // The medusa marker depends on two counters, st and tableValue1, and on its own node type, so
    // it does not fit the table above.
    CardNodeNormalEffects::syncMedusaMarker(*this);
    // Rank step: the colour's layout, turned over for one down.
    const std::string step = getTableString(4519);
    if (d.var != 0)
    {
        if (face_->childByName(step) == nullptr)
        {
            // Suits 2 and 3 take layout 4522 and suits 0 and 1 take 4520, the same split as the
            // black test in rankImage.
            eng::ui::LayoutRoot* root = addLayoutMarker(face_, step, d.t > 1 ? 4522 : 4520, kMarkerPosition);
            if (eng::ui::Timeline* timeline = root->runTimeline())
                timeline->play(0, 120, true);
        }
        // The rotation is set on every refresh, so a marker already there turns when var changes:
        // 2 gives 180 degrees, other nonzero values give 0.
        face_->childByName(step)->setRotation(d.var == 2 ? 180.0f : 0.0f);
    }
    else
    {
        removeMarker(face_, step);
    }
    // Mirror.
    const std::string mirror = getTableString(4529);
    // A flag of 1 or more makes the marker and exactly 0 removes it; a negative flag changes
    // nothing. CardNodeNormalEffects::copyFace sets the flag to 0 but renames its marker, so the
    // removal below misses it while it plays out.
    if (d.kind31Flag >= 1 && face_->childByName(mirror) == nullptr)
    {
        eng::ui::LayoutRoot* root = addLayoutMarker(face_, mirror, 4525, {44.5f, 67.5f});
        if (eng::ui::Timeline* timeline = root->runTimeline())
            timeline->gotoFrameAndPause(0);
    }
    else if (d.kind31Flag == 0)
    {
        removeMarker(face_, mirror);
    }
}
