// Vortally: statistics pages from a meta log.
#include "statsgen/driver.h"

int main(int argc, char** argv) { return vortally::RunVortally(argc, argv); }
