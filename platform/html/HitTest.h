#pragma once
// What lies under a point of a laid-out page.

#include "platform/html/Page.h"

#include <string_view>

namespace huebox::html {

struct Hit {
    // The hot-spot target under the point; empty when there is none.
    std::string_view target;
    // The point lies on a run of text (where the viewer shows its text pointer).
    bool overText = false;
};

// x and y in page coordinates. Over an image with a map, the first area of the map in page order
// that holds the point (both corners included, in pixels of the image as drawn) gives the target,
// and an area without a target gives none; over the text of a link, the link's target.
Hit HitTest(const Page& page, int x, int y);

} // namespace huebox::html
