#include "AnimationFrames.h"

namespace hourpane {

// The pixels of the six pictures as Draw() draws them, written into a source
// file when the server is built (frames/WriteFramePixels.cpp).
extern const unsigned char FramePixels[AnimationFrames::Count]
                                      [AnimationFrames::Size * AnimationFrames::BytesPerLine];

const std::array<QImage, AnimationFrames::Count> &AnimationFrames::Shared()
{
    static const std::array<QImage, Count> frames = [] {
        std::array<QImage, Count> wrapped;
        for (std::size_t i = 0; i < wrapped.size(); ++i)
            wrapped[i] = QImage(FramePixels[i], Size, Size, BytesPerLine, QImage::Format_RGB888);
        return wrapped;
    }();
    return frames;
}

} // namespace hourpane
