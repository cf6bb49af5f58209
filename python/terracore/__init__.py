"""The design data library of slope greening and its seeding-rate
calculation W = A ÷ (B × C × D × E × F × G), with the sample host's design
files in terracore.greenhost.

Every class of the library is here under its C++ name, its properties as
attributes of the same names: texts as str, currency values as
decimal.Decimal (exact both ways), enumerations as enum.IntEnum. Objects
are shared, not copied, as in C++: ``design.SiteCondition`` is the design's
own part. Lists are 1-based through Item() and Count(), and Python
sequences from 0 (len, [i], iteration, append). Errors of the run time are
terracore.Error with the error's number and its Japanese text.
"""

import collections.abc as _abc
import decimal as _decimal
import sys as _sys
import typing as _typing

from ._terracore import *  # noqa: F401,F403 - the module is this package's contents
from ._terracore import errors, greenhost

#: What a parameter of variant type takes (CombinationElement.GetWm3): None
#: for Empty, Null, bool, int, float, Decimal or str.
Variant = _typing.Union[int, float, _decimal.Decimal, str, bool, NullType, None]  # noqa: F405

# `import terracore.greenhost` and `from terracore.errors import Overflow`.
_sys.modules[__name__ + ".greenhost"] = greenhost
_sys.modules[__name__ + ".errors"] = errors

_LISTS = (IntegerList, MaterialInfoList, PlantInfoForWorkList, UsedPlantInfoList,  # noqa: F405
          PlantPropertiesList, CombinationCalcTable)  # noqa: F405


def _properties(cls):
    return [name for name, value in vars(cls).items() if isinstance(value, property)]


def _repr(self):
    cls = type(self)
    values = ", ".join(f"{name}={getattr(self, name)!r}" for name in _properties(cls)
                       if not isinstance(getattr(self, name), _LISTS))
    return f"{cls.__module__}.{cls.__qualname__}({values})"


def _list_repr(self):
    cls = type(self)
    return f"{cls.__module__}.{cls.__qualname__}({list(self)!r})"


for _cls in list(vars(_sys.modules[__name__]).values()) + list(vars(greenhost).values()):
    if isinstance(_cls, type) and _cls.__module__ in ("terracore", "terracore.greenhost"):
        if _cls in _LISTS:
            _cls.__repr__ = _list_repr
        elif _properties(_cls):
            _cls.__repr__ = _repr

# The lists are sequences: membership, index() and count() by identity or
# value as for a Python list, and reversed().
for _cls in _LISTS:
    for _member in ("index", "count", "__contains__", "__reversed__"):
        setattr(_cls, _member, getattr(_abc.Sequence, _member))
    _abc.Sequence.register(_cls)

del _cls, _member
