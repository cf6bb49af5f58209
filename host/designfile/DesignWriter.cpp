#include "DesignWriter.h"

#include "DesignError.h"
#include "DesignFields.h"
#include "DesignReader.h"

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
    // A file that its own reader would refuse is never written: the error
    // names the key and the range, and the old file stays.
    ReadDesignJson(json, path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush() ||
        !file.commit())
        throw DesignError(u"%1: 保存できません（%2）"_s.arg(path, file.errorString()).toStdString());
}

} // namespace host
