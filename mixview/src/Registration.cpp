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
template <class T> controls::ControlFactory Factory()
{
    return [](QWidget *parent) -> QWidget * { return new T(parent); };
}

const controls::ControlRegistrar registrars[] = {
    {u"Mixview.MixviewIniter", Factory<MixviewIniter>()},
    {u"Mixview.FormulaW", Factory<FormulaW>()},
    {u"Mixview.RefferenceAForm", Factory<RefferenceAForm>()},
    {u"Mixview.RefferenceBForm", Factory<RefferenceBForm>()},
    {u"Mixview.RefferenceCForm", Factory<RefferenceCForm>()},
    {u"Mixview.RefferenceDForm", Factory<RefferenceDForm>()},
    {u"Mixview.RefferenceEForm", Factory<RefferenceEForm>()},
    {u"Mixview.RefferenceFForm", Factory<RefferenceFForm>()},
    {u"Mixview.RefferenceGForm", Factory<RefferenceGForm>()},
};
} // namespace

} // namespace mixview
