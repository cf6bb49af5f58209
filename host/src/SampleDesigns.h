#pragma once

#include <QString>

namespace host {

/// The folder of the sample designs that come with greenhost: share/
/// greenhost/samples beside the program's own folder (the installed tree,
/// and the build tree, which gets a copy), else in the system's data
/// folders; empty when there is none.
QString SampleDesignsFolder();

} // namespace host
