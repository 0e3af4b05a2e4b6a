# The list writer, killed at random points by the crash test of the lists.
add_executable(list_writer ${CMAKE_CURRENT_LIST_DIR}/list_writer.cc)
target_link_libraries(list_writer PRIVATE zq_data_std)
target_include_directories(list_writer PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(data_test list_writer)
target_compile_definitions(data_test PRIVATE ZQ_LIST_WRITER="$<TARGET_FILE:list_writer>")
