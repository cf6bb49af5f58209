#include "ReferenceFrame.h"

#include "HostDesign.h"
#include "ReferencePanels.h"

#include <mixview/Mixview.h>

#include <automation/Error.h>

#include <QHBoxLayout>
#include <QTabWidget>

#include <optional>
#include <vector>

namespace host {

using namespace Qt::StringLiterals;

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
    layout->addWidget(d->tabs, 1);
    for (const QString &name : mixview::ReferencePanelNames()) {
        const QString letter = ReferencePanelLetter(name);
        auto *panel = mixview::CreateReferencePanel(name, d->tabs);
        d->tabs->addTab(panel, letter);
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
            d->tabs->setCurrentWidget(panel);
    }
}

} // namespace host
