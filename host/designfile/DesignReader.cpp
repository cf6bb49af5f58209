/*
 * Turns the bytes of a design file into a HostDesign, or throws a DesignError whose text gives the
 * reason. ReadDesignFile opens the path, checks the kind and size of what it opened and hands the
 * bytes to ReadDesignJson, which parses them and lets the field tables fill a new design.
 * RequireWorkMethod is a separate check that reading does not call, so a design in progress can be
 * read without a work method.
 */
#include "DesignReader.h"

#include "DesignFields.h"
#include "DesignNames.h"
#include "JsonFields.h"

#include <terracore/GreenData.h>
#include <terracore/VegetationWorkInfo.h>

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

using namespace Qt::StringLiterals;

namespace {

struct SyntaxReason
{
    QJsonParseError::ParseError error;
    const char16_t *reason;
};

// What the parser's errors mean, in the words of an error message.
constexpr SyntaxReason SyntaxReasons[] = {
    {QJsonParseError::UnterminatedObject, u"「,」か「}」が必要です"},
    {QJsonParseError::MissingNameSeparator, u"キーの後に「:」がありません"},
    {QJsonParseError::UnterminatedArray, u"「,」か「]」が必要です"},
    {QJsonParseError::MissingValueSeparator, u"値の間に「,」がありません"},
    {QJsonParseError::IllegalValue, u"値として読めません"},
    {QJsonParseError::TerminationByNumber, u"数値の途中でファイルが終わっています"},
    {QJsonParseError::IllegalNumber, u"数値として読めません"},
    {QJsonParseError::IllegalEscapeSequence, u"エスケープ文字が正しくありません"},
    {QJsonParseError::IllegalUTF8String, u"UTF-8 として読めない文字があります"},
    {QJsonParseError::UnterminatedString, u"文字列が「\"」で閉じていません"},
    {QJsonParseError::MissingObject, u"オブジェクトが必要です"},
    {QJsonParseError::DeepNesting, u"入れ子が深すぎます"},
    {QJsonParseError::DocumentTooLarge, u"ファイルが大きすぎます"},
    {QJsonParseError::GarbageAtEnd, u"値の後に余分な文字があります"},
};

QString ReasonOf(QJsonParseError::ParseError error)
{
    for (const SyntaxReason &r : SyntaxReasons) {
        if (r.error == error)
            return QString::fromUtf16(r.reason);
    }
    // Reached for parser codes that have no entry in the table.
    return u"読めません"_s;
}

// Line and column (both from 1, the column counted in characters) of a
// byte offset of the file.
std::pair<int, int> LineAndColumn(const QByteArray &json, qsizetype offset)
{
    int line = 1;
    qsizetype lineStart = 0;
    // Keeps the loop and mid() within the bytes whatever offset is passed in.
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    for (qsizetype i = 0; i < offset; ++i) {
        if (json[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const int column =
        static_cast<int>(QString::fromUtf8(json.mid(lineStart, offset - lineStart)).size()) + 1;
    return {line, column};
}

QJsonValue ParseJson(const QByteArray &json, const QString &fileName)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = LineAndColumn(json, error.offset);
        throw DesignError(u"%1:%2:%3: JSON の構文エラー: %4"_s.arg(fileName)
                              .arg(line)
                              .arg(column)
                              .arg(ReasonOf(error.error))
                              .toStdString());
    }
    // An array at the top level is valid JSON and is not refused here.
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

} // namespace

HostDesign ReadDesignJson(const QByteArray &json, const QString &fileName)
{
    const JsonFields root(fileName, ParseJson(json, fileName), QString(), KeysOf(DesignFields()));
    HostDesign host = NewHostDesign();
    ReadFields(root, DesignFields(), host);
    return host;
}

HostDesign ReadDesignFile(const QString &path)
{
    // Always throws, so the code after a call to it runs only when the check passed.
    const auto fail = [&path](const QString &why) {
        throw DesignError(QString(path + u": "_s + why).toStdString());
    };
    // Opened without waiting, so that a pipe named as the design does not
    // block; what is read is checked on the opened file itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(u"開けません（%1）"_s.arg(QString::fromLocal8Bit(std::strerror(errno))));
    // Once open() succeeds, AutoCloseHandle gives the descriptor to file, and a later throw closes
    // it; when open() fails it is closed by hand.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(u"開けません（%1）"_s.arg(file.errorString()));
    }
    struct stat info
    {
    };
    // Asks the descriptor, not the path, so the file checked is the one read even if the path is
    // replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        fail(u"通常のファイルではありません（装置やパイプ、フォルダは設計ファイルとして読みません）"_s);
    if (info.st_size > MaxDesignFileBytes)
        fail(u"ファイルが大きすぎます（%1 バイト、上限 %2 バイト）"_s.arg(info.st_size)
                 .arg(MaxDesignFileBytes));
    // A file that grows while it is read stops at the limit all the same.
    const QByteArray json = file.read(MaxDesignFileBytes + 1);
    // The read asks for one byte over the limit: 67108864 bytes pass, 67108865 show that there is
    // more.
    if (json.size() > MaxDesignFileBytes)
        fail(u"ファイルが大きすぎます（上限 %1 バイト）"_s.arg(MaxDesignFileBytes));
    return ReadDesignJson(json, path);
}

void RequireWorkMethod(const HostDesign &host, const QString &fileName)
{
    // NameOf gives an empty view for None and for numbers without a name, so both are refused.
    if (!NameOf(
             static_cast<terracore::VegetationWorkID>(host.design->VegetationWorkInfo()->VegetationWorkID()))
             .isEmpty())
        return;
    throw DesignError(u"%1: vegetationWork.vegetationWorkID: 植生工法が選ばれていません。%2が必要です"_s
                          .arg(fileName, JsonFields::ExpectedNameOf<terracore::VegetationWorkID>())
                          .toStdString());
}

} // namespace host
