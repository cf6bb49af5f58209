#pragma once

#include <ostream>

namespace host {

struct CommandLine;

/// The main job without a display: reads the design, derives the factors,
/// prints the seeding-rate table with its totals, renders every reference
/// panel of every plant and every work panel of the flow to PNG files in
/// the folder it names, and writes the CSV report when asked. A bad design
/// is reported on `err` and nothing is written. Returns the exit status.
int RunHeadlessJob(const CommandLine &command, std::ostream &out, std::ostream &err);

} // namespace host
