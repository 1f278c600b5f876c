#pragma once
// What the mini-game events' screens share: a popup opened over its dim layer and closed with its
// own frames (the main map then runs its popup chain again), flights that only show a reward the
// store already holds, and the level-won row's progress run along its bar, plain or through a full
// bar. Each screen keeps its own class; these are the common steps.

#include "src/core/GameItem.h"
#include "src/core/PopupLayout.h"

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <string_view>

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

/// The popup opening of the events: the opening sound, the layout under owner shifted by the
/// layout offset and named rootName (host paths reach its buttons), a black layer of dimAlpha at
/// scale 1.2 behind its background, frames from..to once.
PopupParts openEventPopup(eng::Node* owner, std::string_view layout, std::string_view rootName, int from = 0,
                          int to = 20, int dimAlpha = 170);
/// Shows a layout's picture title for language 0 ("LangPicture") or its text title ("LangText").
void showLanguageNodes(eng::Node* root);
/// Opens a new T on host under name, unless one of that name is open there (or there is no
/// host). The new popup, or null.
template <class T> T* addOnceTo(eng::Node* host, std::string_view name)
{
    if (!host || host->childByName(name))
        return nullptr;
    T* popup = T::create();
    if (popup)
        host->addChild(popup, 0, name);
    return popup;
}
/// Opens a new T beside self: added to self's parent under name, unless one of that name is open
/// there (or self has no parent). The new popup, or null.
template <class T> T* addSiblingOnce(eng::Node* self, std::string_view name)
{
    return addOnceTo<T>(self ? self->parent() : nullptr, name);
}
/// The closing: the closing sound, frames from..to, owner leaves removeAfter seconds later and
/// "check_show_layer" is posted.
void closeEventPopup(eng::Node* owner, eng::ui::Timeline* timeline, int from = 80, int to = 100,
                     float removeAfter = 1.0f / 3.0f);

/// A layout's title pair under panel: the picture (string-table entry 90) shows for language 0,
/// the text (entry 89) otherwise or when there is no picture; the text gets `title`.
eng::ui::Text* showEventTitle(eng::Node* panel, std::string_view title);
/// A purchase-complete popup's button of entry under panel: tag 0, the 85 skin, language-table
/// text 3 on its "Text", `handler` on its touches.
eng::ui::Button* bindCompleteButton(eng::Node* panel, int entry,
                                    std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler);

/// The layout of a mini-game's quit popup for the UI theme in use: themes 1..6 share one file
/// each, theme 0 and unknown themes take the popup's own `defaultLayout`.
const char* quitPopupLayout(const char* defaultLayout);
/// Texts of a quit popup: language-table ids, each wrapped to its lines (0: one line as it stands).
struct QuitPopupTexts
{
    int title = 0, titleLines = 0;
    int message = 0, messageLines = 0;
    int stay = 0, quit = 0;
};
/// A quit popup's buttons under root, "Close" and "KeepPlaying" tagged stayTag and "Quit" quitTag,
/// skinned and wired to handler, with the texts; the buttons in that order.
std::array<eng::ui::Button*, 3>
bindQuitPopup(eng::Node* root, const QuitPopupTexts& texts, int stayTag, int quitTag,
              const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler);

/// The icon of count items flying from -> to under parent in 0.7 s with the sound
/// "twostoryOnto_com_persistence"; it adds nothing (the grant was written when it was decided).
void flyShownItem(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count, float scale);
/// Coins flying from -> to as the coin fly-in effect shows them; adds nothing.
void flyShownCoins(eng::Node* parent, eng::Vec2 from, eng::Vec2 to);

/// One run of a level-won row's bar from `from` to `to` percent, and its marker along `width`
/// points. Plain: `seconds` to the new value. Wrap (a play was completed on the way): to 100 in
/// firstSeconds, onFull, then from 0 to the new value in secondSeconds.
struct RowProgress
{
    eng::ui::ProgressBar* bar = nullptr;
    eng::Node* marker = nullptr;
    float width = 222;
    float from = 0, to = 0;
    bool wrap = false;
    float delay = 0;
    float seconds = 1;
    float firstSeconds = 0, secondSeconds = 0;
    std::function<void()> onFull;
    std::function<void()> done;

    /// The two spans of a wrap that shares `total` seconds by the distance run in each.
    void splitWrap(float total);
};
/// Runs the progress on host's frames (a schedule keyed by "row_progress"); equal values with no
/// wrap move nothing and call done at once.
void playRowProgress(eng::Node* host, RowProgress run);
