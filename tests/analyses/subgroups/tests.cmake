# The real program in tmux: the items mode of V across a page pause.
add_test(NAME subgroups_tmux_items
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/tmux_items_test.sh $<TARGET_FILE:zelora-q>)
set_tests_properties(subgroups_tmux_items PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
  ENVIRONMENT "ZQ_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZQ_BINARY_DIR=${CMAKE_BINARY_DIR}")
