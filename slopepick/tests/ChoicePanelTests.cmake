# Tests of the choice panels (included by tests/CMakeLists.txt).
set(choice_tests TwoOptionPanelsTest DisplayPanelsTest Work13FormTest SoilPanelsTest ChoiceLayoutTest)
foreach(t IN LISTS choice_tests)
  green_add_test(${t} WIDGET SOURCES ${CMAKE_CURRENT_LIST_DIR}/choice/${t}.cpp LIBRARIES ${libs})
  green_target_qt_strict(${t})
endforeach()

# Draws the choice panels for a person to look at.
add_executable(slopepick-render-choice-panels ${CMAKE_CURRENT_LIST_DIR}/choice/RenderChoicePanels.cpp)
target_link_libraries(slopepick-render-choice-panels PRIVATE slopepick_internal)
