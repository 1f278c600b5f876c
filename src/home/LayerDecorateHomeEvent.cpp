/*
 * Runs the gift-box board: it lays out the screen from the saved event state, turns taps into
 * opened boxes and passes a found item on to a chain of popups. init loads the layout once, and
 * buildBoard then fills it from the model statics, so the board can move to another item without
 * loading again. A tap goes from onTouchBegan, which picks the box, through onTouchEnded to
 * openBlock, which saves the result before the animation has played. busy_ is the lock that
 * touches and buttons share; buildBoard clears it. Counters and the chapter bar are refreshed by
 * updateView, not by buildBoard, so a rebuild needs both calls.
 */
#include "src/home/LayerDecorateHomeEvent.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/home/DecorateHomePopup.h"
#include "src/home/LayerDecorateHomeChapterWin.h"
#include "src/home/LayerDecorateHomeCongrats1.h"
#include "src/home/LayerDecorateHomeCongrats2.h"
#include "src/home/LayerDecorateHomeHelp.h"
#include "src/home/LayerDecorateHomePackBought.h"
#include "src/home/LayerDecorateHomeRewards.h"
#include "src/home/LayerDecorateHomeRoomComplete.h"
#include "src/home/LayerDecorateHomeShop.h"
#include "src/home/LayerDecorateHomeShopComplete.h"
#include "src/home/LayerDecorateHomeTicketOffer.h"
#include "src/home/LayerDecorateRoom1.h"
#include "src/home/LayerDecorateRoom2.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

using D = LayerDecorateHomeEvent;
using decorate_home::at;
using decorate_home::atN;

// Holds the frames that boardPicture names; init adds it before the first picture sprite is made.
constexpr const char* kItemSheet = "shape/someone/object/decorate_home_item.plist";

// Pads to at least two digits, so 7 gives "07" and 21 gives "21".
std::string twoDigits(int n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Maps a zero-based item to its one-based picture: item 0 gives "01" and item 20 gives "21".
std::string boardPicture(int room, int item)
{
    // The found count can reach 21 when a room's list is used up; that falls back to picture 1 and
    // keeps the number within the 21 items.
    const int number = item > 20 ? 1 : item + 1;
    return std::string("shape/someone/object/decorate_home_ui_box_") + (room == 1 ? "canting_" : "keting_") +
           twoDigits(number) + ".png";
}

// Style is 1..4 and matches the numbering of the scissor and cloth skeletons.
std::string boxFrame(int style)
{
    return "shape/someone/shortest/decorate_home_ui_box_U_" + std::to_string(style) + ".png";
}

} // namespace

LayerDecorateHomeEvent* LayerDecorateHomeEvent::create()
{
    return eng::makeObject<LayerDecorateHomeEvent>();
}

// The touch dispatcher was given the raw listener pointer and the notification observer captures
// this, so both must be unregistered before the layer goes. listener_ is still null when init
// ended early.
LayerDecorateHomeEvent::~LayerDecorateHomeEvent()
{
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
    eng::Notifications::instance().removeAllObservers(this);
}

// The slot number is the tag that onButton switches on. A tag outside 0..5 gives null, and so does
// a slot that init has not filled yet. The second shop button shares tag 3 but is not in the
// array.
eng::ui::Button* LayerDecorateHomeEvent::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

bool LayerDecorateHomeEvent::init()
{
    if (!Node::init())
        return false;
    // Must run before the room and board size are read below, because the layout, scale and
    // picture are all derived from them.
    repairOnOpen();
    // Keeps taps and buttons off until the opening sequence at the end of init releases them.
    busy_ = true;
    n_ = boardSize();
    // Box art is at full size on a 2 x 2 board and shrinks with N: N = 4 gives 0.5 and N = 6 gives
    // about 0.33, so the board keeps its overall size.
    s_ = 2.0f / float(n_);
    m_index = getRoom();
    playSound("twostoryOnto_pla_unknown");

    const float w = float(UiTheme::screenSize);
    const float margin = float(UiTheme::layoutOffsetX());
    root_ = eng::ui::LayoutLoader::load(getTableString(5454));
    root_->setName(kRootName);
    addChild(root_);
    root_->setPositionX(root_->positionX() + margin);
    addTouchDim(root_, at(root_, 6), 170);
    timeline_ = root_->runTimeline();
    if (timeline_)
        timeline_->play(0, 50, false);
    eng::Node* content = at(root_, 41);
    eng::Node* left = at(content, 44);
    eng::Node* right = at(content, 47);
    if (w < 1200)
    {
        left->setPositionX(-margin);
        right->setPositionX(margin);
    }
    else
        right->setPositionX(-margin);
    if (w > 1280)
        at(root_, 884)->setScale(1.2f);

    // One handler serves all the buttons wired here; the number passed to wireButton becomes the
    // tag that onButton tells them apart by.
    const auto handler = [this](eng::ui::Widget* wd, eng::ui::TouchEvent e) { onButton(wd, e); };
    eng::Node* bar = at(at(content, 1158), 1159);
    bar->setPositionX(margin);
    buttons_[0] = bindCloseButton(at<eng::ui::Button>(bar, 50), handler);
    eng::Node* helpBar = at(at(content, 1158), 1161);
    helpBar->setPositionX(helpBar->positionX() - margin);
    buttons_[1] = decorate_home::wireButton(helpBar, 51, 1, handler);
    eng::Node* middle = at(content, 45);
    eng::Node* panel = at(middle, 331);
    // Indexed by room, like topRows_ and roomSkins_; buildBoard shows the entry of the current
    // room and hides the other.
    titlePictures_ = {at(panel, 5469), at(panel, 5470)};
    title_ = at<eng::ui::Text>(panel, 89);
    for (int r = 0; r < 2; ++r)
    {
        topRows_[size_t(r)] = atN(panel, 103, r + 1);
        decorate_home::fillTopRewards(topRows_[size_t(r)], r, 20, 0.38f, 0.34f, 1.2f);
    }
    buttons_[2] = decorate_home::wireButton(panel, 1168, 2, handler);
    LangText::setLangString(buttons_[2]->title(), LangText::getString(kTextFile, 18));
    buttons_[3] = decorate_home::wireButton(panel, 1090, 3, handler);
    ticketText_ = at<eng::ui::Text>(buttons_[3], 434);
    // A second way into the shop. It has the same tag 3 as the panel's button, so both end in the
    // same case of onButton.
    shopButtonB_ = decorate_home::wireButton(middle, 919, 3, handler);
    LangText::setLangString(at<eng::ui::Text>(shopButtonB_, 920), LangText::getString(kTextFile, 15));
    buttons_[5] = decorate_home::wireButton(middle, 327, 5, handler);
    LangText::setLangString(at<eng::ui::Text>(buttons_[5], 329), LangText::getString(kTextFile, 22));
    countdown_ = at<eng::ui::Text>(buttons_[5], 679);

    chapterPanel_ = at(left, 1175);
    LangText::setLangStringById(at<eng::ui::Text>(chapterPanel_, 1179), 641);
    chapterBar_ = at<eng::ui::ProgressBar>(chapterPanel_, 56);
    chapterText_ = at<eng::ui::Text>(chapterPanel_, 1181);
    // These stay unfilled until buildBoard calls showChapterRewards, which knows the chapter.
    for (int i = 0; i < 4; ++i)
        rewardSlots_[size_t(i)] = atN(chapterPanel_, 1178, i + 1);

    buttons_[4] = decorate_home::wireButton(right, 1182, 4, handler);
    roomButtonNode_ = buttons_[4];
    // Language index 0 has its caption as a picture (5491), the others as wrapped text (5492); one
    // of the two is hidden. Titles and chapter labels follow the same split.
    if (LangText::getLanguageIndex() == 0)
        at(buttons_[4], 5492)->setVisible(false);
    else
    {
        at(buttons_[4], 5491)->setVisible(false);
        std::string text = LangText::getString(kTextFile, 21);
        LangText::setLangStringWrapped(at<eng::ui::Text>(buttons_[4], 5492), text, 2);
    }
    roomSkins_ = {eng::ui::child<eng::Node>(buttons_[4], "btn_1"), eng::ui::child<eng::Node>(buttons_[4], "btn_2")};
    roomText_ = at<eng::ui::Text>(buttons_[4], 1185);

    board_ = at(middle, 1186);
    // The layout's own four nodes are hidden because buildBoard creates its boxes at the size the
    // current item needs.
    for (int e = 1187; e <= 1190; ++e)
        at(board_, e)->setVisible(false);
    board_->setScale(0.98f);
    // front_ carries the cutting animation. It needs the same scale as board_, since openBlock
    // copies a box's position in board_ unchanged to skeletons under front_.
    front_ = at(middle, 5501);
    front_->setScale(0.98f);
    board_->setLocalZ(1);
    at(root_, 5499)->setLocalZ(2);
    panel->setLocalZ(2);
    shopButtonB_->setLocalZ(2);
    buttons_[5]->setLocalZ(2);
    // At rest front_ lies below the panel and buttons, which are at 2; openBlock raises it to 2
    // for part of the animation and then puts it back.
    front_->setLocalZ(1);

    eng::FrameAtlas::instance().addSheet(kItemSheet);
    picture_ = eng::Sprite::createWithFrameName(boardPicture(getRoom(), getItemsFound()));
    picture_->setName("picture");
    picture_->setAnchor({0.5f, 0.5f});
    board_->addChild(picture_, 0);
    // One scissor and cloth pair per box style, created once and reused for each opening. The
    // pairs share their node names, so they are reached through the arrays and not by name.
    for (int k = 1; k <= 4; ++k)
    {
        const std::string n = std::to_string(k);
        eng::Skeleton* scissor = eng::Skeleton::create("ear_rule/ear_noisy/christmas_box_scissor_" + n + ".skel",
                                                       "ear_rule/ear_noisy/christmas_box_scissor_" + n + ".atlas");
        eng::Skeleton* cloth = eng::Skeleton::create("ear_rule/ear_noisy/christmas_box_cloth_" + n + ".skel",
                                                     "ear_rule/ear_noisy/christmas_box_cloth_" + n + ".atlas");
        for (eng::Skeleton* sk : {scissor, cloth})
            sk->setVisible(false);
        front_->addChild(scissor, 3, "box_scissor");
        front_->addChild(cloth, 3, "box_cloth");
        scissors_[size_t(k - 1)] = scissor;
        cloths_[size_t(k - 1)] = cloth;
    }
    // Two tutorial markers, hidden until a guide step asks for them.
    hints_ = {at(root_, 49), at(root_, 2007)};
    for (eng::Node* h : hints_)
        h->setVisible(false);

    buildBoard();
    // buildBoard has just cleared the lock; it is set again so that nothing can be tapped during
    // the opening sequence.
    busy_ = true;
    updateView();
    // Clamped at 0, so an event that runs out while the board is open shows zero and not a
    // negative time.
    const auto tick = [this](float)
    {
        if (countdown_)
            countdown_->setText(formatTime(std::max(getSecondsLeft(), 0)));
    };
    // Called once by hand, so the countdown has its text before the first scheduled tick a second
    // later.
    tick(0);
    schedule(tick, 1.0f, "countdown");

    // The shop buttons and noTicketFollowUp post this notice instead of opening the shop
    // themselves, so the shop popup is created in one place.
    eng::Notifications::instance().addObserver(this, kShopNotice, [this] { onShopNotice(); });
    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [](const eng::Touch&) {};
    listener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    // Built anew at each call from blocks_, so boxes already opened drop out of the list without
    // extra bookkeeping.
    listener_->targets = [this]
    {
        std::vector<const eng::Node*> out;
        for (const auto& block : blocks_)
            if (block.sprite)
                out.push_back(block.sprite);
        return out;
    };
    eng::Stage::instance().touches().add(listener_.get(), at(root_, 6));

    // The tutorial's taps: tag 18 opens the fourth closed box, 19 and 20 the next board steps.
    TutorialGuideLayer::setTagAction(18,
                                     [](eng::Node* layer)
                                     {
                                         // The actions receive the layer as an argument and
                                         // capture nothing, so they do not depend on this
                                         // particular board staying alive.
                                         auto* board = dynamic_cast<LayerDecorateHomeEvent*>(layer);
                                         if (!board)
                                             return;
                                         // A board with fewer than four closed boxes has no index
                                         // 3, for example a 2 x 2 board with one box already open.
                                         // The step then passes without an opening.
                                         if (board->blocks_.size() < 4)
                                         {
                                             ENG_LOGW("decorate home guide: fewer than four boxes; step goes on");
                                             return;
                                         }
                                         // The first guide is requested before the opening
                                         // sequence releases the lock, and openBlock ignores a
                                         // busy board. On an untouched 2 x 2 board index 3 is the
                                         // box at row 1, column 1.
                                         board->busy_ = false;
                                         board->openBlock(3);
                                     });
    TutorialGuideLayer::setTagAction(19,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<LayerDecorateHomeEvent*>(layer))
                                             board->tryShowChapterGuide();
                                     });
    TutorialGuideLayer::setTagAction(20,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<LayerDecorateHomeEvent*>(layer))
                                             board->tryShowButtonGuide();
                                     });

    // Two steps: after about 0.42 s an interrupted chain is resumed or the first guide is shown,
    // and about 0.17 s later the board is unlocked.
    runAction(eng::seq(eng::delay(25.0f / 60.0f),
                       eng::callFunc(
                           [this]
                           {
                               // A resumed chain has its own popup on screen, so the hints and the
                               // first guide are left out.
                               if (resumeChain())
                                   return;
                               if (getRawIndex2() == 0)
                               {
                                   for (eng::Node* h : hints_)
                                       h->setVisible(true);
                                   if (TutorialGuideLayer* g = TutorialGuideLayer::instance)
                                       g->tryShowDecorateHomeGuide0(hints_[0]);
                               }
                           }),
                       eng::delay(1.0f / 6.0f),
                       eng::callFunc(
                           [this]
                           {
                               // With a chain still pending the lock stays, so no further box can
                               // be opened before the found item has been dealt with.
                               if (pendingChain().stage == ChainStage::None)
                                   busy_ = false;
                               showOwedPacks(parent());
                           })));
    return true;
}

// Picks the popup that belongs to the saved stage, so the chain continues at the step it had
// reached: a saved Paid goes straight to the second congratulation, without the first. Returns
// false and opens nothing when no chain is saved or the board has no parent to hold the popup.
bool LayerDecorateHomeEvent::resumeChain()
{
    const PendingChain c = pendingChain();
    eng::Node* host = parent();
    if (c.stage == ChainStage::None || !host)
        return false;
    ENG_LOGI("decorate home: a found item's chain was left at step %d; it goes on", int(c.stage));
    busy_ = true;
    switch (c.stage)
    {
    case ChainStage::Found:
        addPopupOnce(host, 5511, [] { return (eng::Node*)LayerDecorateHomeCongrats1::create(); });
        break;
    case ChainStage::Paid:
        addPopupOnce(host, 5625, [] { return (eng::Node*)LayerDecorateHomeCongrats2::create(); });
        break;
    case ChainStage::Chapter:
        // The chain's own room replaces the one init took from getRoom(); the two can differ once
        // a finished room has handed over to the other.
        m_index = c.room;
        addPopupOnce(host, 5654, [] { return (eng::Node*)LayerDecorateHomeChapterWin::create(); });
        break;
    case ChainStage::Top:
        m_index = c.room;
        addPopupOnce(host, 5702, [] { return (eng::Node*)LayerDecorateHomeRoomComplete::create(); });
        break;
    case ChainStage::None:
        break;
    }
    return true;
}

// Static and given its parent, so it works without a board instance. A null parent shows nothing,
// and the purchase stays unclaimed for a later call.
void LayerDecorateHomeEvent::showOwedPacks(eng::Node* parent)
{
    if (!parent)
        return;
    // The name check keeps a second popup for the same purchase from being stacked on one already
    // open.
    if (OwedPurchases::hasUnclaimed(kPackProduct) && !parent->childByName(LayerDecorateHomeShopComplete::kName))
        if (auto* popup = LayerDecorateHomeShopComplete::create())
            parent->addChild(popup, 0, LayerDecorateHomeShopComplete::kName);
    LayerDecorateHomePackBought::showNext(parent);
}

// Rebuilds titles, picture and boxes from the saved state, and can be called repeatedly on the
// same layer. It ends with the lock cleared, so a caller that still needs the board locked must
// set busy_ again, as init does.
void LayerDecorateHomeEvent::buildBoard()
{
    busy_ = false;
    m_index = getRoom();
    // Board size and scale are read again because they change with the item: in room 0 the first
    // item has a 2 x 2 board and the second a 3 x 3 one, so the scale goes from 1 to about 0.67.
    n_ = boardSize();
    s_ = 2.0f / float(n_);
    const int room = getRoom();
    const int found = getItemsFound();
    for (eng::Node* p : titlePictures_)
        p->setVisible(false);
    if (LangText::getLanguageIndex() == 0)
    {
        titlePictures_[size_t(room)]->setVisible(true);
        title_->setVisible(false);
    }
    else
    {
        title_->setVisible(true);
        LangText::setLangString(title_, LangText::getString(kTextFile, room == 0 ? 17 : 16));
    }
    for (int r = 0; r < 2; ++r)
    {
        topRows_[size_t(r)]->setVisible(r == room);
        roomSkins_[size_t(r)]->setVisible(r == room);
    }

    // blocks_ holds plain pointers, so the sprites are taken off the board before the list is
    // cleared; afterwards nothing here would know them.
    for (DecorateBlockData& b : blocks_)
        if (b.sprite)
        {
            b.sprite->setVisible(false);
            b.sprite->removeFromParent();
        }
    blocks_.clear();
    board_->removeChildByName("box");

    // The order matters: the new frame sets the content size that placeTarget uses, and
    // placeTarget chooses a target cell if none is set, which targetCells below then reads.
    picture_->setFrame(boardPicture(room, found));
    picture_->setPosition(placeTarget(picture_->contentSize()));
    for (int k = 0; k < 4; ++k)
    {
        scissors_[size_t(k)]->setScale(s_);
        cloths_[size_t(k)]->setScale(s_);
    }
    cells_ = targetCells();

    // Wrapping changes with the number of items found: 0 gives style 1, 3 gives style 4 and 4
    // starts again at 1.
    const int style = (found % 4) + 1;
    for (int row = 0; row < n_; ++row)
        for (int col = 0; col < n_; ++col)
        {
            // Row by row index, the same one the saved box flags use: on a 4 x 4 board row 2,
            // column 1 is 9.
            const int j = row * n_ + col;
            eng::Sprite* box = eng::Sprite::createWithFrameName(boxFrame(style));
            box->setName("box");
            box->setPosition(cellCenter(row, col, n_));
            box->setScale(s_);
            box->setAnchor({0.5f, 0.5f});
            board_->addChild(box, 1);
            // Closed boxes go into blocks_ and can be tapped. An opened one stays hidden and
            // unlisted, so a position in blocks_ is not the box index j once some are open.
            if (isBlockClosed(j))
                blocks_.push_back({box, j, row, col, style});
            else
            {
                box->setVisible(false);
                // Zero means nothing is left to uncover here; openBlock takes the item as found
                // when the whole grid is zero.
                cells_[size_t(row)][size_t(col)] = 0;
            }
        }
    // An earlier value would be a position in the old list.
    touched_ = -1;
    showChapterRewards(getChapter());
}

void LayerDecorateHomeEvent::showChapterRewards(int chapter)
{
    const int room = getRoom();
    // The slots are refilled when the chapter differs from the last one shown; the initial -1
    // makes the first call fill them.
    if (chapter != shownChapter_)
    {
        // Keeps the table row valid: room 1 has three chapters, so a chapter value of 3 shows the
        // rewards of row 2 and not the empty fourth row.
        const int c = std::clamp(chapter, 0, kChapterCount[room] - 1);
        for (int i = 0; i < 4; ++i)
            decorate_home::fillSlot(rewardSlots_[size_t(i)], chapterRewardItems[room][c][i],
                                    chapterRewardItemsCounts[room][c][i], 18, 0.42f);
        shownChapter_ = chapter;
    }
    const bool picture = LangText::getLanguageIndex() == 0;
    for (int i = 1; i <= 5; ++i)
    {
        eng::Node* image = atN(chapterPanel_, 1176, i);
        auto* label = atN<eng::ui::Text>(chapterPanel_, 1177, i);
        // One of five numbered nodes matches the zero-based chapter: chapter 2 shows number 3, as
        // picture or as label depending on the language.
        image->setVisible(i - 1 == chapter && picture);
        label->setVisible(i - 1 == chapter && !picture);
        label->setText(getStringById(257) + " " + std::to_string(i));
    }
}

// Shows how many boxes can be opened, taken from getOpenCapacity, which is also what the touch
// path checks.
void LayerDecorateHomeEvent::updateTicketText()
{
    if (ticketText_)
        ticketText_->setText(std::to_string(getOpenCapacity().opens));
}

void LayerDecorateHomeEvent::updateView()
{
    updateTicketText();
    if (roomText_)
        roomText_->setText(std::to_string(getItemsFound()) + "/" + std::to_string(getItemCount()));
    // A chapter size of 0, as in room 1's unused fourth entry, would divide by zero; the bar uses
    // at least 1. Two of five items give 40 percent.
    const int size = std::max(getChapterSize(), 1);
    const int progress = getChapterProgress();
    if (chapterBar_)
        chapterBar_->setPercent(100.0f * float(progress) / float(size));
    if (chapterText_)
        chapterText_->setText(std::to_string(progress) + "/" + std::to_string(getChapterSize()));
}

// Clears the markers of the box-opening steps first, so they do not remain under the chapter
// guide.
void LayerDecorateHomeEvent::tryShowChapterGuide()
{
    for (eng::Node* h : hints_)
        h->setVisible(false);
    if (TutorialGuideLayer* g = TutorialGuideLayer::instance)
        g->tryShowDecorateHomeGuide2(chapterPanel_);
}

void LayerDecorateHomeEvent::tryShowButtonGuide()
{
    if (TutorialGuideLayer* g = TutorialGuideLayer::instance)
        g->tryShowDecorateHomeGuide3(roomButtonNode_);
}

void LayerDecorateHomeEvent::onShopNotice()
{
    addPopupOnce(parent(), 5504, [] { return (eng::Node*)LayerDecorateHomeShop::create(); });
}

// Half the content size in the sprite's own coordinates is its middle, and toWorld applies the
// scale and parents. A position outside the list gives a default Vec2.
eng::Vec2 LayerDecorateHomeEvent::blockWorldCenter(int listIndex) const
{
    if (listIndex < 0 || listIndex >= int(blocks_.size()))
        return {};
    return blocks_[size_t(listIndex)].sprite->toWorld({blocks_[size_t(listIndex)].sprite->contentSize().width / 2,
                                                       blocks_[size_t(listIndex)].sprite->contentSize().height / 2});
}

// Finds the box under the finger and remembers its list position for onTouchEnded. It returns true
// in every case, so touches that miss the boxes are claimed as well.
bool LayerDecorateHomeEvent::onTouchBegan(const eng::Touch& touch)
{
    if (busy_)
        return true;
    touched_ = -1;
    for (int i = 0; i < int(blocks_.size()); ++i)
    {
        const eng::Sprite* box = blocks_[size_t(i)].sprite;
        // Boxes are anchored in their middle, so the position is already the centre.
        const eng::Vec2 c = board_->toWorld(box->position());
        // The horizontal distance in world units between the board's points (0,0) and (1,0), which
        // is the board's scale on screen as long as it is not rotated.
        const float scale = board_->worldTransform().apply({1, 0}).x - board_->worldTransform().apply({0, 0}).x;
        // A full-size box is 286 x 237. With N = 4 and a world scale of 1 it is 143 x 118.5, so a
        // touch counts up to 71.5 sideways and 59.25 up or down from the centre.
        const float bw = 286 * s_ * scale, bh = 237 * s_ * scale;
        if (std::abs(touch.location.x - c.x) <= bw / 2 && std::abs(touch.location.y - c.y) <= bh / 2)
        {
            touched_ = i;
            // Without an opening to spend, the offer comes at once on the press, and clearing
            // touched_ keeps the release from doing anything.
            if (getOpenCapacity().opens == 0)
            {
                touched_ = -1;
                noTicketFollowUp();
            }
            break;
        }
    }
    return true;
}

// Opens the box chosen on the press, wherever the finger is lifted. The conditions are checked
// again because the state may have changed in between.
void LayerDecorateHomeEvent::onTouchEnded(const eng::Touch&)
{
    if (busy_ || getOpenCapacity().opens == 0 || touched_ < 0)
        return;
    openBlock(touched_);
}

// Alternates between ticket offer and shop: type 1 opens the offer and sets 0, type 0 opens the
// shop and sets 1. The type is static, so the alternation carries on when the board is opened
// again.
void LayerDecorateHomeEvent::noTicketFollowUp()
{
    if (m_shop_type == 1)
    {
        m_shop_type = 0;
        addPopupOnce(parent(), 5509, [] { return (eng::Node*)LayerDecorateHomeTicketOffer::create(); });
    }
    else
    {
        m_shop_type = 1;
        eng::Notifications::instance().post(kShopNotice);
    }
}

// Plays the cut, saves the opening, then either unlocks the board or starts the found item's
// chain. The saving comes before the delayed steps, so closing the app during the animation does
// not undo it.
void LayerDecorateHomeEvent::openBlock(int listIndex)
{
    // Repeats the touch path's checks because the tutorial action calls this directly.
    if (busy_ || listIndex < 0 || listIndex >= int(blocks_.size()) || getOpenCapacity().opens == 0)
        return;
    // A copy, because the entry is erased from blocks_ further down while the values are still in
    // use.
    const DecorateBlockData b = blocks_[size_t(listIndex)];
    // Hidden but kept on the board for now: its position and world point are still needed for the
    // skeletons and the bonus coins.
    b.sprite->setVisible(false);
    hints_[1]->setVisible(false);
    playSound("twostoryOnto_fam_hide");
    for (int k = 1; k <= 4; ++k)
    {
        eng::Skeleton* sc = scissors_[size_t(k - 1)];
        eng::Skeleton* cl = cloths_[size_t(k - 1)];
        // The pair with the box's style is moved over it and played; the other three are hidden,
        // which also clears away what an earlier opening left showing.
        const bool mine = k == b.style;
        for (eng::Skeleton* sk : {sc, cl})
        {
            sk->setVisible(mine);
            if (mine)
            {
                sk->setPosition(b.sprite->position());
                sk->setAnimation(0, "up", false);
            }
        }
    }
    // The item is found when no target cell is left covered. With two target cells remaining,
    // opening one leaves a nonzero cell and found ends up false; opening the other makes it true.
    cells_[size_t(b.row)][size_t(b.column)] = 0;
    bool found = true;
    for (const auto& row : cells_)
        for (int v : row)
            found = found && v == 0;

    // The open, and with the last target cell the find and its roll, in one batch.
    const int bonus = tryBonusCoins();
    {
        // Grouping the writes keeps the spent ticket, the opened box, the bonus and the chain's
        // first stage together, so a find is not lost between two saves.
        eng::KeyValueStore::Batch batch;
        openBox(b.index);
        if (bonus > 0)
            CoinBalance::addCoins(bonus);
        if (found)
        {
            // The uncovered item's cell is given up, so placeTarget chooses a new one for the next
            // board.
            clearTarget();
            setPendingChain(rollFind());
        }
        if (!batch.commit())
            ENG_LOGE("decorate home: the opened box could not be written");
    }
    updateTicketText();
    if (bonus > 0)
    {
        if (eng::Node* icon = GameItemStore::getNode(GameItem::Coins, bonus, 15, true))
        {
            icon->setScale(s_);
            icon->setPosition(b.sprite->position());
            board_->addChild(icon, 2);
            // Worked out now, since the sprite is removed long before the delayed step runs. The
            // offset shrinks with the box: at a scale of 0.5 it is 81.5 and 67.25.
            const eng::Vec2 from = b.sprite->toWorld({0, 0}) + eng::Vec2{163 * s_, 134.5f * s_};
            // Display alone: the coins were added in the batch above. The icon stays for 1.2 s,
            // then the coins fly to the counter and the icon removes itself.
            icon->runAction(eng::seq(eng::delay(1.2f),
                                     eng::callFunc(
                                         [this, from, bonus]
                                         {
                                             playSound("twostoryOnto_com_persistence");
                                             if (eng::Node* host = parent())
                                                 NodeCoins::showPaidEffect(host, host->toNode(from), kCoinTarget,
                                                                           bonus);
                                         }),
                                     eng::removeSelf()));
        }
    }
    // Later entries move down by one, so a list position taken before this call no longer fits;
    // touched_ is reset below for that reason.
    blocks_.erase(blocks_.begin() + listIndex);
    b.sprite->removeFromParent();
    touched_ = -1;
    busy_ = true;
    const auto raise = eng::callFunc([this] { front_->setLocalZ(2); });
    const auto sound = eng::callFunc([] { playSound("twostoryOnto_get_visitor"); });
    // Nothing found yet: the lock is released after 0.7 + 0.1 + 0.4 = 1.2 s, when the cut has
    // played.
    if (!found)
    {
        runAction(eng::seq(eng::delay(0.7f), raise, eng::delay(0.1f), sound, eng::delay(0.4f),
                           eng::callFunc(
                               [this]
                               {
                                   front_->setLocalZ(1);
                                   busy_ = false;
                                   // With openings left the second guide may appear; after the
                                   // last one the shop or ticket offer opens without waiting for
                                   // another tap.
                                   if (getOpenCapacity().opens > 0)
                                   {
                                       if (getRawIndex2() == 1)
                                       {
                                           for (eng::Node* h : hints_)
                                               h->setVisible(true);
                                           if (TutorialGuideLayer* g = TutorialGuideLayer::instance)
                                               g->tryShowDecorateHomeGuide1(hints_[0]);
                                       }
                                   }
                                   else
                                       noTicketFollowUp();
                               })));
        return;
    }
    // A bonus adds 1.38 s, so the congratulation comes at 2.18 s instead of 0.8 s and the coin
    // effect that starts at 1.2 s is seen first. busy_ stays set here, because the chain has to
    // finish before another box is opened.
    runAction(eng::seq(eng::delay(0.7f), raise, eng::delay(0.1f), sound, eng::delay(bonus > 0 ? 1.38f : 0.0f),
                       eng::callFunc(
                           [this]
                           {
                               front_->setLocalZ(1);
                               addPopupOnce(parent(), 5511,
                                            [] { return (eng::Node*)LayerDecorateHomeCongrats1::create(); });
                           })));
}

// A false result from popupButtonFeedback ends the handling; the feedback runs even on a busy
// board because it is evaluated first.
void LayerDecorateHomeEvent::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || busy_)
        return;
    eng::Node* host = parent();
    switch (widget->tag())
    {
    case 1:
        addPopupOnce(host, 5505, [] { return (eng::Node*)LayerDecorateHomeHelp::create(); });
        return;
    case 2:
        addPopupOnce(host, 5506, [] { return (eng::Node*)LayerDecorateHomeRewards::create(); });
        return;
    case 3:
        eng::Notifications::instance().post(kShopNotice);
        return;
    case 4:
        // Each room has its own view class and its own popup name, so the name passed to
        // addPopupOnce must change with the class.
        if (getRoom() == 0)
            addPopupOnce(host, 30, [] { return (eng::Node*)LayerDecorateRoom1::create(); });
        else
            addPopupOnce(host, 5508, [] { return (eng::Node*)LayerDecorateRoom2::create(); });
        return;
    case 5:
        addPopupOnce(host, 5509, [] { return (eng::Node*)LayerDecorateHomeTicketOffer::create(); });
        return;
    // Closing disables its button and sets the lock, so a second tap cannot start the closing
    // again. Unlisted tags close the board too.
    case 0:
        buttons_[0]->setEnabled(false);
        [[fallthrough]];
    default:
        busy_ = true;
        decorate_home::closePopup(this, timeline_.get());
        return;
    }
}
