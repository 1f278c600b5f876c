#pragma once
// The inbox's reward mails and their stored form: four decimal integers per mail (place, coins,
// claimed 0 or 1, game time sent), all joined by "*" under "inbox_mails".

#include <string>
#include <string_view>
#include <vector>

struct InboxMail
{
    int place = 0;
    int coins = 0;
    bool claimed = false;
    int time = 0;
    bool operator==(const InboxMail&) const = default;
};

class InboxMails
{
public:
    static constexpr const char* kKey = "inbox_mails";
    static constexpr const char* kChangedNotification = "mail_changed";
    /// A claimed mail older than this (31 days) is dropped on loading.
    static constexpr int kClaimedKeepSeconds = 2678400;

    /// The mails of a stored text at game time now: groups of four fields (an incomplete last
    /// group is ignored), each read like atoi (0 for no number or one beyond int). Claimed mails
    /// sent kClaimedKeepSeconds or more before now are dropped; a negative coin amount reads as 0
    /// (logged), so collecting never takes coins.
    static std::vector<InboxMail> parse(std::string_view text, int now);
    static std::string format(const std::vector<InboxMail>& mails);

    /// The loaded list, in the order the mails were added.
    static std::vector<InboxMail>& mails();
    /// Clears the list and reads it from the store.
    static void load();
    static void save();
    /// Loads when the list is empty, appends an unclaimed mail and saves; posts nothing.
    static void add(int place, int coins, int time);
    /// Removes the first mail equal in every field to the mail at index, saves and posts
    /// "mail_changed". False (logged, nothing changes) for an index outside the list.
    static bool remove(int index);
    /// Marks the mail at index claimed and saves; the coins to pay, or 0 for an index outside the
    /// list or a mail already claimed. Posts nothing: the inbox posts "mail_changed" once it has
    /// refreshed.
    static int claim(int index);
    /// Loads when the list is empty; the mails not claimed.
    static int unreadCount();
    /// Loads when the list is empty; a copy of the mail, all zeros outside the list.
    static InboxMail get(int index);
    static int count() { return int(mails().size()); }
};
