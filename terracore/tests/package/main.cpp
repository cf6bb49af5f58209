// Builds a seeding-rate table the way a host does and prints a row's result.
#include <terracore/Terracore.h>

#include <automation/Automation.h>

#include <cstdio>

// Drives the table through its public setters and turns the computed value into the exit status, 0
// only on a match. An automation error is not caught here, so it ends the program abnormally.
int main()
{
    using automation::Currency;
    const auto doc = automation::CreateObjectAs<terracore::GreenData>(u"Terracore.GreenData");
    const auto row = doc->CombinationCalcTable()->AddNew();
    row->SetPlantName(u"ヨモギ");
    row->SetA(Currency{100});
    row->SetB(Currency::Parse(u"0.5"));
    row->SetC(Currency{1});
    row->SetD(Currency{1});
    row->SetE(Currency::Parse(u"0.8"));
    row->SetF(Currency{500});
    row->SetG(Currency::Parse(u"0.9"));

    const auto wm2 = row->GetWm2();
    std::printf("%s GetWm2 = %s, TotalWm2 = %s\n", automation::ToUtf8(row->PlantName()).c_str(),
                automation::ToUtf8(automation::FormatNumber(wm2, u"0.00")).c_str(),
                automation::ToUtf8(doc->CombinationCalcTable()->TotalWm2().ToString()).c_str());
    // Compares the value, not the printed text: 0.5556 would print as 0.56 and still exit with 1.
    return wm2 == Currency::Parse(u"0.56") ? 0 : 1;
}
