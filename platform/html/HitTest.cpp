/*
 * Finds the target under a page point by scanning text runs and then images. Each list is scanned
 * from last to first, so items painted later win.
 */
#include "platform/html/HitTest.h"

namespace huebox::html {
namespace {

std::string_view AreaTarget(const ImageMap& map, int x, int y)
{
    // Corners are inclusive and the first area in map order wins; when no area holds the point,
    // the result is an empty view.
    for (const MapArea& area : map.areas)
        if (x >= area.x1 && x <= area.x2 && y >= area.y1 && y <= area.y2)
            return area.href;
    return {};
}

} // namespace

Hit HitTest(const Page& page, int x, int y)
{
    Hit hit;
    // Text is painted over images, so it is looked at first; later items lie over earlier ones.
    for (auto it = page.texts.rbegin(); it != page.texts.rend(); ++it) {
        if (!it->rect.Contains(x, y))
            continue;
        hit.overText = true;
        // Text without a link still ends the search, so an image lying under that text gives no
        // target.
        if (it->link != kNone)
            hit.target = page.links[static_cast<std::size_t>(it->link)];
        return hit;
    }
    for (auto it = page.images.rbegin(); it != page.images.rend(); ++it) {
        if (!it->rect.Contains(x, y))
            continue;
        if (it->map != kNone)
            hit.target = AreaTarget(page.maps[static_cast<std::size_t>(it->map)], x - it->rect.x, y - it->rect.y);
        else if (it->link != kNone)
            hit.target = page.links[static_cast<std::size_t>(it->link)];
        return hit;
    }
    return hit;
}

} // namespace huebox::html
