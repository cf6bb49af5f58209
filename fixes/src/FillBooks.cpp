/*
 * Fills the manage-type names and the parallel book tables. A text's position in its list is its
 * index, so one book's title, publisher, date and colour share an index across the eight book
 * tables, and entry 0 stays empty.
 */
#include "FixesFill.h"

namespace fixes::fill {

void ManageTypes()
{
    // Ten texts go into a table of eleven entries, so index 10 keeps its empty text.
    Texts(ManageTypeName, {u"工事概要", u"基準書", u"現場条件", u"緑化目標", u"導入植物", u"植生工法",
                           u"緑化資材", u"施工時期", u"配合計算", u"緑化基礎工"});
}

void Books()
{
    Texts(BookTitle, {u"", u"道路土工\u3000のり面工・斜面安定工指針", u"新・斜面崩壊防止工事の設計と実例",
                      u"のり面保護工施工管理技術テキスト", u"ペローラ種苗カタログ"});
    Texts(BookPublisher, {u"", u"日本道路協会", u"建設省河川局砂防部", u"全国特定法面保護協会", u""});
    Texts(BookIssued, {u"", u"平成11年3月(1999)", u"平成8年7月(1996)", u"平成10年10月(1998)", u""});
    Texts(BookColorName, {u"", u"茶", u"灰", u"緑", u""});
    Texts(BookColorKey, {u"", u"Brown", u"Gray", u"Green", u""});
    Texts(BookFullTitle, {u"", u"道路土工－のり面工・斜面安定工指針",
                          u"新・斜面崩壊防止工事の設計と実例－急傾斜地崩壊防止工事技術指針－本編",
                          u"のり面保護工施工管理技術テキスト", u"緑化種苗ガイド"});
    Texts(BookFullPublisher, {u"", u"（社）日本道路協会", u"建設省河川局砂防部 監修，（社）全国治水砂防協会",
                              u"（社）全国特定法面保護協会", u"ペローラ種苗株式会社"});
    Texts(BookShortIssued, {u"", u"(H11.3)", u"(H8.7)", u"(H10.10)", u""});
}

} // namespace fixes::fill
