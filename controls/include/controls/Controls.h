#pragma once

// Umbrella header of the controls library.
#include <controls/AutomationColor.h>
#include <controls/ControlRegistry.h>
#include <controls/DesignFont.h>
#include <controls/FlatButton.h>
#include <controls/NumberBox.h>
#include <controls/SpreadGrid.h>
#include <controls/Tipcards.h>
#include <controls/Units.h>
