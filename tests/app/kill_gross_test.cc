// The large edition killed at random moments of a session on 9999 cases.
#include "app/kill_test.cc"
