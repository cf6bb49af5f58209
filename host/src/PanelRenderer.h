#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace host {

struct HostDesign;

/// Draws `widget` into the PNG file `name` of `directory` (created when
/// missing) and returns its path; throws std::runtime_error when it cannot.
QString SavePicture(QWidget &widget, const QString &directory, const QString &name);

/// Draws the formula picture and every reference panel for every plant of
/// the design into PNG files in `directory` (FormulaW.png, plant-1-A.png to
/// plant-<n>-G.png). Returns the files written; throws std::runtime_error
/// when one cannot be written. Needs a QApplication.
QStringList RenderReferencePanels(const HostDesign &host, const QString &directory);

} // namespace host
