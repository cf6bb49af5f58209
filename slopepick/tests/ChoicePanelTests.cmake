# Tests of the choice panels (included by tests/CMakeLists.txt).
