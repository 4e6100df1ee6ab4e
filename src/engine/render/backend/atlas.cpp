/*
 * Packs bitmaps into the layers of one array texture, and gives a texture of its own to a bitmap
 * that is too large or finds no room. Within a page, bitmaps stand on shelves that fill from left
 * to right and stack downwards. `find` stamps entries and pages with the current frame, and making
 * room spares what bears that stamp. Slots of evicted entries are no longer valid, and
 * `evictions_` counts such losses.
 */
#include "engine/render/backend/atlas.h"

namespace thistlecap {
namespace {

constexpr std::size_t looseBudget = 24 << 20;

void allocate(GLuint texture, gl::Size size, int layers) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.x, size.y, layers);
    gl::setSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR);
}

void write(GLuint texture, gl::Size corner, int layer, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, layer, bitmap.width, bitmap.height, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

} // namespace

Atlas::Atlas() {
    allocate(texture_, gl::Size(pageSize), pageCount);
}

std::optional<Slot> Atlas::find(Key key) {
    const auto found = entries_.find(key);
    if (found == entries_.end())
        return std::nullopt;
    Entry& entry = found->second;
    entry.lastUsed = frame_;
    // The page is stamped too, which keeps `reclaimPage` from clearing it during this frame.
    if (entry.page != noPage)
        pages_[entry.page].lastUsed = frame_;
    return entry.slot;
}

Slot Atlas::add(Key key, const Bitmap& bitmap) {
    const Slot slot = reserve(key, {bitmap.width, bitmap.height});
    write(slot.texture, slot.pixelCorner(), static_cast<int>(slot.layer), bitmap);
    return slot;
}

Slot Atlas::reserve(Key key, gl::Size size) {
    if (size.x <= pageSize && size.y <= pageSize) {
        for (int page = 0; page < pageCount; ++page)
            if (const std::optional<Slot> slot = addToPage(key, size, page))
                return *slot;
        // A reclaimed page is empty and the size fits a page, so `value()` cannot fail.
        if (const int page = reclaimPage(); page != noPage)
            return addToPage(key, size, page).value();
    }
    return addLoose(key, size);
}

void Atlas::forget(Key key) {
    // A freed texture's name may come back for another bitmap.
    if (entries_.erase(key) > 0 &&
        std::erase_if(loose_, [key](const Loose& loose) { return loose.key == key; }) > 0)
        ++evictions_;
}

std::size_t Atlas::bytes() const {
    return sizeof(Bitmap::Pixel) * pageSize * pageSize * pageCount + looseBytes();
}

std::optional<gl::Size> Atlas::Page::place(gl::Size size) {
    const int freeTop = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const bool roomForShelf = freeTop + size.y <= pageSize;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= size.y && shelf.usedWidth + size.x <= pageSize;
        // For a bitmap 20 high, a shelf of 50 is passed over while a new one fits below, but a
        // shelf of 40 is taken.
        const bool wasteful = roomForShelf && shelf.height > 2 * size.y;
        if (fits && !wasteful && (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (!best && !roomForShelf)
        return std::nullopt;
    if (!best)
        best = &shelves.emplace_back(Shelf{freeTop, size.y, 0});
    // The exchange yields the old width as the left edge and moves the shelf's free space past the
    // bitmap.
    return gl::Size(std::exchange(best->usedWidth, best->usedWidth + size.x), best->top);
}

std::optional<Slot> Atlas::addToPage(Key key, gl::Size size, int page) {
    const std::optional<gl::Size> corner = pages_[page].place(size);
    if (!corner)
        return std::nullopt;
    const Vec2 texel(1.f / pageSize);
    entries_[key] = {{texture_, static_cast<float>(page), Vec2(*corner) * texel, texel}, page, frame_};
    // Going through `find` also marks the page as used.
    return find(key);
}

Slot Atlas::addLoose(Key key, gl::Size size) {
    const std::size_t bytes =
        sizeof(Bitmap::Pixel) * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    // The minimum keeps the unsigned subtraction from wrapping: a bitmap of 4 MiB leaves 20 MiB
    // for the others, one of 30 MiB leaves 0.
    trimLoose(looseBudget - std::min(bytes, looseBudget));
    const Loose& loose = loose_.emplace_back(Loose{key, {}, bytes});
    allocate(loose.texture, size, 1);
    const Slot slot{loose.texture, 0, {0, 0}, 1.f / Vec2(size)};
    entries_[key] = {slot, noPage, frame_};
    return slot;
}

int Atlas::reclaimPage() {
    const auto idlest = std::min_element(
        pages_.begin(), pages_.end(), [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
    // If the idlest page was used in this frame, so were the others, and none may be cleared.
    if (idlest->lastUsed == frame_)
        return noPage;
    const auto page = static_cast<int>(idlest - pages_.begin());
    idlest->shelves.clear();
    ++evictions_;
    std::erase_if(entries_, [page](const auto& entry) { return entry.second.page == page; });
    return page;
}

void Atlas::trimLoose(std::size_t allowedBytes) {
    const auto lastUsed = [this](const Loose& loose) { return entries_.at(loose.key).lastUsed; };
    std::sort(loose_.begin(), loose_.end(),
              [&](const Loose& a, const Loose& b) { return lastUsed(a) > lastUsed(b); });
    // The newest come first, so the oldest is dropped from the back. Textures used in this frame
    // stay even if that exceeds the budget, and an empty list ends the loop because its total is
    // 0.
    while (looseBytes() > allowedBytes && lastUsed(loose_.back()) < frame_) {
        entries_.erase(loose_.back().key);
        loose_.pop_back();
        ++evictions_;
    }
}

std::size_t Atlas::looseBytes() const {
    std::size_t total = 0;
    for (const Loose& loose : loose_)
        total += loose.bytes;
    return total;
}

} // namespace thistlecap
