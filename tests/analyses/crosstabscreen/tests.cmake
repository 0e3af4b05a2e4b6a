# The crosstab screen in tmux: a 50-row screen in an 80 x 25 window, F12 and F11.
add_test(NAME crosstabscreen_tmux
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_crosstabscreen_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(crosstabscreen_tmux PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
