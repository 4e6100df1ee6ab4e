#include "engine/render/text_layout.h"

#include "engine/core/shared.h"
#include "engine/render/backend/font.h"

#include <bit>
#include <charconv>
#include <limits>

namespace thistlecap {
namespace {

constexpr float lineSpacing = 1.15f; // In ems.
constexpr float shrinkStep = 0.96f;
constexpr float smallestShare = 0.05f; // Of the size asked for, when wrapped text shrinks.

using Characters = std::vector<TextLayout::Character>;

/// A run of characters, and its width in ems without the spaces at its end.
struct Row {
    std::size_t first;
    std::size_t end;
    float width;
};

/// Takes one UTF-8 character off the front.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    char32_t code = lead & (0x7Fu >> leadingOnes);
    text.remove_prefix(1);
    for (int taken = 1; taken < leadingOnes && !text.empty() && (text.front() & 0xC0) == 0x80; ++taken) {
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// Takes "<color=#RRGGBB>" or "<color=#RRGGBBAA>", or "<color=red>", off the front, if it is there.
std::optional<Color> takeColourTag(std::string_view& text) {
    if (constexpr std::string_view red = "<color=red>"; text.starts_with(red)) {
        text.remove_prefix(red.size());
        return rgb(0xFF0000);
    }
    constexpr std::string_view opening = "<color=#";
    if (!text.starts_with(opening))
        return std::nullopt;
    std::uint32_t hex = 0;
    const char* digits = text.data() + opening.size();
    const auto count = std::from_chars(digits, text.data() + text.size(), hex, 16).ptr - digits;
    const std::string_view rest = text.substr(opening.size() + count);
    if ((count != 6 && count != 8) || !rest.starts_with('>'))
        return std::nullopt;
    text = rest.substr(1);
    return count == 6 ? rgb(hex) : rgb(hex >> 8, static_cast<float>(hex & 0xFF) / 255);
}

/// The characters of a text, with their kerned widths in ems.
Characters parse(std::string_view text, Font& font) {
    constexpr std::string_view closingTag = "</color>";
    Characters characters;
    characters.reserve(text.size());
    std::vector<Color> colours;
    const Font::Glyph* previous = nullptr;
    while (!text.empty()) {
        if (const std::optional<Color> colour = takeColourTag(text)) {
            colours.push_back(*colour);
        } else if (!colours.empty() && text.starts_with(closingTag)) {
            text.remove_prefix(closingTag.size());
            colours.pop_back();
        } else {
            const char32_t code = takeCharacter(text);
            const Font::Glyph& glyph = font.glyph(code);
            if (previous)
                characters.back().advance += font.kerning(*previous, glyph);
            characters.push_back({code, {0, 0}, glyph.advance});
            if (!colours.empty())
                characters.back().color = colours.back();
            previous = &glyph;
        }
    }
    return characters;
}

/// The row that starts at `first`. A word is never split, even if it is wider than the limit.
Row nextRow(const Characters& characters, std::size_t first, float limit) {
    Row row{first, first, 0};
    Row toLastSpace = row;
    float cursor = 0;
    while (row.end < characters.size()) {
        const TextLayout::Character& character = characters[row.end++];
        cursor += character.advance;
        if (character.code == U'\n')
            break;
        if (character.code == U' ')
            toLastSpace = row;
        else if (cursor > limit && toLastSpace.width > 0)
            return toLastSpace;
        else
            row.width = cursor;
    }
    return row;
}

std::vector<Row> breakIntoRows(const Characters& characters, float limit) {
    std::vector<Row> rows;
    for (std::size_t first = 0; first < characters.size(); first = rows.back().end)
        rows.push_back(nextRow(characters, first, limit));
    return rows;
}

Vec2 extentOf(const std::vector<Row>& rows) {
    float widest = 0;
    for (const Row& row : rows)
        widest = std::max(widest, row.width);
    return {widest, lineSpacing * static_cast<float>(rows.size())};
}

/// The largest font size, up to the style's, at which a block of this many ems fits.
float fittingSize(Vec2 extent, const TextStyle& style) {
    float size = style.size;
    if (style.width > 0 && extent.x > 0)
        size = std::min(size, style.width / extent.x);
    if (style.height > 0 && extent.y > 0)
        size = std::min(size, style.height / extent.y);
    return size;
}

/// Smaller letters break into fewer rows, so the size that fits has to be searched for.
std::vector<Row> fittingRows(const Characters& characters, const TextStyle& style) {
    if (!style.wrap || style.width <= 0)
        return breakIntoRows(characters, std::numeric_limits<float>::infinity());
    for (float size = style.size;; size *= shrinkStep) {
        std::vector<Row> rows = breakIntoRows(characters, style.width / size);
        if (fittingSize(extentOf(rows), style) >= size * shrinkStep || size <= style.size * smallestShare)
            return rows;
    }
}

float shareLeftOfPlace(Align align) {
    if (align == Align::Centre)
        return 0.5f;
    return align == Align::Left ? 0 : 1;
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) {
    Font& font = shared<Font>();
    characters = parse(text, font);
    const std::vector<Row> rows = fittingRows(characters, style);
    fontSize = fittingSize(extentOf(rows), style);
    size = extentOf(rows) * fontSize;
    lineHeight = lineSpacing * fontSize;
    lines = static_cast<int>(rows.size());

    // Centred on the capitals, which is what the eye takes for the middle of a caption.
    float baseline = (size.y - lineHeight - font.capHeight() * fontSize) / 2;
    for (const Row& row : rows) {
        float cursor = -row.width * fontSize * shareLeftOfPlace(style.align);
        for (std::size_t i = row.first; i < row.end; ++i) {
            characters[i].position = {cursor, baseline};
            characters[i].advance *= fontSize;
            cursor += characters[i].advance;
        }
        baseline -= lineHeight;
    }
}

Vec2 measureText(std::string_view text, const TextStyle& style) {
    return TextLayout(text, style).size;
}

} // namespace thistlecap
