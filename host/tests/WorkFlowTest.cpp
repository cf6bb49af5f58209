/*
 * Checks which work panels a design leads to, and in which order, for one cut slope and one fill
 * slope read from sample files. Panels turns the flow into text that the first two tests compare
 * whole; the last test draws the flow's panels to picture files.
 */
#include "WorkFlow.h"
#include "DesignReader.h"
#include "PictureWriter.h"
#include "TestDesigns.h"

#include <terracore/Terracore.h>

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

// Writes each step as panel/subNo, such as Work3Form/3, so one comparison catches a missing, extra
// or misplaced step.
QStringList Panels(const terracore::GreenData &design)
{
    QStringList names;
    for (const WorkStep &step : WorkFlowOf(design))
        names << step.panel + u'/' + QString::number(step.subNo);
    return names;
}

TEST(WorkFlow, CutSlopeWithATreeTarget)
{
    const HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
    EXPECT_EQ(Panels(*h.design).join(u' '),
              QStringLiteral("Work1Form/0 Work2Form/0 Work10Form/0 Work9Form/0 Work14Form/1 Work13Form/2 "
                             "Work3Form/3 Work11Form/0 Work18Form/0 Work16Form/0 Work17Form/0"));
}

TEST(WorkFlow, FillSlopeWithAGrassTarget)
{
    const HostDesign h = ReadDesignFile(SamplePath("grass-fill-slope.json"));
    EXPECT_EQ(Panels(*h.design).join(u' '),
              QStringLiteral("Work1Form/0 Work2Form/0 Work10Form/0 Work9Form/0 Work15Form/0 Work19Form/0 "
                             "Work12Form/0 Work20Form/0 Work11Form/0 Work18Form/0"));
}

TEST(WorkFlow, EveryPanelOfTheFlowIsDrawn)
{
    const HostDesign h = ReadDesignFile(SamplePath("grass-fill-slope.json"));
    QTemporaryDir dir;
    PictureWriter pictures(dir.path());
    RenderWorkPanels(h, pictures);
    const QStringList files = pictures.Finish();
    // One picture for each of the ten steps of the grass flow above, numbered from 01 in flow
    // order.
    ASSERT_EQ(files.size(), 10);
    EXPECT_TRUE(files.first().endsWith(QStringLiteral("work-01-Work1Form.png")));
    EXPECT_TRUE(files.last().endsWith(QStringLiteral("work-10-Work18Form.png")));
    // QImage is null when a file is missing or cannot be decoded.
    for (const QString &file : files)
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
}

} // namespace
} // namespace host::tests
