#pragma once

#include <slopepick/SlopepickExport.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace terracore {
class GreenData;
}

namespace controls {
class FlatButton;
}

namespace slopepick {

/// One question of the host's selection of a vegetation work method, or one
/// of the two advisory messages. The host creates a panel ("Slopepick." and
/// the class name, see CreateWorkPanel), hands it the design document with
/// SetGreenData, reads Caption, and on confirmation calls IsCorrectValue and
/// then SetGreenDataFields, which writes the answer into the document.
///
/// A panel always keeps its design size: any resize, also by a layout of its
/// container, leaves it at that size.
class SLOPEPICK_EXPORT WorkPanel : public QWidget
{
    Q_OBJECT

public:
    ~WorkPanel() override;

    /// The panel's short title; it does not depend on the document.
    QString Caption() const;

    /// Keeps the document (a shared reference, until the next call or the
    /// panel's end) and `subNo`, sets the tool tip of the "Point" button and
    /// shows the document's values. A panel that reads the document raises
    /// "object variable not set" without one; a stored value that would
    /// select a control the panel does not have raises a clear error. After
    /// an error the panel is as it was before the call.
    void SetGreenData(std::shared_ptr<terracore::GreenData> theGreenData, std::int16_t subNo = 0);

    /// Writes the answer into the document given last. A panel that writes
    /// raises "object variable not set" when it has no document, and then
    /// changes nothing. Display-only and advisory panels write nothing.
    void SetGreenDataFields();

    /// Whether the answer may be written back.
    virtual bool IsCorrectValue() const;

    /// The size the panel keeps, in twips.
    QSize DesignSizeTwips() const;

    /// The advice number the "Point" button opens; 0 for a panel without one.
    virtual std::int16_t AdviceNumber() const;

    /// What a panel declares about itself.
    struct Design
    {
        QString caption;
        int widthTwips = 0;
        int heightTwips = 0;
        /// The advice of the "Point" button; 0 = the panel has no button.
        std::int16_t advice = 0;
        /// Whether SetGreenData reads the document (advisory panels do not).
        bool readsDocument = true;
        /// Whether SetGreenDataFields writes into the document.
        bool writesDocument = true;
    };

protected:
    WorkPanel(QWidget *parent, Design design);

    /// Raises the error of a stored value the panel cannot show, before the
    /// panel changes anything. Called with the new document.
    virtual void CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const;
    /// Shows the stored document's values in the controls.
    virtual void GetGreenDataFields(terracore::GreenData &theGreenData) = 0;
    /// Writes the answer into the stored document.
    virtual void WriteGreenDataFields(terracore::GreenData &theGreenData);

    /// The document and subNo of the last SetGreenData.
    const std::shared_ptr<terracore::GreenData> &GreenData() const;
    std::int16_t SubNo() const;

    /// The "Point" button, or null for a panel without one.
    controls::FlatButton *PointButton() const;

private:
    class SLOPEPICK_NO_EXPORT Private;
    std::unique_ptr<Private> const d;
};

/// The class names of the library's panels ("Work1Form" to "Work91Form"),
/// in the order of their numbers.
SLOPEPICK_EXPORT QStringList WorkPanelNames();

/// Creates the panel registered as "Slopepick." + `name` (one of
/// WorkPanelNames) on `parent`; its object name is `name`. An unknown name
/// raises automation::Error "cannot create object".
SLOPEPICK_EXPORT WorkPanel *CreateWorkPanel(QStringView name, QWidget *parent = nullptr);

} // namespace slopepick
