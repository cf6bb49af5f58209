// A window with every work panel and a reference panel, for a screen reader
// to read through AT-SPI (read_panels.py). The work panels show the sample
// document that answers every question, the reference panel A the sample
// plants with the first one selected.
//
// It prints "ready" once the window is shown, and reads commands from its
// standard input, one a line:
//   next  shows the target panel a document with a tree target and
//         selects the second plant of the reference panel; prints "changed"
//   quit  ends the program

#include <mixview/Mixview.h>
#include <slopepick/Slopepick.h>

#include "MixviewSamples.h"
#include "SampleDocument.h"

#include <controls/ControlRegistry.h>

#include <QApplication>
#include <QGridLayout>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

constexpr int Columns = 4;

void Say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class PanelsWindow : public QWidget
{
public:
    PanelsWindow()
    {
        setObjectName(u"ScreenReaderPanels"_s);
        setWindowTitle(u"ScreenReaderPanels"_s);
        auto *layout = new QGridLayout(this);
        const auto document = slopepick::sample::AnsweredDocument();
        const QStringList names = slopepick::WorkPanelNames();
        for (int i = 0; i < names.size(); ++i) {
            slopepick::WorkPanel *panel = slopepick::CreateWorkPanel(names[i], this);
            panel->SetGreenData(document, slopepick::sample::SubNoFor(names[i]));
            layout->addWidget(panel, i / Columns, i % Columns, Qt::AlignLeft | Qt::AlignTop);
            if (names[i] == u"Work9Form"_s)
                m_target = panel;
        }
        controls::CreateControl(u"Mixview.MixviewIniter", this)->hide();
        const auto plants = mixview::sample::SamplePlants();
        m_design = mixview::sample::MakeDesign(plants);
        m_plants = mixview::sample::MakePropertiesList(plants);
        m_reference = mixview::CreateReferencePanel(u"RefferenceAForm", this);
        m_reference->DispRefference(1, m_design, m_plants);
        layout->addWidget(m_reference, static_cast<int>(names.size()) / Columns + 1, 0, 1, Columns,
                          Qt::AlignLeft | Qt::AlignTop);
    }

    void Next()
    {
        auto tree = std::make_shared<terracore::GreenData>();
        tree->SetTargetType(terracore::TargetType::Tree);
        m_target->SetGreenData(tree, 0);
        m_reference->DispRefference(2, m_design, m_plants);
    }

private:
    slopepick::WorkPanel *m_target = nullptr;
    mixview::ReferencePanel *m_reference = nullptr;
    std::shared_ptr<terracore::GreenData> m_design;
    std::shared_ptr<terracore::PlantPropertiesList> m_plants;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"ScreenReaderPanels"_s);
    PanelsWindow window;
    window.show();
    QTimer::singleShot(0, [] { Say("ready"); });

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") {
            commands.setEnabled(false);
            QApplication::quit();
        } else if (line == "next") {
            window.Next();
            Say("changed");
        }
    });
    return QApplication::exec();
}
