/*
 * Hands the base AdvisoryPanel a caption, a size and four text lines, whose offsets rise by 300
 * within the height of 1320.
 */
#include "Work90Form.h"

using namespace Qt::StringLiterals;

namespace slopepick {

Work90Form::Work90Form(QWidget *parent)
    : AdvisoryPanel(parent, u"植生基盤の安定"_s, 2820, 1320,
                    {{90, u"導入植物の変更"_s},
                     {390, u"または 緑化基礎工の併用"_s},
                     {690, u"などによる生育基盤の安定"_s},
                     {990, u"を検討する必要があります。"_s}})
{
}

Work90Form::~Work90Form() = default;

} // namespace slopepick
