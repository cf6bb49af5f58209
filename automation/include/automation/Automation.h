#pragma once

// Umbrella header of the automation run time.
#include <automation/Currency.h>
#include <automation/Error.h>
#include <automation/Format.h>
#include <automation/ObjectList.h>
#include <automation/Registry.h>
#include <automation/Text.h>
#include <automation/Variant.h>
