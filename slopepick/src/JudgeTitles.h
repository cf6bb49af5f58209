#pragma once

#include <QString>

namespace slopepick {

/// The library's string resource `id` (1000 + a question number): the
/// title of that question of the host's judgement flow. An id without a
/// text raises "resource not found" (run-time error 326).
QString JudgeTitleResource(int id);

} // namespace slopepick
