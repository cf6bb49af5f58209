/*
 * Fills the help document names, the plant table names and the button tool tips. These lists start
 * at index 0 with a real entry, so reordering one changes what an index means to its users.
 */
#include "FixesFill.h"

namespace fixes::fill {

void HelpDocuments()
{
    // The index is the place in this list, not the order of the file names: 08-03-03.doc is entry
    // 26, but 08-03-04.doc is the last one, entry 33.
    Texts(HelpDocFile, {u"00-01.doc",    u"00-02.doc",    u"01-01.doc",    u"02-01.doc",    u"03-01.doc",
                        u"04-01.doc",    u"05-01-01.doc", u"05-01-02.doc", u"05-02.doc",    u"06-01-01.doc",
                        u"06-01-02.doc", u"06-02.doc",    u"06-03-01.doc", u"06-03-02.doc", u"06-03-03.doc",
                        u"06-03-04.doc", u"06-03-05.doc", u"06-03-06.doc", u"06-03-07.doc", u"06-03-08.doc",
                        u"06-03-09.doc", u"07-01.doc",    u"08-01.doc",    u"08-02.doc",    u"08-03-01.doc",
                        u"08-03-02.doc", u"08-03-03.doc", u"09-01.doc",    u"10-01.doc",    u"11-01-01.doc",
                        u"11-01-02.doc", u"12-01.doc",    u"13-01.doc",    u"08-03-04.doc"});
}

void PlantTables()
{
    Texts(PlantTableName, {u"PlantInfoByUser", u"PlantInfoInBooks"});
}

void ButtonToolTips()
{
    Texts(ButtonToolTip, {u"画面上の入力値を更新します。", u"画面上の入力値をキャンセルします。",
                          u"技術ヒントを表示します。", u"操作ヒントを表示します。",
                          u"ワンポイントアドバイスを表示します。"});
}

} // namespace fixes::fill
