// The background list tests against the extended limits (3113 cases).
#include "data/lists_test.cc"
