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

    static std::array<QImage, Count> Draw();
};

} // namespace hourpane
