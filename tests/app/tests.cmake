# The real program in tmux on the sample data: start-up and pattern screen,
# frequencies to screen and protocol, keys from a file or /dev/null, the
# statement file taken and its transformed copy, and the extended build on
# its large sample.
foreach(script startup frequencies keyfile statements actions)
  add_test(NAME core_tmux_${script}
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_${script}_test.sh $<TARGET_FILE:zelora-q>)
  set_tests_properties(core_tmux_${script} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
    ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
endforeach()
add_test(NAME core_tmux_extended
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_extended_test.sh $<TARGET_FILE:zelora-q-ext>)
set_tests_properties(core_tmux_extended PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
# The manual pages render without a warning and name what the program has.
add_test(NAME app_manpages COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/manpages_test.sh)
set_tests_properties(app_manpages PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# An install into a temporary prefix, started from a bare data folder.
add_test(NAME app_install
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(app_install PROPERTIES TIMEOUT 120
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# The README's keyed sessions run as written, its statement file is the sample's.
add_test(NAME app_readme_example
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/readme_example_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_readme_example PROPERTIES TIMEOUT 60
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# The list file on a full and on a read-only tmpfs (root only, else skipped).
add_test(NAME app_fulldisk
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fulldisk_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_fulldisk PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# The real program killed at random moments of a keyed session.
add_dependencies(app_test zelora-q)
target_compile_definitions(app_test PRIVATE ZQ_PROGRAM="$<TARGET_FILE:zelora-q>")
# SIGTERM and SIGHUP run the end sequence of the real program in tmux.
add_test(NAME app_tmux_signals
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_signals_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_tmux_signals PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
# Named pipes, device links and names differing in case, with the real program.
add_test(NAME app_hostile_files
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/hostile_files_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_hostile_files PROPERTIES TIMEOUT 180
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
