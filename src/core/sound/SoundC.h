#pragma once

namespace fablewick {

/// The interface sounds.
enum class GameSoundE {
    M_CloseOrReturnClick,
    M_DefaultClick,
    M_OpenSettingsClick,
    M_OpenShopClick,
    M_LaunchStoryClick,
    M_OpenPreBookWindowClick,
    M_ShopItemClickLow,
    M_ShopItemClickHeavy,
    B_PhraseClick,
    B_DialogChoiceClickRegular,
    B_DialogChoiceClickPremium,
    B_DialogChoiceClickRegularTimer,
    M_CoinAddedToAccount,
    M_CalendarGetReward,
};

struct SoundC {
    /// Cuts off the sound before it. Does nothing until start-up has set the sound up.
    static void Play(GameSoundE sound);
};

} // namespace fablewick
