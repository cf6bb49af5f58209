#pragma once

#include <QWidget>

#include <memory>
#include <optional>

namespace terracore {
class GreenData;
}

namespace host {

struct HostDesign;

/// The spray thickness that a work method takes, in whole cm, both ends
/// included.
struct ThicknessRange
{
    int low = 0;
    int high = 0;
};

/// The thickness range of the design's work method: the design's own
/// minimum and maximum when it gives both, else the usual range of the
/// method (soil spraying 1～3 cm, base material spraying 3～10 cm); none for
/// a method that sprays no base material.
std::optional<ThicknessRange> MethodThickness(const terracore::GreenData &design);

/// The page of the vegetation-work step: the work method, its spray
/// thickness (flagged when outside the method's range), whether pioneer
/// plants are used, and the questions of the selection flow.
class WorkMethodPage : public QWidget
{
    Q_OBJECT

public:
    explicit WorkMethodPage(QWidget *parent = nullptr);
    ~WorkMethodPage() override;

    /// Shows `host` as a design just opened; the flow starts over.
    void SetDesign(HostDesign &host);
    /// Shows `host` again with the flow where it is (WorkFlowPage::FollowDesign).
    void FollowDesign(HostDesign &host);
    /// Updates what depends on the method (the thickness and its flag).
    void Refresh();

Q_SIGNALS:
    void DesignChanged(const QString &what, const QString &mergeKey);

private:
    void Fill(HostDesign &host);

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host
