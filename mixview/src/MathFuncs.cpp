/*
 * Converts radians to degrees; Pi / 2 gives 90.
 */
#include <mixview/MathFuncs.h>

namespace mixview::MathFuncs {

double RadianToDegree(double x)
{
    return 180.0 / Pi * x;
}

} // namespace mixview::MathFuncs
