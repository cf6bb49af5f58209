/*
 * Turns the argument list into a CommandLine value and supplies the help text, the version text
 * and the default picture folder. One loop walks the arguments and stops at the first error, which
 * is left in the error field instead of being thrown. Options with a value go through TakeValue,
 * which may move the loop's index past the value it used. The check for clashing file names waits
 * until the loop is over, because the design path may come after the options.
 */
#include "CommandLine.h"

#include "DurableSave.h"

#include <automation/Error.h>

#include <QFileInfo>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

// An option that takes a value, written "--png DIR" or "--png=DIR".
bool TakeValue(const QStringList &args, qsizetype &i, const QString &name, QString &value, QString &error)
{
    const QString arg = args[i];
    // The form with = is tried first and leaves the index alone: "--png=out" gives "out", as the
    // name and the sign are skipped.
    if (arg.startsWith(name + u'=')) {
        value = arg.mid(name.size() + 1);
    } else if (i + 1 < args.size()) {
        // Moving the caller's index keeps the loop from reading the value a second time as an
        // argument of its own.
        value = args[++i];
    } else {
        error = u"%1 には値が必要です"_s.arg(name);
        return false;
    }
    if (value.isEmpty())
        error = u"%1 の値が空です"_s.arg(name);
    // This works because error is empty on entry: the loop ends as soon as one is set.
    return error.isEmpty();
}

bool Is(const QString &arg, const QString &name)
{
    // "--pngs" does not match "--png" and so ends up as an unknown option.
    return arg == name || arg.startsWith(name + u'=');
}

std::optional<Currency> AreaOf(const QString &text, QString &error)
{
    try {
        // Text that Parse rejects with an automation::Error and a figure of zero or below both end
        // at the message after the catch.
        const Currency area = Currency::Parse(text.toStdU16String());
        if (area > Currency(0))
            return area;
    } catch (const automation::Error &) {
    }
    error = u"--area には正の数（m2）が必要です: %1"_s.arg(text);
    return std::nullopt;
}

// A report written over the design, or over the other report, would lose it.
QString OutputClash(const CommandLine &cmd)
{
    for (const auto &[option, path] :
         {std::pair{u"--csv"_s, cmd.csvPath}, std::pair{u"--pdf"_s, cmd.pdfPath}}) {
        if (!path.isEmpty() && !cmd.designPath.isEmpty() && IsSameFile(path, cmd.designPath))
            return u"%1 が設計ファイルそのものを指しています: %2"_s.arg(option, path);
    }
    if (!cmd.csvPath.isEmpty() && !cmd.pdfPath.isEmpty() && IsSameFile(cmd.csvPath, cmd.pdfPath))
        return u"--csv と --pdf が同じファイルを指しています: %1"_s.arg(cmd.csvPath);
    return {};
}

} // namespace

CommandLine ParseCommandLine(const QStringList &args)
{
    CommandLine cmd;
    bool optionsEnd = false;
    for (qsizetype i = 1; i < args.size() && cmd.error.isEmpty(); ++i) {
        const QString &arg = args[i];
        QString value;
        // A lone "-" counts as the design path, and so does an argument with a leading dash once
        // "--" has been seen.
        if (optionsEnd || !arg.startsWith(u'-') || arg == u"-"_s) {
            if (!cmd.designPath.isEmpty())
                cmd.error = u"設計ファイルは一つだけ指定できます: %1"_s.arg(arg);
            cmd.designPath = arg;
        } else if (arg == u"--"_s) {
            optionsEnd = true;
        } else if (arg == u"-h"_s || arg == u"--help"_s) {
            cmd.help = true;
        } else if (arg == u"-V"_s || arg == u"--version"_s) {
            cmd.version = true;
        } else if (arg == u"--headless"_s) {
            cmd.headless = true;
        } else if (Is(arg, u"--png"_s)) {
            if (TakeValue(args, i, u"--png"_s, value, cmd.error))
                cmd.pngDirectory = value;
        } else if (Is(arg, u"--csv"_s)) {
            if (TakeValue(args, i, u"--csv"_s, value, cmd.error))
                cmd.csvPath = value;
        } else if (Is(arg, u"--pdf"_s)) {
            if (TakeValue(args, i, u"--pdf"_s, value, cmd.error))
                cmd.pdfPath = value;
        } else if (Is(arg, u"--area"_s)) {
            if (TakeValue(args, i, u"--area"_s, value, cmd.error))
                cmd.siteArea = AreaOf(value, cmd.error);
        } else if (Is(arg, u"--step"_s)) {
            if (TakeValue(args, i, u"--step"_s, value, cmd.error)) {
                // toInt gives 0 for text that is not a whole number, so "abc" fails the same range
                // test as 0 or 10.
                cmd.step = value.toInt();
                if (cmd.step < 1 || cmd.step > 9)
                    cmd.error = u"--step には 1～9 の手順の番号が必要です: %1"_s.arg(value);
            }
        } else {
            cmd.error = u"知らないオプションです: %1"_s.arg(arg);
        }
    }
    // Skipped after an earlier error, so that the first message is the one reported.
    if (cmd.error.isEmpty())
        cmd.error = OutputClash(cmd);
    return cmd;
}

// Option names, the step range and the default folder are repeated here by hand and must change
// together with the parser and DefaultPngDirectory.
QString HelpText()
{
    return u"使い方: greenhost [オプション] [設計ファイル.json]\n"
           u"\n"
           u"のり面緑化の設計ファイルを読み、導入植物ごとの補正率 B～G を設計から求め、\n"
           u"播種量の表と合計を示します。画面があれば設計の手順を順に進めるウィンドウを開き、\n"
           u"画面がなければ（DISPLAY も WAYLAND_DISPLAY もない、または --headless）\n"
           u"表を出力し、参照パネルと作業パネルを PNG 画像に書き出します。\n"
           u"\n"
           u"オプション:\n"
           u"  --png <フォルダ>   画面がないとき、画像を書き出すフォルダ（既定: 設計ファイル名-panels）\n"
           u"  --csv <ファイル>   画面がないとき、播種量の表を CSV（UTF-8、BOM 付き）に書き出す\n"
           u"  --pdf <ファイル>   画面がないとき、設計の概要と播種量の表を PDF に書き出す\n"
           u"  --area <m2>        施工面積（m2）。設計ファイルの値より優先し、発注量を求める\n"
           u"  --step <1～9>      ウィンドウをこの手順で開く（6 植生工法、9 配合計算など）\n"
           u"  --headless         画面があってもウィンドウを開かない\n"
           u"  -h, --help         この説明を表示して終了する\n"
           u"  -V, --version      版数を表示して終了する\n"
           u"\n"
           u"書き出す画像（植物ごとには、その植物で変わるパネルだけ）:\n"
           u"  FormulaW.png                 播種量の式\n"
           u"  C.png                        立地条件の補正率 C（どの植物にも同じ）\n"
           u"  plant-<番号>-<A B D E F G>.png  植物ごとの参照パネル A、B、D、E、F、G\n"
           u"  work-<番号>-<パネル>.png      植生工法の選定の質問ごとの作業パネル\n"
           u"\n"
           u"終了コード: 0 成功、1 設計ファイルや出力の誤り、2 引数の誤り\n"_s;
}

QString VersionText()
{
    // Adjacent literals are joined when compiling, so GREENHOST_VERSION has to be a string
    // literal.
    return u"greenhost " GREENHOST_VERSION u"\n"_s;
}

QString DefaultPngDirectory(const QString &designPath)
{
    // Only the folder and the last suffix are dropped: "designs/a.b.json" gives "a.b-panels", a
    // path relative to the current folder.
    return QFileInfo(designPath).completeBaseName() + u"-panels"_s;
}

} // namespace host
