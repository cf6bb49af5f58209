#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace host {

/// Writes pictures of widgets to PNG files in a folder. A widget is drawn at
/// once, on the calling thread; its picture is compressed and written on
/// worker threads, since compressing takes most of the time of a picture,
/// while the next widget is drawn. A few pictures wait at most, so that a
/// design of many plants does not hold all of them in memory.
class PictureWriter
{
public:
    /// Pictures go to `directory`, which is made when the first one is added.
    explicit PictureWriter(const QString &directory);
    /// Waits for the pictures still being written.
    ~PictureWriter();
    PictureWriter(const PictureWriter &) = delete;
    PictureWriter &operator=(const PictureWriter &) = delete;

    /// Draws `widget` and writes its picture as the file `name` of the
    /// folder. Throws std::runtime_error when the folder cannot be made, or
    /// when an earlier picture could not be written.
    void Add(QWidget &widget, const QString &name);
    /// Waits for every picture and returns the files written, in the order
    /// they were added; throws std::runtime_error naming the first file that
    /// could not be written.
    QStringList Finish();

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host
