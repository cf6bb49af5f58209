/*
 * Forwards the probe functions to the fixes module, under names that start with the value of
 * FIXES_PROBE.
 */
#include "FixesProbe.h"

#include <fixes/Fixes.h>

// The second step lets FIXES_PROBE expand first; a direct ## would paste the macro's own name.
#define FIXES_PROBE_CAT2(a, b) a##b
#define FIXES_PROBE_CAT(a, b) FIXES_PROBE_CAT2(a, b)
#define FIXES_PROBE_FN(suffix) FIXES_PROBE_CAT(FIXES_PROBE, suffix)

void FIXES_PROBE_FN(Init)()
{
    fixes::InitFixes();
}

bool FIXES_PROBE_FN(IsInitialized)()
{
    return fixes::IsFixesInitialized();
}

std::u16string FIXES_PROBE_FN(BookTitle)(std::int32_t index)
{
    return fixes::BookTitle(index).toStdU16String();
}

void FIXES_PROBE_FN(SetBookTitle)(std::int32_t index, const std::u16string &text)
{
    fixes::BookTitle.Set(index, QString::fromStdU16String(text));
}
