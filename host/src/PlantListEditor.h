#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

struct DatabasePlant;
struct HostDesign;

/// The page of the plant step: the design's plants with their reference
/// values, buttons that add a plant, remove one or move it up or down, and
/// a form that edits the selected plant's values, each within the range
/// that the design file accepts.
class PlantListEditor : public QWidget
{
    Q_OBJECT

public:
    explicit PlantListEditor(QWidget *parent = nullptr);
    ~PlantListEditor() override;

    /// Shows the plants of `host`, which must outlive the editor.
    void SetDesign(HostDesign &host);
    /// The selected plant, 1-based; 0 when there is none.
    std::int16_t SelectedPlant() const;
    void SelectPlant(std::int16_t index);

    /// Adds a plant named `name` with nothing else given.
    void AddPlant(const QString &name);
    /// Adds plants of the plant database.
    void AddPlants(const std::vector<DatabasePlant> &plants);
    void RemoveSelected();
    /// Moves the selected plant by `by` places (−1 up, 1 down).
    void MoveSelected(int by);

Q_SIGNALS:
    void DesignChanged(const QString &what, const QString &mergeKey);
    /// The user asked for plants of a plant database.
    void DatabaseRequested();

private:
    void Changed(const QString &what, const QString &mergeKey, std::int16_t select);
    void ShowList();
    void ShowPlant();

    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host
