// The statement file tests on the extended edition.
#include "statements/file_test.cc"
