// The compiler tests on the extended edition.
#include "statements/compiler_test.cc"
