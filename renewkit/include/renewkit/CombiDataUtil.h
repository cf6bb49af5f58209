#pragma once

#include <renewkit/CombiRefferenceList.h>

#include <memory>
#include <string>

namespace renewkit {

/// Reads the combination reference data file `path` into `list` (items are
/// appended). Every failure reaches the caller; the file is closed in any case.
void LoadCombiData(const std::u16string &path, const std::shared_ptr<CombiRefferenceList> &list);
/// Writes `list` as the whole content of the file `path`, creating it when
/// missing. The content goes to a temporary file beside it that replaces it
/// once complete and on disk, so on any failure (which reaches the caller)
/// the old file is as it was and no temporary file is left.
void SaveCombiData(const std::u16string &path, const std::shared_ptr<CombiRefferenceList> &list);

} // namespace renewkit
