/*
 * Checks that widgets drawn into picture files come back unchanged and that a failed write names
 * its file. Add takes a widget and a file name; the list of files, or the error, is awaited from
 * Finish.
 */
#include "PictureWriter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace host::tests {
namespace {

// The picture in the file is the widget as it was drawn, pixel for pixel.
TEST(PictureWriter, WritesWhatTheWidgetShowsWithoutLoss)
{
    QTemporaryDir dir;
    QLabel label(QStringLiteral("播種量 W = A ÷ (B × C × D × E × F × G)"));
    label.setStyleSheet(QStringLiteral("background: #ffffc0; color: #000080"));
    label.resize(320, 40);
    // Both sides are converted to one format, because QImage also compares formats and a PNG may
    // load in another one than the grab has.
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Neither folder of "made/here" exists yet; the writer has to create them.
    PictureWriter pictures(dir.filePath(QStringLiteral("made/here")));
    for (int i = 1; i <= 3; ++i)
        pictures.Add(label, QStringLiteral("label-%1.png").arg(i));
    const QStringList files = pictures.Finish();
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files[2].endsWith(QStringLiteral("made/here/label-3.png")));
    for (const QString &file : files)
        EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), shown) << file.toStdString();
}

TEST(PictureWriter, AFileThatCannotBeWrittenIsNamed)
{
    QTemporaryDir dir;
    QLabel label(QStringLiteral("x"));
    // A folder in the place of the file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    PictureWriter pictures(dir.path());
    pictures.Add(label, QStringLiteral("taken.png"));
    try {
        pictures.Finish();
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        // The full path, not just the name given to Add.
        EXPECT_EQ(std::string(e.what()),
                  dir.filePath(QStringLiteral("taken.png")).toStdString() + ": 書き込めません");
    }
}

} // namespace
} // namespace host::tests
