/*
 * Shows the reward mails as a scrolling list beside the details of one selected mail, and lets the
 * player collect or delete that mail. The mails themselves live in InboxMails; the popup keeps an
 * index, selected_, and one row node per mail. Selecting, collecting and deleting each change the
 * index or the mails and then call refresh, which picks the empty or the mail panel, brings the
 * rows up to date and fills in the details. init must have looked up the widgets and loaded the
 * mails before the first refresh.
 */
#include "src/core/UiTheme.h"
#include "src/core/LayerInbox.h"

#include "src/core/GameConfig.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/NodeCoins.h"
#include "src/core/NodeInboxItem.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace
{

// String-table entries of the popup's widgets.
constexpr int kCloseButton = 50;
constexpr int kTitleHolder = 90;
constexpr int kEmptyPanel = 1128;
constexpr int kEmptyLabel = 1130;
constexpr int kMailPanel = 1129;
constexpr int kMailLabel = 1131;
constexpr int kList = 426;
constexpr int kMailTitle = 111;
constexpr int kClaimedMark = 1062;
constexpr int kCoinLabel = 1135;
constexpr int kClaimedNote = 1136;
constexpr int kCollectButton = 284;
constexpr int kDeleteButton = 1138;

// The layout files in theme order. init looks up the same widget names whichever file is loaded,
// so a new layout has to keep those names and their nesting.
constexpr UiTheme::ByTheme kLayouts = {
    "shape/beeper/thin_northern.csb", "macro/plus_introspection.csb",
    "festival/moth_integrate.csb",    "spirit/moth_il.csb",
    "break/spli_height.csb",          "rough/spli_tuple.csb",
    "careless/each_break.csb",
};

} // namespace

LayerInbox* LayerInbox::create()
{
    return eng::makeObject<LayerInbox>();
}

const char* LayerInbox::layoutForTheme(int theme)
{
    return UiTheme::layoutForTheme(kLayouts, theme);
}

LayerInbox::~LayerInbox()
{
    rows_.clear();
}

bool LayerInbox::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, layoutForTheme(GameConfig::ui_theme), timeline_, 0, 20);

    using eng::ui::child;
    // The close button is looked up on the outer panel, but the list, details and action buttons
    // under mailPanel_. Hiding mailPanel_ for an empty inbox therefore hides them together and
    // leaves the close button usable.
    eng::Node* panel = popupPanel(root_);
    close_ = child<eng::ui::Button>(panel, getTableString(kCloseButton));
    emptyPanel_ = child<eng::Node>(panel, getTableString(kEmptyPanel));
    mailPanel_ = child<eng::Node>(panel, getTableString(kMailPanel));
    list_ = child<eng::ui::ScrollPanel>(mailPanel_, getTableString(kList));
    title_ = child<eng::ui::Text>(mailPanel_, getTableString(kMailTitle));
    claimedMark_ = child<eng::Node>(mailPanel_, getTableString(kClaimedMark));
    coinLabel_ = child<eng::ui::BitmapText>(mailPanel_, getTableString(kCoinLabel));
    claimedNote_ = child<eng::Node>(mailPanel_, getTableString(kClaimedNote));
    collect_ = child<eng::ui::Button>(mailPanel_, getTableString(kCollectButton));
    delete_ = child<eng::ui::Button>(mailPanel_, getTableString(kDeleteButton));

    LangText::setLangStringByIdWrapped(child<eng::ui::Text>(emptyPanel_, getTableString(kEmptyLabel)), 544, 2);
    LangText::setLangStringById(child<eng::ui::Text>(mailPanel_, getTableString(kMailLabel)), 540);
    LangText::setLangStringById(child<eng::ui::Text>(claimedNote_, "Text"), 546);
    LangText::setLangStringById(child<eng::ui::Text>(child<eng::Node>(panel, getTableString(kTitleHolder)), "Text"),
                                539);
    if (collect_)
        LangText::setLangStringById(child<eng::ui::Text>(collect_, "Text"), 545);
    if (list_)
    {
        // The rows are built in code, so whatever the layout file placed in the list is cleared
        // out first.
        list_->removeAllItems();
        list_->setScrollBarWidth(0);
    }

    bindPopupButtons({{close_, kTagClose}, {collect_, kTagCollect}, {delete_, kTagDelete}},
                     [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });

    // A list already in memory is used as it is; only an empty one is read from the store.
    if (mails().empty())
        loadMails();
    refresh();
    return true;
}

// Brings the whole popup in line with InboxMails and selected_. With no mails it stops after
// switching panels, so showDetails is not asked for a mail that does not exist.
void LayerInbox::refresh()
{
    const int count = InboxMails::count();
    if (count == 0)
    {
        if (emptyPanel_)
            emptyPanel_->setVisible(true);
        if (mailPanel_)
            mailPanel_->setVisible(false);
        return;
    }
    if (emptyPanel_)
        emptyPanel_->setVisible(false);
    if (mailPanel_)
        mailPanel_->setVisible(true);
    // Only the number of rows is compared. Selecting or collecting leaves the count alone, so the
    // existing rows are redrawn in place; deleting one of five mails leaves five rows against four
    // mails and forces a rebuild. The first refresh also rebuilds, since rows_ starts empty.
    if (int(rows_.size()) == count)
    {
        for (int i = 0; i < count; ++i)
            rows_[size_t(i)]->refresh(i == selected_);
    }
    else
    {
        rebuildRows();
    }
    showDetails();
}

void LayerInbox::rebuildRows()
{
    if (list_)
        list_->removeAllItems();
    rows_.clear();
    const int count = InboxMails::count();
    // Up to three mails share a fixed inner height of 365; from four on it is 110 per row, so 440
    // for four and 550 for five.
    const float height = count <= 3 ? 365.0f : kRowHeight * float(count);
    if (list_)
        list_->setInnerSize({300, height});
    for (int i = 0; i < count; ++i)
    {
        NodeInboxItem* row = NodeInboxItem::create(this, i);
        // A row that could not be created leaves its place blank. rows_ is then shorter than the
        // mail count, so the next refresh rebuilds again.
        if (!row)
            continue;
        row->refresh(false);
        row->refresh(i == selected_);
        // Positions count down from the top edge: with five mails, row 0 sits at 550, row 1 at 440
        // and row 4 at 110.
        row->setPosition(19, height - kRowHeight * float(i));
        if (list_)
            list_->addItem(row);
        // rows_ holds its own counted reference besides the list, so refresh can reach the rows by
        // mail index.
        rows_.emplace_back(row);
    }
}

void LayerInbox::showDetails()
{
    const InboxMail mail = getMail(selected_);
    std::string title = LangText::getStringById(541) + " " + std::to_string(mail.place) +
                        (LangText::getLanguageIndex() == 0 ? "th " : " ") + LangText::getStringById(542);
    LangText::setLangStringWrapped(title_, title, 4);
    if (claimedMark_)
        claimedMark_->setVisible(mail.claimed);
    if (coinLabel_)
        coinLabel_->setString(LangText::formatThousands(mail.coins));
    // Collect and delete are never visible together: a mail has to be claimed before the popup
    // offers to delete it, which keeps unpaid coins from being thrown away here.
    if (collect_)
        collect_->setVisible(!mail.claimed);
    if (delete_)
        delete_->setVisible(mail.claimed);
    if (claimedNote_)
        claimedNote_->setVisible(mail.claimed);
}

// The index is stored without a range check, so callers pass the index of an existing mail.
void LayerInbox::selectMail(int index)
{
    selected_ = index;
    refresh();
}

void LayerInbox::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Taps are dropped once closing_ is set, so nothing can be collected or deleted while the
    // popup is leaving.
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    switch (widget->tag())
    {
    case kTagCollect:
        playSound("twostoryOnto_htt_zoo");
        collect();
        return;
    case kTagDelete:
        playSound("twostoryOnto_htt_zoo");
        removeMail(selected_);
        // Deleting the last mail in the list moves the selection to the new last one: index 2 of
        // three becomes 1. Anywhere else the index stays and now names the mail that followed.
        if (selected_ >= InboxMails::count())
            selected_ = InboxMails::count() - 1;
        refresh();
        return;
    case kTagClose:
        close();
        return;
    default:
        return;
    }
}

void LayerInbox::collect()
{
    // The mail is marked claimed and its coins paid in one store batch, so a second tap finds
    // nothing left to pay and an app ended during the flight keeps the coins; the flight only
    // shows them arriving.
    eng::KeyValueStore::Batch batch;
    const int coins = InboxMails::claim(selected_);
    if (selected_ < 0 || selected_ >= InboxMails::count())
        return;
    // The coins fly from the mail's coin label, or from the fixed point 640, 360 when the layout
    // has no such label.
    const eng::Vec2 from = coinLabel_ ? coinLabel_->toWorld({50, 50}) : eng::Vec2{640, 360};
    if (coins > 0)
        NodeCoins::showAddEffect(eng::Stage::instance().runningScene(), from, coinCounterTarget(), coins);
    if (!batch.commit())
        ENG_LOGE("inbox: the claim of mail %d could not be written", selected_);
    // Redraws first, so the collect button has given way to the delete button before listeners
    // hear of the change.
    refresh();
    eng::Notifications::instance().post(InboxMails::kChangedNotification);
}

void LayerInbox::close()
{
    // Set before the closing animation starts, because onTouch relies on it to ignore further
    // taps.
    closing_ = true;
    playSound("twostoryOnto_htt_zoo");
    closePopupLayout(this, timeline_.get(), true);
}
