/*
 * Puts the window's questions to the user in modal Qt dialogs and hands back plain values: an enum
 * answer, a path or row positions. The object holds no state, so its methods can be called in any
 * order, and each returns only when its dialog is closed. Cancelling is an ordinary result:
 * Cancel, an empty path or an empty list.
 */
#include "UserDialogs.h"

#include "PlantDatabase.h"
#include "SeedTablePrinter.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// Remarks follow after a full-width space; a plant without remarks gets no trailing space.
QString PlantLine(const DatabasePlant &p)
{
    QString line = u"%1（%2）"_s.arg(p.name).arg(p.plantId);
    if (!p.remarks.isEmpty())
        line += u"　"_s + p.remarks;
    return line;
}

class StandardUserDialogs : public UserDialogs
{
public:
    SaveAnswer AskToSaveChanges(QWidget *parent, const QString &document) override
    {
        QMessageBox box(QMessageBox::Warning, u"greenhost"_s, u"変更を保存しますか？"_s,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setInformativeText(u"「%1」には保存していない変更があります。"_s.arg(document));
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save:
            return SaveAnswer::Save;
        case QMessageBox::Discard:
            return SaveAnswer::Discard;
        // Escape and the close button of the box end here as well, since Qt reports them as
        // Cancel, so closing the box never discards changes.
        default:
            return SaveAnswer::Cancel;
        }
    }

    QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString SaveFileName(QWidget *parent, const QString &caption, const QString &suggested,
                         const QString &filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    }

    void ShowError(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::critical(parent, title, text);
    }

    void ShowWarning(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::warning(parent, title, text);
    }

    std::vector<std::size_t> ChoosePlants(QWidget *parent, const std::vector<DatabasePlant> &plants) override
    {
        // The dialog lives on the stack and owns the widgets made below, so they go with it on
        // either return.
        QDialog dialog(parent);
        dialog.setWindowTitle(u"植物データベースから追加"_s);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(u"設計に加える植物に印を付けてください。"_s, &dialog));
        auto *list = new QListWidget(&dialog);
        list->setObjectName(u"DatabasePlantList"_s);
        // Rows are added in the order of `plants` and the list is not sorted, so row i stays
        // plants[i]; the result relies on this.
        for (const DatabasePlant &p : plants) {
            auto *item = new QListWidgetItem(PlantLine(p), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An item shows its check box only once it has a check state, so the unchecked state
            // must be set too.
            item->setCheckState(Qt::Unchecked);
        }
        layout->addWidget(list);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        std::vector<std::size_t> chosen;
        if (dialog.exec() != QDialog::Accepted)
            return chosen;
        // Ticks on the first and third rows give {0, 2}. OK with nothing ticked gives an empty
        // result, just as Cancel does.
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                chosen.push_back(static_cast<std::size_t>(i));
        }
        return chosen;
    }
};

} // namespace

std::unique_ptr<UserDialogs> StandardDialogs()
{
    return std::make_unique<StandardUserDialogs>();
}

} // namespace host
