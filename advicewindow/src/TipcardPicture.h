#pragma once

#include <QWidget>

namespace advicewindow {

/// The small illustration at the top left of the advice window: a light bulb.
class TipcardPicture : public QWidget
{
    Q_OBJECT

public:
    explicit TipcardPicture(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace advicewindow
