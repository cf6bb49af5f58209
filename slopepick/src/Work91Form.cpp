/*
 * Hands the base AdvisoryPanel a caption, a size and two text lines; it asks nothing.
 */
#include "Work91Form.h"

using namespace Qt::StringLiterals;

namespace slopepick {

Work91Form::Work91Form(QWidget *parent)
    : AdvisoryPanel(parent, u"勾配修正または緑化目標の変更"_s, 3675, 795,
                    {{90, u"勾配の修正 または 緑化目標の変更"_s}, {420, u"を検討する必要があります。"_s}})
{
}

Work91Form::~Work91Form() = default;

} // namespace slopepick
