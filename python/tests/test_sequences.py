"""The lists of the library are Python sequences from 0 beside their own
1-based Item and Count, hand out their elements themselves, and reach
16-bit counts as the library does."""

import collections.abc

import pytest

import terracore as tc

OBJECT_LISTS = [tc.MaterialInfoList, tc.PlantInfoForWorkList, tc.UsedPlantInfoList, tc.PlantPropertiesList,
                tc.CombinationCalcTable]


@pytest.mark.parametrize("cls", OBJECT_LISTS, ids=lambda c: c.__name__)
def test_an_object_list_as_a_sequence(cls):
    items = cls()
    assert isinstance(items, collections.abc.Sequence) and len(items) == 0 and list(items) == []
    first, second = items.AddNew(), items.AddNew()
    items.append(first)
    assert len(items) == items.Count() == 3
    assert items[0] is first and items[1] is second and items[-1] is first
    assert items.Item(1) is first and items.Item(3) is first
    assert list(items) == [first, second, first] and items[1:] == [second, first]
    assert first in items and items.index(second) == 1 and items.count(first) == 2
    assert list(reversed(items)) == [first, second, first]
    with pytest.raises(IndexError):
        items[3]


def test_an_element_added_is_the_very_object():
    table = tc.CombinationCalcTable()
    row = tc.CombinationElement()
    table.Add(row)
    row.A = 20
    assert table.Item(1).A == 20 and table[0] is row


def test_iteration_sees_elements_appended_meanwhile():
    table = tc.CombinationCalcTable()
    table.AddNew()
    seen = 0
    for row in table:
        seen += 1
        if seen < 3:
            table.AddNew()
    assert seen == 3


def test_an_integer_list_holds_values():
    numbers = tc.IntegerList()
    for n in (5, 7, 9):
        numbers.append(n)
    numbers.Remove(2)
    assert list(numbers) == [5, 9] and numbers.Count() == 2 and numbers[-1] == 9 and 9 in numbers


def test_a_list_of_more_than_32767_elements_cannot_be_counted():
    numbers = tc.IntegerList()
    for _ in range(32767):
        numbers.Add(1)
    assert len(numbers) == 32767
    numbers.Add(1)
    with pytest.raises(tc.Error) as raised:
        len(numbers)
    assert raised.value.number == tc.errors.Overflow and raised.value.source == "IntegerList"
