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

    /// Draws the six pictures.
    static std::array<QImage, Count> Draw();
    /// The six pictures drawn once per process at the first call, shared
    /// by every form (QImage shares its pixels until one is written to).
    static const std::array<QImage, Count> &Shared();
};

} // namespace hourpane
