#pragma once

#include <QImage>

#include <array>

namespace hourpane {

/// The six pictures of the wait animation: a seedling that sprouts from a
/// slope of sown soil and grows, 100 × 100 pixels, 24-bit colour.
class AnimationFrames
{
public:
    static constexpr int Count = 6;
    static constexpr int Size = 100;
    static constexpr int BytesPerLine = Size * 3; // a multiple of four, as QImage needs

    /// Draws the six pictures.
    static std::array<QImage, Count> Draw();
    /// The six pictures, drawn when the server was built and compiled into
    /// it: a server that starts draws nothing before its first window is on
    /// the screen, and every form and every server process shares the same
    /// read-only pixels (QImage copies them only when one is written to).
    static const std::array<QImage, Count> &Shared();
};

} // namespace hourpane
