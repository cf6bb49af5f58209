/*
 * Builds a larger design from the sample file by cycling through its plants, leaving the other
 * top-level values as they are.
 */
#include "RepeatedDesign.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace bench {

QByteArray RepeatedDesign(int count)
{
    QFile file(QStringLiteral(SAMPLES_DIR "/tree-cut-slope.json"));
    file.open(QIODevice::ReadOnly);
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonArray five = root.value(QStringLiteral("plants")).toArray();
    QJsonArray plants;
    for (int i = 0; i < count; ++i) {
        // With five sample plants, index 5 wraps round to the first one, whose name then gets the
        // suffix 6.
        QJsonObject plant = five.at(i % five.size()).toObject();
        const QString name = plant.value(QStringLiteral("plantName")).toString() + QString::number(i + 1);
        plant.insert(QStringLiteral("plantName"), name);
        plants.append(plant);
    }
    root.insert(QStringLiteral("plants"), plants);
    return QJsonDocument(root).toJson();
}

} // namespace bench
