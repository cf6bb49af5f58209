#pragma once

#include <QString>
#include <QStringList>

namespace host {

struct SampleDesign;

/// Shows the reference panels for every plant of the design and saves each
/// as a PNG file in `directory` (FormulaW.png, then plant-<n>-A.png and
/// plant-<n>-C.png). Returns the files written; throws std::runtime_error
/// when a file cannot be written. Needs a QApplication.
QStringList RenderReferencePanels(const SampleDesign &sample, const QString &directory);

} // namespace host
