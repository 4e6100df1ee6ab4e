#pragma once

#include "engine/animation/animator.h"
#include "shell/panels/pop_up.h"

namespace thistlecap::shell {

/// Opens and closes the settings panel and the four link panels, each regardless of the others.
class Buttongogo : public Component {
public:
    PopUp ayarpanel; ///< The settings.
    PopUp htmlgame;  ///< The web games.
    PopUp privacy;
    PopUp Youtube;
    PopUp Twitter;

    /// Opens one of its panels.
    void open(const PopUp& panel) { run(popOpen(panel)); }
    /// Closes one of its panels.
    void close(const PopUp& panel) { run(popClose(panel)); }
};

/// Settings button control: each call opens one of the maker's pages in the browser.
struct AyarlarButtonControl {
    static void webbutton();
    static void moregames() { webbutton(); }
    static void facebookButton();
    static void TwitterButton();
    static void YoutubeButton();
    static void privacy();
};

/// The link to the web games, with its campaign query.
struct Link {
    static void OpenLink();
    static void OpenLinkJSPlugin() { OpenLink(); }
};

/// Settings menu: turns the settings button, and has two links of its own.
class ayarmenu : public Component {
public:
    /// `button` follows the bools "ayarok" and "ayarno".
    explicit ayarmenu(Animator& button) : ayarbutton_(button) {}

    /// Open settings: puts the button in its open pose.
    void ayarac() { pose(true); }
    /// Close settings: puts it back.
    void ayarkapa() { pose(false); }
    /// Opens the privacy policy.
    static void privacybutton() { AyarlarButtonControl::privacy(); }
    /// Opens the game's page on the store's web site.
    static void thistlecapbutton();

private:
    void pose(bool open);

    Animator& ayarbutton_;
};

} // namespace thistlecap::shell
