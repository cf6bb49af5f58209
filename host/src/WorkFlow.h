#pragma once

#include "SelectionFlow.h"

namespace host {

struct HostDesign;
class PictureWriter;

/// Draws the work panel of every step of the flow, given the design, into
/// `pictures` (work-01-Work1Form.png and so on). Needs a QApplication.
void RenderWorkPanels(const HostDesign &host, PictureWriter &pictures);

} // namespace host
