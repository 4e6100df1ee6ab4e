/*
 * Runs a Dear ImGui window inside the game's own scene and paints its output with the engine's
 * pen. Pointer events only store a finger position and a pressed flag; the next `onFrame` hands
 * them to ImGui, runs `content` and closes the frame, which leaves finished draw lists. `draw`
 * later turns those lists into vertices. Each window has its own ImGui context, so it must be made
 * current before ImGui is called. ImGui counts y down and the scene counts it up, so y changes
 * sign on the way in and on the way out.
 */
#include "engine/render/debug_window.h"

#include "engine/input/pointer.h"
#include "engine/platform/assets.h"
#include "engine/render/backend/font.h"
#include "engine/render/backend/pen.h"
#include "engine/scene/game_time.h"
#include "engine/widgets/touch_area.h"

#include <imgui.h>

namespace thistlecap {
namespace {

constexpr float fontHeight = 16;
// The font is baked at 16 * 2.5 = 40 pixels and shown at a scale of 1 / 2.5, so that text still
// measures 16 units.
constexpr float fontDetail = 2.5f; // Texels per unit, since the window is usually scaled up.
constexpr float rounding = 6;
// One key for all windows: they bake the same font with the same settings, so a single slot in the
// atlas serves them.
constexpr Atlas::Key fontKey = ~Atlas::Key(0);

ImVec4 toImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void setLook(ImGuiStyle& style) {
    style.WindowRounding = style.FrameRounding = style.GrabRounding = rounding;
    style.WindowBorderSize = 0;
    // Makes ImGui build its lines from plain geometry, without the line patterns baked into its
    // font texture.
    style.AntiAliasedLinesUseTex = false;
    const auto paint = [&style](std::initializer_list<ImGuiCol> parts, Color color) {
        for (const ImGuiCol part : parts)
            style.Colors[part] = toImGui(color);
    };
    paint({ImGuiCol_WindowBg}, rgb(0x221B45, 0.92f));
    paint({ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered},
          rgb(0x45388C));
    paint({ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_FrameBgActive}, rgb(0x7B4FC9));
    paint({ImGuiCol_ButtonActive, ImGuiCol_CheckMark, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive},
          rgb(0xB583FF));
    paint({ImGuiCol_Text}, rgb(0xFFF6E5));
}

/// Puts the next control, of this height, at the left of a place and in its middle.
void moveTo(DebugControls::Place place, float height) {
    // A control 20 high in a place 40 high starts 10 below the top of the place.
    ImGui::SetCursorPos({place.x, place.y + (place.height - height) / 2});
}

Slot fontSlot(Atlas& atlas) {
    if (const std::optional<Slot> slot = atlas.find(fontKey))
        return *slot;
    unsigned char* alphas = nullptr;
    int width = 0;
    int height = 0;
    // Reads from the current context, so the caller must have set it. The pixels belong to ImGui
    // and are copied below.
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&alphas, &width, &height);
    Bitmap bitmap(width, height);
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        const std::uint8_t alpha = *alphas++;
        // The same value in all four channels is white already multiplied by its alpha.
        pixel = {alpha, alpha, alpha, alpha};
    }
    return atlas.add(fontKey, bitmap);
}

void paintList(Pen& pen, const ImDrawList& list, const Slot& font) {
    const ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    std::vector<FlatVertex> vertices;
    for (const ImDrawVert& given : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(given.col);
        FlatVertex made =
            pen.vertex({given.pos.x, -given.pos.y}, pen.ink({color.x, color.y, color.z, color.w}));
        // ImGui's uv runs from 0 to 1 over its font texture; times the size of the texture it
        // becomes a texel within the slot.
        made.texel = font.at(Vec2(given.uv.x, given.uv.y) * Vec2(fonts.TexWidth, fonts.TexHeight));
        made.gain = 1;
        made.bias = 0;
        vertices.push_back(made);
    }
    // Widens the indices to the 32 bits that the batch is given, whatever width ImGui is built
    // with.
    const std::vector<std::uint32_t> indices(list.IdxBuffer.begin(), list.IdxBuffer.end());
    pen.batch().add(vertices, indices, font.texture, 0);
}

} // namespace

bool DebugControls::button(Place place, const std::string& caption) {
    // The button fills the full height, so nothing is left to centre; the other controls keep the
    // height that ImGui gives them.
    moveTo(place, place.height);
    return ImGui::Button(caption.c_str(), {place.width, place.height});
}

void DebugControls::toggle(Place place, const std::string& caption, bool& value) {
    moveTo(place, ImGui::GetFrameHeight());
    ImGui::Checkbox(caption.c_str(), &value);
}

void DebugControls::slider(Place place, float& value, float low, float high) {
    moveTo(place, ImGui::GetFrameHeight());
    ImGui::SetNextItemWidth(place.width);
    // All sliders share one label, so the running number tells them apart. It restarts with each
    // frame's new DebugControls: a slider keeps its identity, also during a drag, only while the
    // same number of sliders is declared before it.
    ImGui::PushID(sliders_++);
    // The empty format hides the number. Without NoRoundToFormat the value could be rounded to
    // that format, and NoInput keeps a click from opening a text field.
    ImGui::SliderFloat("##slider", &value, low, high, "",
                       ImGuiSliderFlags_NoRoundToFormat | ImGuiSliderFlags_NoInput);
    ImGui::PopID();
}

void DebugControls::label(Place place, const std::string& text) {
    moveTo(place, ImGui::GetTextLineHeight());
    ImGui::TextUnformatted(text.c_str());
}

struct DebugWindow::State {
    State() = default;
    // The destructor destroys the context, so a copy would destroy it twice.
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { ImGui::DestroyContext(context); }

    ImGuiContext* context = ImGui::CreateContext();
    Ref<TouchArea> area;
    // Outside the window, whose top left is (0, 0), so that no control counts as hovered before
    // the first touch.
    Vec2 finger{-1};
    bool down = false;
};

DebugWindow::DebugWindow(std::string title, Vec2 size, std::function<void(DebugControls&)> content)
    : title(std::move(title)), size(size), content(std::move(content)), state_(std::make_unique<State>()) {
    state_->area = object().add<TouchArea>(Vec2(0));
    // CreateContext leaves an already current context in place, so a second window has to switch
    // to its own here.
    ImGui::SetCurrentContext(state_->context);
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window settings to a file.
    io.IniFilename = nullptr;
    io.DeltaTime = GameTime::frame;
    io.FontGlobalScale = 1 / fontDetail;
    ImFontConfig config;
    config.OversampleH = 1;
    io.Fonts->AddFontFromFileTTF(assetPath(Font::file).c_str(), fontHeight * fontDetail, &config);
    io.Fonts->Build();
    setLook(ImGui::GetStyle());
}

DebugWindow::~DebugWindow() = default;

void DebugWindow::onFrame() {
    constexpr ImGuiWindowFlags fixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar;
    // Follows `size`, which may change at any time. For 200 by 100 the middle is (100, -50), which
    // puts the top left corner at the object.
    if (state_->area)
        state_->area->shape = Rect{size * Vec2(0.5f, -0.5f), size};
    ImGui::SetCurrentContext(state_->context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    io.MousePos = {state_->finger.x, state_->finger.y};
    io.MouseDown[0] = state_->down;

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    // ImGui takes the identity from the part after ###, so the title can change without making a
    // new window.
    ImGui::Begin((title + "###window").c_str(), nullptr, fixed);
    DebugControls controls;
    if (content)
        content(controls);
    ImGui::End();
    // Completes the draw lists; they stay valid for `draw` until the next NewFrame.
    ImGui::Render();
}

void DebugWindow::onPointerDown(const Pointer& pointer) {
    state_->down = true;
    // Takes over the position as well, so that the press lands where the finger is and not where
    // it last was.
    onPointerDrag(pointer);
}

void DebugWindow::onPointerDrag(const Pointer& pointer) {
    state_->finger = pointer.localTo(object()) * Vec2(1, -1);
}

void DebugWindow::onPointerUp(const Pointer& pointer) {
    state_->down = false;
    // After a normal release the finger stays in place, since ImGui counts a click only if the
    // button is let go above the control. A cancelled touch moves away and so clicks nothing.
    if (pointer.cancelled)
        state_->finger = Vec2(-1);
}

void DebugWindow::draw(Painter& painter) const {
    ImGui::SetCurrentContext(state_->context);
    const ImDrawData* data = ImGui::GetDrawData();
    // Null until the first `onFrame` has finished.
    if (!data)
        return;
    const Slot font = fontSlot(painter.pen().art().atlas());
    for (int i = 0; i < data->CmdListsCount; ++i)
        paintList(painter.pen(), *data->CmdLists[i], font);
}

} // namespace thistlecap
