/*
 * Works out what can be seen and pressed in the running scene. Most checks look at a single point
 * of an object, the one tapPoint gives: whether it lies on the stage and inside the masks, what
 * picking finds there, and whether something foreign is on top. Captions are read through these
 * checks, and find adds three of them up to choose between objects that share a name or caption.
 */
#include "driver/screen.h"

#include "engine/input/picking.h"
#include "engine/render/label.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"
#include "engine/widgets/control.h"

#include <cmath>

namespace thistlecap::screen {
namespace {

// In "<color=red>Go</color>" the first tag runs from 0 to 10, so 11 characters go, and "Go" is
// left in the end. A tag without its ">" takes the rest of the text with it.
std::string withoutColourTags(std::string text) {
    for (const std::string_view opening : {"<color=", "</color"})
        for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at))
            text.erase(at, std::min(text.find('>', at), text.size()) - at + 1);
    return text;
}

// Masks on the object and on all its ancestors count, each tested in its own local space.
bool isCutOff(const Object& object, Vec2 point) {
    for (const Object* level = &object; level; level = level->parent()) {
        const Mask* mask = level->get<Mask>();
        if (mask && mask->enabled() && !mask->area.contains(level->toLocal(Vec3(point, 0))))
            return true;
    }
    return false;
}

/// False if it has faded or shrunk away.
bool hasPresence(const Object& object) {
    // An ancestor's group can hide the object as well, so the whole chain is searched for an alpha
    // of zero.
    for (const Object* level = &object; level; level = level->parent()) {
        if (const Group* group = level->get<Group>(); group && group->enabled() && group->alpha <= 0)
            return false;
    }
    return object.scale().x != 0 && object.scale().y != 0;
}

/// False if a panel that it is no part of lies over its centre.
bool isUncovered(const Object& object) {
    // Being related either way is fine: a button under its own label passes, and so does the
    // label. If nothing is picked, nothing covers it.
    const Object* top = pick(tapPoint(object)).object;
    return !top || object.isWithin(*top) || top->isWithin(object);
}

} // namespace

bool holds(const Object& object) {
    const Vec2 centre = tapPoint(object);
    return object.visible() && Rect{.size = stage().size}.contains(centre) && !isCutOff(object, centre);
}

bool answersTap(const Object& object) {
    const Object* receiver = pick(tapPoint(object)).receiver;
    if (!receiver || !(object.isWithin(*receiver) || receiver->isWithin(object)))
        return false;
    // A receiver without a Control counts as answering, but one with a Control must be usable.
    const Control* control = receiver->get<Control>();
    return !control || control->usable();
}

std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::optional<std::string> captionOf(const Object& object) {
    const Label* label = object.get<Label>();
    if (!label || !label->enabled())
        return std::nullopt;
    return onOneLine(withoutColourTags(label->text));
}

std::optional<std::string> readableCaption(const Object& object) {
    auto caption = captionOf(object);
    if (!caption || caption->empty() || !holds(object) || !hasPresence(object))
        return std::nullopt;
    return caption;
}

std::vector<std::string> captions() {
    std::vector<std::string> texts;
    for (const Object* object : scene().visibleObjects())
        if (auto caption = readableCaption(*object))
            texts.push_back(std::move(*caption));
    return texts;
}

std::vector<const Object*> pressables() {
    std::vector<const Object*> found;
    for (Object* object : scene().visibleObjects()) {
        // Picking is slow, so it is asked only about what something listens for.
        if (pointerReceiver(*object) && isPressable(*object))
            found.push_back(object);
    }
    return found;
}

std::multiset<int> facings(std::string_view part) {
    std::multiset<int> angles;
    for (const Label* label : scene().findAll<Label>())
        if (label->object().visible() && label->text.find(part) != std::string::npos) {
            const Vec3 up = label->object().up();
            // An upright text has up (0, 1) and gives 0. Up (-1, 0) gives 90, and up (1, 0) gives
            // -90, which wraps to 270.
            angles.insert(wrap(static_cast<int>(std::lround(degrees(std::atan2(-up.x, up.y)))), 360));
        }
    return angles;
}

const Object* find(std::string_view nameOrCaption) {
    // Labels are compared on one line, so the wanted caption must be too. Names are compared
    // unchanged.
    const std::string caption = onOneLine(std::string(nameOrCaption));
    const Object* best = nullptr;
    int bestRank = -1;
    for (const Object* object : scene().visibleObjects()) {
        if ((object->name != nameOrCaption && captionOf(*object) != caption) || !holds(*object))
            continue;
        // From 0 to 3, one for each check that holds. As bestRank starts at -1, a plain text with
        // rank 0 can still be found; on a tie the first object stays.
        const int rank = isPressable(*object) + answersTap(*object) + isUncovered(*object);
        if (rank > bestRank) {
            best = object;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace thistlecap::screen
