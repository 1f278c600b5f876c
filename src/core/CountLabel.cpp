/*
 * Tries three label classes in turn; dynamic_cast gives null for a null or unrelated node, which
 * is then left alone.
 */
#include "src/core/CountLabel.h"

#include "engine/scene/Label.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"

void setCountLabel(eng::Node* label, std::string_view text)
{
    if (auto* t = dynamic_cast<eng::ui::Text*>(label))
        t->setText(text);
    else if (auto* b = dynamic_cast<eng::ui::BitmapText*>(label))
        b->setString(text);
    else if (auto* l = dynamic_cast<eng::Label*>(label))
        l->setString(text);
}
