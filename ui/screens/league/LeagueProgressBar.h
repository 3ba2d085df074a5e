#pragma once
// The league window's cups bar. It is not linear in cups: each segment
// between two consecutive reward panels is as tall as the layout steps the
// two claim (the upper steps of the lower panel and the lower steps of the
// upper one), and the fill is linear in cups inside a segment, so the bar
// meets a stage's tick exactly at the stage's cups. It makes a cups tick per
// panel and, a second after it is built, the league lines framing every big
// panel. The league slider controller builds and fills it.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/screens/league/LeaguePanelsData.h"
#include "ui/screens/league/LeagueSliderSeparator.h"

namespace Brawnex::UI {

class LeagueProgressBar : public engine::MonoBehaviour {
public:
    /// Called once, after the controller has made every panel.
    void Initialize(const std::vector<LeaguePanelsData>& createdPanels, float heightBetweenElements,
                    const std::vector<LeaguePanelsData>& createdBigPanels, float maxCups);
    /// The local height of the first tick for exactly these cups; 0 (logged) for none.
    float GetSeparatorLocalHeightPosition(float cupsValue) const;
    /// The main bar (cups capped at the maximum) with its marker text, and the second bar.
    void SetSliderProgress(float cups, float cupsMax);
    /// The bar value of `cups`, in layout steps from the bottom.
    float SliderValue(float cups) const;
    float GetNeededPanelScores(int panelIndex) const;
    engine::RectTransform* HandleTransform() const { return handleTransform.get(); }
    const std::vector<engine::Ref<LeagueSliderSeparator>>& SeparatorDatas() const {
        return separatorDatas;
    }
    const std::vector<engine::Ref<LeagueSliderSeparator>>& LeagueSeparators() const {
        return leagueSeparators_;
    }

    void OnDestroy() override { leagueLinesCall_.Kill(); }
    /// League lines due while the window was hidden are made now.
    void OnEnable() override;

    /// A mark's or panel's height on the bar: its anchored position when it
    /// is a rectangle (the layout keeps that one, also while the window is
    /// hidden), else its local position.
    static void SetLocalHeight(engine::Transform& t, float height);
    static float LocalHeight(const engine::Transform& t);

    template <class V>
    void Fields(V& v) {
        MonoBehaviour::Fields(v);
        v("progressBar", progressBar);
        v("nextStepProgressBar", nextStepProgressBar);
        v("progressBarTransform", progressBarTransform);
        v("handleTransform", handleTransform);
        v("markerCupsText", markerCupsText);
        v("markerCupsTextKey", markerCupsTextKey);
        v("separatorTemplate", separatorTemplate);
        v("separatorParent", separatorParent);
        v("separatorLeagueTemplate", separatorLeagueTemplate);
        v("separatorLeagueParent", separatorLeagueParent);
    }

    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Slider> nextStepProgressBar;
    engine::Ref<engine::RectTransform> progressBarTransform;
    engine::Ref<engine::RectTransform> handleTransform;
    engine::Ref<engine::Text> markerCupsText;
    std::string markerCupsTextKey = "{0}";
    engine::Ref<LeagueSliderSeparator> separatorTemplate;
    engine::Ref<engine::Transform> separatorParent;
    engine::Ref<LeagueSliderSeparator> separatorLeagueTemplate;
    engine::Ref<engine::Transform> separatorLeagueParent;

private:
    int Up(size_t i) const;
    int Down(size_t i) const;
    void GenerateSeparators(float step);
    void GenerateLeaguesSeparators(const std::vector<LeaguePanelsData>& bigPanels);
    LeagueSliderSeparator* MakeSeparator(const engine::Ref<LeagueSliderSeparator>& prototype,
                                         const engine::Ref<engine::Transform>& parent, float height);

    std::vector<LeaguePanelsData> createdPanels;
    std::vector<engine::Ref<LeagueSliderSeparator>> separatorDatas;
    std::vector<engine::Ref<LeagueSliderSeparator>> leagueSeparators_;
    float maxCups = 0;
    engine::Tween leagueLinesCall_;
    /// The big panels whose lines are due once the bar is shown again (marks
    /// made under a hidden window take their place only when it shows).
    std::vector<LeaguePanelsData> pendingBigPanels_;
    bool linesPending_ = false;
};

}  // namespace Brawnex::UI
