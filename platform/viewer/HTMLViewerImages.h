#pragma once
// Decoded images for the HTML viewer. The images of the page on show are always kept; besides them
// up to `capacity` images of earlier pages stay decoded, so loading a page again is cheap. An image
// is decoded again only when its file's modification time or size has changed. The file only hands
// an image over: while a page is shown, its images stay in memory even when their files go away or
// stop decoding, so laying the page out again never loses them.

#include "platform/html/Host.h"

#include <QImage>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace huebox {

class THTMLImageStore {
public:
    void SetCapacity(int capacity);

    // A page is being laid out: Image() fills its table of images, ids index that table.
    void BeginPage();
    html::ImageInfo Image(const std::string& path);
    // The page laid out since BeginPage() is the page on show now.
    void EndPage();

    // An image of the page on show, or nullptr.
    const QImage* At(html::ImageId id) const;
    // How many times a file was decoded (for tests of the cache).
    int DecodeCount() const { return decodeCount_; }

private:
    struct Entry {
        std::string path;
        std::int64_t modified = 0; // nanoseconds
        std::int64_t size = 0;
        std::shared_ptr<const QImage> image; // null: the file could not be decoded
    };

    static const Entry* FindIn(const std::vector<Entry>& entries, const std::string& path, std::int64_t modified,
                               std::int64_t size);

    std::vector<Entry> current_;
    std::vector<Entry> building_;
    std::deque<Entry> cache_; // most recently used first
    std::size_t capacity_ = 5;
    int decodeCount_ = 0;
};

} // namespace huebox
