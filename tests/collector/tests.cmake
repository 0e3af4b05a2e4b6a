# Fallkorb's tests: the unit tests get the collector sources (all but the one
# holding main()), and an end-to-end script runs the real programs.
file(GLOB collector_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/collector/*.cc)
list(REMOVE_ITEM collector_sources ${CMAKE_SOURCE_DIR}/src/collector/main.cc)
target_sources(collector_test PRIVATE ${collector_sources})
# Fallkorb shares no code with the main program, so its tests do not link it.
set_property(TARGET collector_test PROPERTY LINK_LIBRARIES GTest::gtest_main)
target_include_directories(collector_test PRIVATE ${CMAKE_SOURCE_DIR}/src)

add_test(NAME collector_e2e COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/e2e.sh)
set_tests_properties(collector_e2e PROPERTIES TIMEOUT 120
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
