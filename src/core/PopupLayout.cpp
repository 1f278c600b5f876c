/*
 * Builds and closes the frame around a popup and wires its buttons. The shorter openPopupLayout
 * overloads fill in defaults and end in the longest one, which loads the layout, dims behind its
 * background, starts the opening frames and hands back the parts. The caller keeps the returned
 * timeline and passes it to closePopupLayout, which plays the closing frames and removes the
 * owner. The bind functions attach tags and handlers, and those handlers can use
 * popupButtonFeedback to find the release that counts.
 */
#include "src/core/PopupLayout.h"

#include "src/core/RewardPopupSupport.h"
#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/core/LayoutNames.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <string>

namespace
{
// Index into the string table; the text found there is the name under which the background is
// looked up.
constexpr int kBackground = 6;

/// The cover's listener (eng::TouchListener::createCover), attached to `node`.
eng::TouchListener* addCoverListener(eng::Node* node, eng::Node* cover)
{
    eng::TouchListener* listener = eng::TouchListener::createCover(cover);
    eng::Stage::instance().touches().add(listener, node);
    return listener;
}

} // namespace

eng::ColorLayer* addTouchDim(eng::ui::LayoutRoot* root, eng::Node* background, int alpha, float scale, DimOver over)
{
    if (!root || !background)
        return nullptr;
    const eng::Size size = background->contentSize();
    // The clamp comes before the cast because uint8_t wraps: an alpha of 300 would turn into 44
    // instead of 255.
    eng::ColorLayer* dim =
        eng::ColorLayer::create({0, 0, 0, uint8_t(std::clamp(alpha, 0, 255))}, size.width, size.height);
    dim->setScale(scale);
    background->addChild(dim, -1);
    if (over == DimOver::ItsLayer)
    {
        root->setTouchDim(dim);
        return dim;
    }
    // Asked last among the layout's own listeners: its listener sits on the root's child that
    // holds the dim, scoped to the root.
    eng::Node* holder = background;
    // Climbs from the background to the direct child of root above it; a background that is
    // already such a child is its own holder. If root is not among its ancestors, the climb ends
    // at a node without a parent, and the dim is drawn but gets no listener.
    while (holder->parent() && holder->parent() != root)
        holder = holder->parent();
    if (holder->parent() == root)
        addCoverListener(holder, dim)->lastUnderItsParent = true;
    else
        ENG_LOGW("popup dim: the background is not inside its layout; the dim takes no touches");
    return dim;
}

void blockTouchesUnder(eng::Node* cover)
{
    if (cover)
        addCoverListener(cover, cover);
}

PopupParts openPopupLayout(eng::Node* owner, std::string_view layout, int from, int to)
{
    return openPopupLayout(owner, layout, from, to, 170);
}

PopupParts openPopupLayout(eng::Node* owner, std::string_view layout, int from, int to, int dimAlpha)
{
    return openPopupLayout(owner, layout, from, to, dimAlpha, "twostoryOnto_pla_unknown");
}

// Does the work for all the overloads. Neither owner nor the loaded root is tested for null here,
// so owner must exist. The layout is added and shifted first, then dimmed, then animated.
PopupParts openPopupLayout(eng::Node* owner, std::string_view layout, int from, int to, int dimAlpha,
                           std::string_view sound)
{
    using eng::ui::child;
    PopupParts parts;
    if (!sound.empty())
        playSound(sound);
    parts.root = eng::ui::LayoutLoader::load(layout);
    nameLayoutRoot(owner, parts.root);
    owner->addChild(parts.root);
    parts.root->setPositionX(parts.root->positionX() + float(UiTheme::layoutOffsetX()));
    // The background is the touch-blocking panel holding the dim: a tap around the popup's panel
    // stays with the popup.
    addTouchDim(parts.root, child<eng::Node>(parts.root, getTableString(kBackground)), dimAlpha);
    parts.timeline = parts.root->runTimeline();
    parts.timeline->play(from, to, false);
    parts.panel = popupPanel(parts.root);
    return parts;
}

void closePopupLayout(eng::Node* owner, eng::ui::Timeline* timeline, bool sound)
{
    closePopupLayout(owner, timeline, sound, 80, 100);
}

// The owner leaves after a fixed third of a second, whatever from and to are, so a longer frame
// range does not postpone the removal. A null timeline skips just the frames; the owner still
// goes.
void closePopupLayout(eng::Node* owner, eng::ui::Timeline* timeline, bool sound, int from, int to, const char* notice)
{
    if (sound)
        playSound("twostoryOnto_thi_tall");
    if (timeline)
        timeline->play(from, to, false);
    if (notice)
        owner->runAction(
            eng::seq(eng::delay(1.0f / 3.0f),
                     eng::callFunc([name = std::string(notice)] { eng::Notifications::instance().post(name); }),
                     eng::removeSelf()));
    else
        owner->runAction(eng::seq(eng::delay(1.0f / 3.0f), eng::removeSelf()));
}

// One handler serves the whole list, and the tag is what tells it which button was touched, so
// tags should differ within a popup. Null buttons are skipped, which lets layouts omit some.
void bindPopupButtons(std::initializer_list<std::pair<eng::ui::Button*, int>> buttons,
                      const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler)
{
    for (auto [button, tag] : buttons)
        if (button)
        {
            button->setTag(tag);
            button->setTouchCallback(handler);
        }
}

// Meant to be called for each touch event, not just the release, since the press look is set and
// undone here. Began and Cancelled return false; Ended returns true.
bool popupButtonFeedback(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    using eng::ui::TouchEvent;
    if (!widget)
        return false;
    pressFeedback(widget, event);
    return event == TouchEvent::Ended;
}

// Tag 0 marks the close button, so other buttons sharing its handler need a different tag.
eng::ui::Button* bindCloseButton(eng::ui::Button* close,
                                 std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    if (!close)
        return nullptr;
    close->setTag(0);
    UiTheme::updateButtonCloseTheme(close);
    close->setTouchCallback(std::move(handler));
    return close;
}

eng::ui::Button* bindTitledButton(eng::ui::Button* button, int tag, int titleId,
                                  std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    if (!button)
        return nullptr;
    button->setTag(tag);
    UiTheme::updateButton85Theme(button);
    LangText::setLangStringById(button->title(), titleId);
    button->setTouchCallback(std::move(handler));
    return button;
}

eng::ui::Button* bindTextButton(eng::ui::Button* button, int tag, int textId,
                                std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    if (!button)
        return nullptr;
    button->setTag(tag);
    UiTheme::updateButton85Theme(button);
    LangText::setLangStringById(eng::ui::child<eng::ui::Text>(button, "Text"), textId);
    button->setTouchCallback(std::move(handler));
    return button;
}
