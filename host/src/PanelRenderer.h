#pragma once

namespace host {

struct HostDesign;
class PictureWriter;

/// Draws the formula picture and the reference panels of the design into
/// `pictures`: the C panel once (FormulaW.png, C.png), for it is the same for
/// every plant, and for every plant the panels that show it (plant-1-A.png,
/// plant-1-B.png, plant-1-D.png to plant-1-G.png, …). Needs a QApplication.
void RenderReferencePanels(const HostDesign &host, PictureWriter &pictures);

} // namespace host
