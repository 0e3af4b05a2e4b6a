// The fault injection of whole runs against the large limits.
#include "app/faults_test.cc"
