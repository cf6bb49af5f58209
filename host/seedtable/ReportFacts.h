#pragma once

#include <QString>

#include <vector>

namespace host {

struct HostDesign;

/// One fact heading a report of the seeding-rate table: its caption, its
/// value as text ("-" when not given) and the unit of a figure.
struct ReportFact
{
    QString caption;
    QString value;
    QString unit;
};

/// The design summary of every report: 工事名, 施工場所, 基準書, 緑化目標,
/// 工法, 吹付厚, 施工時期 and 施工面積.
std::vector<ReportFact> DesignSummary(const HostDesign &host);

} // namespace host
