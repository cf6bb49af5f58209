#include "PictureWriter.h"

#include <QDir>
#include <QImage>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>
#include <QWidget>

#include <stdexcept>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// zlib's quicker levels: the panels' flat colours compress as small as at
// the default level, in two thirds of the time.
constexpr int PngQuality = 70;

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
        if (!picture.save(path, "PNG", PngQuality)) {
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
