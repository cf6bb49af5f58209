// Filling and drawing a plant table the way a reference panel does at every call.

#include <controls/Controls.h>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void FillPlantTable(controls::SpreadGrid &grid, int plants)
{
    // Plant i goes to row i + 1, leaving row 1 unwritten: 10 plants fill rows 2 to 11, hence the
    // row limit of plants + 1.
    for (int i = 1; i <= plants; ++i) {
        grid.SetText(1, i + 1, u"トールフェスク"_qs);
        grid.SetText(2, i + 1, u"50～100"_qs);
        grid.SetNumber(3, i + 1, i);
    }
    grid.SetMaxRows(plants + 1);
    grid.SetBlockBackColor(1, 2, 3, plants + 1, Qt::white);
    // Must follow the white block, which also covers row 2 and would otherwise paint over this
    // colour.
    grid.SetBlockBackColor(1, 2, 3, 2, QColor(208, 224, 255));
}

void BM_FillPlantTable(benchmark::State &state)
{
    // Made once outside the loop, so iterations after the first overwrite cells that are already
    // filled.
    controls::SpreadGrid grid;
    grid.SetMaxCols(3);
    for (auto _ : state)
        FillPlantTable(grid, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_FillPlantTable)->Arg(10)->Arg(200);

void BM_PaintPlantTable(benchmark::State &state)
{
    controls::SpreadGrid grid;
    grid.setFont(controls::PGothicFont(9));
    grid.SetMaxCols(3);
    FillPlantTable(grid, static_cast<int>(state.range(0)));
    // Sized before the image is made, because the image takes its dimensions from the grid.
    controls::SetGeometryTwips(&grid, 0, 0, 5565, 2715);
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        grid.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_PaintPlantTable)->Arg(10)->Arg(200);

} // namespace
