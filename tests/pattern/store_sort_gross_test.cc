// The sort's comparison on the large edition's store: 9999 entries of up
// to 64 characters.
#include "pattern/store_sort_test.cc"
