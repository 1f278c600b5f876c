#include "src/minigames/LayerStarTournamentEvent.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/InboxMails.h"
#include "tests/common/GameTest.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <optional>
#include <string>

namespace
{

using T = LayerStarTournamentEvent;

class StarTournamentTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        EventScheduler::unloadEventConfigs();
        InboxMails::mails().clear();
        T::vectorStars.clear();
        endTime_ = getGameTime() - T::kDuration - 60;
    }
    void TearDown() override
    {
        InboxMails::mails().clear();
        T::vectorStars.clear();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    /// A finished tournament whose bots ended with exactly their base counts.
    void finishedTournament(int index, int playerStars)
    {
        std::string joined;
        for (int stars : T::endStars)
            joined += (joined.empty() ? "" : "*") + std::to_string(stars);
        store().setString("tournament_end_stars", joined);
        store().setInt("tournament_idx", index);
        store().setInt("tournament_user_star", playerStars);
        EventScheduler::setEventEndTime(EActivitiesType::StarTournament, endTime_);
    }
    /// The one mail in the inbox, if there is exactly one.
    static std::optional<InboxMail> onlyMail()
    {
        InboxMails::load();
        if (InboxMails::count() != 1)
            return std::nullopt;
        return InboxMails::get(0);
    }

    int endTime_ = 0;
};

// The next tournament's start pays the finished one: places 1..10 get a mail with the table's
// coins (a third in odd-numbered tournaments), a tie goes to the player, place 11 and no stars get
// nothing; the stars are zeroed either way.
TEST_F(StarTournamentTest, ResetMailsThePlaceAndPrizeOfTheFinishedTournament)
{
    struct Case
    {
        int index;
        int playerStars;
        int place; // 0: no mail
        int coins;
    };
    // Bots end with 174, 90, 80, ..., 23, 19 (tenth), 14 (eleventh).
    constexpr Case cases[] = {
        {2, 500, 1, 90000}, {2, 174, 1, 90000}, {1, 174, 1, 30000}, {2, 173, 2, 45000},
        {4, 54, 4, 24000},  {3, 30, 7, 5000},   {2, 19, 10, 6000},  {1, 19, 10, 2000},
        {2, 18, 0, 0},      {2, 1, 0, 0},       {2, 0, 0, 0},       {1, -3, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "index " << c.index << ", stars " << c.playerStars);
        InboxMails::mails().clear();
        store().setString(InboxMails::kKey, "");
        finishedTournament(c.index, c.playerStars);
        T::reset();
        const std::optional<InboxMail> mail = onlyMail();
        if (c.place == 0)
        {
            EXPECT_EQ(InboxMails::count(), 0);
        }
        else
        {
            ASSERT_TRUE(mail.has_value());
            EXPECT_EQ(mail->place, c.place);
            EXPECT_EQ(mail->coins, c.coins);
            EXPECT_EQ(mail->time, endTime_);
            EXPECT_FALSE(mail->claimed);
        }
        EXPECT_EQ(store().getInt("tournament_user_star", -1), 0);
        EXPECT_EQ(store().getInt("tournament_idx"), c.index + 1);
    }
}

// The pay-out ranks against the bots' final counts, not a list left in memory from the running
// round, and pays once: a second start finds no stars.
TEST_F(StarTournamentTest, PayOutUsesTheFinalCountsAndPaysOnce)
{
    finishedTournament(2, 50);
    T::vectorStars.assign(30, 1); // partial counts read while the round ran
    T::payOut();
    std::optional<InboxMail> mail = onlyMail();
    ASSERT_TRUE(mail.has_value());
    EXPECT_EQ(mail->place, 5); // behind 174, 90, 80, 54
    T::payOut();
    T::reset();
    EXPECT_EQ(InboxMails::count(), 1);
}

// The bot list: a running round shows the elapsed share of the final counts, an ended one the full
// counts; a stored list that is not 30 numbers is drawn again, descending and within 90..109 %.
TEST_F(StarTournamentTest, BotStarsScaleWithTheRoundAndABadListIsDrawnAgain)
{
    finishedTournament(1, 0);
    EventScheduler::setEventEndTime(EActivitiesType::StarTournament, getGameTime() + T::kDuration / 2);
    T::loadBotStars();
    ASSERT_EQ(T::vectorStars.size(), 30u);
    EXPECT_EQ(T::vectorStars[0], 87);
    EXPECT_EQ(T::vectorStars[29], 0);

    EventScheduler::setEventEndTime(EActivitiesType::StarTournament, getGameTime() - 1);
    T::loadBotStars();
    EXPECT_EQ(T::vectorStars[0], 174);

    for (const char* stored : {"", "1*2*3", "174*90*x*80", "174**90"})
    {
        SCOPED_TRACE(stored);
        store().setString("tournament_end_stars", stored);
        T::loadBotStars();
        ASSERT_EQ(T::vectorStars.size(), 30u);
        EXPECT_TRUE(std::is_sorted(T::vectorStars.rbegin(), T::vectorStars.rend()));
        for (size_t i = 0; i < T::endStars.size(); ++i)
        {
            EXPECT_GE(T::vectorStars[i], T::endStars[i] * 9 / 10 - 1) << i;
            EXPECT_LE(T::vectorStars[i], T::endStars[i] * 109 / 100) << i;
        }
        const auto drawn = splitString(store().getString("tournament_end_stars", ""), "*", false);
        EXPECT_EQ(drawn.size(), 30u);
    }
}

} // namespace
