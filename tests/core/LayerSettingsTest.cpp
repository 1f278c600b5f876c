/*
 * Opens the settings popup as it appears on the map and in a level, and follows its buttons into
 * the audio, the key-value store and the popups it opens. LayerSettings::type has to be set before
 * the popup is created, since it decides between the inbox and the quit entry. Settings also pass
 * news on: "lang_changed" and "mail_changed" make them post "update_language", which the fixture
 * counts in relabels_. The type, the music id, the mails and the ticket count are static, so they
 * are reset before and after a test.
 */
#include "src/core/LayerSettings.h"

#include "engine/audio/Audio.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Text.h"
#include "src/cardgame/LayerConfirmQuitLevel.h"
#include "src/cardgame/LayerQuitLevel.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerInbox.h"
#include "src/core/LayerLanguageSelect.h"
#include "src/minigames/NodeMagicPairTicket.h"
#include "tests/common/GameTest.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace
{

class Settings : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        eng::Audio::instance().reset();
        LayerSettings::type = 0;
        // -1 means that no music has been started; the music toggle acts differently in that
        // state.
        LayerSettings::musicId = -1;
        InboxMails::mails().clear();
        NodeMagicPairTicket::count = 0;
        eng::Notifications::instance().addObserver(this, "update_language", [this] { ++relabels_; });
    }
    void TearDown() override
    {
        eng::Notifications::instance().removeAllObservers(this);
        InboxMails::mails().clear();
        NodeMagicPairTicket::count = 0;
        LayerSettings::type = 0;
        LayerSettings::musicId = -1;
        eng::Audio::instance().reset();
        GameTest::TearDown();
    }
    LayerSettings* open(int type)
    {
        // Type 0 shows the inbox button, as on the map, and type 1 the quit entry, as in a level.
        LayerSettings::type = type;
        LayerSettings* settings = LayerSettings::create();
        scene()->addChild(settings, 0, LayerSettings::kName);
        stepFrames(1);
        return settings;
    }
    size_t musicPlays() const { return eng::Audio::instance().playCount(LayerSettings::kMusicFile); }
    int relabels_ = 0;
};

TEST_F(Settings, TogglesPersistAcrossARestartAndSwitchTheAudio)
{
    // A store in a real file is needed here, because the settings have to survive closing and
    // opening it again.
    storage_test::TempDir dir;
    const std::string path = dir.file("store.db");
    eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    ASSERT_TRUE(kv.open(path));

    LayerSettings* settings = open(0);
    EXPECT_TRUE(LayerSettings::isSoundOn());
    EXPECT_TRUE(LayerSettings::isMusicOn());
    EXPECT_FALSE(settings->soundOffMark()->isVisible());
    EXPECT_FALSE(settings->musicOffMark()->isVisible());

    // Music off before any music was started stops all audio.
    const int effect = eng::Audio::instance().playEffect("rainfall/loop.ogg", true);
    // With no music id to stop, switching off has to silence everything, including the looping
    // effect started just before.
    tapNode(settings->musicButton());
    stepFrames(1);
    EXPECT_FALSE(eng::Audio::instance().isPlaying(effect));
    EXPECT_FALSE(LayerSettings::isMusicOn());
    EXPECT_TRUE(settings->musicOffMark()->isVisible());
    // With music off this call must start nothing, whoever makes it.
    LayerSettings::tryPlayMusic();
    EXPECT_EQ(musicPlays(), 0u);

    tapNode(settings->soundButton());
    stepFrames(1);
    EXPECT_FALSE(LayerSettings::isSoundOn());
    EXPECT_TRUE(settings->soundOffMark()->isVisible());
    // With sound off playSound() plays nothing and returns -1 instead of an id.
    EXPECT_EQ(playSound("twostoryOnto_htt_zoo"), -1);

    // A restart: the store is read again from its file.
    kv.close();
    ASSERT_TRUE(kv.open(path));
    // A second popup is opened after the reload, so its marks can come only from the values read
    // back from the file.
    settings = open(0);
    EXPECT_TRUE(settings->soundOffMark()->isVisible());
    EXPECT_TRUE(settings->musicOffMark()->isVisible());
    EXPECT_FALSE(LayerSettings::isMusicOn());

    // Music on again starts the music once and keeps its id; switching off stops that id.
    tapNode(settings->musicButton());
    stepFrames(1);
    EXPECT_EQ(musicPlays(), 1u);
    ASSERT_NE(LayerSettings::musicId, -1);
    EXPECT_TRUE(eng::Audio::instance().isPlaying(LayerSettings::musicId));
    // Music that already has an id is not started a second time.
    LayerSettings::tryPlayMusic();
    EXPECT_EQ(musicPlays(), 1u);
    // Sound is still switched off, but playSound() is where that is checked; an effect started
    // directly on Audio plays all the same. It has to go on when the music stops, as an id is now
    // known.
    const int other = eng::Audio::instance().playEffect("rainfall/loop.ogg", true);
    tapNode(settings->musicButton());
    stepFrames(1);
    EXPECT_FALSE(eng::Audio::instance().isPlaying(LayerSettings::musicId));
    EXPECT_TRUE(eng::Audio::instance().isPlaying(other));
    // Lets go of the file before dir is destroyed at the end of the test.
    kv.openInMemory();
}

TEST_F(Settings, OnTheMapTheInboxButtonShowsTheUnreadMails)
{
    const std::string t = std::to_string(getGameTime());
    // Three unclaimed mails, so the badge has to read "3".
    eng::KeyValueStore::shared().setString("inbox_mails", "1*10*0*" + t + "*2*20*0*" + t + "*3*30*0*" + t);
    LayerSettings* settings = open(0);
    EXPECT_TRUE(settings->inboxButton()->isVisible());
    EXPECT_FALSE(settings->quitLevelButton()->isVisible());
    EXPECT_TRUE(settings->inboxBadge()->isVisible());
    EXPECT_EQ(settings->inboxBadgeText()->text(), "3");

    tapNode(settings->inboxButton());
    stepFrames(1);
    // The second tap must not open another inbox on top of the first; the loop below counts them
    // by name.
    tapNode(settings->inboxButton());
    stepFrames(1);
    size_t inboxes = 0;
    for (const auto& child : scene()->children())
        inboxes += child->name() == LayerInbox::kName;
    EXPECT_EQ(inboxes, 1u);

    // Mails collected elsewhere lower the badge; the news also relabels the other screens.
    InboxMails::claim(0);
    InboxMails::claim(1);
    InboxMails::claim(2);
    // The three claims lead to no relabelling by themselves. This single post makes the settings
    // count again, hide the badge at 0 and send "update_language" once.
    eng::Notifications::instance().post("mail_changed");
    EXPECT_FALSE(settings->inboxBadge()->isVisible());
    EXPECT_EQ(relabels_, 1);
}

TEST_F(Settings, InALevelTheQuitEntryOpensTheQuitPopupThatFitsWhatIsAtStake)
{
    struct Case
    {
        int magicPairTickets;
        const char* expected;
    };
    for (const Case& c : {Case{0, LayerQuitLevel::kNodeName}, Case{1, LayerConfirmQuitLevel::kNodeName}})
    {
        SCOPED_TRACE(c.expected);
        // Removes the quit popup left over from the round before, so that the final child count of
        // 1 holds.
        scene()->removeAllChildren();
        // Without a ticket the plain quit popup is enough; with one at stake the confirming popup
        // has to come up.
        NodeMagicPairTicket::count = c.magicPairTickets;
        LayerSettings* settings = open(1);
        EXPECT_FALSE(settings->inboxButton()->isVisible());
        ASSERT_TRUE(settings->quitLevelButton()->isVisible());
        touchTap(settings->quitLevelButton());
        // The quit popup covers the entry at once: a second tap there reaches the popup, not the
        // closing settings.
        const eng::Node* taker = nullptr;
        // On a miss, taker is set to the node that gets the touch instead, and its path shows
        // which popup that belongs to.
        EXPECT_FALSE(eng::ui::touchReaches(settings->quitLevelButton(), taker));
        ASSERT_NE(taker, nullptr);
        EXPECT_NE(eng::pathOf(scene(), taker).find(c.expected), std::string::npos) << eng::pathOf(scene(), taker);
        stepSeconds(0.4);
        EXPECT_EQ(scene()->childByName(LayerSettings::kName), nullptr);
        ASSERT_NE(scene()->childByName(c.expected), nullptr);
        EXPECT_EQ(scene()->childByName("LayerConfireQuitLevel"), nullptr);
        // The settings have closed themselves, which leaves the quit popup alone in the scene.
        EXPECT_EQ(scene()->childCount(), 1u);
    }
}

TEST_F(Settings, TheLanguagePopupOpensFromSettingsAndAPickRelabelsTheOpenScreens)
{
    // The language is set before opening, because the flag is chosen from the current language
    // slot.
    LangText::setLanguageIndex(0);
    LayerSettings* settings = open(0);
    auto* flag = dynamic_cast<eng::Sprite*>(settings->flag());
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->frameName(),
              "device/decision/menu_bg13_ui_" + std::to_string(LangText::languageSlot() + 1) + ".png");

    tapNode(settings->languageButton());
    stepFrames(1);
    // The picker is a child of the settings and not of the scene, so it is looked up there.
    auto* picker = dynamic_cast<LayerLanguageSelect*>(settings->childByName(LayerLanguageSelect::kName));
    ASSERT_NE(picker, nullptr);
    const int slot = 4;
    stepSeconds(0.4); // the picker opens
    // Slots count from 0, buttons and flag images from 1: slot 4 is button 5 and the image ending
    // in "_5.png".
    touchTap(picker->languageButton(slot + 1));
    EXPECT_EQ(LangText::languageSlot(), slot);
    EXPECT_EQ(flag->frameName(), "device/decision/menu_bg13_ui_" + std::to_string(slot + 1) + ".png");
    EXPECT_EQ(relabels_, 1);

    // The picker is confirmed and goes; the closed settings stop listening.
    tapNode(picker->confirmButton());
    stepSeconds(0.4);
    EXPECT_EQ(settings->childByName(LayerLanguageSelect::kName), nullptr);
    tapNode(settings->closeButton());
    stepSeconds(0.4);
    EXPECT_EQ(scene()->childByName(LayerSettings::kName), nullptr);
    // With the settings gone nobody turns this post into "update_language", so the count stays at
    // the 1 from the pick.
    eng::Notifications::instance().post("lang_changed");
    EXPECT_EQ(relabels_, 1);
}

} // namespace
