/*
 * Defines the fixed tables as global objects and fills them once. Until InitFixes has run they
 * read as empty texts and zeros; it then calls the fill steps one after the other, and later calls
 * return at once.
 */
#include "FixesFill.h"

namespace fixes {

namespace {
bool s_initialized = false;
} // namespace

// A size counts the empty entry 0 where a table has one: three target types need 4 entries, while
// the three plant classes below need only 3.
Table<QString, 4> TargetTypeName;
Table<QString, 4> TargetTypeKey;
Table<QString, 7> SoilTypeName;
Table<QString, 3> KirimoriClassName;
Table<QString, 5> DirectionName;
Table<QString, 5> MaterialClassName;
Table<QString, 4> UsedTypeName;
Table<QString, 8> GrowthAreaName;
Table<QString, 5> SymbolText;
Table<QString, 4> UnitName;
Table<QString, 5> SignTypeName;
Table<QString, 4> GrassTypeName;

Table<QString, 3> PlantClassName;
Table<QString, 3> PlantClassShortName;
Table<std::int32_t, 3> PlantClassNumber;

Table<QString, 10> WorkName;
Table<bool, 10> WorkUsesThickness;
Table<bool, 10> WorkHasMixUnit;
Table<QString, 10> WorkMixUnitCaret;
Table<QString, 10> WorkMixUnit;

Table<QString, 5> BookTitle;
Table<QString, 5> BookPublisher;
Table<QString, 5> BookIssued;
Table<QString, 5> BookColorName;
Table<QString, 5> BookColorKey;
Table<QString, 5> BookFullTitle;
Table<QString, 5> BookFullPublisher;
Table<QString, 5> BookShortIssued;

Table<QString, 11> ManageTypeName;
Table<QString, 14> SubprefectureName;
Table<QString, 2> PlantTableName;
Table<QString, 5> ButtonToolTip;
Table<QString, 34> HelpDocFile;

AdviceTextsInfo AdviceTexts;

bool IsFixesInitialized()
{
    return s_initialized;
}

void InitFixes()
{
    if (s_initialized)
        return;
    // Set first: a consumer that changed an entry keeps its change however
    // often the initialiser runs again.
    s_initialized = true;
    fill::ManageTypes();
    fill::Books();
    fill::SiteEnumerations();
    fill::PlantEnumerations();
    fill::PlantClasses();
    fill::VegetationWorks();
    // This is the fill function; the object of the same name lives one namespace further out, in
    // fixes.
    fill::AdviceTexts();
    fill::TailEnumerations();
    fill::HelpDocuments();
    fill::PlantTables();
    fill::ButtonToolTips();
}

} // namespace fixes
