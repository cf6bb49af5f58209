#include <renewkit/MsgForm.h>

#include <renewkit/CombiDataMerge.h>
#include <renewkit/CombiDataUtil.h>
#include <renewkit/Common.h>
#include <renewkit/DatabaseMigration.h>
#include <renewkit/ZtFileUtil.h>
#include <renewkit/ZtLogger.h>

#include "FileReplacement.h"
#include "MsgFormLayout.h"

#include <automation/Error.h>
#include <automation/Format.h>
#include <automation/Text.h>

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QTimer>

#include <cstdio>

namespace renewkit {
namespace {

constexpr std::int32_t OrdinaryMsg = 1;
constexpr std::int32_t PauseMs = 1000;
const std::u16string CrLf = u"\r\n";

std::u16string Text(const QString &text)
{
    return text.toStdU16String();
}

} // namespace

struct MsgForm::Private
{
    std::u16string dir;
    std::unique_ptr<ZtLogger> logger;
    bool isActivated = false;
    bool isRunning = false;
    bool unattended = false;
    QString snapshotPath;
    Outcome outcome = Outcome::NotRun;
    QLabel *lblCombiDataStatus = nullptr;
    QLabel *lblDbStatus = nullptr;

    std::u16string PathOf(const char16_t *name) const { return dir + u"/" + name; }
    bool Exists(const std::u16string &path) const
    {
        return !ZtFileUtil::Instance().DirEx(path, ZtFileUtil::AttrNormal).empty();
    }
    /// The logger; one not yet started (whose entries are refused with the
    /// logger's own error) when the log has not been started.
    ZtLogger &Logger()
    {
        if (!logger)
            logger = std::make_unique<ZtLogger>();
        return *logger;
    }
    void Log(const std::u16string &text) { Logger().LogEvent(text, OrdinaryMsg); }
    void LogError(const std::u16string &text) { Logger().LogEvent(text, ZtLogger::ErrorMsgType); }
};

MsgForm::MsgForm(const QString &programDir, QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    d->dir = Text(programDir);
    const msgform::Labels labels = msgform::Build(this);
    d->lblCombiDataStatus = labels.combiDataStatus;
    d->lblDbStatus = labels.dbStatus;
}

MsgForm::~MsgForm() = default;

void MsgForm::StartLog()
{
    d->Logger().StartLogging(d->PathOf(u"Update.txt"), true);
}

void MsgForm::SetUnattended(bool unattended)
{
    d->unattended = unattended;
}

void MsgForm::SetSnapshotPath(const QString &path)
{
    d->snapshotPath = path;
}

MsgForm::Outcome MsgForm::RunOutcome() const
{
    return d->outcome;
}

void MsgForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first activation runs the update once the window is on screen;
    // later ones (after the message box, say) do nothing.
    if (!d->isActivated) {
        d->isActivated = true;
        QTimer::singleShot(0, this, &MsgForm::Activate);
    }
}

void MsgForm::closeEvent(QCloseEvent *event)
{
    // The window lets window messages run while the update works (the busy
    // cursor, the message box): a click on its close button then must not
    // take the logger away from the running update.
    if (d->isRunning) {
        event->ignore();
        return;
    }
    d->logger.reset(); // the log file is closed with its logger
    QWidget::closeEvent(event);
}

void MsgForm::Activate()
{
    d->isRunning = true;
    try {
        RunLogged();
    } catch (const automation::Error &error) {
        // The log itself failed: the run stops here with the error's report.
        d->outcome = Outcome::Stopped;
        const QString report = u"実行時エラー '%1':\n\n%2"_qs.arg(error.Number() & 0xFFFF)
                                   .arg(QString::fromStdU16String(error.Description()));
        msgform::ShowMessage(this, report, d->unattended);
    }
    d->isRunning = false;
    close();
}

void MsgForm::RunLogged()
{
    repaint();
    Sleep(PauseMs);
    StartLog();
    d->Log(CrLf + u"Ver1.10へのアップデート");
    d->Log(u"開始時間： " + automation::NowText());
    if (RunUpdate()) {
        d->outcome = Outcome::Succeeded;
        d->Log(CrLf + u"アップデートが全て完了しました。");
    } else {
        d->outcome = Outcome::Failed;
        d->Log(CrLf + u"アップデートが失敗しました。");
        const std::u16string message =
            u"アップデートが失敗しました。" + CrLf + d->PathOf(u"Update.txt") + u"を確認してください。";
        msgform::ShowMessage(this, QString::fromStdU16String(message), d->unattended);
    }
    d->Log(CrLf + u"終了時間： " + automation::NowText());
    repaint();
    if (!d->snapshotPath.isEmpty())
        grab().save(d->snapshotPath, "PNG");
    Sleep(PauseMs);
}

bool MsgForm::RunUpdate()
{
    d->lblCombiDataStatus->setText(u"処理中"_qs);
    d->Log(CrLf + u"CombiDataのアップデート開始");
    if (!UpdateCombiData()) {
        d->LogError(u"CombiDataのアップデートが失敗しました。");
        return false;
    }
    d->Log(u"CombiDataのアップデートが完了しました。");
    msgform::ShowDone(d->lblCombiDataStatus, u"完了"_qs);
    d->Log(CrLf + u"DBのアップデート開始");
    // Applied only when the finished state is there; what a stopped run
    // left is finished or undone first.
    switch (DatabaseMigration(d->Logger(), d->dir).ExamineEarlierRun()) {
    case DatabaseMigration::EarlierRun::Applied:
        d->LogError(d->PathOf(u"Green.mdb") + u"既にアップデートが適用済みです。");
        msgform::ShowDone(d->lblDbStatus, u"適用済"_qs);
        return true;
    case DatabaseMigration::EarlierRun::Failed:
        d->LogError(u"DBのアップデートが失敗しました。");
        return false;
    case DatabaseMigration::EarlierRun::NotApplied:
        break;
    }
    if (!UpdateDatabase()) {
        d->LogError(u"DBのアップデートが失敗しました。");
        return false;
    }
    d->Log(u"DBのアップデートが完了しました。");
    msgform::ShowDone(d->lblDbStatus, u"完了"_qs);
    return true;
}

bool MsgForm::UpdateCombiData()
{
    const std::u16string oldPath = d->PathOf(u"CombiData.dat");
    const std::u16string newPath = d->PathOf(u"CombiData0.dat");
    try {
        auto newList = std::make_shared<CombiRefferenceList>();
        auto oldList = std::make_shared<CombiRefferenceList>();
        // A save stopped by a kill leaves its hidden temporary file behind.
        for (const auto &stale : detail::FileReplacement::RemoveStale(automation::ToUtf8(newPath)))
            d->Log(automation::FromUtf8(stale.string()) + u" を削除しました。");
        if (!d->Exists(oldPath))
            return false;
        d->Log(oldPath + u" を確認しました。");
        LoadCombiData(oldPath, oldList);
        d->Log(oldPath + u" を読み込みました。");
        if (!d->Exists(newPath))
            return false;
        d->Log(newPath + u" を確認しました。");
        LoadCombiData(newPath, newList);
        d->Log(newPath + u" を読み込みました。");
        ApplyOldItems(*oldList, *newList);
        d->Log(u"旧ファイルの内容を新ファイルへ上書きしました。");
        SaveCombiData(newPath, newList);
        d->Log(newPath + u" を保存しました。");
        return true;
    } catch (const automation::Error &error) {
        // What went wrong, for the person who reads the log.
        d->LogError(error.Description());
    }
    return false;
}

void MsgForm::ApplyOldItem(const std::shared_ptr<CombiRefferenceItem> &oldItem,
                           const std::shared_ptr<CombiRefferenceList> &newList)
{
    const std::int16_t count = newList->Count();
    for (int i = 1; i <= count; ++i) {
        const auto item = newList->Item(static_cast<std::int16_t>(i));
        if (item->PlantID() == oldItem->PlantID())
            oldItem->Copy(item);
    }
}

bool MsgForm::UpdateDatabase()
{
    return DatabaseMigration(d->Logger(), d->dir).UpdateDatabase();
}

void MsgForm::CopyTableData(const std::u16string &tableName, Connection &oldConnection,
                            Connection &newConnection)
{
    DatabaseMigration(d->Logger(), d->dir).CopyTableData(tableName, oldConnection, newConnection);
}

} // namespace renewkit
