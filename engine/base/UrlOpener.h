#pragma once
// Opening an address outside the app (a store page). On a phone the platform opens it; here a
// handler set by the host or a test receives it, and without one the address is only logged.

#include <functional>
#include <string_view>

namespace eng
{

using UrlHandler = std::function<void(std::string_view url)>;

/// Hands the address to the handler; logs it when there is none.
void openUrl(std::string_view url);
/// Replaces the handler; an empty one goes back to logging.
void setUrlHandler(UrlHandler handler);

} // namespace eng
