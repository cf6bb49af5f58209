#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Qt wants a per-user runtime directory. CTest gives the tests one; when the
// build lists the tests of a program it runs the program without it, so the
// program makes a private one of its own for that run.
class PrivateRuntimeDir
{
public:
    PrivateRuntimeDir()
    {
        if (std::getenv("XDG_RUNTIME_DIR"))
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "green-test-runtime-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            m_path = pattern;
            ::setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
        }
    }
    ~PrivateRuntimeDir()
    {
        if (m_path.empty())
            return;
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    PrivateRuntimeDir(const PrivateRuntimeDir &) = delete;
    PrivateRuntimeDir &operator=(const PrivateRuntimeDir &) = delete;

private:
    std::string m_path;
};

} // namespace

int main(int argc, char **argv)
{
    // Widget tests never need a display; a test that does starts its own Xvfb.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const PrivateRuntimeDir runtimeDir;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
