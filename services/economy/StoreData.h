#pragma once
// The saved roulette spin counts of the store (key "Brawnex.StoreData"). The
// store screens load it through the preference manager, change it and save it.

#include <cstdint>

namespace Brawnex {

class StoreData {
public:
    static constexpr int32_t FREE_SPIN_STARTER_COUNT_MAX = 1;
    static constexpr int32_t ADS_SPIN_STARTER_COUNT_MAX = 4;

    int32_t FreeSpinCountMax() const { return freeSpinCountMax; }
    void SetFreeSpinCountMax(int32_t value) { freeSpinCountMax = value; }
    int32_t FreeSpinCount() const { return freeSpinCount; }
    void SetFreeSpinCount(int32_t value) { freeSpinCount = value; }
    int32_t AdsSpinCountMax() const { return adsSpinCountMax; }
    int32_t AdsSpinCount() const { return adsSpinCount; }
    void SetAdsSpinCount(int32_t value) { adsSpinCount = value; }

    /// Refills both spin counts to their maxima.
    void ReviveRoulettes() {
        freeSpinCount = freeSpinCountMax;
        adsSpinCount = adsSpinCountMax;
    }

    template <class V>
    void Fields(V& v) {
        v("FreeSpinCountMax", freeSpinCountMax);
        v("FreeSpinCount", freeSpinCount);
        v("AdsSpinCountMax", adsSpinCountMax);
        v("AdsSpinCount", adsSpinCount);
    }

private:
    int32_t freeSpinCountMax = FREE_SPIN_STARTER_COUNT_MAX;
    int32_t freeSpinCount = FREE_SPIN_STARTER_COUNT_MAX;
    int32_t adsSpinCountMax = ADS_SPIN_STARTER_COUNT_MAX;
    int32_t adsSpinCount = ADS_SPIN_STARTER_COUNT_MAX;
};

}  // namespace Brawnex
