// The collection on the extended edition's store: up to 3113 cases and
// pattern strings cut to 11 characters.
#include "pattern/collection_test.cc"
