#pragma once

#include <mixview/MixviewExport.h>

#include <QWidget>

namespace mixview {

/// The library's initialiser: creating one fills the fixed display texts
/// of the panels, once per process; later creations do nothing. The host
/// creates one (it may stay hidden) before it fills any panel; without it
/// every looked-up text of the panels is empty.
class MIXVIEW_EXPORT MixviewIniter : public QWidget
{
    Q_OBJECT

public:
    explicit MixviewIniter(QWidget *parent = nullptr);
    ~MixviewIniter() override;
};

} // namespace mixview
