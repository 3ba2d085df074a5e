#pragma once
// Percent-encoding of a text placed into a URL (a query value, a path part):
// letters, digits and "-._~" stay, every other byte becomes %XX, so the text
// cannot add query keys, fragments or path steps.

#include <string>
#include <string_view>

namespace engine {

std::string UrlEscape(std::string_view text);

}  // namespace engine
