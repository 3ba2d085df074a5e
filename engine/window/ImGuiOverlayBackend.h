#pragma once
// The debug overlay drawn with Dear ImGui (its SDL and OpenGL 3 backends from
// the package): windows, areas, rows, scroll views, labels, buttons and text
// areas as the overlay describes them each frame, in DejaVu Sans. The window
// loop hands it SDL events and draws its output after the canvas.

#include <string>
#include <string_view>
#include <vector>

#include "engine/overlay/IOverlayBackend.h"

union SDL_Event;

namespace engine {

class Window;

class ImGuiOverlayBackend final : public IOverlayBackend {
public:
    static constexpr float kBaseFontSize = 16.0f;

    explicit ImGuiOverlayBackend(Window& window);
    ~ImGuiOverlayBackend() override;

    bool ready() const { return ready_; }
    /// True when the overlay takes the event (a click on a debug window).
    bool ProcessEvent(const SDL_Event& event);
    /// Draws the last completed overlay frame into the current framebuffer.
    void Render();
    /// Whether the pointer or keyboard is over an overlay window.
    bool wantsMouse() const;
    bool wantsKeyboard() const;

    void BeginFrame() override;
    void EndFrame() override;
    void BeginWindow(std::string_view title, const Rect* rect) override;
    void EndWindow() override;
    void BeginArea(const Rect& rect) override;
    void EndArea() override;
    void BeginHorizontal() override;
    void EndHorizontal() override;
    Vector2 BeginScrollView(Vector2 scrollPosition) override;
    void EndScrollView() override;
    void Label(std::string_view text, int fontSize) override;
    bool Button(std::string_view label, int fontSize) override;
    std::string TextArea(std::string_view text, int fontSize) override;
    void Space(float pixels) override;

private:
    void BeforeItem(int fontSize);

    bool ready_ = false;
    bool inFrame_ = false;
    bool frameReady_ = false;
    int areaCount_ = 0;
    int scrollCount_ = 0;
    int itemCount_ = 0;
    // One entry per open row: whether the next item is the row's first.
    std::vector<bool> rows_;
};

}  // namespace engine
