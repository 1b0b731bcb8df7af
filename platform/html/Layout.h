#pragma once
// Element tree + viewer width -> laid-out page.

#include "platform/html/Document.h"
#include "platform/html/Geometry.h"
#include "platform/html/Host.h"
#include "platform/html/Page.h"

#include <string>
#include <string_view>

namespace huebox::html {

struct LayoutParams {
    int width = 0; // of the viewer
    int marginWidth = 0; // left and right of the content
    int marginHeight = 0; // above and below it
    std::string fontFamily; // the default font, HTML size 3
    int fontPixels = 16;
    Rgb textColor{0, 0, 0};
    Rgb linkColor{0, 0, 255};
    std::string baseFolder; // relative image names are joined to it as they stand
};

Page LayoutPage(const Document& document, const LayoutParams& params, LayoutHost& host);

// An image name as the page gives it, relative to the base folder unless it starts with "/".
std::string ResolveImagePath(std::string_view baseFolder, std::string_view source);

} // namespace huebox::html
