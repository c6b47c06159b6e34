# Apart from the rest of the test support, because the benchmark uses it too and is built without the tests.
add_library(tarnel_allocations STATIC EXCLUDE_FROM_ALL
    "${CMAKE_CURRENT_LIST_DIR}/allocations.cpp" "${CMAKE_CURRENT_LIST_DIR}/patch.cpp")
target_link_libraries(tarnel_allocations PUBLIC tarnel_options)
