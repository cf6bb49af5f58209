# Written by python/tools/make_stubs.py from the built module; do not edit.
"""The HRESULTs of the run time's errors the library raises, as Error.number gives them."""

import decimal
import enum
import os
import typing
from typing import Callable, Iterator, overload

import terracore

InvalidProcedureCall: int
Overflow: int
SubscriptOutOfRange: int
DivisionByZero: int
TypeMismatch: int
ObjectVariableNotSet: int
InvalidUseOfNull: int
CannotCreateObject: int
