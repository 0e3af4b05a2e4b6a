// The sort's comparison on the extended edition's store: 3113 entries of at
// most 11 characters.
#include "pattern/store_sort_test.cc"
