# The real terminal in tmux: a probe program and the script that drives it.
add_executable(term_probe ${CMAKE_CURRENT_LIST_DIR}/term_probe.cc)
target_link_libraries(term_probe PRIVATE zq_platform)
add_test(NAME console_tmux
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/tmux_probe_test.sh $<TARGET_FILE:term_probe>)
set_tests_properties(console_tmux PROPERTIES TIMEOUT 90 SKIP_RETURN_CODE 77)
