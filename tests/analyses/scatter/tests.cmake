# The scatter diagram of the real program in tmux: drawn with its pauses.
add_test(NAME scatter_tmux
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_scatter_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(scatter_tmux PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
