// The program draws its window into a PNG file without a display.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hourpane {
namespace {

TEST(RenderPngTest, ProgramDrawsTheWindowIntoAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"wait.png"_s);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, dir.path());
    program.setProcessEnvironment(env);
    program.start(QString::fromUtf8(HOURPANE_SERVER_PATH),
                  {u"--render-png"_s, file, u"--caption"_s, u"帳票を作成中です・・・"_s});
    // This is false when the program could not be started as well as when it runs past 60 s; in
    // both cases its exit code would mean nothing.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QImage image(file);
    // A file that is missing or is no picture loads as a null image of size 0 × 0, so this check
    // covers the writing too.
    EXPECT_EQ(image.size(), QSize(391, 128));
    // QColor made from a QRgb ignores the alpha, so only red, green and blue are compared.
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(240, 240, 192));
}

TEST(RenderPngTest, AnUnwritableFileFails)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    program.setProcessEnvironment(env);
    // A missing folder stops the write for root too, where a read-only one would not.
    program.start(QString::fromUtf8(HOURPANE_SERVER_PATH),
                  {u"--render-png"_s, u"/nonexistent/dir/wait.png"_s});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_NE(program.exitCode(), 0);
}

} // namespace
} // namespace hourpane
