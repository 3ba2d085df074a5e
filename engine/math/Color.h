/*
 * Colour arithmetic runs on floats, without clamping and with alpha treated like the other
 * channels. Color32 is the byte form: going to it is explicit because it clamps and rounds, while
 * going back to Color is implicit. Equality differs as well, since Color compares approximately
 * through Vector4 and Color32 compares bytes exactly.
 */
#pragma once
// RGBA colour value type with float channels (usually 0..1), and Color32 with
// byte channels. Renderers, UI elements, effects and settings assets use them.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/math/detail/MathErrors.h"

namespace engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Leaves alpha at 0, so a default colour equals clear(), whereas the constructor below gives
    // an opaque colour when alpha is omitted.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    /// Bytes divided by 255; defined below Color32.
    constexpr Color(const Color32& c);

    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    /// A warmer yellow than (1, 1, 0), the engine's traditional one.
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    /// Transparent black.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Indices 0 to 3 are r, g, b, a. Any other index is reported first, and r is the result if
    // that call returns.
    constexpr float operator[](int i) const {
        if (i == 1) return g;
        if (i == 2) return b;
        if (i == 3) return a;
        if (i != 0) detail::ReportBadIndex("Color");
        return r;
    }
    // Returns a reference, so after a reported bad index a write would land in r.
    constexpr float& operator[](int i) {
        if (i == 1) return g;
        if (i == 2) return b;
        if (i == 3) return a;
        if (i != 0) detail::ReportBadIndex("Color");
        return r;
    }

    /// Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha takes no part, and the result can exceed 1 when a channel does.
    constexpr float maxColorComponent() const { return Mathf::Max({r, g, b}); }

    /// "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)", three decimals.
    std::string ToString() const;

    // Alpha adds up too: red() + green() is (1, 1, 0, 2).
    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    // Two opaque colours leave alpha 0, and channels can go negative.
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    /// Channel by channel (tinting).
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha as well, so white() * 0.5f is a half-transparent grey, not an opaque one.
    friend constexpr Color operator*(const Color& x, float d) {
        return {x.r * d, x.g * d, x.b * d, x.a * d};
    }
    friend constexpr Color operator*(float d, const Color& x) { return x * d; }
    friend constexpr Color operator/(const Color& x, float d) {
        return {x.r / d, x.g / d, x.b / d, x.a / d};
    }
    /// Approximate, as Vector4 equality.
    friend constexpr bool operator==(const Color& x, const Color& y) {
        return Vector4(x) == Vector4(y);
    }

    /// t is clamped to [0, 1].
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // A channel going from 0.2 to 0.6 is 0.3 at t = 0.25; at t = 2 it runs past the end to 1.0.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }

    // Passes each channel as an lvalue with its name, so a visitor can either read the channels or
    // set them.
    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

/// Colour with byte channels, for packed vertex colours and hex texts.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    // Alpha has no default here, unlike in Color, so callers must pass 255 for an opaque colour.
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Each channel clamped to [0, 1], times 255, rounded to nearest (halves to even).
    explicit Color32(const Color& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }

private:
    static uint8_t ToByte(float f) {
        // Clamping comes before the cast so that 1.7 becomes 255 instead of wrapping round in the
        // byte.
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f));
    }
};

// Defined down here because it reads the members of Color32, which is only declared, not complete,
// inside Color. Byte 128 becomes about 0.502, which ToByte turns back into 128.
constexpr Color::Color(const Color32& c)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

std::ostream& operator<<(std::ostream& os, const Color& c);
std::ostream& operator<<(std::ostream& os, const Color32& c);

}  // namespace engine
