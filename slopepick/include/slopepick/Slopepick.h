#pragma once

// Umbrella header of the work panel library. The panels are created by
// name ("Slopepick.Work1Form" and so on) and used through WorkPanel.
#include <slopepick/WorkPanel.h>
