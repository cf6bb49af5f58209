#pragma once

#include "TipcardContent.h"

#include <QWidget>

namespace controls::tipcard {

/// The control that shows one advice: a title and its points, at the
/// advice's design size. Its accessible name is the title, its accessible
/// description the whole advice, one line for the title and one per point.
class TipcardCard : public QWidget
{
    Q_OBJECT

public:
    TipcardCard(const TipcardContent &content, QWidget *parent = nullptr);

    int Number() const { return m_number; }

private:
    int m_number;
};

} // namespace controls::tipcard
