/*
 * Fills the numbered picture slots of the album up to the saved count and, when a paid find is
 * waiting, moves the model to the next picture before any animation starts. Init does that
 * advance, then sends an image flying to the new slot; its landing calls reveal, which shows the
 * slot's block, refreshes the count, unlocks the close button and, after a chapter change, adds
 * the chapter reward popup. Closing drops the shared collect flag and has the board built again.
 * Because the model is saved first, the animation carries no progress of its own.
 */
#include "src/home/LayerPandaHomeAlbum.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeChapterReward.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <cmath>
#include <string>
#include <string_view>

namespace
{
using P = LayerPandaHome;

/// A layout effect looping frames 0..last at pos inside parent, named so it is added once.
void addLoop(eng::Node* parent, std::string_view layout, eng::Vec2 pos, int last)
{
    if (parent->childByName("album_loop"))
        return;
    eng::ui::LayoutRoot* loop = eng::ui::LayoutLoader::load(layout);
    loop->setName("album_loop");
    loop->setPosition(pos);
    parent->addChild(loop, 2);
    loop->runTimeline()->play(0, last, true);
}
} // namespace

LayerPandaHomeAlbum* LayerPandaHomeAlbum::create()
{
    return eng::makeObject<LayerPandaHomeAlbum>();
}

bool LayerPandaHomeAlbum::init()
{
    if (!Node::init())
        return false;
    parts_ = openPopupLayout(this, getTableString(1288), 0, 40, 220, "twostoryOnto_pla_unknown");
    panel_ = tableChild<eng::Node>(parts_.root, 41);
    eng::Node* head = tableChild<eng::Node>(panel_, 42);
    setHomeTitle(head, 641);
    count_ = tableChild<eng::ui::Text>(tableChild<eng::Node>(head, 338), 434);
    count_->setText(std::to_string(P::getAlbumCount()) + "/30");
    eng::Node* bar = tableChild<eng::Node>(panel_, 1159);
    bar->setPositionX(float(UiTheme::layoutOffsetX()));
    close_ = tableChild<eng::ui::Button>(bar, 50);
    wireHomeButton(close_, 1, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    UiTheme::updateButtonCloseTheme(close_);
    image_ = tableChild<eng::ui::Image>(panel_, 1280);
    image_->setVisible(false);

    eng::Node* holder = tableChild<eng::Node>(panel_, 83);
    for (int n = 1; n <= 30; ++n)
    {
        eng::Node* s = tableChild<eng::Node>(holder, 1300, n);
        slots_[size_t(n - 1)] = s;
        s->setVisible(false);
        eng::ui::child<eng::Node>(s, "block");
        eng::ui::child<eng::Node>(s, "mask");
    }
    // This extra node of slot 30 stays hidden until showSlotLook swaps it in for the slot's block.
    tableChild<eng::Node>(slots_[29], 1301)->setVisible(false);
    const int shown = P::getAlbumCount();
    // The clamp keeps a saved count above 30 inside the slot array; a count of 0 shows no slot.
    for (int n = 1; n <= std::min(shown, 30); ++n)
    {
        slots_[size_t(n - 1)]->setVisible(true);
        showSlotLook(n);
    }

    // Without the flag the album was opened just for viewing, so the model stays as it is.
    if (!P::bCollectBlock)
        return true;
    // A find arrives: the model moves on once, with the find's step.
    if (P::getFind().stage != P::FindStage::CoinsPaid)
    {
        // The flag stays set on this path, so closing still clears it and rebuilds the board.
        ENG_LOGW("panda home album: a find arrived that is not paid or was placed already; no advance");
        return true;
    }
    // Chapter and count are read before nextPicture changes them: the old chapter tells whether a
    // reward is due, and the old count gives the slot to fill.
    const int chapter = P::getChapter();
    const int t = P::getAlbumCount();
    bool changed = false;
    {
        // The advance and the find's new stage are committed together. Were the stage still
        // CoinsPaid after the advance, a resumed find would advance the model a second time.
        eng::KeyValueStore::Batch batch;
        P::nextPicture();
        changed = P::getChapter() != chapter;
        P::setFindStage(changed ? P::FindStage::ChapterOwed : P::FindStage::None);
        batch.commit();
    }
    advanced_ = true;
    // Outside the 30 slots just the flight is skipped; the advance is already saved and the close
    // button stays enabled.
    if (t < 0 || t >= 30)
        return true;
    // With 6 pictures held before the advance, n is 7, the slot is slots_[6], and the count read
    // below for the texture name is already 7.
    const int n = t + 1;
    eng::Node* target = slots_[size_t(n - 1)];
    target->setVisible(true);
    eng::Node* mask = eng::ui::child<eng::Node>(target, "mask");
    mask->setVisible(false);
    // Locked until reveal ends, so a tap cannot close the album in mid-flight.
    close_->setEnabled(false);
    eng::Node* block = eng::ui::child<eng::Node>(target, "block");
    block->setVisible(false);
    // The block's origin is converted into the space of the image's parent, since jumpTo moves the
    // image in that space.
    const eng::Vec2 to = image_->parent()->toNode(block->toWorld({}));
    auto* image = static_cast<eng::ui::Image*>(image_);
    image->loadTexture("shape/constructor/lady/panda_home_item_" + std::to_string(P::getAlbumCount()) + ".png");
    image->setPosition({0, 0});
    image->setScale(0.2f);
    // The image starts at (0, 0), so the length of the target vector is the flight distance; at
    // 450 units a second, 900 units take 2 s.
    const float d = std::hypot(to.x, to.y);
    // The captured reference keeps the album alive until the callback has run.
    eng::Ptr<LayerPandaHomeAlbum> self(this);
    image->runAction(eng::seq(
        eng::delay(0.667f), eng::show(), eng::callFunc([] { playSound("twostoryOnto_old_scheme"); }),
        eng::scaleTo(0.2f, 1.1f), eng::scaleTo(0.1f, 0.9f), eng::scaleTo(0.083f, 1.05f), eng::scaleTo(0.05f, 0.95f),
        eng::scaleTo(0.033f, 1.02f), eng::scaleTo(0.033f, 1.0f), eng::jumpTo(d / 450.0f, to, 120, 1), eng::hide(),
        eng::callFunc([self, n, changed] { self->reveal(n, changed); })));
    // Delay and scaling before the jump add up to about 1.167 s, so the mask appears roughly 0.3 s
    // after the image lands, whatever the distance.
    mask->runAction(eng::seq(eng::delay(d / 450.0f + 1.467f), eng::show()));
    return true;
}

void LayerPandaHomeAlbum::showSlotLook(int n)
{
    eng::Node* s = slots_[size_t(n - 1)];
    if (n == 14)
        addLoop(s, "shape/constructor/draw_loader.csb", {318, -148}, 54);
    if (n == 30)
    {
        eng::ui::child<eng::Node>(s, "block")->setVisible(false);
        tableChild<eng::Node>(s, 1301)->setVisible(true);
        addLoop(s, "shape/constructor/draw_tool.csb", {-90, -40}, 60);
    }
}

// Runs when the flying image lands, with `changed` carried over from init because the old chapter
// is gone from the model by then.
void LayerPandaHomeAlbum::reveal(int n, bool changed)
{
    eng::Node* s = slots_[size_t(n - 1)];
    eng::Node* block = eng::ui::child<eng::Node>(s, "block");
    eng::Ptr<LayerPandaHomeAlbum> self(this);
    block->runAction(eng::seq(eng::show(), eng::scaleTo(1.0f / 6.0f, 0.8f),
                              eng::callFunc(
                                  [s, block]
                                  {
                                      playSound("twostoryOnto_loc_secondhand");
                                      // Frames 0..80, gone after 1.333 s.
                                      playCsbEffect(s, getTableString(1304), block->position(), 80, 0);
                                  }),
                              eng::delay(1.0f / 12.0f), eng::scaleTo(1.0f / 6.0f, 1.0f), eng::delay(0.667f),
                              eng::callFunc(
                                  [self, n, changed]
                                  {
                                      self->count_->setText(std::to_string(P::getAlbumCount()) + "/30");
                                      self->close_->setEnabled(true);
                                      // Must follow the block's show and scaling: for slot 30
                                      // showSlotLook hides that block again in favour of the
                                      // special node.
                                      if (n == 14 || n == 30)
                                          self->showSlotLook(n);
                                      if (changed)
                                          addPandaPopupOnce(self.get(), LayerPandaHomeChapterReward::kNameEntry,
                                                            [] { return LayerPandaHomeChapterReward::create(); });
                                  })));
}

void LayerPandaHomeAlbum::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Feedback is evaluated first, so it also runs for events that end up not closing the album.
    if (!popupButtonFeedback(widget, event) || widget->tag() != 1 || !close_->isEnabled())
        return;
    close();
}

void LayerPandaHomeAlbum::close()
{
    // A second call while the closing frames play must not rebuild the board or start the closing
    // again.
    if (closing_)
        return;
    closing_ = true;
    close_->setEnabled(false);
    LayerPandaHome* board = pandaBoard(this);
    // After a find the board on screen belongs to the previous picture; a board not built yet also
    // needs building here, even without the flag.
    if (P::bCollectBlock || (board && !board->hasBoard()))
    {
        P::bCollectBlock = false;
        if (board)
        {
            board->buildBoard();
            board->updateView();
        }
    }
    closeWithFrames(this, parts_.timeline.get(), 80, 120, 0.667f);
}
