/*
 * Switches the application's pointer between the hourglass and the shape it had before, using Qt's
 * override cursor. SetWaitCursor(false) remembers the current shape and shows the hourglass;
 * SetWaitCursor(true) brings the remembered one back. Shapes travel as numbers, translated through
 * one table in both directions.
 */
#include <renewkit/GuiFuncs.h>

#include <QApplication>
#include <QCursor>

#include <cstdint>

namespace renewkit {
namespace {

// Mouse-pointer shapes by their numbers in the updater (0 is the default pointer).
constexpr std::int16_t DefaultShape = 0;
constexpr std::int16_t HourglassShape = 11;

struct ShapeName
{
    std::int16_t number;
    Qt::CursorShape shape;
};

constexpr ShapeName Shapes[] = {
    {1, Qt::ArrowCursor},    {2, Qt::CrossCursor},      {3, Qt::IBeamCursor},   {6, Qt::SizeBDiagCursor},
    {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor},  {9, Qt::SizeHorCursor}, {10, Qt::UpArrowCursor},
    {11, Qt::WaitCursor},    {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},   {14, Qt::WhatsThisCursor},
    {15, Qt::SizeAllCursor},
};

/// The shape remembered by the last SetWaitCursor(false).
std::int16_t savedShape = DefaultShape;

// An override whose shape is missing from the table is reported as 0, the same as no override at
// all.
std::int16_t CurrentShape()
{
    const QCursor *cursor = QApplication::overrideCursor();
    if (!cursor)
        return DefaultShape;
    for (const auto &entry : Shapes) {
        if (entry.shape == cursor->shape())
            return entry.number;
    }
    return DefaultShape;
}

void ShowShape(std::int16_t number)
{
    // Qt stacks override cursors, so the stack is emptied before one is set. Shape 0 has no table
    // entry, so asking for it leaves no override.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    for (const auto &entry : Shapes) {
        if (entry.number == number)
            QApplication::setOverrideCursor(QCursor(entry.shape));
    }
}

} // namespace

void SetWaitCursor(bool restore)
{
    if (restore) {
        ShowShape(savedShape);
    } else {
        savedShape = CurrentShape();
        ShowShape(HourglassShape);
    }
    // Lets the new pointer appear before the caller goes on with long work. Other pending events
    // are handled here too, so callers must expect their handlers to run.
    QApplication::processEvents();
}

} // namespace renewkit
