// The main menu as the game composes it from its templates: the post-battle
// replay of the last cups, gems and coins gains, the deep link of the
// notification that launched the app, locking the menu as one, and the
// navigation from the button bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/ui/screens/MainMenuTestSupport.h"
#include "ui/framework/windows/ExpendableElementsCanvasWindow.h"
#include "ui/screens/windows/WaitingForPlayersCanvasWindow.h"
#include "ui/screens/main_menu/ChangeMenuButtonsWindowElement.h"
#include "ui/screens/main_menu/CurrencyCanvasWindowElement.h"
#include "ui/screens/store/StorePopupsInfoWindowsElement.h"
#include "ui/screens/windows/FighterPreviewCanvasWindow.h"
#include "ui/screens/windows/LeagueCanvasWindow.h"
#include "ui/screens/windows/StoreCanvasWindow.h"

namespace Brawnex::UI::test {
namespace {

using Currency::CurrencyType;

// A null window counts as not shown, so the result of GetWindow can be passed in unchecked. Both
// the window's own state and its object's active flag must be set; a window that is active on an
// inactive object reads as hidden.
bool Shown(CanvasWindow* w) { return w && w->IsActive() && w->gameObject()->activeSelf(); }

class MainMenuWindowTest : public MainMenuFixture {
protected:
    // Looked up anew on each call, because the table tests compose a new menu for every case and a
    // kept pointer would belong to a destroyed one.
    TapToStartMessagePanelControl* Tap() {
        return Part<ChangeMenuButtonsWindowElement>()->TapToStartPanel();
    }

    /// The currencies whose icons fly, in the order their flights begin, and
    /// whether the menu was locked as each began; runs 8 s.
    std::vector<std::string> PlayReplay(bool& lockedAsFlightsBegin) {
        // The flying icons are read as children of this window, so a flight is noticed by the
        // object that appears here and not by an event.
        auto* flyIn = canvas->GetWindow<ExpendableElementsCanvasWindow>();
        std::vector<std::string> order;
        lockedAsFlightsBegin = true;
        // The loop has no early exit: 400 frames in 8 s make 20 ms a frame, and a replay of any
        // length within that is over when the caller checks the menu.
        for (int frame = 0; frame < 400; ++frame) {
            for (int i = 0; i < flyIn->transform()->childCount(); ++i) {
                const std::string& name = flyIn->transform()->GetChild(i)->gameObject()->name();
                // Children without the "(Clone)" suffix are passed over. A name such as
                // "CupsIcon(Clone)" is then cut at "Icon" and leaves "Cups"; a name without "Icon"
                // would be kept whole.
                if (name.find("(Clone)") == std::string::npos) continue;
                const std::string currency = name.substr(0, name.find("Icon"));
                // However many icons of a currency fly, its first sighting alone is recorded, so
                // the order holds no duplicates.
                if (std::find(order.begin(), order.end(), currency) != order.end()) continue;
                order.push_back(currency);
                // The lock is sampled just at that first sighting. With no flights it is never
                // sampled and the flag stays true, which is why the "all zero" case passes the
                // check on it too.
                if (Tap()->IsEnabled()) lockedAsFlightsBegin = false;
            }
            RunFrames(1);
        }
        return order;
    }
};

// Each row is a full run: new services, a composed scene, a battle's end, the show that replays
// the gains and a second show that must not. The gains have to be set before the menu is shown, as
// that show starts the replay.
TEST_F(MainMenuWindowTest, ThePostBattleReplayFliesCupsThenGemsThenCoinsAndUnlocks) {
    struct Case {
        const char* name;
        float cups, cupsGain, gemsGain, coinsGain;
        bool tutorialCompleted;
        std::vector<std::string> flights;
        bool opensLeague;  // the cups reached a higher league
    };
    // The league table's last reachable threshold is the cups maximum.
    const Case cases[] = {
        {"all zero", 40, 0, 0, 0, false, {}, false},
        {"below the cups maximum", 40, 12, 5, 30, false, {"Cups", "Gems", "Coins"}, false},
        {"at the cups maximum", -1, 12, 5, 30, false, {"Gems", "Coins"}, true},
        {"a cups loss", 40, -8, 0, 30, false, {"Coins"}, false},
        {"the fight tutorial", 40, 12, 5, 30, true, {"Cups", "Gems"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaced before Compose, so that no balance, gain or link of the preceding row is bound
        // into the new scene.
        MenuServices fresh;
        services = fresh;
        Compose();
        // The maximum can be read only once the menu is composed, so the table marks it with -1
        // and the real number is filled in here.
        const float cups = c.cups < 0 ? static_cast<float>(menu->CupsMax()) : c.cups;
        services.currency->Given(CurrencyType::Cups, cups, c.cupsGain);
        services.currency->Given(CurrencyType::Gems, 50, c.gemsGain);
        services.currency->Given(CurrencyType::Coins, 1200, c.coinsGain);
        menu->SetIsTutorialCompleted(c.tutorialCompleted);
        EndBattle();
        EXPECT_TRUE(menu->WasBattleEnded());
        canvas->ShowWindow<MainMenuCanvasWindow>(true);
        // Showing the menu consumes the flag. This is what keeps the second show further down from
        // replaying the same gains.
        EXPECT_FALSE(menu->WasBattleEnded());
        const bool replays = !c.flights.empty();
        // A row without flights must leave tap-to-start enabled straight away; the others have it
        // disabled before the first frame runs.
        EXPECT_EQ(Tap()->IsEnabled(), !replays) << "locked while it replays";
        bool locked = false;
        EXPECT_EQ(PlayReplay(locked), c.flights);
        EXPECT_TRUE(locked);
        // The tutorial flag holds for one replay. While set it drops the coins flight: a gain of
        // 30 coins gives no "Coins" entry in the last row.
        EXPECT_FALSE(menu->IsTutorialCompleted());
        // Then the menu is unlocked, or has left for the league window.
        EXPECT_EQ(Shown(canvas->GetWindow<LeagueCanvasWindow>()), c.opensLeague);
        EXPECT_EQ(Shown(menu), !c.opensLeague);
        if (!c.opensLeague) {
            EXPECT_TRUE(Tap()->IsEnabled());
        }
        // The counters show the balances.
        auto* bar = Part<CurrencyCanvasWindowElement>();
        EXPECT_EQ(bar->CoinsCounterVisual()->currencyCounterText->text(), "1.2k");
        // The gain is already part of the balance: with 50 gems and a gain of 5 the counter ends
        // at 50, not 55.
        EXPECT_EQ(bar->GemsCounterVisual()->currencyCounterText->text(), "50");
        // A later show without a battle replays nothing.
        canvas->ShowWindow<MainMenuCanvasWindow>(true);
        EXPECT_TRUE(Tap()->IsEnabled());
        EXPECT_EQ(PlayReplay(locked), std::vector<std::string>{});
        // Both roots of the scene go, and a frame runs, before the next row composes objects of
        // the same names that Find would look up.
        engine::Object::Destroy(engine::GameObject::Find("SceneContext"));
        engine::Object::Destroy(engine::GameObject::Find("UI"));
        RunFrames(1);
    }
}

// Blank links and "MainMenu" leave the menu open, known names lead to another window, and an
// unknown name stays on the menu with an error in the log.
TEST_F(MainMenuWindowTest, TheDeepLinkActsOnceOnTheFirstShow) {
    struct Case {
        const char* link;
        bool menuShows;
        const char* opens;  // the window shown instead, or null
        Roulette::RouletteType roulette;
        const char* error;
    };
    const Case cases[] = {
        {"", true, nullptr, Roulette::RouletteType::None, nullptr},
        {"  ", true, nullptr, Roulette::RouletteType::None, nullptr},
        {"MainMenu", true, nullptr, Roulette::RouletteType::None, nullptr},
        {"League", false, "League", Roulette::RouletteType::None, nullptr},
        {"FreeRoulettePopup", false, "Store", Roulette::RouletteType::Free, nullptr},
        {"RareRoulettePopup", false, "Store", Roulette::RouletteType::Rare, nullptr},
        {"Shop", true, nullptr, Roulette::RouletteType::None,
         "Unknown parameter Shop for open window with notification."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        MenuServices fresh;
        services = fresh;
        services.notifications->link = c.link;
        Compose();
        // Cleared after Compose, so that the error looked for below can come only from showing the
        // menu.
        log().Clear();
        canvas->ShowWindow<MainMenuCanvasWindow>(true);
        RunFrames(2);
        EXPECT_EQ(Shown(menu), c.menuShows);
        auto* league = canvas->GetWindow<LeagueCanvasWindow>();
        auto* store = canvas->GetWindow<StoreCanvasWindow>();
        // A null `opens` ends the condition early, so no string is ever built from a null pointer.
        EXPECT_EQ(Shown(league), c.opens && std::string(c.opens) == "League");
        EXPECT_EQ(Shown(store), c.opens && std::string(c.opens) == "Store");
        // The store's show consumed the request and opens that roulette's popup.
        EXPECT_EQ(store->OpenRoulettePopupOnEnable(), Roulette::RouletteType::None);
        if (c.opens) {
            EXPECT_FALSE(Shown(canvas->GetWindow<FighterPreviewCanvasWindow>()));
        }
        // A link of spaces counts as no link: for "  " the search finds nothing and the flag must
        // stay false. An unknown link such as "Shop" does count as checked.
        EXPECT_EQ(menu->IsNotificationChecked(), std::string(c.link).find_first_not_of(' ') !=
                                                     std::string::npos);
        if (c.error) {
            EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error));
        }
        // The window is already up after two frames; the popups inside the store are checked after
        // ten more.
        RunFrames(10);
        StorePopupsInfoWindowsElement* popups = store->Popups();
        EXPECT_EQ(popups->freeRoulettePopup->gameObject()->activeSelf(),
                  c.roulette == Roulette::RouletteType::Free);
        EXPECT_EQ(popups->rareRoulettePopup->gameObject()->activeSelf(),
                  c.roulette == Roulette::RouletteType::Rare);
        // Once per run: the next show is a plain one.
        canvas->ShowWindow<MainMenuCanvasWindow>(true);
        RunFrames(2);
        EXPECT_TRUE(Shown(menu));
        engine::Object::Destroy(engine::GameObject::Find("SceneContext"));
        engine::Object::Destroy(engine::GameObject::Find("UI"));
        RunFrames(1);
    }
}

TEST_F(MainMenuWindowTest, ALockedMenuBlocksTapToStartAndTheButtonsNavigate) {
    Compose();
    canvas->ShowWindow<MainMenuCanvasWindow>(true);
    auto* bar = Part<ChangeMenuButtonsWindowElement>();
    auto* search = canvas->GetWindow<WaitingForPlayersCanvasWindow>();

    // One call has to reach the button bar, the counters' store button and the tap-to-start text
    // together.
    menu->SetElementsStatus(false);
    EXPECT_FALSE(bar->storeButton->interactable());
    EXPECT_FALSE(Part<CurrencyCanvasWindowElement>()->GemsCounterVisual()->goToStoreButton->interactable());
    EXPECT_FALSE(bar->TapToStartPanel()->tapToStartText->gameObject()->activeSelf());
    // Invoking the event goes past the button's interactable flag, so the start has to be refused
    // by the code behind the button.
    bar->startGameButton->onClick.Invoke();
    RunFrames(5);
    EXPECT_TRUE(Shown(menu));
    EXPECT_FALSE(Shown(search));

    menu->SetElementsStatus(true);
    EXPECT_TRUE(bar->TapToStartPanel()->tapToStartText->gameObject()->activeSelf());
    bar->startGameButton->onClick.Invoke();
    RunFrames(5);
    EXPECT_FALSE(Shown(menu));
    EXPECT_TRUE(Shown(search));
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "StartButtonSound"), Journal().end());

    // The store button cross-fades to the store with the store's close animation chosen.
    canvas->ShowWindow<MainMenuCanvasWindow>(true);
    // The menu gets 20 frames to come in before the next press, which then starts from a settled
    // menu.
    RunFrames(20);
    bar->storeButton->onClick.Invoke();
    RunFrames(30);
    EXPECT_EQ(menu->CloseAnimationTransition(), MainMenuTransitionType::Store);
    EXPECT_TRUE(Shown(canvas->GetWindow<StoreCanvasWindow>()));
    // False only when the cross-fade is over, hence the 30 frames after the press.
    EXPECT_FALSE(Shown(menu));
    // And the league button to the league.
    canvas->ShowWindow<MainMenuCanvasWindow>(true);
    RunFrames(20);
    bar->leagueButton->onClick.Invoke();
    RunFrames(30);
    EXPECT_EQ(menu->CloseAnimationTransition(), MainMenuTransitionType::League);
    EXPECT_TRUE(Shown(canvas->GetWindow<LeagueCanvasWindow>()));
}

}  // namespace
}  // namespace Brawnex::UI::test
