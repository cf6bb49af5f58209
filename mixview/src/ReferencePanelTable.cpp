/*
 * Lists the seven reference panels once and derives from that list their registration, their names
 * and their creation by name. Static initialisation registers them with the control registry,
 * together with the initialiser and the formula picture. CreateReferencePanel then goes through
 * the registry, not straight to a row's factory.
 */
#include "ReferencePanelTable.h"

#include "RefferenceAForm.h"
#include "RefferenceBForm.h"
#include "RefferenceCForm.h"
#include "RefferenceDForm.h"
#include "RefferenceEForm.h"
#include "RefferenceFForm.h"
#include "RefferenceGForm.h"

#include <mixview/FormulaW.h>
#include <mixview/MixviewIniter.h>

#include <controls/ControlRegistry.h>

using namespace Qt::StringLiterals;

namespace mixview {

namespace {

template <class Panel> ReferencePanelFactory Make()
{
    return [](QWidget *parent) -> ReferencePanel * { return new Panel(parent); };
}

std::vector<ReferencePanelRow> Rows()
{
    return {
        {u"RefferenceAForm"_s, Make<RefferenceAForm>()}, {u"RefferenceBForm"_s, Make<RefferenceBForm>()},
        {u"RefferenceCForm"_s, Make<RefferenceCForm>()}, {u"RefferenceDForm"_s, Make<RefferenceDForm>()},
        {u"RefferenceEForm"_s, Make<RefferenceEForm>()}, {u"RefferenceFForm"_s, Make<RefferenceFForm>()},
        {u"RefferenceGForm"_s, Make<RefferenceGForm>()},
    };
}

constexpr QStringView Library = u"Mixview";

// Every panel is creatable as "Mixview." + its class name, which is also its
// object name; so are the initialiser and the formula picture.
std::vector<controls::CreatableControl> Controls()
{
    std::vector<controls::CreatableControl> controls{
        {u"MixviewIniter"_s, [](QWidget *parent) -> QWidget * { return new MixviewIniter(parent); }},
        {u"FormulaW"_s, [](QWidget *parent) -> QWidget * { return new FormulaW(parent); }},
    };
    for (const ReferencePanelRow &row : ReferencePanelTable()) {
        // The name and the factory are captured by value, so the registered function keeps its own
        // copies and does not refer to the loop variable.
        controls.push_back({row.name, [name = row.name, make = row.make](QWidget *parent) -> QWidget * {
                                ReferencePanel *panel = make(parent);
                                panel->setObjectName(name);
                                return panel;
                            }});
    }
    return controls;
}

// Built during static initialisation. Controls() can already use the table then, because
// ReferencePanelTable() builds it on its first call.
const controls::ControlRegistration registration(Library, Controls());

} // namespace

const std::vector<ReferencePanelRow> &ReferencePanelTable()
{
    static const std::vector<ReferencePanelRow> table = Rows();
    return table;
}

QStringList ReferencePanelNames()
{
    QStringList names;
    for (const ReferencePanelRow &row : ReferencePanelTable())
        names.append(row.name);
    return names;
}

ReferencePanel *CreateReferencePanel(QStringView name, QWidget *parent)
{
    // The registry knows a panel by its qualified name: "RefferenceAForm" is looked up as
    // "Mixview.RefferenceAForm". The registered function also sets the object name.
    return controls::CreateControlAs<ReferencePanel>(QString(Library.toString() + u'.' + name), parent);
}

} // namespace mixview
