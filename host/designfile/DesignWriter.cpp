/*
 * Turns a design into JSON text and saves it, with the text read back as a test before the file is
 * touched.
 */
#include "DesignWriter.h"

#include "DesignError.h"
#include "DesignFields.h"
#include "DesignReader.h"
#include "DurableSave.h"

#include <QSaveFile>

namespace host {

using namespace Qt::StringLiterals;

QByteArray DesignToJson(const HostDesign &host)
{
    return WriteFields(DesignFields(), host).ToText();
}

void SaveDesignFile(const HostDesign &host, const QString &path)
{
    const QByteArray json = DesignToJson(host);
    // What the reader would refuse is not written: the design could not be
    // opened again.
    try {
        // Only whether this throws matters; the design it returns is dropped.
        ReadDesignJson(json, path);
    } catch (const DesignError &e) {
        throw DesignError(
            u"%1: 保存できません。読み直せない値があります: %2"_s.arg(path, QString::fromStdString(e.what()))
                .toStdString());
    }
    // Without a commit, QSaveFile discards its temporary file when destroyed, so a failed open or
    // write leaves the old file alone.
    QSaveFile file(path);
    QString error;
    if (!file.open(QIODevice::WriteOnly))
        error = file.errorString();
    else if (file.write(json) != json.size())
        error = file.errorString();
    else
        error = CommitToDisk(file);
    if (!error.isEmpty())
        throw DesignError(u"%1: 保存できません（%2）"_s.arg(path, error).toStdString());
}

} // namespace host
