#include "PictureWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>
#include <QWidget>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <png.h>

namespace host {

using namespace Qt::StringLiterals;

namespace {

void IgnoreWarning(png_structp, png_const_charp)
{
}

// The rows of an RGB picture through libpng, which returns here through
// png_jmpbuf on an error: nothing in this frame needs unwinding.
bool EncodeRows(png_structp png, png_infop info, std::FILE *file, const QImage &rgb)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_error_fn(png, nullptr, nullptr, IgnoreWarning);
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()), static_cast<png_uint_32>(rgb.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // No row filter and zlib's quickest level: the panels' flat colours
    // compress as small as with every filter tried at the default level (as
    // QImage::save does), in a third of the time, and the pictures are most
    // of the time of a large design.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, rgb.constScanLine(y));
    png_write_end(png, nullptr);
    return std::ferror(file) == 0;
}

bool WritePng(const QImage &picture, const QString &path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool encoded = info && EncodeRows(png, info, file, rgb);
    png_destroy_write_struct(&png, &info);
    const bool closed = std::fclose(file) == 0;
    return encoded && closed;
}

} // namespace

class PictureWriter::Private
{
public:
    explicit Private(const QString &directory) : dir(directory)
    {
        pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        waiting.release(2 * pool.maxThreadCount());
    }

    void ThrowFirstFailure()
    {
        const QMutexLocker lock(&mutex);
        if (!failed.isEmpty())
            throw std::runtime_error(u"%1: 書き込めません"_s.arg(failed.first()).toStdString());
    }

    QDir dir;
    bool made = false;
    QThreadPool pool;
    QSemaphore waiting;
    QMutex mutex;
    QStringList written;
    QStringList failed;
};

PictureWriter::PictureWriter(const QString &directory) : d(std::make_unique<Private>(directory))
{
}

PictureWriter::~PictureWriter()
{
    d->pool.waitForDone();
}

void PictureWriter::Add(QWidget &widget, const QString &name)
{
    d->ThrowFirstFailure();
    if (!d->made && !d->dir.mkpath(u"."_s))
        throw std::runtime_error(u"%1: フォルダを作れません"_s.arg(d->dir.path()).toStdString());
    d->made = true;
    widget.ensurePolished();
    const QImage picture = widget.grab().toImage();
    const QString path = d->dir.filePath(name);
    d->written << path;
    d->waiting.acquire();
    d->pool.start([this, picture, path] {
        if (!WritePng(picture, path)) {
            const QMutexLocker lock(&d->mutex);
            d->failed << path;
        }
        d->waiting.release();
    });
}

QStringList PictureWriter::Finish()
{
    d->pool.waitForDone();
    d->ThrowFirstFailure();
    return d->written;
}

} // namespace host
