/*
 * Names and sizes the widget, then leaves the filling of the texts to fixes::InitFixes; it keeps
 * no state itself.
 */
#include <mixview/MixviewIniter.h>

#include <fixes/Fixes.h>

#include <controls/Units.h>

using namespace Qt::StringLiterals;

namespace mixview {

MixviewIniter::MixviewIniter(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"MixviewIniter"_s);
    controls::ResizeTwips(this, 900, 735);
    fixes::InitFixes();
}

MixviewIniter::~MixviewIniter() = default;

} // namespace mixview
