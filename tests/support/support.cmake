add_library(test-support STATIC support/books.cpp support/pipe_printer.cpp support/station.cpp)
target_include_directories(test-support PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(test-support PUBLIC
  VORKEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  VORKEL_BIN_DIR="${PROJECT_BINARY_DIR}/bin"
  VORKEL_TESTS_DIR="${PROJECT_BINARY_DIR}/tests")
target_link_libraries(test-support PUBLIC vorkel-common GTest::gmock sqlite3 vterm util)
target_precompile_headers(test-support PRIVATE <gmock/gmock.h> <filesystem> <functional>)

# What the tests preload into the programs.
add_library(fault-injector MODULE support/fault_injector.cpp)
add_library(sync-watcher MODULE support/sync_watcher.cpp)
foreach(module fault-injector sync-watcher)
  set_target_properties(${module} PROPERTIES
    PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_compile_options(${module} PRIVATE -fno-sanitize=all)
  target_link_options(${module} PRIVATE -fno-sanitize=all)
endforeach()
