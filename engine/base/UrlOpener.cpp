/*
 * Keeps one process-wide handler, made on first use; an address goes to it, or only to the log
 * while it is empty.
 */
#include "engine/base/UrlOpener.h"

#include "engine/base/Log.h"

#include <utility>

namespace eng
{
namespace
{

UrlHandler& handler()
{
    static UrlHandler instance;
    return instance;
}

} // namespace

void openUrl(std::string_view url)
{
    if (handler())
        handler()(url);
    else
        ENG_LOGI("openUrl: %.*s", int(url.size()), url.data());
}

void setUrlHandler(UrlHandler fn)
{
    handler() = std::move(fn);
}

} // namespace eng
