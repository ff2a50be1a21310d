#pragma once

#include <string>
#include <vector>

#include "webpage/WebPageElements.h"

// The HTML of a built web page. Other programs and the live output read these
// pages, so the text is kept exactly as the builder has always written it,
// quirks included: every element closes a FONT, CENTER, P and BODY, bold and
// italic are closed by the flags of the last text, a line break closes a bold
// it never opened, and an image carries a stray path after its height.
namespace lumora {

// The page with `elements` in list order on a background of
// `backgroundName`. `bold` and `italic` stand until the first text or line
// break sets them (the builder's current font). Images carry their sizes.
std::string PageHtml(const std::string& backgroundName, const std::vector<PageElement>& elements,
                     bool bold, bool italic);

}  // namespace lumora
