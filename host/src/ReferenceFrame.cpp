#include "ReferenceFrame.h"

#include "HostDesign.h"
#include "ReferencePanels.h"

#include <mixview/Mixview.h>

#include <automation/Error.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTabWidget>

#include <optional>
#include <vector>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// What each panel explains: a short name for its tab and the factor's full
// name for the tab's tool tip, A to G.
struct PanelTitle
{
    const char16_t *tab;
    const char16_t *factor;
};

constexpr PanelTitle PanelTitles[] = {
    {u"A 期待本数", u"A．発生期待本数（本/m2）"},
    {u"B 吹付厚", u"B．吹付厚に対する補正率"},
    {u"C 立地条件", u"C．立地条件に対する補正率"},
    {u"D 施工時期", u"D．不適期における補正率"},
    {u"E 発芽率", u"E．発芽率"},
    {u"F 単位粒数", u"F．単位粒数（粒/g）"},
    {u"G 純度", u"G．純度"},
};

PanelTitle TitleOf(const QString &letter)
{
    const auto i = static_cast<std::size_t>(letter.at(0).unicode() - u'A');
    return i < std::size(PanelTitles) ? PanelTitles[i] : PanelTitle{u"", u""};
}

} // namespace

class ReferenceFrame::Private
{
public:
    QTabWidget *tabs = nullptr;
    std::vector<std::pair<QString, mixview::ReferencePanel *>> panels;
};

ReferenceFrame::ReferenceFrame(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(u"ReferencePanelFrame"_s);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *formula = new mixview::FormulaW(this);
    // The formula picture has no size of its own: it is as large as its texts.
    formula->setFixedSize(formula->childrenRect().bottomRight().x() + 8,
                          formula->childrenRect().bottom() + 8);
    layout->addWidget(formula, 0, Qt::AlignTop);
    d->tabs = new QTabWidget(this);
    d->tabs->setObjectName(u"ReferencePanelTabs"_s);
    layout->addWidget(d->tabs, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    for (const QString &name : mixview::ReferencePanelNames()) {
        // Each panel at its own size in the top left corner of its page; the
        // page asks for that size, so that a scroll area around the frame
        // can show the panel whole.
        const QString letter = ReferencePanelLetter(name);
        auto *page = new QWidget(d->tabs);
        auto *panel = mixview::CreateReferencePanel(name, page);
        auto *place = new QGridLayout(page);
        place->setContentsMargins(0, 0, 0, 0);
        panel->setFixedSize(panel->size());
        place->addWidget(panel, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        const PanelTitle title = TitleOf(letter);
        const int tab = d->tabs->addTab(page, QString::fromUtf16(title.tab));
        d->tabs->setTabToolTip(tab, QString::fromUtf16(title.factor));
        d->panels.emplace_back(letter, panel);
    }
}

ReferenceFrame::~ReferenceFrame() = default;

void ReferenceFrame::Show(std::int16_t index, const HostDesign &host)
{
    std::optional<automation::Error> first;
    for (const auto &[letter, panel] : d->panels) {
        try {
            panel->DispRefference(index, host.design, host.plantProperties);
        } catch (const automation::Error &e) {
            if (!first)
                first = e;
        }
    }
    if (first)
        throw *first;
}

void ReferenceFrame::ShowPanel(const QString &letter)
{
    for (const auto &[l, panel] : d->panels) {
        if (l == letter)
            d->tabs->setCurrentWidget(panel->parentWidget());
    }
}

} // namespace host
