# Fuzz targets: one per input the program reads, against the standard, and
# (as <target>_ext and <target>_gross, on the same corpus) the extended and
# the large limits. With ZQ_FUZZ
# (clang) each is a libFuzzer program; otherwise the same entry point is
# built with a small main that feeds it every file of its corpus. Either way
# ctest replays each corpus once; tools/fuzz.sh does the fuzzing.
# A target is a .cc file here with a corpus/<name>/ folder and a dict/<name>.dict.
set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${fuzz_dir}/*.cc)
list(REMOVE_ITEM fuzz_sources ${fuzz_dir}/replay_main.cc)
file(GLOB fuzz_collector_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/collector/*.cc)
list(REMOVE_ITEM fuzz_collector_sources ${CMAKE_SOURCE_DIR}/src/collector/main.cc)
foreach(source IN LISTS fuzz_sources)
  get_filename_component(t ${source} NAME_WE)
  set(editions std)
  # Fallkorb knows no build limits; the program's inputs are replayed in
  # every build (the key decoder, below the limits, in two).
  if(NOT t MATCHES "^collector")
    list(APPEND editions ext)
    if(NOT t STREQUAL "keydecode")
      list(APPEND editions gross)
    endif()
  endif()
  foreach(edition IN LISTS editions)
    if(edition STREQUAL "std")
      set(target fuzz_${t})
      set(test fuzz_replay_${t})
    else()
      set(target fuzz_${t}_${edition})
      set(test fuzz_replay_${t}_${edition})
    endif()
    if(ZQ_FUZZ)
      add_executable(${target} ${source})
      target_link_options(${target} PRIVATE -fsanitize=fuzzer)
      set(replay_args -runs=0 ${fuzz_dir}/corpus/${t})
    else()
      add_executable(${target} ${source} ${fuzz_dir}/replay_main.cc)
      set(replay_args ${fuzz_dir}/corpus/${t})
    endif()
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_compile_definitions(${target} PRIVATE ZQ_FUZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(t MATCHES "^collector")
      # Fallkorb shares no code with the main program.
      target_sources(${target} PRIVATE ${fuzz_collector_sources})
    else()
      target_link_libraries(${target} PRIVATE zq_app_${edition} zq_test_support)
    endif()
    add_test(NAME ${test} COMMAND ${target} ${replay_args})
    set_tests_properties(${test} PROPERTIES TIMEOUT 300)
  endforeach()
endforeach()
