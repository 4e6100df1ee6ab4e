/*
 * Turns an outcome into a card that can be shown again and again. `show` first settles which way
 * the card faces and which other seats need a headline, since the rooms those titles take decide
 * the card's size, and the size decides where the buttons and the table go. Rows, emblem and
 * reasons hang under one object that is replaced at each call, while the buttons and the confetti
 * last as long as the panel. A y inside the table counts down from its top, so it is negative.
 */
#include "ui/result_panel.h"

#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

#include <algorithm>

namespace thistlecap::ui {
namespace {

constexpr float cardWidth = 880;
constexpr float rowPitch = 96;
constexpr float emblemRoom = 270;
constexpr float detailRoom = 104;
constexpr float captionRoom = 58;
constexpr float titleAndButtonsRoom = 312;
constexpr float detailWidth = 760;
constexpr Color sand = rgb(0xF1E4CA);

/// The reason, which may take two lines.
TextStyle detailStyle(float width) {
    return {.size = 44, .color = ink, .width = width, .wrap = true, .height = detailRoom};
}

/// What the rows count, over their left end as the heading of a column would be.
void addCaption(Object& parent, const std::string& caption) {
    // The x is that of the left rim of a row's puck: -308 less its radius of 28.
    label(parent, caption, {-336, -captionRoom / 2},
          {.size = 44, .color = dusk, .align = Align::Left, .width = 672});
}

void addRow(Object& parent, const Outcome::Row& row, float y) {
    // The row is copied because the drawing keeps this function and calls it after the outcome may
    // be gone.
    const auto paint = [row](Painter& painter) {
        painter.box({.size = {720, 80}}, 28, sand);
        const Vec2 badgePlace{-308, 2};
        if (row.badge)
            painter.picture(row.badge, {badgePlace, Vec2(66)});
        else
            paintPuck(painter, badgePlace, 28, row.tint);
        // Even a row with nothing shows a dot of its colour, where its bar starts.
        constexpr Rect bar{{-24, 0}, {460, 28}};
        // The least share is 28 / 460, about 0.06, at which the filled part is as long as it is
        // high.
        if (row.name.empty())
            paintBar(painter, bar, std::max(row.share, bar.size.y / bar.size.x), row.tint.top, white);
    };
    Object& line = drawing(parent, "row", paint).object().at(0, y);
    if (!row.name.empty())
        label(line, row.name, {-254, 0}, {.size = 48, .color = ink, .align = Align::Left, .width = 450});
    // The card may be turned to a side or the far edge, and is read from across it too.
    label(line, row.value, {284, 0}, {.size = 54, .color = ink, .width = 130, .dieMark = true});
}

/// A face on a big piece: crowned and beaming after a win, and glum otherwise.
void addEmblem(Object& parent, const Outcome& outcome, float y) {
    const Tint tint = outcome.tint == plum ? stone : outcome.tint;
    // There is a third face: an outcome in the thistle tint that is not celebrated gets a straight
    // mouth.
    const auto paint = [tint, glad = outcome.celebrate, level = outcome.tint == thistle](Painter& painter) {
        paintCoin(painter, {0, 0}, 88, tint, 11);
        painter.arc({0, 0}, 72, 8, 115, 155, tint.light());
        for (float x : {-28.f, 28.f})
            painter.ellipse({x, 14}, {10, 14}, ink);
        if (glad)
            painter.arc({0, -4}, 40, 10, 215, 325, ink);
        else if (level)
            painter.line({-26, -34}, {26, -34}, 10, ink);
        else
            painter.arc({0, -66}, 40, 10, 50, 130, ink);
    };
    Object& emblem = drawing(parent, "emblem", paint).object().at(0, outcome.celebrate ? y - 34 : y);
    if (outcome.celebrate)
        picture(emblem, "common/crown", {16, 106}, 120).object().turned(-10);
}

} // namespace

// The empty title and the height of 600 merely stand until `show` sets both.
ResultPanel::ResultPanel() : Panel({}, {cardWidth, 600}) {
    confetti_ = confetti(behindCard()).object().hide();
    buttons_ = card().child("buttons").add<Group>();
    menu = button(buttons_->object(), "Menu", {-190, 0}, {}, {.size = {340, 116}});
    again = button(buttons_->object(), "Play again", {190, 0}, {}, {.size = {340, 116}, .tint = green});
}

void ResultPanel::show(const Outcome& outcome, std::optional<float> facing) {
    const std::vector<int> seats = seatTurns();
    const bool nearSeat = std::ranges::find(seats, 0) != seats.end();
    // With seats at 1 and 3 and no `facing`, the card turns to 1. The other seat is then wrap(3 -
    // 1, 4) = 2 turns from it, so its headline goes on the card's foot, as the card's own frame
    // counts.
    const int cardTurns = facing ? quarterTurnsOf(*facing) : nearSeat ? 0 : seats.front();
    card().turned(90.f * static_cast<float>(cardTurns));
    std::vector<int> elsewhere;
    for (const int seat : seats)
        if (const int turns = wrap(seat - cardTurns, 4); turns != 0)
            elsewhere.push_back(turns);
    // The titles must be in place before the rooms below are read. They carry the old text until
    // `setTitle`.
    repeatTitle(elsewhere);

    // Each repeated headline has the reason beside it, for those who would read it only sideways or upside
    // down.
    const bool reasoned = !outcome.detail.empty();
    const bool captioned = !outcome.caption.empty() && !outcome.rows.empty();
    const float footReasonRoom = reasoned && footTitleRoom() > 0 ? titleUnderside + detailRoom : 0;
    const float sideReasonRoom = reasoned && sideTitleRoom() > 0 ? titleUnderside + detailRoom : 0;
    const float headRoom = captioned ? captionRoom : 0;
    const float tableRoom =
        outcome.rows.empty() ? emblemRoom : headRoom + rowPitch * static_cast<float>(outcome.rows.size());
    // Side rooms are added twice to keep the table centred, even if just one side has a title.
    // Three captioned rows with a reason and a title at the foot give a height of 312 + 80 + 124 +
    // (58 + 288) + 104 = 966.
    resize(
        {cardWidth + 2 * (sideTitleRoom() + sideReasonRoom),
         titleAndButtonsRoom + footTitleRoom() + footReasonRoom + tableRoom + (reasoned ? detailRoom : 0)});
    setTitle(outcome.title, outcome.tint);
    buttons_->object().at(0, foot() + footReasonRoom);

    // Without this, a second outcome would be laid over the first.
    if (contents_)
        contents_->destroyNow();
    contents_ = card().child("outcome");
    Object& table = contents_->child("table").at(0, top() - 14);
    if (outcome.rows.empty())
        addEmblem(table, outcome, -emblemRoom / 2);
    if (captioned)
        addCaption(table, outcome.caption);
    for (std::size_t i = 0; i < outcome.rows.size(); ++i)
        addRow(table, outcome.rows[i], -headRoom - rowPitch * (static_cast<float>(i) + 0.5f));
    // The titles are already repeated by now, so emptying the list skips only the reasons beside
    // them.
    if (!reasoned)
        elsewhere.clear();
    else
        label(table, outcome.detail, {0, -tableRoom - detailRoom / 2}, detailStyle(detailWidth));
    for (const int turns : elsewhere) {
        const Rect room = besideTitle(turns, detailRoom);
        // The room is measured along the card's axes, so a text turned to a side runs along its y.
        // On a card 762 high that leaves 762 - 120 = 642, less than the usual width.
        const float length = turns % 2 == 0 ? room.size.x : room.size.y;
        label(*contents_, outcome.detail, room.centre, detailStyle(std::min(length, detailWidth)))
            .object()
            .turned(90.f * static_cast<float>(turns));
    }

    confetti_->setShown(outcome.celebrate);
    // A panel that is already open keeps its buttons live when the outcome is replaced.
    if (!isOpen()) {
        open();
        run(ignoreStrayTaps());
    }
    playEffect(outcome.sound, jingleVolume);
}

// Players are often still hammering on the screen when a game ends.
Routine ResultPanel::ignoreStrayTaps() {
    buttons_->interactable = false;
    co_await realSeconds(0.5f);
    buttons_->interactable = true;
}

ResultPanel& resultPanel(Scene& scene, Action onMenu, Action onAgain) {
    auto& made = canvas(scene, "Result panel", order::panels).hide().add<ResultPanel>();
    made.menu->clicked.add(std::move(onMenu));
    made.again->clicked.add(std::move(onAgain));
    return made;
}

} // namespace thistlecap::ui
