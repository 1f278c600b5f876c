/*
 * Shared body of the two room views, where room_ picks the layout, the art and the timings. init
 * builds one place and one skeleton per item, shows the items already placed and hides the rest.
 * If bCollectBlock is set, it then calls placeFoundItem, which saves the progress first and plays
 * the item's appearance afterwards. bReStart carries the need for a new board from that placement
 * to close(). onButton either swaps to the other room's view or closes this one.
 */
#include "src/home/LayerDecorateRoom.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeChapterWin.h"
#include "src/home/LayerDecorateHomeEvent.h"
#include "src/home/LayerDecorateRoom1.h"
#include "src/home/LayerDecorateRoom2.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Skeleton.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

namespace
{
using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;

// Gives the path without an extension, with items numbered from 1 in two digits. Room 0, index 13
// and part "_U" give a name ending in "keting_14_U".
std::string skeletonBase(int room, int i, const char* part)
{
    char buf[80];
    std::snprintf(buf, sizeof buf, "ear_rule/ear_noisy/%s_%02d%s", room == 0 ? "keting" : "canting", i + 1, part);
    return buf;
}

eng::Skeleton* makeSkeleton(const std::string& base)
{
    return eng::Skeleton::create(base + ".skel", base + ".atlas");
}

// "Appear" plays once and "idle" is queued behind it as a loop, so the item settles by itself. A
// null skeleton is skipped.
void appear(eng::Skeleton* sk)
{
    if (!sk)
        return;
    sk->setVisible(true);
    sk->setAnimation(0, "Appear", false);
    sk->addAnimation(0, "idle", true);
}
} // namespace

bool LayerDecorateRoom::init()
{
    if (!Node::init())
        return false;
    const int count = D::kItemsPerRoom[size_t(room_)];
    const PopupParts parts = decorate_home::openPopup(
        this, room_ == 0 ? 5635 : 5660, room_ == 0 ? "DecorateRoom1Root" : "DecorateRoom2Root", 0, 40, 220);
    timeline_ = parts.timeline;
    eng::Node* container = at(parts.root, 41);
    // The count is read before a placement, so it is also the index of the next item: with 5
    // placed, items 0 to 4 are shown and a found item goes to index 5.
    const int old = D::getPlacedCount(room_);
    eng::Node* panel = at(container, 331);
    decorate_home::setTitle(panel, room_ == 0 ? 10 : 11);
    progress_ = at<eng::ui::Text>(panel, 434);
    progress_->setText(std::to_string(old) + "/" + std::to_string(count));
    decorate_home::fillTopRewards(panel, room_, 20, 0.38f, 0.34f, 1.2f);
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    eng::Node* bar = at(container, 1159);
    bar->setPositionX(float(UiTheme::layoutOffsetX()));
    close_ = decorate_home::wireButton(bar, 50, 1, handler);
    UiTheme::updateButtonCloseTheme(close_);

    eng::Node* room = at(container, 45);
    // The first node of this group is hidden once an item has been placed; the other four stay
    // visible.
    if (room_ == 0)
        for (int k = 1; k <= 5; ++k)
            atN(room, 5648, k)->setVisible(!(k == 1 && old >= 1));
    doorNode_ = at(room, 5649);
    door_ = decorate_home::wireButton(doorNode_, 723, 2, handler);
    hint_ = at(parts.root, 49);
    eng::Node* open = eng::ui::child<eng::Node>(doorNode_, "open");
    if (room_ == 0)
    {
        open->setVisible(false);
        hint_->setVisible(false);
        // All 21 items must have been placed before this view opened. While the last one is being
        // placed here, old is still 20, so the door stays locked until playDoorUnlock and
        // enableDoor run.
        const bool unlocked = old > 20;
        door_->setEnabled(unlocked);
        if (unlocked)
        {
            open->setVisible(true);
            eng::ui::child<eng::Node>(doorNode_, "lock")->setVisible(false);
            eng::ui::child<eng::Node>(doorNode_, "close")->setVisible(false);
        }
    }
    else
        open->setVisible(true);

    // This item is drawn by two skeletons: "_U" in its own place and "_D" in a separate node of
    // the room. The second is shown here only if the item is already placed, which in room 0 means
    // a count of 14 or more; otherwise placeFoundItem brings both in together.
    const int two = twoPartIndex();
    for (int i = 0; i < count; ++i)
    {
        eng::Node* place = atN(room, 5652, i + 1);
        // places_ and skeletons_ grow in step, so one item index serves both.
        places_.push_back(place);
        eng::Skeleton* sk = makeSkeleton(skeletonBase(room_, i, i == two ? "_U" : ""));
        place->addChild(sk, 0, "skeletonBlock");
        skeletons_.push_back(sk);
        if (i == two)
        {
            second_ = makeSkeleton(skeletonBase(room_, i, "_D"));
            second_->setVisible(false);
            at(room, room_ == 0 ? 5653 : 5676)
                ->addChild(second_, 0, room_ == 0 ? "skeletonBlock14" : "skeletonBlock12");
            if (old >= two + 1)
            {
                second_->setVisible(true);
                second_->setAnimation(0, "idle", true);
            }
        }
        if (i < old)
            sk->setAnimation(0, "idle", true);
        else
            place->setVisible(false);
    }

    // The action works on the layer it is handed and captures no view, so it holds no pointer to a
    // view that has since gone.
    if (room_ == 0)
        TutorialGuideLayer::setTagAction(21,
                                         [](eng::Node* layer)
                                         {
                                             if (auto* view = dynamic_cast<LayerDecorateRoom1*>(layer))
                                                 view->enableDoor();
                                         });
    // The flag is cleared first, so one found item leads to one placement. The call comes last in
    // init because it uses the places, skeletons, progress text and close button set up above.
    if (D::bCollectBlock)
    {
        D::bCollectBlock = false;
        placeFoundItem(old);
    }
    return true;
}

void LayerDecorateRoom::placeFoundItem(int old)
{
    // Only a chain at stage Paid may place an item. At another stage nothing is changed and the
    // view stays open as a plain room view.
    if (D::pendingChain().stage != D::ChainStage::Paid)
    {
        ENG_LOGW("decorate home: a room view was asked to place an item that is not owed; nothing placed");
        return;
    }
    // The advance and the chain's next step in one batch: the chapter reward is owed until paid.
    bool moved = false;
    {
        eng::KeyValueStore::Batch batch;
        moved = D::advance();
        D::PendingChain next;
        if (moved)
        {
            next.stage = D::ChainStage::Chapter;
            next.room = room_;
            // The slot is read after advance() has moved the model on, hence the minus one for the
            // chapter just completed. Reading it before would give a different number.
            next.chapter = D::config(D::kChapterSlot) - 1;
        }
        // When advance() returns false, a default chain is stored, which replaces the Paid stage
        // so the same item is not placed twice.
        D::setPendingChain(next);
        if (!batch.commit())
            ENG_LOGE("decorate home: the placed item could not be written");
    }
    D::bReStart = true;
    // The close button stays disabled while the steps run. The third step enables it again when
    // advance() returned false, the last step when it returned true.
    close_->setEnabled(false);
    const bool r0 = room_ == 0;
    const int count = int(places_.size());
    // With 21 places the valid indexes are 0 to 20. Outside them only the animation is left out;
    // the saved progress and the later steps go on.
    const bool valid = old >= 0 && old < count;
    if (!valid)
        ENG_LOGW("decorate home: placed count %d is outside room %d's %d places; its animation is skipped", old, room_,
                 count);
    eng::Node* place = valid ? places_[size_t(old)] : nullptr;
    const bool twoPart = old == twoPartIndex();
    // The steps come at about 0.33, 0.73, 1.03 and 1.53 s in room 0, and at 0.5, 1.3, 1.8 and 2.8
    // s in the other room.
    close_->runAction(
        eng::seq(eng::delay(r0 ? 1.0f / 3.0f : 0.5f),
                 eng::callFunc(
                     [this, place, old, twoPart]
                     {
                         playSound("twostoryOnto_twe_pattern");
                         if (!place)
                             return;
                         place->setVisible(true);
                         appear(skeletons_[size_t(old)]);
                         if (twoPart)
                             appear(second_);
                     }),
                 eng::delay(r0 ? 0.4f : 0.8f),
                 eng::callFunc(
                     [this, place, old]
                     {
                         if (place)
                             showBuildEffect(place, old);
                     }),
                 eng::delay(r0 ? 0.3f : 0.5f),
                 eng::callFunc(
                     [this, moved, count]
                     {
                         // The count is read again here, so the text shows the progress as saved
                         // above and not the value from init.
                         progress_->setText(std::to_string(D::getPlacedCount(room_)) + "/" + std::to_string(count));
                         if (!moved)
                             close_->setEnabled(true);
                     }),
                 eng::delay(r0 ? 0.5f : 1.0f),
                 eng::callFunc(
                     [this, moved]
                     {
                         if (!moved)
                             return;
                         close_->setEnabled(true);
                         D::addPopupOnce(parent(), LayerDecorateHomeChapterWin::kNameEntry,
                                         [] { return (eng::Node*)LayerDecorateHomeChapterWin::create(); });
                     })));
}

void LayerDecorateRoom::showBuildEffect(eng::Node* place, int index)
{
    eng::ui::LayoutRoot* effect =
        eng::ui::LayoutLoader::load(room_ == 0 ? "shape/someone/thin_player.csb" : "shape/someone/thin_guess.csb");
    place->addChild(effect);
    effect->setPosition(0, 0);
    const int count = int(places_.size());
    // The effect's parts are numbered from 1, so index 4 shows part 5 and hides the others.
    for (int k = 1; k <= count; ++k)
        atN(effect, 1689, k)->setVisible(k == index + 1);
    effect->runTimeline();
    effect->runAction(eng::seq(eng::delay(3.0f), eng::removeSelf()));
}

void LayerDecorateRoom::close()
{
    // The flag is cleared before the rebuild, so one placement causes one rebuild. The board is
    // built before updateView refreshes its figures.
    if (D::bReStart)
    {
        D::bReStart = false;
        if (D* board = D::findBoard(parent()))
        {
            board->buildBoard();
            board->updateView();
        }
    }
    decorate_home::closePopup(this, timeline_.get());
}

void LayerDecorateRoom::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    // The other room's view is added first and this one goes after its 20 closing frames, a third
    // of a second. This path does not pass through close(), so a set bReStart stays set for the
    // next room view that closes.
    if (widget->tag() == 2)
    {
        playSound("twostoryOnto_tur_room");
        if (room_ == 0)
            D::addPopupOnce(parent(), LayerDecorateRoom2::kNameEntry,
                            [] { return (eng::Node*)LayerDecorateRoom2::create(); });
        else
            D::addPopupOnce(parent(), LayerDecorateRoom1::kNameEntry,
                            [] { return (eng::Node*)LayerDecorateRoom1::create(); });
        if (timeline_)
            timeline_->play(80, 100, false);
        runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
        return;
    }
    close_->setEnabled(false);
    close();
}
