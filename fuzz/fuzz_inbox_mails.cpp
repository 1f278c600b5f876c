// Feeds arbitrary bytes to the inbox's stored mails: nothing may crash, no mail pays negative
// coins, and what is written back reads again as the same mails.

#include "engine/base/Log.h"
#include "src/core/InboxMails.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = []
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    constexpr int kNow = 850000000;
    const std::vector<InboxMail> mails =
        InboxMails::parse(std::string_view(reinterpret_cast<const char*>(data), size), kNow);
    for (const InboxMail& mail : mails)
        if (mail.coins < 0)
            abort();
    if (InboxMails::parse(InboxMails::format(mails), kNow) != mails)
        abort();
    return 0;
}
