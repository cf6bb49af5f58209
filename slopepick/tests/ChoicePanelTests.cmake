# Tests of the choice panels (included by tests/CMakeLists.txt).
set(choice_tests TwoOptionPanelsTest DisplayPanelsTest Work13FormTest SoilPanelsTest ChoiceLayoutTest)
foreach(t IN LISTS choice_tests)
  green_add_test(${t} WIDGET SOURCES ${CMAKE_CURRENT_LIST_DIR}/choice/${t}.cpp LIBRARIES ${libs})
  green_target_qt_strict(${t})
endforeach()

