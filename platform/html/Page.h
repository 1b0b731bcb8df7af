#pragma once
// A laid-out page: what to paint, in page coordinates (the viewer's top left is 0,0 before
// scrolling), and what the pointer can hit.

#include "platform/html/Geometry.h"
#include "platform/html/Host.h"

#include <cstdint>
#include <string>
#include <vector>

namespace huebox::html {

inline constexpr std::int32_t kNone = -1;

// Display items compare whole: whatever paints differently compares different, so that the viewer
// repaints it.
struct FillItem {
    Rect rect;
    Rgb color;
    bool operator==(const FillItem&) const = default;
};

struct FrameItem {
    Rect rect; // a one-pixel line along the inside of rect
    Rgb color;
    bool operator==(const FrameItem&) const = default;
};

struct ImageItem {
    Rect rect;
    ImageId image = kNoImage; // kNoImage: drawn as an empty frame
    std::int32_t map = kNone; // index into Page::maps (USEMAP)
    std::int32_t link = kNone; // index into Page::links
    bool operator==(const ImageItem&) const = default;
};

struct TextItem {
    Rect rect; // the run's box: advance width by the font's ascent plus descent
    int baseline = 0;
    FontId font = 0;
    Rgb color;
    std::int32_t link = kNone; // index into Page::links
    std::string text; // UTF-8
    bool operator==(const TextItem&) const = default;
};

// One rectangle of an image map, in pixels of the image as drawn, both corners included.
struct MapArea {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string href;
};

struct ImageMap {
    std::string name;
    std::vector<MapArea> areas; // page order
};

struct Anchor {
    std::string name;
    int y = 0;
};

struct Page {
    // Painted in this order: fills, frames, images, texts.
    std::vector<FillItem> fills;
    std::vector<FrameItem> frames;
    std::vector<ImageItem> images;
    std::vector<TextItem> texts;
    std::vector<std::string> links; // hot-spot targets (never empty)
    std::vector<ImageMap> maps;
    std::vector<Anchor> anchors;
    int width = 0; // of the content, margins included
    int height = 0;
};

} // namespace huebox::html
