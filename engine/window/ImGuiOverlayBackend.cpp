/*
 * Turns the overlay's calls into Dear ImGui windows and widgets. Between BeginFrame and EndFrame
 * the widget calls record the frame; Render later draws the finished result, and outside a frame
 * the widget calls do nothing or return their input or false. Widgets pass through BeforeItem,
 * which handles rows and font size. Ids come from counters restarted each frame, so ImGui
 * recognises a widget as long as the calls keep their order.
 */
#include "engine/window/ImGuiOverlayBackend.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <filesystem>

#include "engine/log/Debug.h"
#include "engine/window/Window.h"

namespace engine {

namespace {
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// Needs an open window with its OpenGL context, as both ImGui backends attach to them. If either
// fails, ready_ stays false and the other methods hold back.
ImGuiOverlayBackend::ImGuiOverlayBackend(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    // The error_code overload reports a failed lookup as false instead of throwing; with no font
    // added, ImGui uses its built-in one.
    std::error_code ec;
    if (std::filesystem::exists(kFontFile, ec))
        io.Fonts->AddFontFromFileTTF(kFontFile, kBaseFontSize);
    ImGui::StyleColorsDark();
    ready_ = ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext()) &&
             ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!ready_) Debug::LogError("Overlay: the immediate-mode backend could not start");
}

// Shuts down in reverse order of the constructor; the context goes last because both backends keep
// their state in it.
ImGuiOverlayBackend::~ImGuiOverlayBackend() {
    if (ready_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
}

bool ImGuiOverlayBackend::ProcessEvent(const SDL_Event& event) {
    if (!ready_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    return false;
}

// ImGui refreshes this flag in NewFrame, so the answer reflects the latest BeginFrame and not
// events fed in since.
bool ImGuiOverlayBackend::wantsMouse() const {
    return ready_ && ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiOverlayBackend::wantsKeyboard() const {
    return ready_ && ImGui::GetIO().WantCaptureKeyboard;
}

void ImGuiOverlayBackend::BeginFrame() {
    if (!ready_) return;
    // Both backends go before ImGui::NewFrame, which uses the display size, time and input they
    // supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    inFrame_ = true;
    areaCount_ = scrollCount_ = itemCount_ = 0;
    rows_.clear();
}

void ImGuiOverlayBackend::EndFrame() {
    if (!inFrame_) return;
    ImGui::Render();
    inFrame_ = false;
    // Never cleared, so Render can draw the same finished frame again until a new one begins.
    frameReady_ = true;
}

void ImGuiOverlayBackend::Render() {
    if (!ready_ || !frameReady_) return;
    // ImGui gives null here while a new frame is being recorded, so nothing is drawn then.
    if (ImDrawData* data = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(data);
}

// Called right before each item. In a row of three buttons the first finds true and starts the
// line; the others find false and get SameLine. The scale is set every time because it persists in
// the ImGui window: size 24 gives 24 / 16 = 1.5, and 0 or less gives 1.
void ImGuiOverlayBackend::BeforeItem(int fontSize) {
    if (!rows_.empty()) {
        if (!rows_.back()) ImGui::SameLine();
        rows_.back() = false;
    }
    ImGui::SetWindowFontScale(fontSize > 0 ? static_cast<float>(fontSize) / kBaseFontSize : 1.0f);
}

void ImGuiOverlayBackend::BeginWindow(std::string_view title, const Rect* rect) {
    if (!inFrame_) return;
    if (rect) {
        // Applies only when ImGui first sees the window, so the user can move and resize it
        // afterwards.
        ImGui::SetNextWindowPos({rect->x, rect->y}, ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize({rect->width, rect->height}, ImGuiCond_FirstUseEver);
    }
    ImGui::Begin(std::string(title).c_str());
}

void ImGuiOverlayBackend::EndWindow() {
    if (inFrame_) ImGui::End();
}

void ImGuiOverlayBackend::BeginArea(const Rect& rect) {
    if (!inFrame_) return;
    // No condition is given, so an area is put back at its rectangle every frame, unlike a window.
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    const std::string id = "##area" + std::to_string(areaCount_++);
    ImGui::Begin(id.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
}

void ImGuiOverlayBackend::EndArea() {
    if (inFrame_) ImGui::End();
}

void ImGuiOverlayBackend::BeginHorizontal() {
    if (!inFrame_) return;
    BeforeItem(0);
    // The group makes the whole row count as one item, so a nested row sits beside its neighbours
    // in the outer row.
    ImGui::BeginGroup();
    rows_.push_back(true);
}

void ImGuiOverlayBackend::EndHorizontal() {
    // An end without an open row is ignored, which keeps pop_back off an empty vector.
    if (!inFrame_ || rows_.empty()) return;
    rows_.pop_back();
    ImGui::EndGroup();
}

Vector2 ImGuiOverlayBackend::BeginScrollView(Vector2 scrollPosition) {
    if (!inFrame_) return scrollPosition;
    BeforeItem(0);
    const std::string id = "##scroll" + std::to_string(scrollCount_++);
    ImGui::BeginChild(id.c_str(), {0.0f, 0.0f}, false, ImGuiWindowFlags_HorizontalScrollbar);
    // Follow the caller's position unless the user scrolled this frame.
    if (ImGui::GetScrollX() != scrollPosition.x) ImGui::SetScrollX(scrollPosition.x);
    if (ImGui::GetScrollY() != scrollPosition.y) ImGui::SetScrollY(scrollPosition.y);
    return {ImGui::GetScrollX(), ImGui::GetScrollY()};
}

void ImGuiOverlayBackend::EndScrollView() {
    if (inFrame_) ImGui::EndChild();
}

void ImGuiOverlayBackend::Label(std::string_view text, int fontSize) {
    if (!inFrame_) return;
    BeforeItem(fontSize);
    ImGui::PushTextWrapPos(0.0f);
    // Takes a pointer range, so the view needs no terminating zero and a % in the text is printed
    // as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

bool ImGuiOverlayBackend::Button(std::string_view label, int fontSize) {
    if (!inFrame_) return false;
    BeforeItem(fontSize);
    // ImGui hides what follows ##, so two buttons labelled "OK" look alike but keep separate ids
    // such as "OK##b0" and "OK##b1".
    const std::string id = std::string(label) + "##b" + std::to_string(itemCount_++);
    return ImGui::Button(id.c_str());
}

std::string ImGuiOverlayBackend::TextArea(std::string_view text, int fontSize) {
    std::string value(text);
    if (!inFrame_) return value;
    BeforeItem(fontSize);
    const std::string id = "##text" + std::to_string(itemCount_++);
    // Edits the local copy, which is returned: the caller must keep it and pass it in next frame.
    // The box fills the width and is six text lines high.
    ImGui::InputTextMultiline(id.c_str(), &value, {-1.0f, ImGui::GetTextLineHeight() * 6.0f});
    return value;
}

void ImGuiOverlayBackend::Space(float pixels) {
    if (!inFrame_) return;
    BeforeItem(0);
    ImGui::Dummy({1.0f, pixels});
}

}  // namespace engine
