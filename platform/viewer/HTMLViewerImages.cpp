/*
 * Keeps decoded images across page layouts in three collections. building_ is filled by Image()
 * between BeginPage and EndPage; current_ is the page on show, indexed by ImageId; cache_ holds
 * entries of earlier pages, most recent first. Image() identifies a file by path, modification
 * time and size, and looks in building_, then current_, then cache_ before it decodes. Entries
 * share their QImage through shared_ptr, so moving an entry between lists copies no pixels.
 */
#include "platform/viewer/HTMLViewerImages.h"

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <sys/stat.h>

namespace huebox {

void THTMLImageStore::SetCapacity(int capacity)
{
    // A negative capacity counts as 0. Shrinking drops the least recently used entries from the
    // back.
    capacity_ = static_cast<std::size_t>(std::max(0, capacity));
    if (cache_.size() > capacity_)
        cache_.resize(capacity_);
}

// current_ is left alone, so At() keeps serving the shown page while the next one is laid out.
void THTMLImageStore::BeginPage() { building_.clear(); }

const THTMLImageStore::Entry* THTMLImageStore::FindIn(const std::vector<Entry>& entries, const std::string& path,
                                                      std::int64_t modified, std::int64_t size)
{
    for (const Entry& entry : entries)
        if (entry.path == path && entry.modified == modified && entry.size == size)
            return &entry;
    return nullptr;
}

html::ImageInfo THTMLImageStore::Image(const std::string& path)
{
    // id is the slot of the next entry pushed onto building_; infoOf is only applied to that
    // entry.
    const auto id = static_cast<html::ImageId>(building_.size());
    const auto infoOf = [id](const Entry& entry) {
        if (!entry.image)
            return html::ImageInfo{};
        return html::ImageInfo{id, entry.image->width(), entry.image->height()};
    };
    // The file only hands the image over: once the page on show has it decoded, a file that has gone
    // (another copy of the program removed it, say) or that no longer decodes does not take it away.
    // A file that does not decode is remembered under its own time and size, so it is not tried again.
    const auto keepShown = [&](const Entry* spoilt = nullptr) -> html::ImageInfo {
        // An image already taken for this page under the same path is reused, whatever its time
        // and size.
        for (std::size_t slot = 0; slot < building_.size(); ++slot)
            if (building_[slot].path == path && building_[slot].image)
                return html::ImageInfo{static_cast<html::ImageId>(slot), building_[slot].image->width(),
                                       building_[slot].image->height()};
        const auto shown = std::find_if(current_.begin(), current_.end(),
                                        [&](const Entry& entry) { return entry.path == path && entry.image; });
        if (shown == current_.end())
            return {};
        // The copy takes the undecodable file's time and size, so a later call for that file finds
        // it in building_ and does not decode again.
        building_.push_back(*shown);
        if (spoilt) {
            building_.back().modified = spoilt->modified;
            building_.back().size = spoilt->size;
        }
        return infoOf(building_.back());
    };

    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return keepShown();
    // For example, 2 s and 500 ns give 2000000500.
    const std::int64_t modified =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    const std::int64_t size = status.st_size;

    if (const Entry* built = FindIn(building_, path, modified, size)) {
        // Listed already for this page: share its slot.
        const auto slot = static_cast<html::ImageId>(built - building_.data());
        return built->image ? html::ImageInfo{slot, built->image->width(), built->image->height()} : html::ImageInfo{};
    }
    if (const Entry* shown = FindIn(current_, path, modified, size)) {
        building_.push_back(*shown);
        return infoOf(building_.back());
    }
    // A cache hit leaves the cache. At EndPage it goes back to the front if the next page drops
    // it.
    const auto cached = std::find_if(cache_.begin(), cache_.end(), [&](const Entry& entry) {
        return entry.path == path && entry.modified == modified && entry.size == size;
    });
    if (cached != cache_.end()) {
        building_.push_back(*cached);
        cache_.erase(cached);
        return infoOf(building_.back());
    }

    Entry entry{path, modified, size, nullptr};
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    // Failed decodes are counted too.
    ++decodeCount_;
    if (image.isNull()) {
        // When no shown image exists, the null entry is stored, so the same file is not decoded
        // again while it stays remembered.
        if (const html::ImageInfo kept = keepShown(&entry); kept.id >= 0)
            return kept;
    } else {
        // Drawn often, converted once: a format the raster engine copies without conversion.
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        entry.image = std::make_shared<const QImage>(std::move(image));
    }
    building_.push_back(std::move(entry));
    return infoOf(building_.back());
}

void THTMLImageStore::EndPage()
{
    // Entries the new page still uses are not cached, so one file is never held twice.
    for (Entry& entry : current_) {
        if (FindIn(building_, entry.path, entry.modified, entry.size))
            continue;
        cache_.push_front(std::move(entry));
    }
    if (cache_.size() > capacity_)
        cache_.resize(capacity_);
    current_ = std::move(building_);
    // Clearing after the move leaves building_ empty, ready for the next BeginPage.
    building_.clear();
}

const QImage* THTMLImageStore::At(html::ImageId id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= current_.size())
        return nullptr;
    return current_[static_cast<std::size_t>(id)].image.get();
}

} // namespace huebox
