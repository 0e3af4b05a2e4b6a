# The real program in tmux on the sample data: start-up and pattern screen,
# frequencies to screen and protocol, keys from a file or /dev/null, the
# statement file taken and its transformed copy, and the extended and the
# large build on their large samples.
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
add_test(NAME core_tmux_gross
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_gross_test.sh $<TARGET_FILE:zelora-q-gross>)
set_tests_properties(core_tmux_gross PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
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
add_dependencies(app_gross_test zelora-q-gross)
target_compile_definitions(app_gross_test PRIVATE ZQ_PROGRAM="$<TARGET_FILE:zelora-q-gross>")
# SIGTERM and SIGHUP run the end sequence of the real program in tmux.
add_test(NAME app_tmux_signals
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_signals_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_tmux_signals PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
# The transformed copy of the real program is whole for a call with start
# line, count and filter; the run takes the call's cases.
add_test(NAME app_copy_whole
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/copy_whole_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_copy_whole PROPERTIES TIMEOUT 60
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# A protocol cut by a full tmpfs is closed on a line of its own (root only).
add_test(NAME app_fulldisk_protocol
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fulldisk_protocol_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_fulldisk_protocol PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# Every command example of the README and the manual pages runs as written,
# with the files and outputs the documents show.
add_test(NAME app_docs_examples
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/docs_examples_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(app_docs_examples PROPERTIES TIMEOUT 180
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# The keyed examples zelora-q(1) tells in words, on the real terminal.
add_test(NAME app_tmux_manpage
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_manpage_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_tmux_manpage PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
# The command line of the four programs: help, version, options and the
# exit status of their outcomes.
add_test(NAME app_command_line
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/cli_test.sh $<TARGET_FILE:zelora-q>
    $<TARGET_FILE:zelora-q-ext> $<TARGET_FILE:fallkorb> $<TARGET_FILE:zelora-q-gross>)
set_tests_properties(app_command_line PROPERTIES TIMEOUT 120
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# A session recorded with --aufzeichnen in tmux runs again from the file.
add_test(NAME app_tmux_record
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_record_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_tmux_record PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
# Lines longer than the screen row at the pattern prompt, the action prompt
# and "bitte spezifizieren:" arrive whole.
add_test(NAME core_tmux_long_lines
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_long_lines_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(core_tmux_long_lines PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
# Named pipes, device links and names differing in case, with the real program.
add_test(NAME app_hostile_files
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/hostile_files_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(app_hostile_files PROPERTIES TIMEOUT 180
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
# A list file of one edition opened by another, for every pair of editions.
add_test(NAME app_editions_lists
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/editions_lists_test.sh $<TARGET_FILE:zelora-q>
    $<TARGET_FILE:zelora-q-ext> $<TARGET_FILE:zelora-q-gross>)
set_tests_properties(app_editions_lists PROPERTIES TIMEOUT 120
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
