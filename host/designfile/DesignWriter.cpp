#include "DesignWriter.h"

#include "DesignError.h"
#include "DesignFields.h"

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush() ||
        !file.commit())
        throw DesignError(u"%1: 保存できません（%2）"_s.arg(path, file.errorString()).toStdString());
}

} // namespace host
