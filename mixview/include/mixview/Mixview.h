#pragma once

// Umbrella header of the reference panel library. The panels A to G are
// created by name (CreateReferencePanel) and used through ReferencePanel.
#include <mixview/CombinationCalcModule.h>
#include <mixview/FormulaW.h>
#include <mixview/MathFuncs.h>
#include <mixview/MixviewIniter.h>
#include <mixview/ReferencePanel.h>
