#pragma once

#include <terracore/TerracoreExport.h>

#include <cstdint>

namespace terracore {

// The public enumerations of the design document. Their numeric values cross
// the interface to the host and the panels and never change. Properties typed
// with them store any 32-bit value they are given.

/// Soil or rock of the slope.
enum class SoilType : std::int32_t {
    None = 0,
    SandySoil = 1,
    CohesiveSoil = 2,
    ConglomeraticSoil = 3,
    SoftRock = 4,
    HardRock = 5,
    BrokenRock = 6
};

/// Cut slope or fill slope.
enum class KirimoriClass : std::int32_t { None = 0, Kirido = 1, Morido = 2 };

/// Compass direction the slope faces.
enum class Direction : std::int32_t { None = 0, East = 1, West = 2, South = 3, North = 4 };

/// Three-state answer; `yes` is spelled in lower case.
enum class YesNo : std::int32_t { None = 0, yes = 1, No = 2 };

/// Class of a greening material.
enum class MaterialClass : std::int32_t {
    None = 0,
    Foundation = 1,
    SoilImproving = 2,
    AgainstErosion = 3,
    PhCushion = 4
};

/// Role of a plant in the sowing mix.
enum class UsedType : std::int32_t { None = 0, Main = 1, Supplement = 2, Grass = 3 };

/// Plant group.
enum class PlantClass : std::int32_t { None = 0, ArboreousPlant = 1, NativeGrass = 2, ExoticGrass = 3 };

/// Where a plant record comes from.
enum class SavingType : std::int32_t { None = 0, User = 1, Books = 2 };

/// Design reference book the design follows.
enum class BookType : std::int32_t { None = 0, Brown = 1, Gray = 2, Green = 3, Pelora = 4 };

/// Direction in which foundation works are chosen.
enum class FoundationWorksSelectionType : std::int32_t { None = 0, WorksToReason = 1, ReasonToWorks = 2 };

/// Greening target.
enum class TargetType : std::int32_t { None = 0, Tree = 1, Shrub = 2, Grass = 3 };

/// Unit of a material quantity.
enum class Unit : std::int32_t { None = 0, Kg = 1, L = 2, M3 = 3 };

/// The design steps of the host, in working order.
enum class ManageType : std::int32_t {
    None = 0,
    WorkInformation = 1,
    Books = 2,
    SiteCondition = 3,
    Target = 4,
    IntroducedPlants = 5,
    VegetationWork = 6,
    Materials = 7,
    SeedingMonth = 8,
    CombinationCalc = 9,
    FoundationWorks = 10,
    Reports = 11
};

/// Climatic zone; `inputValue` marks a zone typed in by the user.
enum class GrowthAreas : std::int32_t {
    inputValue = -1,
    None = 0,
    SubpolarZone = 1,
    ColdZone = 2,
    ColdTemperateZone = 3,
    TemperateZone = 4,
    WarmTemperateZone = 5,
    WarmZone = 6,
    SubtropicalZone = 7
};

/// Four-step tolerance rating, in ascending order of suitability.
enum class Symbols : std::int32_t { None = 0, Cross = 1, Triangle = 2, OneCircle = 3, TwoCircle = 4 };

/// Degree of weathering of a rock slope.
enum class WeatherType : std::int32_t { None = 0, Fresh = 1, CrackedFace = 2, Soft = 3, Hard = 4 };

/// Turf grass for turfing work.
enum class GrassType : std::int32_t { None = 0, Noshiba = 1, Kouraishiba = 2, NoNeed = 3 };

/// Height class of a fill slope.
enum class FillingForm : std::int32_t { None = 0, Low = 1, High = 2 };

/// Erodibility of the slope surface.
enum class ErosionResistance : std::int32_t { None = 0, Easy = 1, Hard = 2 };

/// Chapter index of the design report: the valid indexes of ReportInfo::Chapter.
enum class ReportChapter : std::int32_t {
    Chapter0 = 0,
    Chapter1 = 1,
    Chapter2 = 2,
    Chapter3 = 3,
    Chapter4 = 4,
    Chapter5 = 5,
    Chapter6 = 6,
    Chapter7 = 7,
    Chapter8 = 8,
    Chapter9 = 9,
    Chapter10 = 10,
    Chapter11 = 11
};

/// Vegetation work method; there is no member 0 (an unset method is held as −999).
enum class VegetationWorkID : std::int32_t {
    Syusisanpukou = 1,
    Kyakudofukitukekou = 2,
    Syokuseikizaifukitukekou = 3,
    Harisibakou = 4,
    Syokuseimatkou = 5,
    Syokuseisitokou = 6,
    Sujisibakou = 7,
    Syokuseisujikou = 8,
    Syokuseidonoukou = 9
};

/// Coarse soil family.
enum class SoilFamily : std::int32_t { None = 0, SandySoilFamily = 1, CohesiveSoilFamily = 2 };

/// Comparison attached to a numeric limit.
enum class SignType : std::int32_t { None = 0, LessThan = 1, OrLess = 2, OrMore = 3, MoreThan = 4 };

/// What the report output contains.
enum class OutPutType : std::int32_t { None = 0, All = 1, Individualy = 2, Summary = 3, Picture = 4 };

/// Carrier of the enumerations above for clients that create it by
/// "Terracore.GreenDataConsts"; it has no members of its own.
class TERRACORE_EXPORT GreenDataConsts
{
};

} // namespace terracore
