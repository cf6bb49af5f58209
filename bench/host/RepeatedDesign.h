#pragma once

#include <QByteArray>

namespace bench {

/// The tree-target sample with its five plants repeated to `count`, each
/// named apart: a design file of `count` plants.
QByteArray RepeatedDesign(int count);

} // namespace bench
