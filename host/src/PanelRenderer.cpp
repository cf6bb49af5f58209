/*
 * Fills the formula picture and the reference panels from the design and hands each to a
 * PictureWriter. The pictures come panel by panel, and within a panel plant by plant; an exception
 * from the writer ends the run.
 */
#include "PanelRenderer.h"

#include "HostDesign.h"
#include "PictureWriter.h"
#include "ReferencePanels.h"

#include <mixview/Mixview.h>
#include <terracore/Terracore.h>

#include <memory>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// The site-condition correction does not depend on the plant.
bool IsSameForEveryPlant(const QString &letter)
{
    // Compares the panel's letter, not its full name.
    return letter == u"C"_s;
}

} // namespace

void RenderReferencePanels(const HostDesign &host, PictureWriter &pictures)
{
    // The host creates an initialiser before it fills any panel.
    mixview::MixviewIniter initer;
    mixview::FormulaW formula;
    pictures.Add(formula, u"FormulaW.png"_s);
    // Without plants, only FormulaW.png is made: the C panel needs a plant to be filled from.
    const std::int16_t count = host.design->CombinationCalcTable()->Count();
    for (const QString &name : mixview::ReferencePanelNames()) {
        const std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(name));
        const QString letter = ReferencePanelLetter(name);
        if (IsSameForEveryPlant(letter)) {
            if (count > 0) {
                // Plants count from 1; the first one stands for all.
                panel->DispRefference(1, host.design, host.plantProperties);
                pictures.Add(*panel, letter + u".png"_s);
            }
            continue;
        }
        // One panel serves all plants in turn. It can be refilled at once because Add grabs the
        // picture before it returns. The second plant on panel A gives plant-2-A.png.
        for (std::int16_t i = 1; i <= count; ++i) {
            panel->DispRefference(i, host.design, host.plantProperties);
            pictures.Add(*panel, u"plant-%1-%2.png"_s.arg(i).arg(letter));
        }
    }
}

} // namespace host
