// Puts the slope pitch panel on a host window the way a host does, lets it
// show and write a document's pitch, and checks what arrives in the document.
#include <slopepick/Slopepick.h>

#include <controls/ControlRegistry.h>
#include <controls/NumberBox.h>

#include <automation/Currency.h>

#include <terracore/GreenData.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QWidget screen;
    auto *panel = qobject_cast<slopepick::WorkPanel *>(
        controls::CreateControl(QStringLiteral("Slopepick.Work1Form"), &screen));
    if (!panel || panel->Caption() != QStringLiteral("勾配"))
        return 1;

    auto design = std::make_shared<terracore::GreenData>();
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(15000));
    panel->SetGreenData(design, 0);
    auto *box = panel->findChild<controls::NumberBox *>(QStringLiteral("SlopePitchNumBox"));
    if (!box || box->text() != QStringLiteral("1.5") || !panel->IsCorrectValue())
        return 1;
    box->SetValue(automation::Currency(2));
    panel->SetGreenDataFields();

    const std::int64_t raw = design->SiteCondition()->SlopePitch().Raw();
    std::printf("SlopePitch = %lld / 10000\n", static_cast<long long>(raw));
    return raw == 20000 ? 0 : 1;
}
