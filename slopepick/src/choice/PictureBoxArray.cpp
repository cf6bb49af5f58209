/*
 * Keeps the boxes in the order they were added, which gives each its index. The array holds plain
 * pointers and deletes none of them.
 */
#include "PictureBoxArray.h"

#include "PanelLook.h"
#include "PictureBox.h"

namespace slopepick::choice {

PictureBoxArray::PictureBoxArray(QString arrayName) : m_arrayName(std::move(arrayName))
{
}

PictureBox *PictureBoxArray::Add(QWidget *parent, const QString &caption, int left, int top, int width,
                                 int height)
{
    // Count() is read before the box is stored, so the first box gets index 0 and the next 1.
    auto *box = new PictureBox(parent, m_arrayName, Count(), caption, left, top, width, height);
    m_boxes.push_back(box);
    return box;
}

int PictureBoxArray::Count() const
{
    return static_cast<int>(m_boxes.size());
}

PictureBox *PictureBoxArray::Box(int index) const
{
    CheckIndex(index);
    return m_boxes[static_cast<std::size_t>(index)];
}

void PictureBoxArray::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        look::RaiseNoSuchElement(m_arrayName, index);
}

void PictureBoxArray::Highlight(int index)
{
    Box(index)->SetHighlighted(true);
}

void PictureBoxArray::HighlightOnly(int index)
{
    // No CheckIndex here: an index that matches no box simply leaves all of them plain.
    for (int i = 0; i < Count(); ++i)
        m_boxes[static_cast<std::size_t>(i)]->SetHighlighted(i == index);
}

} // namespace slopepick::choice
