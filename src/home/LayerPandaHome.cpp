// The panda home board screen: the closed blocks over the current picture, taps that spend a
// ticket per block, bonus coins, the found picture, the progress panels and the buttons.

#include "src/home/LayerPandaHome.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/core/UiTheme.h"
#include "src/core/EventPopup.h"
#include "src/home/LayerPandaHomeAlbum.h"
#include "src/home/LayerPandaHomeChapterReward.h"
#include "src/home/LayerPandaHomeFoundAllWon.h"
#include "src/home/LayerPandaHomeHelp.h"
#include "src/home/LayerPandaHomeItemFound.h"
#include "src/home/LayerPandaHomeRewards.h"
#include "src/home/LayerPandaHomeShop.h"
#include "src/home/LayerPandaHomeShopComplete.h"
#include "src/home/PandaHomePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace
{

using P = LayerPandaHome;

// Keys into the name table, used to look up layout files, child nodes and popup names. They are
// neither widget tags nor positions. Numbered groups such as kTopSlot and kChapterSlot take a
// further index that starts at 1.
enum Entry : int
{
    kLayout = 1149,
    kBackground = 884,
    kBackdrop = 6,
    kCloseBar = 1159,
    kClose = 50,
    kHelpBar = 1161,
    kHelp = 51,
    kTopPanel = 42,
    kTopReward = 331,
    kRewardsButton = 1168,
    kTicketLabel = 434,
    kShopA = 1090,
    kShopB = 919,
    kShopIcon = 1172,
    kShopLabel = 329,
    kChapterHolder = 44,
    kChapterPanel = 1175,
    kChapterTitle = 1179,
    kChapterBar = 56,
    kChapterText = 1181,
    kChapterImage = 1176,
    kChapterLabel = 1177,
    kChapterSlot = 1178,
    kAlbumPanel = 47,
    kAlbum = 1182,
    kAlbumImage = 1183,
    kAlbumLabel = 1184,
    kAlbumCount = 1185,
    kBoardHolder = 45,
    kBoard = 1186,
    kPanel = 41,
    kTopSlot = 901,
    kTopCount = 1167,
    kBurst = 1198,
    kBurstA = 1200,
    kBurstB = 1201,
    kShopEntry = 1191,
    kHelpEntry = 1194,
    kRewardsEntry = 1195,
    kAlbumEntry = 1193,
    kFoundEntry = 1197,
    kChapterEntry = 1303,
    kWonEntry = 1368,
};

constexpr const char* kSheet = "shape/constructor/mutex/panda_home_phase2x.plist";
// Indexed by block kind minus 3, so kind 3 takes the first frame and kind 4 the second.
constexpr const char* kBlockFrames[2] = {"shape/constructor/eai/trai_surprise.png",
                                         "shape/constructor/eai/trai_implementation.png"};
constexpr eng::Vec2 kCoinTarget{65, 600};

float offset()
{
    return float(UiTheme::layoutOffsetX());
}

// Frame names count from 1, so picture index 4 gives the name ending in "_5". An index outside the
// range falls back to the first frame, which matters once all the pictures are found and the index
// equals kPictures.
std::string boardFrame(int picture)
{
    const int n = picture >= 0 && picture < P::kPictures ? picture + 1 : 1;
    return "shape/constructor/mutex/panda_home_item2x_" + std::to_string(n) + ".png";
}

void moveX(eng::Node* node, float dx)
{
    if (node)
        node->setPositionX(node->positionX() + dx);
}

/// The scale and rotation loop of the shop icon.
eng::Ptr<eng::Action> wiggle()
{
    // One round is 8 s of slow swelling in four steps, then about 0.67 s of shaking that ends at
    // rotation 0, so the next round starts without a jump.
    return eng::repeatForever(eng::seq(eng::scaleTo(2.0f, 1.04f), eng::scaleTo(2.0f, 1.0f), eng::scaleTo(2.0f, 1.04f),
                                       eng::scaleTo(2.0f, 1.0f), eng::rotateTo(0.133f, -8), eng::rotateTo(0.2f, 6),
                                       eng::rotateTo(0.167f, -4), eng::rotateTo(0.1f, 2), eng::rotateTo(0.067f, 0)));
}

// Lets onButton stop just this loop on the shop icon when the screen closes.
constexpr int kWiggleTag = 0x5a11;

} // namespace

LayerPandaHome* LayerPandaHome::create()
{
    return eng::makeObject<LayerPandaHome>();
}

// The shop observer and the touch callbacks hold a bare this pointer, so both are unregistered
// before the object goes.
LayerPandaHome::~LayerPandaHome()
{
    eng::Notifications::instance().removeAllObservers(this);
    if (listener_)
        eng::Stage::instance().touches().remove(listener_.get());
}

// Without a scene the running one is searched. The result is null when no board is among its
// children under the table name, so callers must check it.
LayerPandaHome* LayerPandaHome::findBoard(const eng::Node* scene)
{
    if (!scene)
        scene = eng::Stage::instance().runningScene();
    return scene ? scene->childAs<LayerPandaHome>(getTableString(kNameEntry)) : nullptr;
}

eng::ui::Button* LayerPandaHome::button(int tag) const
{
    return tag >= 0 && tag < int(buttons_.size()) ? buttons_[size_t(tag)] : nullptr;
}

// The index is a position in blocks_, not the cell number, and it shifts as blocks are opened. The
// result is in world coordinates; an index out of range gives a default point.
eng::Vec2 LayerPandaHome::blockCentre(int listIndex) const
{
    if (listIndex < 0 || listIndex >= int(blocks_.size()))
        return {};
    const eng::Rect box = blocks_[size_t(listIndex)].sprite->worldBoundingBox();
    return {box.midX(), box.midY()};
}

eng::Node* LayerPandaHome::addPopupOnce(int entry, const std::function<eng::Node*()>& make)
{
    return addPandaPopupOnce(this, entry, make);
}

bool LayerPandaHome::init()
{
    if (!Node::init())
        return false;
    // Taps are ignored from here until the delayed step at the end of init.
    busy_ = true;
    // n_ is the number of blocks along one side, and the blocks shrink as it grows: a side of 4
    // gives scale 0.5, a side of 8 gives 0.25.
    n_ = boardSize(getPicturesFound());
    scale_ = 2.0f / float(n_);
    playSound("twostoryOnto_pla_unknown");

    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    root_->setName(kRootName);
    addChild(root_);
    moveX(root_, offset());
    if (UiTheme::screenSize > UiTheme::kLayoutWidth)
        tableChild<eng::Node>(root_, kBackground)->setScale(1.2f);
    addTouchDim(root_, tableChild<eng::Node>(root_, kBackdrop), 170);
    timeline_ = root_->runTimeline();
    timeline_->play(0, 50, false);
    wire();

    // The sheet is added first because the picture and the blocks are created from its frame
    // names.
    eng::FrameAtlas::instance().addSheet(kSheet);
    picture_ = eng::Sprite::createWithFrameName(boardFrame(getPicturesFound()));
    picture_->setAnchor({0.5f, 0.5f});
    board_->addChild(picture_, 0);

    // A find left unfinished (the app ended inside its chain) carries on instead of a new board;
    // so does the short state between the 30th picture and the fourth chapter's reward.
    const bool resume = getFind().stage != FindStage::None || getPicturesFound() >= kPictures;
    if (!resume)
        buildBoard();
    // buildBoard clears busy_, so it is set again to keep the board closed to taps during the
    // opening.
    busy_ = true;
    updateView();

    // The shop buttons and the taps made without tickets just post this notice, so the shop is
    // opened in one place.
    eng::Notifications::instance().addObserver(
        this, kShopNotice, [this] { addPopupOnce(kShopEntry, [] { return LayerPandaHomeShop::create(); }); });
    listener_ = eng::TouchListener::create();
    listener_->swallows = true;
    listener_->onBegan = [this](const eng::Touch& t) { return onTouchBegan(t); };
    listener_->onMoved = [](const eng::Touch&) {};
    listener_->onEnded = [this](const eng::Touch& t) { onTouchEnded(t); };
    // The list is made from blocks_ at each call, so blocks that have been opened and erased are
    // no longer offered as targets.
    listener_->targets = [this]
    {
        std::vector<const eng::Node*> out;
        for (const auto& block : blocks_)
            if (block.sprite)
                out.push_back(block.sprite);
        return out;
    };
    eng::Stage::instance().touches().add(listener_.get(), root_);

    TutorialGuideLayer::setTagAction(12,
                                     [](eng::Node* layer)
                                     {
                                         if (auto* board = dynamic_cast<LayerPandaHome*>(layer))
                                             board->tryShowChapterGuide();
                                     });

    runAfterDelay(
        this,
        [this, resume]
        {
            // A bought pack that no popup paid (the app ended before its collect) shows again.
            LayerPandaHomeShopComplete::showOwed(parent());
            // busy_ stays true on this path, so the board takes no taps while the chain is shown;
            // buildBoard clears it when a new board is made.
            if (resume)
            {
                resumeFind();
                return;
            }
            busy_ = false;
            if (getGuideStep() == 1)
                if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                {
                    // The guide points at the second closed block. With one block left the index
                    // becomes 0, and with none it becomes -1 and the guide is not shown.
                    const int second = std::min<int>(1, int(blocks_.size()) - 1);
                    if (second >= 0)
                        guide->tryShowPandaHomeGuide1(blocks_[size_t(second)].sprite);
                }
            if (shopIcon_)
            {
                eng::Ptr<eng::Action> loop = wiggle();
                loop->setTag(kWiggleTag);
                shopIcon_->runAction(loop.get());
            }
        },
        7.0f / 12.0f);
    return true;
}

// Looks up the layout's nodes once and keeps those that later updates need. The handler is
// attached in the last loop, after the slots of buttons_ have been filled.
void LayerPandaHome::wire()
{
    const auto handler = [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); };
    const float off = offset();
    // Language index 0 shows pictures for the album button and the chapter names; the other
    // languages show text labels in their place.
    const bool picture = LangText::getLanguageIndex() == 0;

    eng::Node* closeBar = tableChild<eng::Node>(root_, kCloseBar);
    closeBar->setPositionX(off);
    buttons_[0] = tableChild<eng::ui::Button>(closeBar, kClose);
    UiTheme::updateButtonCloseTheme(buttons_[0]);
    eng::Node* helpBar = tableChild<eng::Node>(root_, kHelpBar);
    helpBar->setPositionX(-off);
    buttons_[1] = tableChild<eng::ui::Button>(helpBar, kHelp);
    moveX(buttons_[1], -off);

    eng::Node* topPanel = tableChild<eng::Node>(root_, kTopPanel);
    eng::Node* top = tableChild<eng::Node>(topPanel, kTopReward);
    setHomeTitle(top, 640);
    buttons_[2] = tableChild<eng::ui::Button>(top, kRewardsButton);
    LangText::setLangString(eng::ui::child<eng::ui::Text>(buttons_[2], "Text"), LangText::getString(kTextFile, 18));
    ticketText_ = tableChild<eng::ui::Text>(top, kTicketLabel);
    buttons_[3] = tableChild<eng::ui::Button>(top, kShopA);
    buttons_[5] = tableChild<eng::ui::Button>(topPanel, kShopB);
    shopIcon_ = tableChild<eng::Node>(buttons_[5], kShopIcon);
    LangText::setLangString(tableChild<eng::ui::Text>(shopIcon_, kShopLabel), LangText::getString(kTextFile, 22));
    for (int i = 0; i < 3; ++i)
    {
        eng::Node* slot = tableChild<eng::Node>(top, kTopSlot, i + 1);
        const Item reward = pandaReward(topRewardItems[size_t(i)], topRewardItemsCounts[size_t(i)]);
        eng::Node* icon = GameItemStore::getNode(toGameItem(topRewardItems[size_t(i)]), reward.count, 20, false);
        // A reward without an icon leaves its slot empty and the remaining slots are still filled.
        if (!icon)
            continue;
        icon->setScale(i == 0 ? 0.32f : 0.4f);
        if (eng::Node* text = icon->childByName("Text"))
        {
            text->setScale(1.2f);
            // The first reward's own number is hidden because its amount is written in the
            // separate kTopCount label below, formatted by formatThousands.
            text->setVisible(i != 0);
        }
        slot->addChild(icon);
    }
    LangText::setLangString(tableChild<eng::ui::Text>(top, kTopCount),
                            LangText::formatThousands(topRewardItemsCounts[0]));

    chapterPanel_ = tableChild<eng::Node>(tableChild<eng::Node>(root_, kChapterHolder), kChapterPanel);
    LangText::setLangStringById(tableChild<eng::ui::Text>(chapterPanel_, kChapterTitle), 641);
    chapterBar_ = tableChild<eng::ui::ProgressBar>(chapterPanel_, kChapterBar);
    chapterText_ = tableChild<eng::ui::Text>(chapterPanel_, kChapterText);
    for (int i = 0; i < 4; ++i)
        chapterSlots_[size_t(i)] = tableChild<eng::Node>(chapterPanel_, kChapterSlot, i + 1);

    eng::Node* albumPanel = tableChild<eng::Node>(root_, kAlbumPanel);
    const int w = UiTheme::screenSize;
    // From a width of 1200 the panel follows the common offset. Below that it moves left by half
    // of what is missing to 1280: a width of 1100 gives 100 - 90 = 10.
    albumPanel->setPositionX(w >= 1200 ? off : 100.0f - float(1280 - w) / 2.0f);
    buttons_[4] = tableChild<eng::ui::Button>(albumPanel, kAlbum);
    tableChild<eng::Node>(buttons_[4], kAlbumImage)->setVisible(picture);
    eng::ui::Text* albumLabel = tableChild<eng::ui::Text>(buttons_[4], kAlbumLabel);
    albumLabel->setVisible(!picture);
    LangText::setLangStringByIdWrapped(albumLabel, 658, 2);
    foundText_ = tableChild<eng::ui::Text>(buttons_[4], kAlbumCount);

    board_ = tableChild<eng::Node>(tableChild<eng::Node>(root_, kBoardHolder), kBoard);
    // Four nodes that the layout places on the board are hidden; the picture and the blocks made
    // in code are shown there.
    for (int e = 1187; e <= 1190; ++e)
        tableChild<eng::Node>(board_, e)->setVisible(false);

    // Slot 5, the second shop button, gets tag 3 as well, so both shop buttons reach the same case
    // in onButton.
    for (int tag = 0; tag < int(buttons_.size()); ++tag)
        wireHomeButton(buttons_[size_t(tag)], tag == 5 ? 3 : tag, handler);
}

// Starts the board for the current picture from the saved state, so it serves a first opening, a
// return to a half-opened board and the step to the next picture. It also makes the board accept
// taps again.
void LayerPandaHome::buildBoard()
{
    busy_ = false;
    built_ = true;
    const int p = getPicturesFound();
    n_ = boardSize(p);
    scale_ = 2.0f / float(n_);
    // The sprites are taken off the board before the list is cleared, because the list holds the
    // pointers needed to remove them.
    for (BlockData& b : blocks_)
        if (b.sprite)
            b.sprite->removeFromParent();
    blocks_.clear();
    // The old value was an index into the list just cleared.
    touched_ = -1;

    if (p < 0 || p >= kPictures)
    {
        // Only the fourth chapter's reward leads on from here (it restarts the cycle).
        ENG_LOGW("panda home board asked for picture index %d; the chapter reward chain is shown instead", p);
        // The screen stays busy and counts as not built. resumeFind is put off through
        // runAfterDelay, so its popups are not opened from inside this call.
        busy_ = true;
        built_ = false;
        picture_->setFrame(boardFrame(0));
        runAfterDelay(
            this, [this] { resumeFind(); }, 0.0f);
        return;
    }
    picture_->setFrame(boardFrame(p));
    // The frame is set first because the position is worked out from the new picture's size.
    picture_->setPosition(placeTarget(picture_->contentSize(), targetRow_, targetColumn_));
    targets_ = targetCells(p, targetRow_, targetColumn_);

    // Cells are numbered row by row: on a side of 4, row 2 and column 1 give number 9.
    // isBlockClosed and markBlockOpen use this number, so changing the loop order would make saved
    // boards open the wrong cells.
    int j = 0;
    for (int row = 0; row < n_; ++row)
        for (int column = 0; column < n_; ++column, ++j)
        {
            // Kinds alternate like a chessboard: row 2, column 1 adds up to 3, which is odd, so
            // the kind is 4.
            const int kind = (row + column) % 2 == 0 ? 3 : 4;
            eng::Sprite* sprite = eng::Sprite::createWithFrameName(kBlockFrames[kind - 3]);
            sprite->setAnchor({0.5f, 0.5f});
            sprite->setPosition(cellCentre(n_, row, column));
            sprite->setScale(scale_);
            sprite->setName("block_" + std::to_string(j));
            board_->addChild(sprite, 1);
            if (isBlockClosed(j))
                blocks_.push_back({sprite, j, row, column, kind});
            else
            {
                sprite->setVisible(false);
                // A cell opened earlier no longer hides its part of the picture, so it is struck
                // from the targets too; otherwise the find could not complete. targets_ has kGrid
                // columns whatever n_ is, so its index differs from j.
                targets_[size_t(row * kGrid + column)] = 0;
            }
        }
    showChapterRewards(getChapter());
}

// Does nothing when the chapter is already the one shown, so buildBoard can call it for each
// picture without making the icons again.
void LayerPandaHome::showChapterRewards(int chapter)
{
    if (chapter == shownChapter_)
        return;
    shownChapter_ = chapter;
    const bool picture = LangText::getLanguageIndex() == 0;
    // The clamped value is used only for the reward tables, which hold four entries per chapter:
    // chapter 2, slot 3 reads entry 11. The name is matched against the unclamped chapter, so a
    // chapter out of range highlights none.
    const int c = std::clamp(chapter, 0, kChapters - 1);
    for (int i = 0; i < 4; ++i)
    {
        eng::Node* image = tableChild<eng::Node>(chapterPanel_, kChapterImage, i + 1);
        eng::ui::Text* label = tableChild<eng::ui::Text>(chapterPanel_, kChapterLabel, i + 1);
        LangText::setLangString(label, LangText::getStringById(257) + " " + std::to_string(i + 1));
        image->setVisible(i == chapter && picture);
        label->setVisible(i == chapter && !picture);
        eng::Node* slot = chapterSlots_[size_t(i)];
        // The previous chapter's icon goes first, or the new one would be drawn over it.
        slot->removeAllChildren();
        const int item = chapterRewardItems[size_t(c * 4 + i)];
        eng::Node* icon =
            GameItemStore::getNode(toGameItem(item), chapterRewardItemsCounts[size_t(c * 4 + i)], 18, false);
        if (!icon)
            continue;
        icon->setScale(0.42f);
        slot->addChild(icon);
    }
}

void LayerPandaHome::updateView()
{
    updateTicketText();
    const int found = getPicturesFound();
    foundText_->setText(std::to_string(found) + "/" + std::to_string(kPictures));
    // A size of at least 1 keeps the percentage from dividing by zero, and the progress is held
    // within it: 3 of 8 gives 37.5 percent.
    const int size = std::max(getChapterSize(), 1);
    const int inChapter = std::clamp(getChapterProgress(), 0, size);
    chapterBar_->setPercent(100.0f * float(inChapter) / float(size));
    chapterText_->setText(std::to_string(inChapter) + "/" + std::to_string(size));
}

void LayerPandaHome::updateTicketText()
{
    // The label shows the number of opens, the same value the touch handlers test before a block
    // may be opened.
    ticketText_->setText(std::to_string(getOpenCapacity().opens));
}

void LayerPandaHome::tryShowChapterGuide()
{
    if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
        guide->tryShowPandaHomeGuide3(chapterPanel_);
}

// Picks the popup that carries on from the saved stage, so a find continues from its last written
// step and steps already paid are not repeated.
void LayerPandaHome::resumeFind()
{
    const FindRecord find = getFind();
    ENG_LOGI("panda home: a find left at stage %d (picture index %d) carries on", int(find.stage), getPicturesFound());
    switch (find.stage)
    {
    case FindStage::Found:
        addPopupOnce(kFoundEntry, [] { return LayerPandaHomeItemFound::create(); });
        return;
    case FindStage::CoinsPaid:
        // Set before the album is created, the same handover as at the end of flyFoundPicture.
        bCollectBlock = true;
        addPopupOnce(kAlbumEntry, [] { return LayerPandaHomeAlbum::create(); });
        return;
    case FindStage::TopOwed:
        // The album is added before the reward popup so that it lies underneath, as in the chapter
        // case below.
        addPopupOnce(kAlbumEntry, [] { return LayerPandaHomeAlbum::create(); });
        addPopupOnce(kWonEntry, [] { return LayerPandaHomeFoundAllWon::create(); });
        return;
    case FindStage::ChapterOwed:
    case FindStage::None:
        // The album stays under the chapter chain, whose end closes it and builds the board.
        addPopupOnce(kAlbumEntry, [] { return LayerPandaHomeAlbum::create(); });
        addPopupOnce(kChapterEntry, [] { return LayerPandaHomeChapterReward::create(); });
        return;
    }
}

void LayerPandaHome::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // busy_ is tested last, so a press on a busy screen still goes through popupButtonFeedback but
    // has no further result.
    if (!widget || !popupButtonFeedback(widget, event) || busy_)
        return;
    switch (widget->tag())
    {
    case 0:
        // Disabled so that a second tap does not start the closing again. The 30 closing frames,
        // 70 to 100, take the 0.5 s passed along with them.
        buttons_[0]->setEnabled(false);
        if (shopIcon_)
            shopIcon_->stopActionByTag(kWiggleTag);
        closeWithFrames(this, timeline_.get(), 70, 100, 0.5f);
        break;
    case 1:
        playSound("twostoryOnto_htt_zoo");
        addPopupOnce(kHelpEntry, [] { return LayerPandaHomeHelp::create(); });
        break;
    case 2:
        addPopupOnce(kRewardsEntry, [] { return LayerPandaHomeRewards::create(); });
        break;
    case 3:
        eng::Notifications::instance().post(kShopNotice);
        break;
    case 4:
        addPopupOnce(kAlbumEntry, [] { return LayerPandaHomeAlbum::create(); });
        break;
    default:
        break;
    }
}

bool LayerPandaHome::onTouchBegan(const eng::Touch& touch)
{
    // The touch is claimed even while busy, and also when it hits no block; claiming it does not
    // mean that something will open.
    if (busy_)
        return true;
    touched_ = -1;
    for (int i = 0; i < int(blocks_.size()); ++i)
    {
        // The block's own box on screen (the sprite is centred on its cell).
        if (!blocks_[size_t(i)].sprite->worldBoundingBox().contains(touch.location))
            continue;
        touched_ = i;
        // Without opens left the chosen block is forgotten, so the release does nothing, and the
        // shop is offered instead.
        if (getOpenCapacity().opens <= 0)
        {
            touched_ = -1;
            eng::Notifications::instance().post(kShopNotice);
        }
        break;
    }
    return true;
}

void LayerPandaHome::onTouchEnded(const eng::Touch& touch)
{
    (void)touch;
    // The conditions are tested again because the state may have changed since the press. The
    // block opened is the one chosen at the press; where the finger lifts plays no part.
    if (busy_ || touched_ < 0 || touched_ >= int(blocks_.size()) || getOpenCapacity().opens <= 0)
        return;
    openBlock(touched_);
    touched_ = -1;
}

// Opens one closed block: works out the result, writes it, then shows it, and last picks the next
// step, which is the found popup, the shop or a guide. The index must be valid, as onTouchEnded
// has checked.
void LayerPandaHome::openBlock(int listIndex)
{
    // A copy, because the list entry is erased below while its sprite and kind are still needed.
    const BlockData b = blocks_[size_t(listIndex)];
    b.sprite->setVisible(false);
    targets_[size_t(b.row * kGrid + b.column)] = 0;
    // The picture is found when no target cell is left covered. This block's cell was cleared just
    // above, so opening the last one counts at once and the find can go into the same batch.
    const bool found = std::all_of(targets_.begin(), targets_.end(), [](int v) { return v == 0; });
    const int bonus = tryBonusCoins();

    // The ticket, the opened block, the bonus and a find are written together.
    {
        eng::KeyValueStore::Batch batch;
        // The same amount goes to heldCoins_ here and, through showBonus, to showPaidEffect along
        // with heldCoins_, so the two must stay equal.
        if (bonus > 0)
            heldCoins_.add(bonus);
        addTickets(-1);
        markBlockOpen(b.index);
        if (bonus > 0)
            CoinBalance::addCoins(bonus);
        // If the app ends before the found popup opens, this stage makes the next init resume the
        // find instead of building a board.
        if (found)
            setFind({FindStage::Found, 0, false});
        batch.commit();
    }
    updateTicketText();

    playSound("twostoryOnto_suc_range");
    eng::ui::LayoutRoot* burst = eng::ui::LayoutLoader::load(getTableString(kBurst));
    // The burst takes the block's position and scale while the sprite is still on the board. It is
    // removed after 0.833 s, the length of its 50 frames.
    burst->setPosition(b.sprite->position());
    burst->setScale(scale_);
    board_->addChild(burst, 1);
    burst->runTimeline()->play(0, 50, false);
    tableChild<eng::Node>(burst, kBurstA)->setVisible(b.kind == 3);
    tableChild<eng::Node>(burst, kBurstB)->setVisible(b.kind != 3);
    burst->runAction(eng::seq(eng::delay(0.833f), eng::removeSelf()));

    // This must come before the erase, because blockCentre looks the block up by its list index.
    if (bonus > 0)
        showBonus(blockCentre(listIndex), bonus);

    // Later blocks move down one place here, so listIndex no longer stands for this block
    // afterwards.
    blocks_.erase(blocks_.begin() + listIndex);
    b.sprite->removeFromParent();

    if (found)
    {
        // Keeps further blocks from being opened while the found popup is awaited. With a bonus
        // the wait is 3.08 s, which leaves time for the 1.2 s flight of the coins and the effect
        // after it.
        busy_ = true;
        runAfterDelay(
            this,
            [this]
            {
                addPopupOnce(kFoundEntry, [] { return LayerPandaHomeItemFound::create(); });
                setTargetCell(-1, -1);
            },
            bonus > 0 ? 3.08f : 1.0f);
        return;
    }
    if (getOpenCapacity().opens <= 0)
    {
        // The last open has been used: taps are held off for 1.2 s so the burst can finish, then
        // the shop is offered.
        busy_ = true;
        runAfterDelay(
            this,
            [this]
            {
                busy_ = false;
                eng::Notifications::instance().post(kShopNotice);
            },
            1.2f);
        return;
    }
    runAfterDelay(
        this,
        [this]
        {
            if (TutorialGuideLayer* guide = TutorialGuideLayer::instance)
                guide->tryShowPandaHomeGuide2(buttons_[4]);
        },
        1.0f);
}

// Only shows a bonus that openBlock has already written. The point comes in world coordinates and
// is converted to this node's own.
void LayerPandaHome::showBonus(eng::Vec2 at, int amount)
{
    eng::Node* cell = GameItemStore::createRewardCell(GameItem::Coins, amount, 15, true, false, 1.0f);
    if (!cell)
        return;
    cell->setScale(0.1f);
    cell->setVisible(false);
    cell->setPosition(toNode(at));
    addChild(cell, 5);
    const float off = offset();
    // The callback keeps a counted reference to the screen, since it uses the screen and its
    // heldCoins_ when it runs about 1.2 s later.
    eng::Ptr<LayerPandaHome> self(this);
    cell->runAction(eng::seq(
        eng::delay(0.1f), eng::show(),
        eng::spawn(eng::jumpTo(0.6f, {off + 640, 340}, 150, 1), eng::scaleTo(0.6f, 1.0f)), eng::delay(0.5f),
        eng::callFunc(
            [self, amount, off]
            {
                playSound("twostoryOnto_com_persistence");
                NodeCoins::showPaidEffect(self.get(), {off + 640, 330}, kCoinTarget, amount, &self->heldCoins_);
            }),
        eng::removeSelf()));
}

// Sends a copy of the picture towards the album and opens the album when it lands. The picture on
// the board stays where it is.
void LayerPandaHome::flyFoundPicture()
{
    eng::Node* panel = tableChild<eng::Node>(root_, kPanel);
    eng::Sprite* copy = eng::Sprite::createWithFrameName(boardFrame(getPicturesFound()));
    // The picture and the copy have different parents, so the position goes through world
    // coordinates.
    const eng::Vec2 q = panel->toNode(picture_->parent()->toWorld(picture_->position()));
    const eng::Size size = picture_->contentSize();
    copy->setPosition({q.x + 0.45f * size.width, q.y + 0.45f * size.height});
    copy->setScale(0.9f);
    panel->addChild(copy, 1);
    const eng::Vec2 target{offset() + 1000, 282};
    // The flight time follows the distance at 460 units a second, so the speed looks the same
    // wherever the picture lies: 920 units take 2 s.
    const float t = std::hypot(target.x - q.x, target.y - q.y) / 460.0f;
    copy->runAction(eng::seq(eng::spawn(eng::jumpTo(t, target, 120, 1), eng::scaleTo(t, 0.35f)), eng::hide(),
                             eng::delay(0.5f),
                             eng::callFunc(
                                 [this]
                                 {
                                     // The flag is set before the album is created. Removing the
                                     // copy comes last, because the sequence runs on the copy
                                     // itself.
                                     bCollectBlock = true;
                                     addPopupOnce(kAlbumEntry, [] { return LayerPandaHomeAlbum::create(); });
                                 }),
                             eng::removeSelf()));
}
