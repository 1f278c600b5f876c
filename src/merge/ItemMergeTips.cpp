/*
 * Stores the tip text first, so observers of the notification can read it.
 */
#include "src/merge/ItemMergeTips.h"

#include "engine/scene/Notifications.h"

#include <utility>

void ItemMergeTips::showCall(std::string text)
{
    contentString = std::move(text);
    eng::Notifications::instance().post(kShowNotification);
}
