/*
 * Stores references to an item's parts; setting one replaces the earlier reference, which the
 * matching getter then returns.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void DropdownItem::SetText(Text* text) {
    text_ = text;
}

void DropdownItem::SetImage(Image* image) {
    image_ = image;
}

void DropdownItem::SetToggle(Toggle* toggle) {
    toggle_ = toggle;
}

}  // namespace engine
