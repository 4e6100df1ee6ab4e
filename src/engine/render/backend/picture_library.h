#pragma once

#include "engine/render/backend/bitmap.h"
#include "engine/render/picture.h"

#include <deque>
#include <map>
#include <optional>

namespace thistlecap {

/// The SVG text behind a picture, with its tint worked in.
struct PictureSource {
    std::string name;
    std::string svg; ///< Empty if the file is missing or unusable.
    Vec2 size{1};
    std::uint64_t key = 0; ///< The same in every application, unlike a picture's id.

    /// The art with its longer side this long, inside a clear border of one pixel.
    Bitmap rasterise(int longerSide) const;
};

/// Replaces the key colours of SVG text, in one pass so that no replacement is replaced in its turn.
void recolour(std::string& svg, Tint tint);

/// The pictures that an application has made, by id.
class PictureLibrary {
public:
    /// The id of a picture, which is read on first use.
    int find(std::string_view name, std::optional<Tint> tint);
    const PictureSource& source(int id) const { return sources_[id]; }

private:
    std::map<std::string, int, std::less<>> ids_;
    std::deque<PictureSource> sources_;
};

} // namespace thistlecap
