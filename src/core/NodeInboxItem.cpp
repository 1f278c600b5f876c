/*
 * Builds one inbox row and keeps it in step with its mail. init binds the widgets and subscribes
 * to the mail-changed notification; refresh then looks the mail up again by index and redraws the
 * row from it. Touches go back to the owning LayerInbox through selectMail, so the row itself
 * holds just an index and no mail data. Colours and age are first set by refresh, not by init.
 */
#include "src/core/NodeInboxItem.h"

#include "src/core/EffectSprite.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerInbox.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

namespace
{

// String-table entries of the row's layout and widgets.
constexpr int kLayout = 1140;
constexpr int kTouchArea = 10;
constexpr int kAgeLabel = 1143;
constexpr int kTitleLabel = 89;
constexpr int kNoteLabel = 1145;
constexpr int kHighlight = 1146;
constexpr int kIcon = 1147;
constexpr int kIconChild = 1148;

} // namespace

NodeInboxItem* NodeInboxItem::create(LayerInbox* inbox, int index)
{
    return eng::makeObject<NodeInboxItem>(inbox, index);
}

bool NodeInboxItem::init(LayerInbox* inbox, int index)
{
    if (!Node::init())
        return false;
    // A plain pointer that the row does not own; onTouch tests it for null before use.
    inbox_ = inbox;
    index_ = index;

    root_ = eng::ui::LayoutLoader::load(getTableString(kLayout));
    addChild(root_);
    timeline_ = root_->runTimeline();
    timeline_->gotoFrameAndPause(0);

    using eng::ui::child;
    touchArea_ = child<eng::ui::Widget>(root_, getTableString(kTouchArea));
    if (touchArea_)
    {
        touchArea_->setTouchEnabled(true);
        touchArea_->setSwallowTouches(false);
        touchArea_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    }
    age_ = child<eng::ui::Text>(root_, getTableString(kAgeLabel));
    title_ = child<eng::ui::Text>(root_, getTableString(kTitleLabel));
    note_ = child<eng::ui::Text>(root_, getTableString(kNoteLabel));
    highlight_ = child<eng::Node>(root_, getTableString(kHighlight));
    LangText::setLangStringById(title_, 539);
    LangText::setLangStringByIdWrapped(note_, 543, 2);

    // The grey copies show over the icon once the mail is claimed.
    eng::Sprite* icon = child<eng::Sprite>(root_, getTableString(kIcon));
    if (icon && icon->parent())
    {
        // The copy is added to the icon's parent, so it shares the icon's coordinate space. The
        // inner sprite's copy hangs under the grey icon and is shown and hidden with it.
        greyIcon_ = EffectSprite::createGreyCopy(icon);
        icon->parent()->addChild(greyIcon_);
        if (eng::Sprite* inner = child<eng::Sprite>(icon, getTableString(kIconChild)))
            greyIcon_->addChild(EffectSprite::createGreyCopy(inner));
    }
    // A change notification refreshes with false, so it also clears this row's highlight until
    // refresh(true) is called.
    eng::Notifications::instance().addObserver(this, InboxMails::kChangedNotification, [this] { refresh(false); });
    return true;
}

NodeInboxItem::~NodeInboxItem()
{
    // The observer's lambda captures this, so it must be gone before the row is; a later
    // notification would otherwise call into a destroyed object.
    eng::Notifications::instance().removeAllObservers(this);
}

void NodeInboxItem::refresh(bool selected)
{
    const InboxMail mail = InboxMails::get(index_);
    if (highlight_)
        highlight_->setVisible(selected);
    const eng::Color3B color = mail.claimed ? kClaimedColor : kUnclaimedColor;
    for (eng::ui::Text* label : {age_, title_, note_})
        if (label)
        {
            label->setTextColor(color);
            label->setOpacity(255);
        }
    // The timeline is parked on a single frame: 1 for a claimed mail, 0 for an unclaimed one.
    timeline_->gotoFrameAndPause(mail.claimed ? 1 : 0);
    if (greyIcon_)
        greyIcon_->setVisible(mail.claimed);
    if (age_)
    {
        // Whole days, rounded down: a mail 200000 seconds old gives 200000 / 86400 = 2 and reads
        // "2D". The subtraction is done in 64 bits.
        const long long days = ((long long)getGameTime() - mail.time) / 86400;
        age_->setText(std::to_string(days) + "D");
    }
}

void NodeInboxItem::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    if (event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    if (inbox_)
        inbox_->selectMail(index_);
}
