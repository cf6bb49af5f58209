/*
 * Holds the tables that pair the values of the data library's enumerations with the names a design
 * file uses for them. HOST_NAMES turns each list into one specialization of NamesOf, and NameOf in
 * the header walks the returned span from the front until a value matches. A value without an
 * entry comes out as an empty view, which is also what None gives, since no table lists it. The
 * tables are constant and shared by all callers.
 */
#include "DesignNames.h"

namespace host {

using namespace Qt::StringLiterals;
using namespace terracore;

namespace {
// Deduces N from the array, so the length cannot drift from the list. The span does not own the
// entries; the array must outlive it.
template <class Enum, std::size_t N> std::span<const EnumName<Enum>> Span(const EnumName<Enum> (&names)[N])
{
    return {names, N};
}
} // namespace

// The variable arguments are needed because the preprocessor splits the braced pairs at their
// commas, and __VA_ARGS__ puts them back together. The array is static since the returned span
// still points into it after the function has returned.
#define HOST_NAMES(Enum, ...)                                                                                \
    template <> std::span<const EnumName<Enum>> NamesOf<Enum>()                                              \
    {                                                                                                        \
        static const EnumName<Enum> names[] = {__VA_ARGS__};                                                 \
        return Span(names);                                                                                  \
    }

// These strings are part of the file format: a renamed one is unknown in designs saved before.
// SoilType::SoftRock, for instance, is written as "SoftRock".
HOST_NAMES(SoilType, {"SandySoil"_L1, SoilType::SandySoil}, {"CohesiveSoil"_L1, SoilType::CohesiveSoil},
           {"ConglomeraticSoil"_L1, SoilType::ConglomeraticSoil}, {"SoftRock"_L1, SoilType::SoftRock},
           {"HardRock"_L1, SoilType::HardRock}, {"BrokenRock"_L1, SoilType::BrokenRock})
HOST_NAMES(KirimoriClass, {"Kirido"_L1, KirimoriClass::Kirido}, {"Morido"_L1, KirimoriClass::Morido})
HOST_NAMES(Direction, {"East"_L1, Direction::East}, {"West"_L1, Direction::West},
           {"South"_L1, Direction::South}, {"North"_L1, Direction::North})
HOST_NAMES(YesNo, {"yes"_L1, YesNo::yes}, {"No"_L1, YesNo::No})
HOST_NAMES(UsedType, {"Main"_L1, UsedType::Main}, {"Supplement"_L1, UsedType::Supplement},
           {"Grass"_L1, UsedType::Grass})
HOST_NAMES(PlantClass, {"ArboreousPlant"_L1, PlantClass::ArboreousPlant},
           {"NativeGrass"_L1, PlantClass::NativeGrass}, {"ExoticGrass"_L1, PlantClass::ExoticGrass})
HOST_NAMES(SavingType, {"User"_L1, SavingType::User}, {"Books"_L1, SavingType::Books})
HOST_NAMES(BookType, {"Brown"_L1, BookType::Brown}, {"Gray"_L1, BookType::Gray},
           {"Green"_L1, BookType::Green}, {"Pelora"_L1, BookType::Pelora})
HOST_NAMES(TargetType, {"Tree"_L1, TargetType::Tree}, {"Shrub"_L1, TargetType::Shrub},
           {"Grass"_L1, TargetType::Grass})
HOST_NAMES(WeatherType, {"Fresh"_L1, WeatherType::Fresh}, {"CrackedFace"_L1, WeatherType::CrackedFace},
           {"Soft"_L1, WeatherType::Soft}, {"Hard"_L1, WeatherType::Hard})
HOST_NAMES(GrassType, {"Noshiba"_L1, GrassType::Noshiba}, {"Kouraishiba"_L1, GrassType::Kouraishiba},
           {"NoNeed"_L1, GrassType::NoNeed})
HOST_NAMES(ErosionResistance, {"Easy"_L1, ErosionResistance::Easy}, {"Hard"_L1, ErosionResistance::Hard})
HOST_NAMES(VegetationWorkID, {"Syusisanpukou"_L1, VegetationWorkID::Syusisanpukou},
           {"Kyakudofukitukekou"_L1, VegetationWorkID::Kyakudofukitukekou},
           {"Syokuseikizaifukitukekou"_L1, VegetationWorkID::Syokuseikizaifukitukekou},
           {"Harisibakou"_L1, VegetationWorkID::Harisibakou},
           {"Syokuseimatkou"_L1, VegetationWorkID::Syokuseimatkou},
           {"Syokuseisitokou"_L1, VegetationWorkID::Syokuseisitokou},
           {"Sujisibakou"_L1, VegetationWorkID::Sujisibakou},
           {"Syokuseisujikou"_L1, VegetationWorkID::Syokuseisujikou},
           {"Syokuseidonoukou"_L1, VegetationWorkID::Syokuseidonoukou})
HOST_NAMES(SignType, {"LessThan"_L1, SignType::LessThan}, {"OrLess"_L1, SignType::OrLess},
           {"OrMore"_L1, SignType::OrMore}, {"MoreThan"_L1, SignType::MoreThan})

#undef HOST_NAMES

} // namespace host
