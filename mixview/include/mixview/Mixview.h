#pragma once

// Umbrella header of the reference panel library.
#include <mixview/CombinationCalcModule.h>
#include <mixview/FormulaW.h>
#include <mixview/MathFuncs.h>
#include <mixview/MixviewIniter.h>
#include <mixview/ReferencePanel.h>
#include <mixview/RefferenceAForm.h>
#include <mixview/RefferenceBForm.h>
#include <mixview/RefferenceCForm.h>
#include <mixview/RefferenceDForm.h>
#include <mixview/RefferenceEForm.h>
#include <mixview/RefferenceFForm.h>
#include <mixview/RefferenceGForm.h>
