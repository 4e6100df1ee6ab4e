/*
 * Builds the settings panel, its four link panels and the rating prompt, and wires their buttons.
 * One holder object carries the components that open and close them. Each panel is built as a card
 * whose PopUp is then copied into a field of its component, and the click handlers find it there.
 * A table of pages drives both the tiles on the settings panel and the link panels behind them.
 */
#include "shell/branding.h"
#include "shell/menu/main_menu.h"
#include "shell/panels/links.h"
#include "shell/panels/rate_us.h"
#include "ui/paint.h"
#include "ui/screen.h"

namespace thistlecap::shell {
namespace {

/// A button that leaves the game for a page of the web.
struct PageButton {
    const char* caption;
    // A plain function pointer, so an entry can name a static function but not a lambda that
    // captures something.
    void (*open)();
};

/// One of the four link panels.
struct LinkPage {
    // Names the field of Buttongogo that holds this page's panel, so that the tile and the close
    // button reach the same one.
    PopUp Buttongogo::*panel;
    const char* title;
    const char* art;
    Tint tint;
    const char* text;
    std::vector<PageButton> buttons;
};

std::vector<LinkPage> linkPages() {
    using Pages = AyarlarButtonControl;
    return {{&Buttongogo::htmlgame,
             "Web games",
             "shell/link-web",
             ui::blue,
             "More of our games are waiting in your browser.",
             {{"Play online", Link::OpenLink}, {"More games", Pages::moregames}}},
            {&Buttongogo::privacy,
             "Privacy",
             "shell/link-privacy",
             ui::green,
             "Read how we look after your data.",
             {{"Privacy policy", ayarmenu::privacybutton}}},
            {&Buttongogo::Youtube,
             "Videos",
             "shell/link-video",
             ui::yellow,
             "Watch tips, tricks and new games on our channel.",
             {{"YouTube", Pages::YoutubeButton}}},
            {&Buttongogo::Twitter,
             "Follow us",
             "shell/link-social",
             ui::red,
             "Say hello, and hear our news first.",
             {{"Facebook", Pages::facebookButton}, {"Twitter", Pages::TwitterButton}}}};
}

// Builds one link panel and stores it in the field that the page names. Until that is done, the
// page's tile has nothing to open.
void addLinkPanel(Scene& scene, const LinkPage& page, Buttongogo& panels) {
    const PopUpCard card(scene, page.title, {960, 660}, page.tint);
    Object& face = card.panel.card();
    ui::picture(face, page.art, {0, 120}, 200);
    ui::label(face, page.text, {0, -62}, {.size = 48, .color = ui::ink, .width = 760, .wrap = true});
    const int count = static_cast<int>(page.buttons.size());
    for (int i = 0; i < count; ++i)
        ui::button(face, page.buttons[i].caption, {ui::spread(i, count, 420), card.panel.foot()},
                   page.buttons[i].open, {.size = {390, 120}});
    panels.*page.panel = card.popUp;
    card.addCloseButton([&panels, panel = page.panel] { panels.close(panels.*panel); });
}

/// The big square button on the settings panel that opens a link panel.
void addPageTile(Object& parent, const LinkPage& page, Vec2 place, Buttongogo& panels) {
    // Looks the panel up at the click, not now: the tile is made before addLinkPanel fills the
    // field, and a copy taken here would be empty.
    const auto open = [&panels, panel = page.panel] { panels.open(panels.*panel); };
    Button& tile =
        ui::button(parent, page.title, place, open, {.size = {280, 290}, .tint = ui::plum, .textSize = 48});
    Object& face = ui::faceOf(tile).object();
    // Moves the caption down to make room for the picture, which spans -46 to 110 (156 high around
    // 32). This relies on the button having a child named "label".
    face.findChild("label")->localPosition.y = -96;
    ui::picture(face, page.art, {0, 32}, 156);
}

// Adds the row of stars with the slider that drives them. Both buttons must exist already, since
// RateSystemDragQel keeps references to them and shows one or the other.
void addStars(Object& face, Object& rate, Object& contact) {
    constexpr int count = 5;
    constexpr float pitch = 140;
    constexpr Vec2 size{count * pitch, 160};
    // The well has its own dusky stars, which show through where the picture above is dimmed to
    // almost no alpha.
    const auto paintWell = [size, star = Picture("shell/star")](Painter& painter) {
        ui::paintWell(painter, Rect{.size = size}.grown(14), 56, ui::night);
        for (int i = 0; i < count; ++i)
            painter.picture(star, {{ui::spread(i, count, pitch), 0}, Vec2(120)}, ui::dusk);
    };
    Object& row = ui::drawing(face, "stars", paintWell).object().at(0, -76);
    std::vector<Ref<Drawable>> stars;
    for (int i = 0; i < count; ++i)
        stars.emplace_back(ui::picture(row, "shell/star", {ui::spread(i, count, pitch), 0}, 120));
    auto& slider = row.add<Slider>(size, 0.f, static_cast<float>(count));
    // The slider runs from 0 to 5 over 5 * 140 = 700 units, so one whole step of its value is
    // exactly one star wide.
    slider.travel = size.x;
    row.add<RateSystemDragQel>(stars, slider, rate, contact);
}

void addRatePrompt(Scene& scene, ratebuttondcont& prompt) {
    const PopUpCard card(scene, "Having fun?", {1160, 800}, ui::yellow);
    // The prompt opens whatever is stored here, so this must be set before its first frame, when
    // it may already open by itself.
    prompt.ratepanel = card.popUp;
    Object& face = card.panel.card();
    addMascot(face, {-290, 170}, 230);
    ui::label(face, "How many stars would you give Thistlecap?", {130, 170},
              {.size = 56, .color = ui::ink, .width = 580, .wrap = true});

    const float y = card.panel.foot();
    const ui::ButtonStyle quiet{.size = {320, 120}};
    const ui::ButtonStyle bold{.size = {360, 120}, .tint = ui::green};
    ui::button(
        face, "No, thanks", {-366, y}, [&prompt] { prompt.ratenobutton(); }, quiet);
    ui::button(
        face, "Later", {-20, y}, [&prompt] { prompt.ratelaterbutton(); }, quiet);
    Button& rate = ui::button(
        face, "Rate", {346, y}, [&prompt] { prompt.RateYes(); }, bold);
    // Lies in the same place as the rate button. RateSystemDragQel shows just one of the two, by
    // the number of stars.
    Button& contact = ui::button(
        face, "Contact us", {346, y}, [&prompt] { prompt.Contactus(); }, bold);
    addStars(face, rate.object(), contact.object());
    // Closing this way leaves the count of games as it is, while "No, thanks" and "Later" set it
    // to 0.
    card.addCloseButton([&prompt] { prompt.rateclose(); });
}

/// Rocks the cog one way as the settings open, and the other way as they close.
Animator& addCogAnimation(Button& cog) {
    constexpr float turn = -120;
    constexpr float turnTime = 0.3f;
    auto& animator = cog.object().add<Animator>();
    Object& body = cog.object();
    const auto rock = [&body](float angle) {
        // The sine makes it a swing there and back: no angle at t = 0, the full 120 degrees at
        // 0.5, and none again at 1.
        return [&body, angle](float t) { body.turned(angle * std::sin(pi * t)); };
    };
    animator.addState("idle");
    animator.addState("open", turnTime, rock(turn)).whileSet("ayarok");
    animator.addState("close", turnTime, rock(-turn)).whileSet("ayarno");
    return animator;
}

} // namespace

void addSettings(Scene& scene, Object& canvas) {
    // Added to the scene itself and not to a panel, so hiding a panel does not hide the components
    // that control it.
    Object& holder = scene.add("settings controller");
    auto& panels = holder.add<Buttongogo>();
    auto& prompt = holder.add<ratebuttondcont>();
    Button& cog = ui::cornerButton(canvas, "settings", Anchor::topLeft, {});
    auto& cogMenu = holder.add<ayarmenu>(addCogAnimation(cog));

    const PopUpCard card(scene, "Settings", {1360, 700}, ui::thistle);
    panels.ayarpanel = card.popUp;
    // The cog and the close button each make a pair of calls, one to the cog's menu and one to the
    // panel. A new way to open or close the settings needs both, to keep the two in step.
    cog.clicked.add([&panels, &cogMenu] {
        cogMenu.ayarac();
        panels.open(panels.ayarpanel);
    });
    card.addCloseButton([&panels, &cogMenu] {
        cogMenu.ayarkapa();
        panels.close(panels.ayarpanel);
    });

    Object& face = card.panel.card();
    // This list ends with the function. The click handlers may outlive it because they copy the
    // field pointer or the function pointer, and do not refer to the page.
    const std::vector<LinkPage> pages = linkPages();
    const int count = static_cast<int>(pages.size());
    for (int i = 0; i < count; ++i) {
        addPageTile(face, pages[i], {ui::spread(i, count, 312), 66}, panels);
        addLinkPanel(scene, pages[i], panels);
    }

    const float y = card.panel.foot() + 20;
    constexpr Vec2 size{384, 120};
    ui::button(face, "Rate us", {-416, y}, [&prompt] { prompt.rateyesbutton(); },
               {.size = size, .tint = ui::yellow, .icon = "icons/star"});
    ui::button(face, "Store page", {0, y}, ayarmenu::thistlecapbutton, {.size = size, .icon = "icons/cart"});
    ui::button(face, "Web site", {416, y}, AyarlarButtonControl::webbutton,
               {.size = size, .icon = "icons/home"});
    addRatePrompt(scene, prompt);
}

} // namespace thistlecap::shell
