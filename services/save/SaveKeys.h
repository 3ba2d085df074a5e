#pragma once
// The saved layout of the game: every key the preference manager writes.
// Records without an explicit key are stored under their type's full name,
// which is the name they are registered with, so these texts are both the
// registration names and the store keys. Never change one: stored progress is
// found by it.

namespace Brawnex::Services::SaveKeys {

inline constexpr const char* KeysList = "KeysList";

// Explicit keys.
/// Filled with the CurrencyType name: Currency_Gems, Currency_Cups, Currency_Tickets,
/// Currency_Coins.
inline constexpr const char* CurrencyFormat = "Currency_{0}";
inline constexpr const char* PlayerNickname = "PlayerNickname";
inline constexpr const char* LeagueAnalyticsSaveData = "LeagueAnalyticsSaveData";

// Records under their full type names.
inline constexpr const char* StatisticsData = "Brawnex.StatisticsData";
inline constexpr const char* StoreData = "Brawnex.StoreData";
inline constexpr const char* LanguageOption = "Brawnex.Options.LanguageOption";
inline constexpr const char* MusicOption = "Brawnex.Options.MusicOption";
inline constexpr const char* SoundOption = "Brawnex.Options.SoundOption";
inline constexpr const char* UiSoundOption = "Brawnex.Options.UiSoundOption";
inline constexpr const char* VibrationOption = "Brawnex.Options.VibrationOption";
inline constexpr const char* WardrobeServiceSD = "Brawnex.Services.Wardrobe.WardrobeServiceSD";
inline constexpr const char* WeaponProgressSaveData = "Brawnex.Items.WeaponProgressSaveData";
inline constexpr const char* LeagueProgressSaveData = "Brawnex.League.LeagueProgressSaveData";
inline constexpr const char* MobileNotificationSaveData =
    "Brawnex.MobileNotifications.MobileNotificationSaveData";
inline constexpr const char* SentNotificationsSaveData =
    "Brawnex.MobileNotifications.SentNotificationsSaveData";
inline constexpr const char* PlayerParametersProgressSaveState =
    "Brawnex.Characters.PlayerParametersProgressSaveState";
inline constexpr const char* RateUsSaveData = "Brawnex.UI.RateUsSaveData";
inline constexpr const char* AdRewardSkinProgressData =
    "Brawnex.UI.AdRewardSkinController+AdRewardSkinProgressData";
inline constexpr const char* UpgradeButtonsData =
    "Brawnex.UI.UpgradeButtonCanvasWindowElementController+UpgradeButtonsData";

// Analytics counters.
inline constexpr const char* ABTestParameters =
    "Brawnex.Services.Analytics.ABTestAnalyticsController+ABTestParameters";
inline constexpr const char* AdsAnalyticsSaveData =
    "Brawnex.Services.Analytics.AdsAnalyticsController+AdsAnalyticsSaveData";
inline constexpr const char* AdsWatchCountAnalyticsSaveData =
    "Brawnex.Services.Analytics.AdsWatchCountAppMetricaAnalyticsController+AdsAnalyticsSaveData";
inline constexpr const char* CurrencyAnalyticsSaveData =
    "Brawnex.Services.Analytics.CurrencyAnalyticsController+CurrencyAnalyticsSaveData";
inline constexpr const char* GameAnalyticsTutorialSaveData =
    "Brawnex.Services.Analytics.GameAnalyticsTutorialAnalyticsController+"
    "GameAnalyticsTutorialAnalyticsControllerSaveData";
inline constexpr const char* GameplayAnalyticsSaveData =
    "Brawnex.Services.Analytics.GameplayAnalyticsController+SaveData";
inline constexpr const char* GameTimeAppMetricaAnalyticsSaveData =
    "Brawnex.Services.Analytics.GameTimeAppMetricaAnalyticsController+"
    "GameTimeAppMetricaAnalyticsSaveData";
inline constexpr const char* GameTimeAppsFlyerAnalyticsSaveData =
    "Brawnex.Services.Analytics.GameTimeAppsFlyerAnalyticsController+"
    "GameTimeAppsFlyerAnalyticsSaveData";
inline constexpr const char* LeagueAnalyticsControllerSaveData =
    "Brawnex.Services.Analytics.LeagueAnalyticsController+LeagueAnalyticsSaveData";
inline constexpr const char* SentNotificationsInfoSaveData =
    "Brawnex.Services.Analytics.MobileNotificationAnalyticsController+"
    "SentNotificationsInfoSaveData";

}  // namespace Brawnex::Services::SaveKeys
