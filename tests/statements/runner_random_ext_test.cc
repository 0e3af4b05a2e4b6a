// The random statement tests on the extended edition.
#include "statements/runner_random_test.cc"
