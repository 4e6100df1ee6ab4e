#include "ui/result_panel.h"

#include "ui/effects.h"
#include "ui/paint.h"
#include "ui/screen.h"
#include "ui/sound.h"

namespace thistlecap::ui {
namespace {

constexpr float cardWidth = 880;
constexpr float rowPitch = 96;
constexpr float emblemRoom = 270;
constexpr float detailRoom = 104;
constexpr float titleAndButtonsRoom = 312;
constexpr Color sand = rgb(0xF1E4CA);

/// Seats lie at the edges, a quarter turn apart.
int quarterTurns(float facing) {
    return wrap(static_cast<int>(std::lround(facing / 90)), 4);
}

void addRow(Object& parent, const Outcome::Row& row, float y) {
    const auto paint = [row](Painter& painter) {
        painter.box({.size = {720, 80}}, 28, sand);
        const Vec2 badgePlace{-308, 2};
        if (row.badge)
            painter.picture(row.badge, {badgePlace, Vec2(66)});
        else
            paintPuck(painter, badgePlace, 28, row.tint);
        // Even a row with nothing shows a dot of its colour, where its bar starts.
        constexpr Rect bar{{-24, 0}, {460, 28}};
        if (row.name.empty())
            paintBar(painter, bar, std::max(row.share, bar.size.y / bar.size.x), row.tint.top, white);
    };
    Object& line = drawing(parent, "row", paint).object().at(0, y);
    if (!row.name.empty())
        label(line, row.name, {-254, 0}, {.size = 48, .color = ink, .align = Align::Left, .width = 450});
    label(line, row.value, {284, 0}, {.size = 54, .color = ink, .width = 130});
}

/// A face on a big piece: crowned and beaming after a win, and glum otherwise.
void addEmblem(Object& parent, const Outcome& outcome, float y) {
    const Tint tint = outcome.tint == plum ? stone : outcome.tint;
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

ResultPanel::ResultPanel() : Panel({}, {cardWidth, 600}) {
    confetti_ = confetti(behindCard()).object().hide();
    buttons_ = card().child("buttons").add<Group>();
    menu = button(buttons_->object(), "Menu", {-190, 0}, {}, {.size = {340, 116}});
    again = button(buttons_->object(), "Play again", {190, 0}, {}, {.size = {340, 116}, .tint = green});
}

void ResultPanel::seat(const std::vector<float>& facings) {
    seats_.clear();
    for (const float facing : facings)
        seats_.push_back(quarterTurns(facing));
}

void ResultPanel::show(const Outcome& outcome, float facing) {
    const int cardTurns = quarterTurns(facing);
    card().turned(90.f * static_cast<float>(cardTurns));
    std::vector<int> elsewhere;
    for (const int seat : seats_)
        if (const int turns = wrap(seat - cardTurns, 4);
            turns != 0 && std::ranges::find(elsewhere, turns) == elsewhere.end())
            elsewhere.push_back(turns);
    repeatTitle(elsewhere);

    const float tableRoom =
        outcome.rows.empty() ? emblemRoom : rowPitch * static_cast<float>(outcome.rows.size());
    resize({cardWidth + 2 * sideTitleRoom(),
            titleAndButtonsRoom + footTitleRoom() + tableRoom + (outcome.detail.empty() ? 0 : detailRoom)});
    setTitle(outcome.title, outcome.tint);
    buttons_->object().at(0, foot());

    if (contents_)
        contents_->destroyNow();
    contents_ = card().child("outcome").at(0, top() - 14);
    if (outcome.rows.empty())
        addEmblem(*contents_, outcome, -emblemRoom / 2);
    for (std::size_t i = 0; i < outcome.rows.size(); ++i)
        addRow(*contents_, outcome.rows[i], -rowPitch * (static_cast<float>(i) + 0.5f));
    if (!outcome.detail.empty())
        label(*contents_, outcome.detail, {0, -tableRoom - detailRoom / 2},
              {.size = 44, .color = ink, .width = 760, .wrap = true, .height = detailRoom});

    confetti_->setShown(outcome.celebrate);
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
