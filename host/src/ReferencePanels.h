#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace mixview {
class ReferencePanel;
}

namespace host {

struct HostDesign;

/// The letters of the reference panels, A to G, and the programmatic
/// identifier of each ("Mixview.RefferenceAForm").
QStringList ReferencePanelLetters();
QString ReferencePanelId(const QString &letter);

/// Creates the reference panel of `letter` on `parent` by its identifier;
/// null when the library has no such panel.
mixview::ReferencePanel *CreateReferencePanel(const QString &letter, QWidget *parent);

} // namespace host
