// The collection on the large edition's store: up to 9999 cases, each
// string up to 64 characters.
#include "pattern/collection_test.cc"
