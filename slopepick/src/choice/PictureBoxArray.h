#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace slopepick {
class PictureBox;
}

namespace slopepick::choice {

/// A control array of picture boxes, indexed from 0, of which the panel
/// highlights the ones that match the document.
class PictureBoxArray
{
public:
    explicit PictureBoxArray(QString arrayName);

    /// Adds the next box on `parent`, named "<arrayName>(<index>)", at a
    /// geometry in twips.
    PictureBox *Add(QWidget *parent, const QString &caption, int left, int top, int width, int height);

    int Count() const;
    PictureBox *Box(int index) const;
    /// Raises the error of a missing control array element for an index
    /// the array does not have.
    void CheckIndex(int index) const;

    /// Highlights box `index` and leaves the others as they are.
    void Highlight(int index);
    /// Highlights box `index` and makes every other box plain; -1 makes all plain.
    void HighlightOnly(int index);

private:
    QString m_arrayName;
    std::vector<PictureBox *> m_boxes;
};

} // namespace slopepick::choice
