#pragma once

#include <stdexcept>

namespace host {

/// A design file that cannot be read or written. The message names the
/// file, then the line and column of a syntax error or the key path of a
/// wrong value ("plants[2].properties.purity"), and says what was expected.
class DesignError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace host
