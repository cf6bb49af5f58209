// Draws the six animation frames and writes their pixels as a C++ source
// file, compiled into the server so that it never draws them itself.
//   hourpane_write_frame_pixels <out.cpp>

#include <AnimationFrames.h>

#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hourpane_write_frame_pixels <out.cpp>\n");
        return 2;
    }
    using hourpane::AnimationFrames;
    // The extern declaration gives the array external linkage, which a const at namespace scope
    // lacks by default; without it AnimationFrames.cpp could not link to the pixels. alignas(4) is
    // there because QImage wants 32-bit aligned data when it wraps a foreign buffer.
    QByteArray text = "// Written by hourpane_write_frame_pixels from AnimationFrames::Draw().\n"
                      "#include \"AnimationFrames.h\"\n\nnamespace hourpane {\n\n"
                      "extern const unsigned char FramePixels[AnimationFrames::Count]"
                      "[AnimationFrames::Size * AnimationFrames::BytesPerLine];\n"
                      "alignas(4) const unsigned char FramePixels[AnimationFrames::Count]"
                      "[AnimationFrames::Size * AnimationFrames::BytesPerLine] = {\n";
    for (const QImage &frame : AnimationFrames::Draw()) {
        // Shared() wraps the bytes with this fixed size and format, so a frame of any other shape
        // would be misread. The check runs before the output is opened, so a failure here writes
        // nothing.
        if (frame.size() != QSize(AnimationFrames::Size, AnimationFrames::Size) ||
            frame.format() != QImage::Format_RGB888) {
            std::fprintf(stderr, "hourpane_write_frame_pixels: a frame is not %d × %d RGB888\n",
                         AnimationFrames::Size, AnimationFrames::Size);
            return 1;
        }
        text += "    {";
        for (int y = 0; y < frame.height(); ++y) {
            const uchar *line = frame.constScanLine(y);
            text += "\n        ";
            for (int x = 0; x < AnimationFrames::BytesPerLine; ++x)
                text += QByteArray::number(line[x]) + ',';
        }
        text += "\n    },\n";
    }
    text += "};\n\n} // namespace hourpane\n";
    QSaveFile out(QFile::decodeName(argv[1]));
    // QSaveFile replaces the target only in commit(). A failed open or a short write skips the
    // commit through the short circuit, and an earlier output file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "hourpane_write_frame_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
