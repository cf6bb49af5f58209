// The library's controls, creatable by "Mixview." and their names.

#include <mixview/FormulaW.h>
#include <mixview/MixviewIniter.h>
#include <mixview/RefferenceAForm.h>
#include <mixview/RefferenceBForm.h>
#include <mixview/RefferenceCForm.h>
#include <mixview/RefferenceDForm.h>
#include <mixview/RefferenceEForm.h>
#include <mixview/RefferenceFForm.h>
#include <mixview/RefferenceGForm.h>

#include <controls/ControlRegistry.h>

namespace mixview {

namespace {
// Makes a factory from a type's constructor, so T must derive from QWidget and accept a parent
// pointer. The new widget belongs to the parent passed in; with a null parent the caller has to
// delete it.
template <class T> controls::ControlFactory Factory()
{
    return [](QWidget *parent) -> QWidget * { return new T(parent); };
}

using namespace Qt::StringLiterals;

// Constructed during static initialisation, so the names are registered without a call from
// elsewhere. Each entry is found under the prefix and its own name, as in
// "Mixview.RefferenceDForm", so renaming an entry breaks callers that create the control by text.
// A new panel needs an entry here besides its class.
const controls::ControlRegistration registration(u"Mixview",
                                                 {
                                                     {u"MixviewIniter"_s, Factory<MixviewIniter>()},
                                                     {u"FormulaW"_s, Factory<FormulaW>()},
                                                     {u"RefferenceAForm"_s, Factory<RefferenceAForm>()},
                                                     {u"RefferenceBForm"_s, Factory<RefferenceBForm>()},
                                                     {u"RefferenceCForm"_s, Factory<RefferenceCForm>()},
                                                     {u"RefferenceDForm"_s, Factory<RefferenceDForm>()},
                                                     {u"RefferenceEForm"_s, Factory<RefferenceEForm>()},
                                                     {u"RefferenceFForm"_s, Factory<RefferenceFForm>()},
                                                     {u"RefferenceGForm"_s, Factory<RefferenceGForm>()},
                                                 });
} // namespace

} // namespace mixview
