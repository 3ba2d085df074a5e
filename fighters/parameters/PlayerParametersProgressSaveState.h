#pragma once
// The player's two upgrade levels (health and punch power), saved by the
// preference manager under "Brawnex.Characters.PlayerParametersProgressSaveState".
// The menu's upgrade buttons and the developer panel raise them; a level
// below 2 is stored as 1.

namespace Brawnex::Characters {

class PlayerParametersProgressSaveState {
public:
    static constexpr int MINIMAL_LVL = 1;

    int HealthProgressLevel() const { return healthProgressLevel; }
    void SetHealthProgressLevel(int value) { healthProgressLevel = Clamped(value); }
    int PowerProgressLevel() const { return powerProgressLevel; }
    void SetPowerProgressLevel(int value) { powerProgressLevel = Clamped(value); }

    template <class V>
    void Fields(V& v) {
        v("healthProgressLevel", healthProgressLevel);
        v("powerProgressLevel", powerProgressLevel);
    }

private:
    static int Clamped(int value) { return value < MINIMAL_LVL + 1 ? MINIMAL_LVL : value; }

    int healthProgressLevel = MINIMAL_LVL;
    int powerProgressLevel = MINIMAL_LVL;
};

}  // namespace Brawnex::Characters
