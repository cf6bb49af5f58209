#include "DocumentController.h"

#include "DesignError.h"
#include "DesignReader.h"
#include "DesignWriter.h"
#include "HostDesign.h"

#include <terracore/PlantPropertiesList.h>

#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// Steps back that the history keeps; a design of a hundred plants takes
// some 60 kB a step.
constexpr int HistoryLimit = 200;

} // namespace

/// One edit: the design file's text before and after it.
class DocumentController::EditCommand : public QUndoCommand
{
public:
    EditCommand(DocumentController *document, const QString &what, QString mergeKey, QByteArray before,
                QByteArray after)
        : QUndoCommand(what), m_document(document), m_mergeKey(std::move(mergeKey)),
          m_before(std::move(before)), m_after(std::move(after))
    {
    }

    // The edit is already in the design when the command is pushed.
    void redo() override
    {
        if (m_done)
            m_document->Restore(m_after);
        m_done = true;
    }
    void undo() override { m_document->Restore(m_before); }
    int id() const override { return m_mergeKey.isEmpty() ? -1 : 1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const EditCommand *>(other);
        if (next->m_mergeKey != m_mergeKey)
            return false;
        m_after = next->m_after;
        setObsolete(m_after == m_before);
        return true;
    }

private:
    DocumentController *m_document;
    QString m_mergeKey;
    QByteArray m_before;
    QByteArray m_after;
    bool m_done = false;
};

DocumentController::DocumentController(QObject *parent)
    : QObject(parent), m_host(std::make_unique<HostDesign>(NewHostDesign())),
      m_recorded(DesignToJson(*m_host)), m_undo(new QUndoStack(this))
{
    m_undo->setUndoLimit(HistoryLimit);
    connect(m_undo, &QUndoStack::cleanChanged, this, &DocumentController::TitleChanged);
}

DocumentController::~DocumentController() = default;

QString DocumentController::DisplayName() const
{
    return m_path.isEmpty() ? u"無題"_s : QFileInfo(m_path).fileName();
}

bool DocumentController::IsModified() const
{
    return !m_undo->isClean();
}

void DocumentController::Reset(HostDesign host, const QString &path)
{
    *m_host = std::move(host);
    m_host->overrides.resize(static_cast<std::size_t>(m_host->plantProperties->Count()));
    m_path = path;
    m_recorded = DesignToJson(*m_host);
    m_undo->clear();
    Q_EMIT DesignReplaced(false);
    Q_EMIT TitleChanged();
}

void DocumentController::Open(const QString &path)
{
    Reset(ReadDesignFile(path), path);
}

void DocumentController::SaveAs(const QString &path)
{
    SaveDesignFile(*m_host, path);
    m_path = path;
    m_undo->setClean();
    Q_EMIT TitleChanged();
}

void DocumentController::Commit(const QString &what, const QString &mergeKey)
{
    QByteArray after = DesignToJson(*m_host);
    if (after == m_recorded)
        return;
    // A design that its own file could not hold is never recorded, so that
    // every state of the history can be saved and read back.
    try {
        ReadDesignJson(after, DisplayName());
    } catch (const DesignError &) {
        Restore(m_recorded);
        throw;
    }
    auto *command = new EditCommand(this, what, mergeKey, m_recorded, after);
    m_recorded = std::move(after);
    m_undo->push(command);
    Q_EMIT DesignEdited();
}

void DocumentController::Edit(const QString &what, const std::function<void(HostDesign &)> &apply,
                              const QString &mergeKey)
{
    apply(*m_host);
    Commit(what, mergeKey);
}

void DocumentController::Restore(const QByteArray &json)
{
    // Every recorded state was read back when it was recorded (Commit).
    *m_host = ReadDesignJson(json, DisplayName());
    m_recorded = json;
    Q_EMIT DesignReplaced(true);
}

} // namespace host
