#pragma once

#include <mixview/MixviewExport.h>

#include <QStringList>
#include <QStringView>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace terracore {
class GreenData;
class PlantPropertiesList;
} // namespace terracore

namespace mixview {

/// What every reference panel shares: the call by which the host fills it
/// and the three objects it keeps from the last call. A panel only reads
/// the objects; it holds them until the next call or until it is destroyed.
/// The host creates a panel by its class name (see CreateReferencePanel)
/// and uses it through this class.
class MIXVIEW_EXPORT ReferencePanel : public QWidget
{
    Q_OBJECT

public:
    ~ReferencePanel() override;

    /// Shows how the panel's factor is obtained for plant `theItemIndex`
    /// (1-based; the same position in theGreenData's CombinationCalcTable and
    /// UsedPlants and in thePlantPropertiesList). An error raised on the way
    /// (automation::Error) ends the call; what was drawn before it stays.
    void DispRefference(std::int16_t theItemIndex, std::shared_ptr<terracore::GreenData> theGreenData,
                        std::shared_ptr<terracore::PlantPropertiesList> thePlantPropertiesList);

protected:
    /// Sets the design size of a panel (12390 × 4905 twips) and its font.
    explicit ReferencePanel(QWidget *parent);

    /// The arguments of the last DispRefference.
    std::int16_t ItemIndex() const;
    const std::shared_ptr<terracore::GreenData> &GreenData() const;
    const std::shared_ptr<terracore::PlantPropertiesList> &PlantPropertiesList() const;

    /// Rebuilds the variable texts from the stored arguments.
    virtual void Redraw() = 0;

private:
    class MIXVIEW_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

/// The class names of the library's panels, A to G ("RefferenceAForm" to
/// "RefferenceGForm").
MIXVIEW_EXPORT QStringList ReferencePanelNames();

/// Creates the panel registered as "Mixview." + `name` (one of
/// ReferencePanelNames) on `parent`; its object name is `name`. An unknown
/// name raises automation::Error "cannot create object".
MIXVIEW_EXPORT ReferencePanel *CreateReferencePanel(QStringView name, QWidget *parent = nullptr);

} // namespace mixview
