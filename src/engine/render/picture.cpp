/*
 * Looks a picture's name up in the shared PictureLibrary at construction, and later asks the
 * library by id; an empty name gives no picture.
 */
#include "engine/render/picture.h"

#include "engine/core/shared.h"
#include "engine/render/backend/picture_library.h"

namespace thistlecap {

Picture::Picture(std::string_view name) : id_(name.empty() ? -1 : shared<PictureLibrary>().find(name, {})) {}

Picture::Picture(std::string_view name, Tint tint)
    : id_(name.empty() ? -1 : shared<PictureLibrary>().find(name, tint)) {}

std::string_view Picture::name() const {
    return *this ? shared<PictureLibrary>().source(id_).name : std::string_view();
}

Vec2 Picture::size() const {
    // Without a picture it is 1 by 1, not zero.
    return *this ? shared<PictureLibrary>().source(id_).size : Vec2(1);
}

} // namespace thistlecap
