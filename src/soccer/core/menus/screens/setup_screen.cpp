/*
 * Lays out the screen where sides, formations, pitch and match length are chosen, around one
 * `ConfigController` that holds the choices. Arrows call the controller's step methods, and
 * listeners on its `changed` signal copy the new state into names, locks, bars and the start
 * button. Badges, boards and the pitch need no listener for their picture, as their paint
 * functions read the controller each time they run. `buildSetup` creates the controller first,
 * since everything else binds to it, and then picks the tournament or the match layout.
 */
#include "engine/animation/tween.h"
#include "engine/store/store.h"
#include "soccer/core/formations.h"
#include "soccer/core/keys.h"
#include "soccer/core/look/badges.h"
#include "soccer/core/look/pitch.h"
#include "soccer/core/menus/goods.h"
#include "soccer/core/menus/screens/parts.h"
#include "soccer/core/menus/screens/screens.h"
#include "ui/paint.h"

#include <fmt/core.h>

namespace thistlecap::soccer {
namespace {

// The two side cards stand 2 * cardX = 930 apart, which leaves a gap of 40 between cards 890 wide.
constexpr Vec2 cardSize{890, 560};
constexpr float cardX = 465;
constexpr float cardY = 50;
constexpr float footY = -392;

/// The names of a picker's two arrows.
struct ArrowNames {
    std::string left;
    std::string right;
};

// Side 1 with picker 'T' gives "p1-TBL" and "p1-TBR".
ArrowNames arrowsOf(int side, char picker) {
    return {fmt::format("p{}-{}BL", side, picker), fmt::format("p{}-{}BR", side, picker)};
}

/// Adds an arrow on each side of `centre`, which step by -1 and 1.
void addArrows(ConfigController& setup, Object& parent, const ArrowNames& names, Vec2 centre, float reach,
               const std::function<void(int)>& onStep) {
    // `step` serves twice: as the direction in which the arrow is placed and as the value handed
    // to `onStep`.
    for (const int step : {-1, 1}) {
        const Vec2 place = centre + Vec2(step, 0) * reach;
        Button& arrow = ui::iconButton(parent, step < 0 ? "left" : "right", place, {}, ui::thistle);
        // `onStep` is captured by copy because the parameter is a reference that may end with this
        // call, while the binding is used on later taps.
        setup.bindWithFeedback(named(step < 0 ? names.left : names.right, arrow),
                               [onStep, step] { onStep(step); });
    }
}

/// A veil with a padlock, over something that must be bought first.
Object& addLock(Object& parent, std::string name, float width, float cornerRadius) {
    // The veil is a square. With a corner radius of half its width it becomes a disc, as for a
    // badge: width 208, radius 104.
    const auto paintVeil = [width, cornerRadius](Painter& painter) {
        painter.box({.size = Vec2(width)}, cornerRadius, ui::ink.withAlpha(0.62f));
    };
    Object& lock = ui::drawing(parent, std::move(name), paintVeil).object();
    ui::picture(lock, "icons/lock", {0, 24}, 104, ui::yellow.top);
    ui::label(lock, "In the shop", {0, -44}, {.size = 36, .color = ui::cream.top, .shadow = ui::ink});
    return lock;
}

void addSkillBars(ConfigController& setup, Object& picker, int side) {
    float y = -100;
    // The listener below keeps a reference to `skill`. That holds because the loop runs over the
    // namespace-level `skills` array and not over a local copy.
    for (const Skill& skill : skills) {
        ui::label(picker, skill.name, {-190, y}, {.size = 38, .color = ui::ink, .align = Align::Left});
        ui::Bar& bar = skillBar(picker, skill, setup.lineup(side).team, {{85, y}, {210, 26}});
        // `skillBar` names the object after the skill alone. The side is added here, so that the
        // two cards' bars differ: "p1PowerBar" and "p2PowerBar".
        bar.object().name = fmt::format("p{}{}Bar", side, skill.name);
        // The bar starts at the current team's share and then glides from wherever it stands to
        // the new team's share.
        setup.changed.add([&setup, &bar, &skill, side] {
            tween::field(bar, bar.amount, skill.shareOf(setup.lineup(side).team), 0.15f);
        });
        y -= 58;
    }
}

void addTeamPicker(ConfigController& setup, Object& card, int side) {
    constexpr float radius = 104;
    constexpr Vec2 badgePlace{0, 112};
    constexpr float badgePulseDelay = 0.07f;

    Object& picker = card.child(fmt::format("p{}TeamSel", side)).at(-205, 0);
    const auto paint = [&setup, side](Painter& painter) {
        paintBadge(painter, badgeOf(setup.lineup(side).team), {0, 0}, radius);
    };
    Object& badge = ui::drawing(picker, fmt::format("p{}Team", side), paint).object().at(badgePlace);
    Object& lock = addLock(badge, fmt::format("p{}TeamLock", side), 2 * radius, radius);
    // Starts empty. The text and the state of the lock come from the `changed` listener below, so
    // they are right only once that signal has fired.
    Label& name = ui::label(picker, {}, {0, -36}, {.size = 54, .color = ui::ink});
    addSkillBars(setup, picker, side);

    // The pulse waits a moment after the step, so it plays on the badge of the newly chosen team.
    // The lambda holds references to the controller and the badge, which therefore have to outlive
    // the arrows.
    addArrows(setup, picker, arrowsOf(side, 'T'), badgePlace, 168, [&setup, &badge, side](int step) {
        setup.stepTeam(side, step);
        setup.after(badgePulseDelay, [&setup, &badge] { setup.animateButton(badge); });
    });
    setup.changed.add([&setup, &lock, &name, side] {
        const int team = setup.lineup(side).team;
        name.text = teamName(team);
        lock.setShown(!ownsTeam(team));
    });
}

void addFormationPicker(ConfigController& setup, Object& card, int side) {
    constexpr float boardWidth = 330;
    constexpr Vec2 namePlace{0, -192};

    Object& picker = card.child(fmt::format("p{}FormationSel", side)).at(230, 0);
    const auto paint = [&setup, side](Painter& painter) {
        paintFormation(painter, setup.lineup(side).formation, side, boardWidth);
    };
    Object& board = ui::drawing(picker, "board", paint).object().at(0, 50);
    Object& lock = addLock(board, fmt::format("p{}FormationLock", side), boardWidth, 28);
    // The name shares its row with the arrows, which stand 142 to either side of it. The width of
    // 172 keeps long names clear of them.
    Label& name = ui::label(picker, {}, namePlace, {.size = 50, .color = ui::ink, .width = 172});

    addArrows(setup, picker, arrowsOf(side, 'F'), namePlace, 142,
              [&setup, side](int step) { setup.stepFormation(side, step); });
    // A formation that is not owned can still be stepped to and looked at. It is then shown under
    // the lock.
    setup.changed.add([&setup, &lock, &name, side] {
        const int formation = setup.lineup(side).formation;
        name.text = FormationManager::getFormationString(formation);
        lock.setShown(!ownsFormation(formation));
    });
}

Object& addSideCard(ConfigController& setup, int side, std::string heading, bool withFormation = true) {
    // The centre of the tab is 6 above the card's top edge at y = 280, so the tab straddles that
    // edge, from 244 to 328.
    constexpr Rect tab{{0, cardSize.y / 2 + 6}, {380, 84}};
    const auto paint = [tab, side](Painter& painter) {
        ui::paintSlab(painter, {.size = cardSize}, 48, ui::cream, 14);
        ui::paintGlossySlab(painter, tab, 30, ui::playerTint(side), 8);
    };
    Object& card = ui::drawing(setup.object(), fmt::format("side {}", side), paint).object();
    card.at(ui::spread(side - 1, 2, 2 * cardX), cardY);
    ui::label(card, std::move(heading), tab.centre, {.size = 52, .color = ui::cream.top});
    addTeamPicker(setup, card, side);
    // Without a formation picker the team picker moves to the middle of the card. It is found as
    // the card's last child, so nothing else may be added to the card between `addTeamPicker` and
    // this step.
    if (withFormation)
        addFormationPicker(setup, card, side);
    else
        card.children().back()->at(0, 0);
    return card;
}

void addFieldPicker(ConfigController& setup) {
    Object& picker = setup.object().child("fieldSel").at(-620, footY);
    const auto paint = [&setup](Painter& painter) {
        constexpr Rect area{{0, 22}, Vec2(pitchAspect, 1) * 164.f};
        paintRim(painter, area);
        paintPitch(painter, setup.selectedFieldIndex(), area);
    };
    ui::drawing(picker, "fieldIcon", paint);
    Label& name = ui::label(picker, {}, {0, -98}, {.size = 40, .color = ui::mist});
    addArrows(setup, picker, {"Field-TBL", "Field-TBR"}, {0, 14}, 220,
              [&setup](int step) { setup.stepField(step); });
    setup.changed.add([&setup, &name] { name.text = pitchName(setup.selectedFieldIndex()); });
}

void addTimePicker(ConfigController& setup) {
    Object& picker = setup.object().child("timeSel").at(0, footY);
    Label& time = ui::plate(picker, {}, {0, 14}, 240);
    ui::label(picker, "Match length", {0, -98}, {.size = 40, .color = ui::mist});
    addArrows(setup, picker, {"durationBtnLeft", "durationBtnRight"}, {0, 14}, 190,
              [&setup](int step) { setup.stepTime(step); });
    setup.changed.add([&setup, &time] { time.text = setup.timeCaption(); });
}

void addStartButton(ConfigController& setup, float x) {
    Button& button =
        textButton(setup.object(), "Btn-Start", "Start", {x, footY + 14},
                   {.size = {540, 150}, .tint = ui::green, .icon = "icons/play", .textSize = 72});
    // `named` has switched greying off. It is turned on again here so that the button shows when
    // the listener below makes it untappable.
    ui::faceOf(button).greysOut = true;
    setup.bindWithFeedback(button, [&setup] { setup.start(); });
    setup.changed.add([&setup, &button] { button.interactable = !setup.locked(); });
}

void layOutMatch(ConfigController& setup, const SetupVariant& variant) {
    // A stored game mode of 0 means a match against the CPU. `playersKey` may be null, so it is
    // tested before the store is asked. A stored value of 1 under that key means one player and no
    // second card.
    const bool againstCpu = store().getInt(keys::gameMode) == 0;
    const bool alone = variant.playersKey && store().getInt(variant.playersKey) == 1;
    Object& first =
        addSideCard(setup, 1, againstCpu || alone ? "You" : "Player 1", variant.offersPitchAndFormations);
    // `addSideCard` has put the card in the left-hand place, so a lone card must be moved to the
    // middle afterwards.
    if (alone)
        first.at(0, cardY); // Nobody plays side 2.
    else
        addSideCard(setup, 2, againstCpu ? "CPU" : "Player 2", variant.offersPitchAndFormations);
    if (variant.offersPitchAndFormations)
        addFieldPicker(setup);
    if (variant.offersLength)
        addTimePicker(setup);
    // With a length picker in the middle of the foot row, the button goes to the right of it.
    // Without one, it takes the middle itself.
    addStartButton(setup, variant.offersLength ? 640 : 0);
}

/// In a tournament the rivals and the pitches are drawn, so only the player's own side is to be chosen.
void layOutTournament(ConfigController& setup) {
    // Formations are offered here too, through the default of `withFormation`. The card reaches
    // from -445 to 445, and the cups, 360 wide at -700 and 700, begin at 520 on either side.
    addSideCard(setup, 1, "You").at(0, cardY);
    for (const float x : {-700.f, 700.f})
        ui::picture(setup.object(), "soccer/cup", {x, cardY}, 360);
    addStartButton(setup, 0);
}

} // namespace

ConfigController& buildSetup(Scene& scene, const SetupVariant& variant) {
    // The controller sits on the canvas itself, so `setup.object()` in the helpers above is the
    // canvas that the cards and pickers are added to.
    auto& setup = titledScreen(scene, "Pick your team").add<ConfigController>(variant);
    setup.bindWithFeedback(backButton(setup.object()), [&setup] { setup.back(); });
    if (setup.isTournamentMode())
        layOutTournament(setup);
    else
        layOutMatch(setup, variant);
    return setup;
}

} // namespace thistlecap::soccer
