#pragma once

// The names by which a design file writes the enumerations: the member names
// of the data library's enumerations. "None" is never written; a missing key
// stands for it.

#include <terracore/GreenDataConsts.h>

#include <QLatin1StringView>

#include <span>

namespace host {

template <class Enum> struct EnumName
{
    QLatin1StringView name;
    Enum value;
};

template <class Enum> std::span<const EnumName<Enum>> NamesOf();

#define HOST_DECLARE_NAMES(Enum)                                                                             \
    template <> std::span<const EnumName<terracore::Enum>> NamesOf<terracore::Enum>();
HOST_DECLARE_NAMES(SoilType)
HOST_DECLARE_NAMES(KirimoriClass)
HOST_DECLARE_NAMES(Direction)
HOST_DECLARE_NAMES(YesNo)
HOST_DECLARE_NAMES(UsedType)
HOST_DECLARE_NAMES(PlantClass)
HOST_DECLARE_NAMES(SavingType)
HOST_DECLARE_NAMES(BookType)
HOST_DECLARE_NAMES(TargetType)
HOST_DECLARE_NAMES(WeatherType)
HOST_DECLARE_NAMES(GrassType)
HOST_DECLARE_NAMES(ErosionResistance)
HOST_DECLARE_NAMES(VegetationWorkID)
HOST_DECLARE_NAMES(SignType)
#undef HOST_DECLARE_NAMES

/// The name of a value, or an empty view for None and unknown values.
template <class Enum> QLatin1StringView NameOf(Enum value)
{
    for (const auto &entry : NamesOf<Enum>()) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

} // namespace host
