/*
 * Opens, fills, closes and animates the mini-game popups and rows through free functions that keep
 * no state between calls. A popup comes in through openEventPopup and leaves through
 * closeEventPopup, whose action sequence posts the notification and then removes the owner. The
 * flights remove their own nodes, so callers have nothing to clean up. playRowProgress takes its
 * RowProgress by value and carries it in a callback scheduled on the host; a wrapping run needs
 * its two spans set beforehand, which splitWrap can do.
 */
#include "src/core/MiniGamePopup.h"

#include "src/core/MapScene.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <algorithm>
#include <memory>

PopupParts openEventPopup(eng::Node* owner, std::string_view layout, std::string_view rootName, int from, int to,
                          int dimAlpha)
{
    PopupParts parts = openPopupLayout(owner, layout, from, to, dimAlpha);
    if (parts.root)
        parts.root->setName(rootName);
    return parts;
}

void showLanguageNodes(eng::Node* root)
{
    const bool first = LangText::getLanguageIndex() == 0;
    eng::ui::child<eng::Node>(root, "LangPicture")->setVisible(first);
    eng::ui::child<eng::Node>(root, "LangText")->setVisible(!first);
}

void closeEventPopup(eng::Node* owner, eng::ui::Timeline* timeline, int from, int to, float removeAfter)
{
    playSound("twostoryOnto_thi_tall");
    if (timeline)
        timeline->play(from, to, false);
    // The sequence runs on owner itself, so removeSelf has to be the last step.
    owner->runAction(
        eng::seq(eng::delay(removeAfter),
                 eng::callFunc([] { eng::Notifications::instance().post(MapScene::kCheckShowLayerNotification); }),
                 eng::removeSelf()));
}

eng::ui::Text* showEventTitle(eng::Node* panel, std::string_view title)
{
    const bool english = LangText::getLanguageIndex() == 0;
    eng::Node* picture = eng::ui::findChild(panel, getTableString(90));
    eng::ui::Text* text = eng::ui::child<eng::ui::Text>(panel, getTableString(89));
    if (picture)
        picture->setVisible(english);
    // The picture is optional in a layout: with language 0 and no picture the text still shows, so
    // the panel is never left without a title.
    text->setVisible(!english || !picture);
    LangText::setLangString(text, title);
    return text;
}

eng::ui::Button* bindCompleteButton(eng::Node* panel, int entry,
                                    std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)> handler)
{
    return bindTextButton(eng::ui::child<eng::ui::Button>(panel, getTableString(entry)), 0, 3, std::move(handler));
}

const char* quitPopupLayout(const char* defaultLayout)
{
    UiTheme::ByTheme byTheme = {
        defaultLayout,       "macro/plus_lose.csb",       "festival/moth_firewall.csb", "spirit/moth_grade.csb",
        "break/spli_by.csb", "rough/spli_initialize.csb", "careless/each_someone.csb",
    };
    return UiTheme::layoutForTheme(byTheme);
}

std::array<eng::ui::Button*, 3> bindQuitPopup(eng::Node* root, const QuitPopupTexts& texts, int stayTag, int quitTag,
                                              const std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>& handler)
{
    using eng::ui::child;
    const auto setText = [](eng::Node* label, int id, int lines)
    {
        if (lines > 0)
            LangText::setLangStringByIdWrapped(label, id, lines);
        else
            LangText::setLangStringById(label, id);
    };
    constexpr std::array<const char*, 3> kNames = {"Close", "KeepPlaying", "Quit"};
    std::array<eng::ui::Button*, 3> buttons{};
    for (size_t i = 0; i < kNames.size(); ++i)
    {
        eng::ui::Button* b = child<eng::ui::Button>(root, kNames[i]);
        buttons[i] = b;
        if (!b)
            continue;
        // Index 2 is "Quit" in kNames; "Close" and "KeepPlaying" share the stay tag, so a handler
        // that reads tags treats them alike.
        b->setTag(i == 2 ? quitTag : stayTag);
        b->setTouchCallback(handler);
    }
    UiTheme::updateButtonCloseTheme(buttons[0]);
    UiTheme::updateButton85Theme(buttons[1]);
    UiTheme::updateButton85Theme(buttons[2]);
    setText(child<eng::ui::Text>(buttons[1], "Text"), texts.stay, 0);
    setText(child<eng::ui::Text>(buttons[2], "Text"), texts.quit, 0);
    setText(child<eng::ui::Text>(root, "Message"), texts.message, texts.messageLines);
    setText(child<eng::ui::Text>(root, "Title"), texts.title, texts.titleLines);
    return buttons;
}

void flyShownItem(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count, float scale)
{
    // Without a parent or an icon the flight is skipped before its sound plays.
    eng::Node* icon = parent ? GameItemStore::getNode(item, count, 1, false) : nullptr;
    if (!icon)
        return;
    parent->addChild(icon);
    icon->setPosition(from);
    icon->setScale(scale);
    playSound("twostoryOnto_com_persistence");
    icon->runAction(eng::seq(eng::curveTo(0.7f, GameItemStore::getFlyControlPoint(from, to),
                                          GameItemStore::getFlyControlPoint(from, to), to),
                             eng::removeSelf()));
}

void flyShownCoins(eng::Node* parent, eng::Vec2 from, eng::Vec2 to)
{
    if (!parent)
        return;
    playSound("twostoryOnto_cha_how");
    for (int i = 0; i < NodeCoins::kFlyingCoins; ++i)
    {
        eng::ui::LayoutRoot* coin = eng::ui::LayoutLoader::load(getTableString(673));
        coin->runTimeline()->play(0, 11, true);
        parent->addChild(coin, 11);
        coin->setPosition(from);
        // Hidden until its own delay ends, otherwise the waiting coins would show as a pile at the
        // start point.
        coin->setVisible(false);
        // Coins start 0.04 s apart plus a random 0, 0.02 or 0.04 s: coin 5 leaves between 0.20 and
        // 0.24 s, and neighbours may leave together.
        const float wait = float(i) * 0.04f + float(eng::random::next() % 3) * 0.02f;
        coin->runAction(eng::seq(eng::delay(wait), eng::show(),
                                 eng::curveTo(NodeCoins::kCoinFlightSeconds, NodeCoins::getCurvePoint(from, to),
                                              NodeCoins::getCurvePoint(from, to), to),
                                 eng::callFunc([] { playSound("twostoryOnto_glo_ski"); }), eng::removeSelf()));
    }
}

void RowProgress::splitWrap(float total)
{
    // The distance covered in percent, up to 100 and then from 0. From 80 to 30 is 20 + 30 = 50,
    // so a total of 1 s splits into 0.4 s and 0.6 s and the bar keeps one speed throughout.
    const float run = (100.0f - from) + to;
    // For values within 0..100 this is only a run from 100 to 0, which has no distance to divide
    // by; the whole time goes to the first span.
    if (run <= 0)
    {
        firstSeconds = total;
        secondSeconds = 0;
        return;
    }
    firstSeconds = total * (100.0f - from) / run;
    secondSeconds = total * to / run;
}

namespace
{
void show(const RowProgress& run, float percent)
{
    // Clamping first keeps the marker within 0..width; at 50 percent of the default width 222 it
    // stands at 111.
    percent = std::clamp(percent, 0.0f, 100.0f);
    if (run.bar)
        run.bar->setPercent(percent);
    if (run.marker)
        run.marker->setPositionX(percent / 100.0f * run.width);
}
} // namespace

void playRowProgress(eng::Node* host, RowProgress run)
{
    // Shown at once, so the bar already stands at its old value while the delay runs.
    show(run, run.from);
    // A missing host also ends the run here, even a wrapping one: done is called but onFull is
    // not.
    if (!host || (!run.wrap && run.from == run.to))
    {
        if (run.done)
            run.done();
        return;
    }
    // Elapsed time since the start of the run, delay included.
    auto state = std::make_shared<RowProgress>(std::move(run));
    // Shared pointers let every copy of the scheduled callback work on the same elapsed time and
    // flag.
    auto elapsed = std::make_shared<float>(0.0f);
    auto fullShown = std::make_shared<bool>(false);
    eng::Node* raw = host;
    host->schedule(
        [state, elapsed, fullShown, raw](float dt)
        {
            *elapsed += dt;
            const RowProgress& r = *state;
            const float t = *elapsed - r.delay;
            if (t < 0)
                return;
            bool finished = false;
            if (!r.wrap)
            {
                // A zero duration counts as finished, which avoids the division and jumps straight
                // to the new value.
                const float k = r.seconds > 0 ? std::min(1.0f, t / r.seconds) : 1.0f;
                show(r, r.from + (r.to - r.from) * k);
                finished = k >= 1.0f;
            }
            else if (t < r.firstSeconds)
            {
                // Since t is at least 0 here, a firstSeconds of 0 never enters this branch and
                // never divides.
                show(r, r.from + (100.0f - r.from) * (t / r.firstSeconds));
            }
            else
            {
                // The flag makes onFull run once, however far a long frame overshoots the first
                // span. The same frame then goes on into the second: with spans of 0.4 s and 0.6 s
                // and a target of 30, a frame at 0.5 s calls onFull at 100 and then shows 5.
                if (!*fullShown)
                {
                    *fullShown = true;
                    show(r, 100.0f);
                    if (r.onFull)
                        r.onFull();
                }
                const float t2 = t - r.firstSeconds;
                const float k = r.secondSeconds > 0 ? std::min(1.0f, t2 / r.secondSeconds) : 1.0f;
                show(r, r.to * k);
                finished = k >= 1.0f;
            }
            if (finished)
            {
                // Copied out first, because unscheduling may destroy this callback and the state
                // that r refers to. With the key already released, done can start another run on
                // the same host.
                std::function<void()> done = r.done;
                raw->unschedule("row_progress");
                if (done)
                    done();
            }
        },
        0.0f, "row_progress");
}
