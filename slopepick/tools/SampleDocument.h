#pragma once

// A design document with an answer for every question of the work panels,
// and the variant each panel is shown with, for the pictures and the
// benchmark.

#include <terracore/GreenData.h>

#include <QString>

#include <cstdint>
#include <memory>

namespace slopepick::sample {

std::shared_ptr<terracore::GreenData> AnsweredDocument();

/// The variant (subNo) a panel is shown with.
std::int16_t SubNoFor(const QString &panelName);

} // namespace slopepick::sample
