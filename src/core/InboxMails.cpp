/*
 * Turns the stored mail text into one shared in-memory list and back. Adding, removing and
 * claiming change the list and then write all of it to the key-value store, so the list must hold
 * the stored mails before it is changed. An empty list counts as not loaded: add, unreadCount and
 * get read the store first, while remove and claim take an index into the list as it stands.
 */
#include "src/core/InboxMails.h"

#include "src/core/GameUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>

namespace
{

// A field read as atoi reads it; damaged counts the fields that are not one whole decimal int.
int readField(const std::string& field, int& damaged)
{
    // Parsed strictly only to judge the field; the value returned comes from the lenient parse
    // below. "12x" counts as damaged and still reads as 12.
    int value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc() || ptr != end)
        ++damaged;
    return parseIntLikeAtoi(field);
}

} // namespace

std::vector<InboxMail> InboxMails::parse(std::string_view text, int now)
{
    std::vector<InboxMail> mails;
    if (text.empty())
        return mails;
    const std::vector<std::string> fields = splitString(text, "*", false);
    int damaged = 0;
    // Ten fields give mails at 0 and 4; at 8 the test 12 <= 10 fails, and the two left over are
    // logged below.
    for (size_t i = 0; i + 4 <= fields.size(); i += 4)
    {
        InboxMail mail;
        mail.place = readField(fields[i], damaged);
        mail.coins = readField(fields[i + 1], damaged);
        mail.claimed = readField(fields[i + 2], damaged) != 0;
        mail.time = readField(fields[i + 3], damaged);
        if (mail.coins < 0)
        {
            ENG_LOGW("InboxMails: mail %zu pays %d coins; read as 0", i / 4, mail.coins);
            mail.coins = 0;
        }
        // 64-bit difference: a stored time far from now must not wrap.
        const long long age = (long long)now - mail.time;
        // A claimed mail dated after now has a negative age and is kept.
        if (!mail.claimed || age < kClaimedKeepSeconds)
            mails.push_back(mail);
    }
    if (damaged > 0)
        ENG_LOGW(
            "InboxMails: %d stored fields are no whole numbers in the int range; read as 0 or their leading digits",
            damaged);
    if (fields.size() % 4 != 0)
        ENG_LOGW("InboxMails: stored mails end with %zu fields of an incomplete mail; ignored", fields.size() % 4);
    return mails;
}

std::string InboxMails::format(const std::vector<InboxMail>& mails)
{
    std::string text;
    for (const InboxMail& mail : mails)
    {
        // The separator goes before every mail but the first, so no trailing "*" adds a field when
        // the text is parsed again.
        if (!text.empty())
            text += '*';
        text += std::to_string(mail.place) + '*' + std::to_string(mail.coins) + '*' + (mail.claimed ? '1' : '0') + '*' +
                std::to_string(mail.time);
    }
    return text;
}

std::vector<InboxMail>& InboxMails::mails()
{
    static std::vector<InboxMail> list;
    return list;
}

void InboxMails::load()
{
    // Expired claimed mails leave only the list here; the stored text keeps them until the next
    // save.
    mails() = parse(eng::KeyValueStore::shared().getString(kKey, ""), getGameTime());
}

void InboxMails::save()
{
    eng::KeyValueStore::shared().setString(kKey, format(mails()));
}

void InboxMails::add(int place, int coins, int time)
{
    // Without this, the save below would replace the stored mails with the new one alone.
    if (mails().empty())
        load();
    mails().push_back({place, std::max(coins, 0), false, time});
    save();
}

bool InboxMails::remove(int index)
{
    std::vector<InboxMail>& list = mails();
    if (index < 0 || index >= int(list.size()))
    {
        ENG_LOGW("InboxMails: no mail %d to remove (%zu mails)", index, list.size());
        return false;
    }
    const InboxMail mail = list[size_t(index)];
    // The search cannot fail, since the mail was copied from this list. With equal mails at 0 and
    // 2, remove(2) erases the one at 0.
    list.erase(std::find(list.begin(), list.end(), mail));
    save();
    eng::Notifications::instance().post(kChangedNotification);
    return true;
}

int InboxMails::claim(int index)
{
    std::vector<InboxMail>& list = mails();
    if (index < 0 || index >= int(list.size()))
    {
        ENG_LOGW("InboxMails: no mail %d to collect (%zu mails)", index, list.size());
        return 0;
    }
    InboxMail& mail = list[size_t(index)];
    if (mail.claimed)
        return 0;
    // Marked and saved before the amount is returned, so a second claim of the same mail gives 0.
    // Paying the coins is left to the caller.
    mail.claimed = true;
    save();
    return mail.coins;
}

int InboxMails::unreadCount()
{
    // While no mails are stored, the list stays empty and each call reads the store again.
    if (mails().empty())
        load();
    return int(std::count_if(mails().begin(), mails().end(), [](const InboxMail& m) { return !m.claimed; }));
}

InboxMail InboxMails::get(int index)
{
    if (mails().empty())
        load();
    const std::vector<InboxMail>& list = mails();
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : InboxMail{};
}
