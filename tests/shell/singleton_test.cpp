/*
 * Contrasts two kinds of singleton across scene loads: one is made on demand when none is placed,
 * the other stays null until one is placed and then keeps the first.
 */
#include "driver/driver.h"
#include "shell/singleton.h"

#include <gtest/gtest.h>

namespace thistlecap::shell {
namespace {

struct Referee : Singleton<Referee> {};
struct Ledger : OrvaxSingleton<Ledger> {};

TEST(Singletons, OneThatIsFoundDiesWithItsSceneAndOneThatIsMadeStays) {
    Driver game;
    game.load([](Scene& scene) { scene.add("placed").add<Referee>(); });
    EXPECT_EQ(Referee::Instance().object().name, "placed");
    game.load([](Scene&) {});
    const Ref<Referee> made = Referee::Instance();
    EXPECT_EQ(made->object().name, "Referee (Singleton)");
    game.load([](Scene&) {});
    EXPECT_TRUE(made == &Referee::Instance());
}

TEST(Singletons, TheFirstPlacedOneStaysEvenIfItIsReadBeforeItIsCreated) {
    Driver game;
    game.load([](Scene&) {});
    EXPECT_EQ(Ledger::instance(), nullptr);
    game.load([](Scene& scene) {
        scene.add("first").add<Ledger>();
        // The read comes while the scene is still being built, and must not make "second" or
        // "third" take the place of "first".
        EXPECT_NE(Ledger::instance(), nullptr);
        scene.add("second").add<Ledger>();
    });
    game.load([](Scene& scene) { scene.add("third").add<Ledger>(); });
    ASSERT_EQ(scene().findAll<Ledger>().size(), 1u);
    EXPECT_EQ(Ledger::instance()->object().name, "first");
}

} // namespace
} // namespace thistlecap::shell
