#include "JudgeTitles.h"

#include "Document.h"

#include <automation/Error.h>

#include <array>

using namespace Qt::StringLiterals;

namespace slopepick {

namespace {
struct Resource
{
    int id;
    const char16_t *text;
};

// One title for each question of the judgement flow, as the host lists them.
constexpr std::array resources{
    Resource{1001, u"のり面勾配はいくらか"},
    Resource{1002, u"土壌硬度はいくらか"},
    Resource{1003, u"亀裂間隔はどの程度か"},
    Resource{1009, u"緑化目標は何か"},
    Resource{1010, u"切土のり面か盛土のり面か"},
    Resource{1011, u"浸食を受けやすいか"},
    Resource{1012, u"土羽土を打てるか"},
    Resource{1013, u"風化の程度はどうか"},
    Resource{1014, u"礫質土か"},
    Resource{1015, u"盛土の材質は何か"},
    Resource{1016, u"木本類をどのように導入するか"},
    Resource{1017, u"主構成種は先駆性植物か"},
    Resource{1018, u"肥沃な土か"},
    Resource{1019, u"低い盛土か"},
    Resource{1020, u"土質は砂質系か粘性系か"},
    Resource{1090, u"植生基盤の安定を検討する"},
    Resource{1091, u"勾配修正または緑化目標の変更を検討する"},
};
} // namespace

QString JudgeTitleResource(int id)
{
    for (const Resource &resource : resources)
        if (resource.id == id)
            return QString::fromUtf16(resource.text);
    automation::Raise(automation::errors::ResourceNotFound, std::u16string(ErrorSource),
                      u"リソース " + QString::number(id).toStdU16String() + u" が見つかりません。");
}

} // namespace slopepick
