/*
 * Turns named SVG assets into pictures addressed by a small integer id, and draws them into
 * bitmaps at a wanted size. A lookup reads an asset's text and stated size once, works a tint into
 * a copy of that text, and appends the result to a list whose index is the id. An id therefore
 * holds only while earlier entries keep their places. Drawing starts from the stored text each
 * time, so one source serves several sizes.
 */
#include "engine/render/backend/picture_library.h"

#include "engine/core/log.h"
#include "engine/platform/assets.h"

#include <SDL_image.h>

#include <array>
#include <memory>
#include <sstream>

namespace thistlecap {
namespace {

constexpr std::size_t hexLength = 6;

std::string hexOf(Color color) {
    const auto byte = [](float channel) { return std::lround(clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// The numbers in an attribute of a tag.
std::vector<float> numbersOf(std::string tag, const std::string& attribute) {
    // Turning commas and line breaks into spaces lets the search below find an attribute that
    // starts a new line, and lets the stream read "0,0,24,32" as four numbers.
    const auto separates = [](char c) { return c == ',' || SDL_isspace(c); };
    std::replace_if(tag.begin(), tag.end(), separates, ' ');
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = " " + attribute + "=";
    const std::size_t at = tag.find(opening);
    if (at == std::string::npos)
        return {};
    std::istringstream value(tag.substr(at + opening.size()));
    value.ignore(); // The quote.
    std::vector<float> numbers;
    // Reading ends at the first thing that is no number, at the latest the closing quote.
    for (float number = 0; value >> number;)
        numbers.push_back(number);
    return numbers;
}

/// The size that the root tag states, or zero.
Vec2 statedSize(const std::string& svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos)
        return Vec2(0);
    const std::string tag = svg.substr(start, svg.find('>', start) - start);
    const std::vector<float> width = numbersOf(tag, "width");
    const std::vector<float> height = numbersOf(tag, "height");
    // Width and height count only as a pair. Otherwise the last two numbers of the viewBox serve:
    // "0 0 24 32" gives 24 by 32.
    if (!width.empty() && !height.empty())
        return {width[0], height[0]};
    const std::vector<float> viewBox = numbersOf(tag, "viewBox");
    return viewBox.size() == 4 ? Vec2(viewBox[2], viewBox[3]) : Vec2(0);
}

// On failure the text stays empty and the size stays 1 by 1. The caller stores that result too, so
// a missing asset is not looked for again.
PictureSource read(std::string_view name) {
    PictureSource source{.name = std::string(name)};
    std::optional<std::string> svg = readAsset(source.name + ".svg");
    if (!svg)
        return source;
    const Vec2 size = statedSize(*svg);
    if (size.x <= 0 || size.y <= 0) {
        log::error("picture {} states no size", name);
        return source;
    }
    // The text is filled in only once both sides are known to be above zero, because rasterise()
    // divides by the longer one.
    source.svg = std::move(*svg);
    source.size = size;
    return source;
}

} // namespace

void recolour(std::string& svg, Tint tint) {
    const std::array swatches{hexOf(tint.top), hexOf(tint.side), hexOf(tint.light())};
    constexpr std::array keyColours{"FF5A5F", "C8373F", "FFA4A7"};
    // A swatch is as long as the key it replaces and holds no '#', so positions stay valid and the
    // search can go on just past this one.
    for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
        for (std::size_t i = 0; i < keyColours.size(); ++i) {
            if (SDL_strncasecmp(svg.c_str() + at + 1, keyColours[i], hexLength) == 0) {
                svg.replace(at + 1, hexLength, swatches[i]);
                // Without this, a top swatch that happens to be C8373F would match the second key
                // and turn into the side swatch.
                break;
            }
        }
    }
}

int PictureLibrary::find(std::string_view name, std::optional<Tint> tint) {
    // A red tint might give "leaf#FF0000800000". Tints that round to the same hex digits share one
    // entry.
    const std::string fullName = std::string(name) + (tint ? "#" + hexOf(tint->top) + hexOf(tint->side) : "");
    if (const auto known = ids_.find(fullName); known != ids_.end())
        return known->second;

    // A tinted picture starts as a copy of the plain one, which the inner call reads and stores if
    // need be. That call has no tint, so it goes no deeper, and the stored plain text is not
    // recoloured.
    PictureSource made = tint ? source(find(name, std::nullopt)) : read(name);
    if (tint)
        recolour(made.svg, *tint);
    // This must follow the copy, which brings the plain picture's key with it.
    made.key = std::hash<std::string>()(fullName);
    sources_.push_back(std::move(made));
    return ids_[fullName] = static_cast<int>(sources_.size()) - 1;
}

Bitmap PictureSource::rasterise(int longerSide) const {
    const bool wide = size.x >= size.y;
    // A picture of 20 by 10 with a longer side of 64 gets 64 by 32 pixels, in a bitmap of 66 by 34
    // with the border.
    const Vec2 extent = glm::ceil(size / std::max(size.x, size.y) * static_cast<float>(longerSide));
    Bitmap bitmap(static_cast<int>(extent.x) + 2, static_cast<int>(extent.y) + 2);

    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A side given as 0 is worked out by SDL_image from the other, which keeps the proportions.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream, wide ? longerSide : 0, wide ? 0 : longerSide), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) {
        log::error("cannot draw picture {}: {}", name, IMG_GetError());
        return bitmap;
    }
    // The two shorter sides may be rounded differently. Taking the smaller bound keeps the copy
    // within both buffers and off the border.
    SDL_PremultiplyAlpha(std::min(surface->w, bitmap.width - 2), std::min(surface->h, bitmap.height - 2),
                         SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                         surface->pitch, // Only alpha's place matters.
                         SDL_PIXELFORMAT_ARGB8888, &bitmap.at(1, 1), bitmap.width * sizeof(Bitmap::Pixel));
    return bitmap;
}

} // namespace thistlecap
