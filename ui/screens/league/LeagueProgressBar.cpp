/*
 * Lays the reward panels out on one vertical scale counted in layout steps and uses that scale for
 * the bar's length, the cups ticks and the fill. Initialize stores the panels and the cap that the
 * later calls read, so it has to run before SetSliderProgress or a tick lookup. The tick loop and
 * SliderValue walk the same panel list with the same Up and Down steps, so a change to one must be
 * matched in the other. League lines come later, from a delayed call or from OnEnable.
 */
#include "ui/screens/league/LeagueProgressBar.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/log/Debug.h"
#include "library/extensions/Extensions.h"
#include "library/extensions/TextConvert.h"

namespace Brawnex::UI {

namespace {
constexpr float kLeagueLinesDelay = 1.0f;  // s, once the controller has placed the panels
}

// Sideways and depth offsets are reset to 0 too, so a mark sits on its parent's axis.
void LeagueProgressBar::SetLocalHeight(engine::Transform& t, float height) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t))
        rect->SetAnchoredPosition3D({0, height, 0});
    else
        t.SetLocalPosition({0, height, 0});
}

// Must read the same coordinate that SetLocalHeight writes, or heights read back from marks would
// be off.
float LeagueProgressBar::LocalHeight(const engine::Transform& t) {
    if (auto* rect = dynamic_cast<const engine::RectTransform*>(&t)) return rect->anchoredPosition().y;
    return t.localPosition().y;
}

// An index out of range and a panel without a stage both give 0, the same as a stage at zero cups.
float LeagueProgressBar::GetNeededPanelScores(int panelIndex) const {
    if (panelIndex < 0 || panelIndex >= static_cast<int>(createdPanels.size())) return 0;
    const auto& stage = createdPanels[static_cast<size_t>(panelIndex)].stage();
    return stage ? static_cast<float>(stage->NeededScore()) : 0.0f;
}

int LeagueProgressBar::Up(size_t i) const {
    LeagueRewardPanelController* panel = createdPanels[i].panelController();
    return panel ? panel->OffsetStepUp() : 0;
}

int LeagueProgressBar::Down(size_t i) const {
    LeagueRewardPanelController* panel = createdPanels[i].panelController();
    return panel ? panel->OffsetStepDown() : 0;
}

void LeagueProgressBar::Initialize(const std::vector<LeaguePanelsData>& panels,
                                   float heightBetweenElements,
                                   const std::vector<LeaguePanelsData>& bigPanels, float cupsCap) {
    createdPanels = panels;
    maxCups = cupsCap;
    // The last panel's upper steps are left out, so the bar ends at that panel's tick. With panels
    // at 0, 100 and 300 cups, each claiming one step up and one down, the total is 1 + (1 + 1) + 1
    // = 4 steps.
    float total = 0;
    for (size_t i = 0; i < createdPanels.size(); ++i) {
        if (GetNeededPanelScores(static_cast<int>(i)) != 0) total += static_cast<float>(Down(i));
        if (i + 1 < createdPanels.size()) total += static_cast<float>(Up(i));
    }
    for (engine::Slider* slider : {progressBar.get(), nextStepProgressBar.get()})
        if (slider) slider->SetMaxValue(total);
    if (engine::RectTransform* rect = progressBarTransform.get())
        rect->SetSizeDelta({rect->sizeDelta().x, total * heightBetweenElements});
    // Ticks are appended to separatorDatas and nothing clears it, which is why Initialize is meant
    // to run once.
    GenerateSeparators(heightBetweenElements);

    leagueLinesCall_.Kill();
    engine::Ref<LeagueProgressBar> self(this);
    // The list is captured by value because the caller's vector may be gone when the delay ends.
    // The bar is held through a Ref and checked for null for the same reason.
    leagueLinesCall_ = engine::Tween::DelayedCall(kLeagueLinesDelay, [self, bigPanels] {
        LeagueProgressBar* bar = self.get();
        if (!bar) return;
        if (bar->gameObject()->activeInHierarchy()) {
            bar->GenerateLeaguesSeparators(bigPanels);
            return;
        }
        bar->pendingBigPanels_ = bigPanels;
        bar->linesPending_ = true;
    });
}

void LeagueProgressBar::OnEnable() {
    if (!linesPending_) return;
    // The flag is dropped and the list emptied as the lines are made, so showing the window again
    // does not make them twice.
    linesPending_ = false;
    GenerateLeaguesSeparators(std::exchange(pendingBigPanels_, {}));
}

LeagueSliderSeparator* LeagueProgressBar::MakeSeparator(
    const engine::Ref<LeagueSliderSeparator>& prototype,
    const engine::Ref<engine::Transform>& parent, float height) {
    if (!prototype.get()) return nullptr;
    engine::Transform* under = parent.get() ? parent.get() : transform();
    auto* mark = engine::Object::Instantiate(prototype.get(), under, false);
    if (!mark) return nullptr;
    // The copy is activated explicitly, so the template itself can stay inactive.
    mark->gameObject()->SetActive(true);
    SetLocalHeight(*mark->transform(), height);
    return mark;
}

void LeagueProgressBar::GenerateSeparators(float step) {
    float height = 0;
    size_t index = 0;
    auto place = [&](float cups) {
        if (LeagueSliderSeparator* mark = MakeSeparator(separatorTemplate, separatorParent, height)) {
            mark->SetCups(cups);
            separatorDatas.emplace_back(mark);
        }
    };
    // A first panel at zero cups puts its tick at the very bottom and its lower steps are not
    // counted. With the panels at 0, 100 and 300 cups, one step each way and a step of 50, the
    // ticks land at 0, 100 and 200.
    if (!createdPanels.empty() && GetNeededPanelScores(0) == 0) {
        place(0);
        height = static_cast<float>(Up(0)) * step;
        index = 1;
    }
    for (size_t i = index; i < createdPanels.size(); ++i) {
        height += static_cast<float>(Down(i)) * step;
        place(GetNeededPanelScores(static_cast<int>(i)));
        height += static_cast<float>(Up(i)) * step;
    }
}

void LeagueProgressBar::GenerateLeaguesSeparators(const std::vector<LeaguePanelsData>& bigPanels) {
    const float width = 2.0f * static_cast<float>(engine::Screen::width());
    for (size_t k = 0; k < bigPanels.size(); ++k) {
        LeagueRewardPanelController* panel = bigPanels[k].panelController();
        if (!panel) continue;
        const float y = LocalHeight(*panel->transform());
        auto line = [&](float height) {
            if (LeagueSliderSeparator* mark =
                    MakeSeparator(separatorLeagueTemplate, separatorLeagueParent, height)) {
                mark->SetWidth(width);
                leagueSeparators_.emplace_back(mark);
            }
        };
        // The first big panel gets no lower line and the last no upper one, so three panels give
        // at most four lines and a single panel gives none.
        if (k != 0) line(y + panel->OffsetHeightDown());
        if (k + 1 != bigPanels.size()) line(y + panel->OffsetHeightUp());
    }
}

float LeagueProgressBar::GetSeparatorLocalHeightPosition(float cupsValue) const {
    // The match is exact, so pass a stage's own score and not a value in between.
    for (const auto& separator : separatorDatas)
        if (LeagueSliderSeparator* mark = separator.get())
            if (mark->NeededCups() == cupsValue) return LocalHeight(*mark->transform());
    // The 0 returned here equals the height of a tick at the bottom, so only the log tells the two
    // apart.
    engine::Debug::LogError("Not found Separator");
    return 0;
}

float LeagueProgressBar::SliderValue(float cups) const {
    float sum = 0;
    size_t i = 0;
    while (i + 1 < createdPanels.size()) {
        const float low = GetNeededPanelScores(static_cast<int>(i));
        const float high = GetNeededPanelScores(static_cast<int>(i + 1));
        const float span = static_cast<float>(Up(i) + Down(i + 1));
        // Cups equal to the upper score stay in this segment and fill it whole. With the same
        // three panels, 200 cups pass the first segment for 2 steps, then add (200 - 100) / 200 *
        // 2 = 1, giving 3 of 4.
        if (cups > high) {
            sum += span;
            ++i;
            continue;
        }
        // Equal neighbouring scores would divide by zero: the segment then counts as passed.
        if (high == low) return sum + span;
        return (cups - low) / (high - low) * span + sum;
    }
    // Cups beyond the last score get the sum of all segments; fewer than two panels give 0.
    return sum;
}

void LeagueProgressBar::SetSliderProgress(float cups, float cupsMax) {
    // The cap applies to the marker text and the main bar alike, while cupsMax goes to the second
    // bar without it.
    const float shown = cups > maxCups ? maxCups : cups;
    if (engine::Text* text = markerCupsText.get())
        text->SetText(Module::General::SafeStringFormat(markerCupsTextKey,
                                                        Module::General::FloatToText(shown)));
    if (engine::Slider* slider = progressBar.get()) slider->SetValue(SliderValue(shown));
    if (engine::Slider* slider = nextStepProgressBar.get()) slider->SetValue(SliderValue(cupsMax));
}

}  // namespace Brawnex::UI
