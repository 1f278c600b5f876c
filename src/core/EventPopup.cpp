/*
 * Closes event popups with a sound and a run of frames, loops frames after a delay, and fills
 * titles that are a picture in language 0 and a label otherwise. Delayed work captures the
 * timeline as a plain pointer, so the timeline must still exist when that work runs. The shorter
 * showTitlePair forms resolve their names and end in the one that takes names.
 */
#include "src/core/EventPopup.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TimelineSupport.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <utility>
#include <vector>

void playClosingFrames(eng::ui::Timeline* timeline, int from, int to)
{
    playSound("twostoryOnto_thi_tall");
    timeline_support::play(timeline, from, to);
}

eng::Ptr<eng::Action> closingFramesStep(eng::ui::Timeline* timeline, int from, int to)
{
    // The sound and the frames start when the sequence reaches this step, not when the step is
    // made.
    return eng::callFunc([timeline, from, to] { playClosingFrames(timeline, from, to); });
}

void closeWithFrames(eng::Node* owner, eng::ui::Timeline* timeline, int from, int to, float seconds,
                     std::function<void()> then)
{
    playClosingFrames(timeline, from, to);
    // Without an owner the sound and frames have already started, but then is dropped.
    if (!owner)
        return;
    std::vector<eng::Ptr<eng::Action>> steps = {eng::delay(seconds)};
    if (then)
        steps.push_back(eng::callFunc(std::move(then)));
    // Removal comes last, so the callback runs before the owner leaves.
    steps.push_back(eng::removeSelf());
    owner->runAction(eng::sequence(std::move(steps)));
}

void loopFramesAfter(eng::Node* owner, eng::ui::Timeline* timeline, int from, int to, float seconds)
{
    runAfterDelay(
        owner, [timeline, from, to] { timeline_support::play(timeline, from, to, true); }, seconds);
}

eng::ui::Text* showTitlePair(eng::Node* parent, std::string_view picture, std::string_view title, std::string_view text)
{
    const bool language0 = LangText::getLanguageIndex() == 0;
    if (eng::Node* image = eng::ui::child<eng::Node>(parent, picture))
        image->setVisible(language0);
    eng::ui::Text* label = eng::ui::child<eng::ui::Text>(parent, title);
    if (!label)
        return nullptr;
    label->setVisible(!language0);
    LangText::setLangString(label, text);
    return label;
}

eng::ui::Text* showTitlePair(eng::Node* parent, int pictureEntry, int titleEntry, std::string_view text)
{
    return showTitlePair(parent, getTableString(pictureEntry), getTableString(titleEntry), text);
}

eng::ui::Text* showTitlePair(eng::Node* parent, std::string_view text)
{
    return showTitlePair(parent, 90, 89, text);
}
