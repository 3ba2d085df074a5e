#pragma once
// On-screen list of texts with a copy button and a close button, drawn over
// the game through the debug overlay. The bootstrap shows the services that
// failed during start-up in it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/overlay/Overlay.h"

namespace Module::General {

class GUILogs : public engine::MonoBehaviour {
public:
    static constexpr float P_DEL = 50.0f;    // font divisor for a tall portrait screen
    static constexpr float L_DEL = 25.0f;    // font divisor for a wide landscape screen
    static constexpr float LEN_KOEF = 2.0f;  // line-length factor

    /// Shares the given list; not copied.
    void SetMessages(std::shared_ptr<std::vector<std::string>> messages);
    void AddMessage(const std::string& message);

    void Start() override;
    void OnDestroy() override;
    /// Font size and line length for a screen of the given size.
    void ComputeSizes(int screenWidth, int screenHeight);
    /// The message as shown: " \n" inserted at each break point.
    std::string BreakLines(const std::string& message) const;
    /// Describes one frame of the overlay; false once Close was pressed.
    bool Draw();

    int size = 0;
    int maxLenght = 0;
    std::shared_ptr<std::vector<std::string>> messages;
    engine::Vector2 scrollPosition;

private:
    engine::OverlayDrawerHandle drawer_{};
};

}  // namespace Module::General
