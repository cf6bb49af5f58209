/*
 * Keeps one plant's record as independent values behind getter and setter pairs. A setter stores
 * what it is given without a check and changes no other field, so the caller keeps low and high,
 * begin and end, and zone and typed text consistent. Setters can run in any order.
 * PlantInfoForWorkList hands out the stored objects themselves, so a setter called on a list item
 * changes the sheet held in the list.
 */
#pragma once

#include <terracore/GreenDataConsts.h>
#include <terracore/TerracoreExport.h>

#include <automation/Currency.h>

#include <cstdint>
#include <memory>
#include <string>

namespace terracore {

/// The descriptive sheet of one plant used in the work: tolerances, height,
/// growth zones, form, seasons and seed data. Everything starts at 0, empty
/// text or None.
class TERRACORE_EXPORT PlantInfoForWork
{
public:
    PlantInfoForWork() = default;
    // Declaring the copy operations deleted also keeps the compiler from adding move operations,
    // so a sheet can be duplicated only through GetClone or Copy. Copy works through the setters:
    // a field added to this class needs a setter and a matching write there, or copies lose it.
    PlantInfoForWork(const PlantInfoForWork &) = delete;
    PlantInfoForWork &operator=(const PlantInfoForWork &) = delete;

    /// A new object holding this object's values.
    std::shared_ptr<PlantInfoForWork> GetClone() const;
    /// Writes every value of this object into `obj` through its setters.
    void Copy(const std::shared_ptr<PlantInfoForWork> &obj) const;

    automation::Currency GerminatingDepthHigh() const { return m_germinatingDepthHigh; }
    // Low and high are not compared here or in the other pairs, so a reader can meet a low value
    // above the high one.
    void SetGerminatingDepthHigh(automation::Currency value) { m_germinatingDepthHigh = value; }
    automation::Currency GerminatingDepthLow() const { return m_germinatingDepthLow; }
    void SetGerminatingDepthLow(automation::Currency value) { m_germinatingDepthLow = value; }
    std::int32_t Purity() const { return m_purity; }
    void SetPurity(std::int32_t value) { m_purity = value; }
    // Whole numbers here, while PlantProperties holds the same rates as Currency; a fractional
    // rate taken from there loses its fraction.
    std::int32_t GerminatingRateHigh() const { return m_germinatingRateHigh; }
    void SetGerminatingRateHigh(std::int32_t value) { m_germinatingRateHigh = value; }
    std::int32_t GerminatingRateLow() const { return m_germinatingRateLow; }
    void SetGerminatingRateLow(std::int32_t value) { m_germinatingRateLow = value; }
    automation::Currency GrainPerGram() const { return m_grainPerGram; }
    void SetGrainPerGram(automation::Currency value) { m_grainPerGram = value; }
    // The four season values are 32-bit here but 16-bit in PlantProperties. A value such as 40000
    // fits here and would not survive the transfer.
    std::int32_t SeedingSeasonEnd2() const { return m_seedingSeasonEnd2; }
    void SetSeedingSeasonEnd2(std::int32_t value) { m_seedingSeasonEnd2 = value; }
    std::int32_t SeedingSeasonBegin2() const { return m_seedingSeasonBegin2; }
    void SetSeedingSeasonBegin2(std::int32_t value) { m_seedingSeasonBegin2 = value; }
    std::int32_t SeedingSeasonEnd1() const { return m_seedingSeasonEnd1; }
    void SetSeedingSeasonEnd1(std::int32_t value) { m_seedingSeasonEnd1 = value; }
    std::int32_t SeedingSeasonBegin1() const { return m_seedingSeasonBegin1; }
    void SetSeedingSeasonBegin1(std::int32_t value) { m_seedingSeasonBegin1 = value; }
    /// Code of the growth form.
    std::int32_t FormClass() const { return m_formClass; }
    void SetFormClass(std::int32_t value) { m_formClass = value; }
    // Text getters return a reference into this object. It shows later changes made by the setter
    // and dangles once the sheet is destroyed, so copy the text to keep it longer.
    const std::u16string &FormName() const { return m_formName; }
    void SetFormName(std::u16string value) { m_formName = std::move(value); }
    automation::Currency WarmthIndexHigh() const { return m_warmthIndexHigh; }
    void SetWarmthIndexHigh(automation::Currency value) { m_warmthIndexHigh = value; }
    automation::Currency WarmthIndexLow() const { return m_warmthIndexLow; }
    void SetWarmthIndexLow(automation::Currency value) { m_warmthIndexLow = value; }
    /// Warmest zone of the range, or inputValue.
    terracore::GrowthAreas GrowthAreaTerminal() const { return m_growthAreaTerminal; }
    // Named zones rise from 1 (coldest) to 7 (warmest), so ColdZone to TemperateZone spans 2 to 4.
    // inputValue is −1 and sorts below every named zone, so test for it before comparing the two
    // ends.
    void SetGrowthAreaTerminal(terracore::GrowthAreas value) { m_growthAreaTerminal = value; }
    /// Coldest zone of the range, or inputValue.
    terracore::GrowthAreas GrowthAreaStart() const { return m_growthAreaStart; }
    // Leaves the typed text alone: going from inputValue back to a named zone keeps the old
    // InputGrowthAreaStart.
    void SetGrowthAreaStart(terracore::GrowthAreas value) { m_growthAreaStart = value; }
    automation::Currency PlantHeightHigh() const { return m_plantHeightHigh; }
    void SetPlantHeightHigh(automation::Currency value) { m_plantHeightHigh = value; }
    automation::Currency PlantHeightLow() const { return m_plantHeightLow; }
    void SetPlantHeightLow(automation::Currency value) { m_plantHeightLow = value; }
    const std::u16string &FamilyName() const { return m_familyName; }
    void SetFamilyName(std::u16string value) { m_familyName = std::move(value); }
    const std::u16string &Note() const { return m_note; }
    void SetNote(std::u16string value) { m_note = std::move(value); }
    const std::u16string &Characteristic() const { return m_characteristic; }
    void SetCharacteristic(std::u16string value) { m_characteristic = std::move(value); }
    // Ratings can be compared by number, OneCircle (3) being better than Triangle (2). None (0)
    // sorts below Cross (1), so an unrated plant looks worse than the lowest rating unless it is
    // tested first.
    terracore::Symbols AcidTolerance() const { return m_acidTolerance; }
    void SetAcidTolerance(terracore::Symbols value) { m_acidTolerance = value; }
    terracore::Symbols ColdResistance() const { return m_coldResistance; }
    void SetColdResistance(terracore::Symbols value) { m_coldResistance = value; }
    terracore::Symbols HeatTolerance() const { return m_heatTolerance; }
    void SetHeatTolerance(terracore::Symbols value) { m_heatTolerance = value; }
    terracore::Symbols ShadeTolerance() const { return m_shadeTolerance; }
    void SetShadeTolerance(terracore::Symbols value) { m_shadeTolerance = value; }
    terracore::Symbols DroughtResistance() const { return m_droughtResistance; }
    void SetDroughtResistance(terracore::Symbols value) { m_droughtResistance = value; }
    terracore::Symbols SterileSoilResistance() const { return m_sterileSoilResistance; }
    void SetSterileSoilResistance(terracore::Symbols value) { m_sterileSoilResistance = value; }
    const std::u16string &PlantName() const { return m_plantName; }
    void SetPlantName(std::u16string value) { m_plantName = std::move(value); }
    std::int32_t PlantID() const { return m_plantID; }
    void SetPlantID(std::int32_t value) { m_plantID = value; }
    std::int32_t PlantClassID() const { return m_plantClassID; }
    // A plain number, not the PlantClass enumeration that PlantProperties uses; no conversion or
    // check happens here.
    void SetPlantClassID(std::int32_t value) { m_plantClassID = value; }
    terracore::SavingType SavingType() const { return m_savingType; }
    // The enumeration needs its namespace because the getter of the same name hides it inside the
    // class.
    void SetSavingType(terracore::SavingType value) { m_savingType = value; }
    /// User-typed end of the range, used when GrowthAreaTerminal is inputValue.
    const std::u16string &InputGrowthAreaTerminal() const { return m_inputGrowthAreaTerminal; }
    // Storing text does not switch the zone; GrowthAreaTerminal must be set to inputValue as well
    // for the text to count.
    void SetInputGrowthAreaTerminal(std::u16string value) { m_inputGrowthAreaTerminal = std::move(value); }
    /// User-typed start of the range, used when GrowthAreaStart is inputValue.
    const std::u16string &InputGrowthAreaStart() const { return m_inputGrowthAreaStart; }
    void SetInputGrowthAreaStart(std::u16string value) { m_inputGrowthAreaStart = std::move(value); }

private:
    // Numbers start at 0 rather than the −999 used by PlantProperties, so a value never set cannot
    // be told from a stored zero.
    automation::Currency m_germinatingDepthHigh{0};
    automation::Currency m_germinatingDepthLow{0};
    std::int32_t m_purity = 0;
    std::int32_t m_germinatingRateHigh = 0;
    std::int32_t m_germinatingRateLow = 0;
    // Code that divides by this must handle 0 first, the value in a new sheet.
    automation::Currency m_grainPerGram{0};
    std::int32_t m_seedingSeasonEnd2 = 0;
    std::int32_t m_seedingSeasonBegin2 = 0;
    std::int32_t m_seedingSeasonEnd1 = 0;
    std::int32_t m_seedingSeasonBegin1 = 0;
    std::int32_t m_formClass = 0;
    std::u16string m_formName;
    automation::Currency m_warmthIndexHigh{0};
    automation::Currency m_warmthIndexLow{0};
    // None, not inputValue, so the typed texts do not apply to a new sheet.
    terracore::GrowthAreas m_growthAreaTerminal = terracore::GrowthAreas::None;
    terracore::GrowthAreas m_growthAreaStart = terracore::GrowthAreas::None;
    automation::Currency m_plantHeightHigh{0};
    automation::Currency m_plantHeightLow{0};
    std::u16string m_familyName;
    std::u16string m_note;
    std::u16string m_characteristic;
    terracore::Symbols m_acidTolerance = terracore::Symbols::None;
    terracore::Symbols m_coldResistance = terracore::Symbols::None;
    terracore::Symbols m_heatTolerance = terracore::Symbols::None;
    terracore::Symbols m_shadeTolerance = terracore::Symbols::None;
    terracore::Symbols m_droughtResistance = terracore::Symbols::None;
    terracore::Symbols m_sterileSoilResistance = terracore::Symbols::None;
    std::u16string m_plantName;
    std::int32_t m_plantID = 0;
    std::int32_t m_plantClassID = 0;
    terracore::SavingType m_savingType = terracore::SavingType::None;
    std::u16string m_inputGrowthAreaTerminal;
    std::u16string m_inputGrowthAreaStart;
};

} // namespace terracore
